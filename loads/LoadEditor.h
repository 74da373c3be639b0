#pragma once
// The load element editors AllHUpL, AllHDnL, AllSideL and AllVertL: one load of a segment, its
// weight (weight unit), its centre of gravity (length unit), the percentage of the weight the
// actuator carries, a brief description and the three prevent-moment flags. The four differ only
// in what their variants below hold; everything else, and the protocol they share with the force
// editors, is in ElementEditor.h. A new element is a load carried whole: IsLoad True and
// PercentLoad 100, also in the vertical editor, which shows no percentage.
//
//   LoadEditor editor(AllVertL, this);  // opens it: a new load exists from here
//   editor.exec();

#include "core/TextIds.h"
#include "loads/ElementEditor.h"

class QLabel;

namespace veldrin {

class WholeNumberField;

struct LoadVariant {
    EditorDesign Design;
    const char* LoadLabel;  // Loadlbl: the weight component the weight stands for
    bool HasPercent;        // PercentMessage and PercentLoad are there
    // The unit labels keep their designed "inches" and "lbs" in the English unit system.
    bool UnitCaptionsOnlyInMetric;
};

inline constexpr LoadVariant AllHUpL{
    .Design =
        {
            .Name = "AllHUpL",
            .Caption = "Horizontal Mounting",
            .Frame = WindowFrame::FixedNoButtons,
            .FrameCaption = " Define Center of Gravity ",
            .ArrowMessage = "Arrows show positive direction of loads and distances",
            .Incline = std::nullopt,  // unchanged: it serves the inclined mounting too
            .Picture = Mounting::CarrierUp,
            .ArrowLabels = {"Wz", nullptr, nullptr},
            .Texts = TextSource::FrenchOnly,
            .Loading = LoadingFlag::Untouched,
            .FrenchTexts = AllHUpLTexts,
        },
    .LoadLabel = "Enter Wz",
    .HasPercent = true,
    .UnitCaptionsOnlyInMetric = false,
};
inline constexpr LoadVariant AllHDnL{
    .Design =
        {
            .Name = "AllHDnL",
            .Caption = "Loads",
            .Frame = WindowFrame::FixedNoButtons,
            .FrameCaption = " Define Center of Gravity ",
            .ArrowMessage = "Arrows show positive direction of load and distances",
            .Incline = 0.0f,
            .Picture = Mounting::CarrierDown,
            .ArrowLabels = {"Wz", nullptr, nullptr},
            .Texts = TextSource::WholeLoad,
            .Loading = LoadingFlag::Untouched,
            .FrenchTexts = AllHDnLTexts,
        },
    .LoadLabel = "Enter Wz",
    .HasPercent = true,
    .UnitCaptionsOnlyInMetric = false,
};
inline constexpr LoadVariant AllSideL{
    .Design =
        {
            .Name = "AllSideL",
            .Caption = "Loads",
            .Frame = WindowFrame::FixedNoButtons,
            .FrameCaption = " Define Center of Gravity ",
            .ArrowMessage = "Arrows shows positive direction of loads and distances",
            .Incline = 0.0f,
            .Picture = Mounting::Side,
            .ArrowLabels = {"Wy", nullptr, nullptr},
            .Texts = TextSource::WholeLoad,
            .Loading = LoadingFlag::Untouched,
            .FrenchTexts = AllSideLTexts,
        },
    .LoadLabel = "Enter Wy",
    .HasPercent = true,
    .UnitCaptionsOnlyInMetric = false,
};
inline constexpr LoadVariant AllVertL{
    .Design =
        {
            .Name = "AllVertL",
            .Caption = "Loads",
            .Frame = WindowFrame::FixedNoButtons,
            .FrameCaption = " Define Center of Gravity ",
            .ArrowMessage = "Arrows show positive direction of loads and distances",
            .Incline = 90.0f,
            .Picture = Mounting::Vertical,
            .ArrowLabels = {"Wx", nullptr, nullptr},
            .Texts = TextSource::TextsOnly,
            .Loading = LoadingFlag::ClearedAtEnd,
            .FrenchTexts = AllVertLTexts,
        },
    .LoadLabel = "Enter Wx",
    .HasPercent = false,
    .UnitCaptionsOnlyInMetric = true,
};

inline constexpr const LoadVariant* LoadEditors[] = {&AllHUpL, &AllHDnL, &AllSideL, &AllVertL};

class LoadEditor final : public ElementEditor {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LoadEditor)
public:
    LoadEditor(const LoadVariant& variant, QWidget* parent = nullptr);
    ~LoadEditor() override;

    const LoadVariant& variant() const { return m_variant; }

private:
    void setUnitCaptions() override;
    void initNewElement(LoadElement& element) override;
    void fillNumbers(const LoadElement& element) override;
    void fillLast(const LoadElement& element) override;
    void Load_Change(const QString& text);
    void PercentLoad_Change(int value);

    const LoadVariant& m_variant;
    QLabel* DefineLoadActLbl = nullptr;
    QLabel* Loadlbl = nullptr;
    NumberField* Load = nullptr;
    QLabel* WeightUnit = nullptr;
    QLabel* PercentMessage = nullptr;
    WholeNumberField* PercentLoad = nullptr;
};

}  // namespace veldrin
