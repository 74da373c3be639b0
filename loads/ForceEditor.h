#pragma once
// The force element editors AllHUpF, AllHDnF, AllSideF and AllVertF: one external force of a
// segment, its three components (force unit), its point of application (length unit), a brief
// description and the three prevent-moment flags. The four differ only in what their designs
// below hold; everything else, and the protocol they share with the load editors, is in
// ElementEditor.h. A new element is a force: IsLoad False.
//
//   ForceEditor editor(AllSideF, this);  // opens it: a new force exists from here
//   editor.exec();

#include "core/TextIds.h"
#include "loads/ElementEditor.h"

namespace veldrin {

inline constexpr EditorDesign AllHUpF{
    .Name = "AllHUpF",
    .Caption = "Forces ",
    .Frame = WindowFrame::FixedWithClose,
    .FrameCaption = " Define Center of Gravity ",
    .ArrowMessage = "Arrows show positive direction of forces and distances",
    .Incline = std::nullopt,  // unchanged: it serves the inclined mounting too
    .Picture = Mounting::CarrierUp,
    .ArrowLabels = {"FX", "FY", "FZ"},
    .Texts = TextSource::WholeLoad,
    .Loading = LoadingFlag::RaisedWhileFilling,
    .FrenchTexts = AllHUpFTexts,
};
inline constexpr EditorDesign AllHDnF{
    .Name = "AllHDnF",
    .Caption = "Forces",
    .Frame = WindowFrame::Sizable,
    .FrameCaption = " Define Center of Application ",
    .ArrowMessage = "Arrows show positive direction of forces and distances",
    .Incline = 0.0f,
    .Picture = Mounting::CarrierDown,
    .ArrowLabels = {"FX", "FY", "FZ"},
    .Texts = TextSource::WholeLoad,
    .Loading = LoadingFlag::RaisedWhileFilling,
    .FrenchTexts = AllHDnFTexts,
};
inline constexpr EditorDesign AllSideF{
    .Name = "AllSideF",
    .Caption = "Forces",
    .Frame = WindowFrame::Sizable,
    .FrameCaption = " Define Center of Gravity ",
    .ArrowMessage = "Arrows show positive direction of forces and distances",
    .Incline = 0.0f,
    .Picture = Mounting::Side,
    .ArrowLabels = {"FX", "FY", "FZ"},
    .Texts = TextSource::WholeLoad,
    .Loading = LoadingFlag::RaisedWhileFilling,
    .FrenchTexts = AllSideFTexts,
};
inline constexpr EditorDesign AllVertF{
    .Name = "AllVertF",
    .Caption = "Forces",
    .Frame = WindowFrame::FixedNoButtons,
    .FrameCaption = " Define Center of Gravity ",
    .ArrowMessage = "Arrows show positive direction of forces and distances",
    .Incline = 90.0f,
    .Picture = Mounting::Vertical,
    .ArrowLabels = {"Fx", "Fy", "Fz"},
    .Texts = TextSource::TextsOnly,
    .Loading = LoadingFlag::RaisedWhileFilling,
    .FrenchTexts = AllVertFTexts,
};

inline constexpr const EditorDesign* ForceEditors[] = {&AllHUpF, &AllHDnF, &AllSideF, &AllVertF};

class ForceEditor final : public ElementEditor {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ForceEditor)
public:
    ForceEditor(const EditorDesign& design, QWidget* parent = nullptr);
    ~ForceEditor() override;

private:
    void setUnitCaptions() override;
    void initNewElement(LoadElement& element) override;
    void fillNumbers(const LoadElement& element) override;
    void F_Change(int axis, const QString& text);

    QLabel* DefineForceLbl = nullptr;
    QLabel* ForceComment = nullptr;
    std::array<NumberField*, 3> m_force{};  // Fx, Fy, Fz
    std::array<QLabel*, 3> ForceUnit{};
};

}  // namespace veldrin
