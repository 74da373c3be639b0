#pragma once
// What the eight element editors share: the force editors (ForceEditor: AllHUpF, AllHDnF,
// AllSideF, AllVertF) and the load editors (LoadEditor: AllHUpL, AllHDnL, AllSideL, AllVertL).
//
// An editor edits one element of one segment, Segments(LoadSegment).LoadList(CurLoad), and keeps
// nothing of its own. Constructing it opens it:
// - it places itself (CenterForm) and, in French, takes its captions by text id;
// - the horizontal-down and side editors set AppData.InclineAngle to 0 and the vertical ones to
//   90; the horizontal-up editors, which also serve the inclined mounting whose incline the loads
//   list edits, leave it;
// - the unit labels take the captions of the unit system (Units);
// - CurLoad past the segment's LoadCount asks for a new element: the list grows to CurLoad + 1
//   elements and the element at CurLoad starts blank, of the editor's kind, so it exists in the
//   segment from this moment; otherwise the fields show the element's values. Filling the fields
//   changes nothing in the element.
// While it is open every change of a field goes into the element at once (a number field's text
// read by the number at its start, so a cleared field stores 0). A typed double quote, which
// delimits the texts of the application file, is discarded wherever the focus is. There is no
// cancel: Done closes, and every other way of closing is the same.

#include <QDialog>
#include <array>
#include <optional>
#include <span>

#include "loads/AxisPicture.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;

namespace veldrin {

class ApplicationTextField;
struct LoadElement;
struct TextId;
class NumberField;

/// The window frame of an editor.
enum class WindowFrame {
    FixedWithClose,  // fixed single border, a close button only
    Sizable,         // sizable border, close, minimise and maximise buttons
    FixedNoButtons,  // fixed single border, no buttons in the title bar
};

/// When an editor holds the language database object (DataAccess) while it opens.
enum class TextSource {
    FrenchOnly,  // only in French, for the French captions
    WholeLoad,   // in both languages, from the start of the opening to its end
    TextsOnly,   // in both languages, released right after the French captions
};

/// What an editor does with FormLoading while it opens.
enum class LoadingFlag {
    Untouched,
    RaisedWhileFilling,  // True while the fields are filled, False at the end
    ClearedAtEnd,        // False at the end of the opening
};

/// What tells one editor from the others of its kind.
struct EditorDesign {
    const char* Name;     // object name of the window, the name it is opened by
    const char* Caption;  // window caption
    WindowFrame Frame;
    const char* FrameCaption;      // frameCG, the frame of the three distances
    const char* ArrowMessage;      // the line under the picture
    std::optional<float> Incline;  // AppData.InclineAngle on opening (degrees); none: unchanged
    Mounting Picture;
    std::array<const char*, 3> ArrowLabels;  // force arrows X, Y, Z; a load: the weight only
    TextSource Texts;
    LoadingFlag Loading;
    std::span<const TextId> FrenchTexts;  // the editor's own captions (window, frameCG, ...)
};

class ElementEditor : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ElementEditor)
public:
    ~ElementEditor() override;

    const EditorDesign& design() const { return m_design; }

    /// The element the editors edit: Segments(LoadSegment).LoadList(CurLoad).
    static LoadElement& Element();

    /// A number field's text as the element stores it: the number at its start, 0 for none.
    static float FieldNumber(const QString& text);

protected:
    /// Builds the controls every editor has. `cgNames` names the three distance fields,
    /// `pictureName` the picture; `kindTexts` are the French captions of the editor's kind.
    ElementEditor(const EditorDesign& design, std::array<const char*, 3> cgNames,
                  const char* pictureName, std::span<const TextId> kindTexts, QWidget* parent);

    /// Opens the editor; the derived editor calls it at the end of its constructor.
    void Form_Load();

    // What differs by kind.
    virtual void setUnitCaptions() = 0;
    virtual void initNewElement(LoadElement& element) = 0;  // after it was made blank
    virtual void fillNumbers(const LoadElement& element) = 0;
    virtual void fillLast(const LoadElement&) {}  // after the description and the check boxes

    /// Sets the length unit labels from Units.
    void setLengthUnits();

    /// Whether the fields are being filled from the element (their changes are not written).
    bool filling() const { return m_filling; }

    bool eventFilter(QObject* watched, QEvent* event) override;

    /// The area above the distances where each kind places its own fields.
    QGridLayout* m_kindArea = nullptr;

    QGroupBox* frameCG = nullptr;
    std::array<NumberField*, 3> m_cg{};  // CGFX, CGFY, CGFZ or CGX, CGY, CGZ
    QLabel* DistXLbl = nullptr;
    QLabel* DistYLbl = nullptr;
    QLabel* DistZLbl = nullptr;
    std::array<QLabel*, 3> LengthUnit{};
    QGroupBox* GuidesMoments = nullptr;
    std::array<QCheckBox*, 3> Prevent{};
    QLabel* DescrLabel = nullptr;
    ApplicationTextField* BrDescription = nullptr;
    QLabel* ArrowMessage = nullptr;
    AxisPicture* m_picture = nullptr;  // ImageF or ImageW
    QPushButton* Done = nullptr;

private:
    void CG_Change(int axis, const QString& text);
    void BrDescription_Change(const QString& text);
    void Prevent_Click(int index, bool checked);
    void Done_Click();

    const EditorDesign& m_design;
    std::span<const TextId> m_kindTexts;
    bool m_filling = false;
};

/// The number fields of the editors: two decimals, -9000 to 9000 in both unit systems.
NumberField* EditorNumberField(const char* name, QWidget* parent);

}  // namespace veldrin
