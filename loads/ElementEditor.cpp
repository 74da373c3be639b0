/*
 * A modal editor for one element of a segment's load list, built from an EditorDesign: the kind
 * grid heading the left column, the three Dist fields, the three Prevent boxes, the description,
 * the axis picture with its message, and Done. Form_Load must run before the fields are used. It
 * picks Segments(LoadSegment).LoadList(CurLoad) and creates that element when CurLoad is past
 * LoadCount. It fills the controls while m_filling is set, so their change signals do not write
 * back. After that, every edit is written straight into the element through Element(), and Done
 * only closes.
 */
#include "loads/ElementEditor.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "controls/ApplicationTextField.h"
#include "controls/CenterForm.h"
#include "controls/FrenchCaptions.h"
#include "controls/NumberField.h"
#include "core/LanguageText.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "core/TextIds.h"

namespace veldrin {
namespace {

/// A control of an array, named as the program names it: "Prevent(0)".
QString ArrayName(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel* NamedLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// The base flags give a title bar and nothing else, which is what FixedNoButtons gets.
// FixedWithClose adds the system menu and close box, and Sizable adds minimise and maximise as
// well.
Qt::WindowFlags FlagsOf(WindowFrame frame) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    switch (frame) {
        case WindowFrame::FixedWithClose:
            return flags | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        case WindowFrame::Sizable:
            return flags | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint;
        case WindowFrame::FixedNoButtons:
            break;
    }
    return flags;
}

}  // namespace

// The numeric fields of every editor show two decimals and take values from -9000 to 9000.
NumberField* EditorNumberField(const char* name, QWidget* parent) {
    auto* field = new NumberField(parent);
    field->setObjectName(QLatin1String(name));
    field->setDecimals(2);
    field->setRange(-9000, 9000);
    return field;
}

ElementEditor::ElementEditor(const EditorDesign& design, std::array<const char*, 3> cgNames,
                             const char* pictureName, std::span<const TextId> kindTexts,
                             QWidget* parent)
    : QDialog(parent, FlagsOf(design.Frame)), m_design(design), m_kindTexts(kindTexts) {
    setObjectName(QLatin1String(design.Name));
    setWindowTitle(QString::fromLatin1(design.Caption));
    setModal(true);

    // It has no parent yet; the left column takes it when the layouts are assembled below.
    m_kindArea = new QGridLayout;

    frameCG = new QGroupBox(QString::fromLatin1(design.FrameCaption), this);
    frameCG->setObjectName(QStringLiteral("frameCG"));
    auto* distances = new QGridLayout(frameCG);
    DistXLbl = NamedLabel(QStringLiteral("DistXLbl"), QStringLiteral("Dist X"), frameCG);
    DistYLbl = NamedLabel(QStringLiteral("DistYLbl"), QStringLiteral("Dist Y"), frameCG);
    DistZLbl = NamedLabel(QStringLiteral("DistZLbl"), QStringLiteral("Dist Z"), frameCG);
    // In the colours of their axes in the picture.
    DistXLbl->setStyleSheet(QStringLiteral("color: rgb(0, 140, 0);"));
    DistYLbl->setStyleSheet(QStringLiteral("color: rgb(0, 70, 220);"));
    DistZLbl->setStyleSheet(QStringLiteral("color: rgb(210, 0, 0);"));
    const std::array<QLabel*, 3> distLabels = {DistXLbl, DistYLbl, DistZLbl};
    // Row i holds Dist label i, its field (named by cgNames[i]) and its unit label, so the three
    // arrays must stay in X, Y, Z order.
    for (int i = 0; i < 3; ++i) {
        m_cg[i] = EditorNumberField(cgNames[i], frameCG);
        LengthUnit[i] = NamedLabel(ArrayName("LengthUnit", i), QStringLiteral("inches"), frameCG);
        distances->addWidget(distLabels[i], i, 0);
        distances->addWidget(m_cg[i], i, 1);
        distances->addWidget(LengthUnit[i], i, 2);
    }

    GuidesMoments = new QGroupBox(QStringLiteral("Guides to Prevent Moments"), this);
    GuidesMoments->setObjectName(QStringLiteral("GuidesMoments"));
    auto* guides = new QVBoxLayout(GuidesMoments);
    const std::array<const char*, 3> moments = {"Mx", "My", "Mz"};
    for (int i = 0; i < 3; ++i) {
        Prevent[i] = new QCheckBox(
            QStringLiteral("Prevent %1 Moment").arg(QLatin1String(moments[i])), GuidesMoments);
        Prevent[i]->setObjectName(ArrayName("Prevent", i));
        guides->addWidget(Prevent[i]);
    }

    DescrLabel =
        NamedLabel(QStringLiteral("DescrLabel"), QStringLiteral("Brief Description"), this);
    // The description goes into the application file: no quote, no line break, however it comes.
    BrDescription = new ApplicationTextField(this);
    // This placeholder is replaced by the element's description in Form_Load.
    BrDescription->setText(QStringLiteral("Text1"));
    BrDescription->setObjectName(QStringLiteral("BrDescription"));

    QStringList arrows;
    // Null entries are skipped, so the count of real labels picks the picture: three draw the
    // force arrows, one draws the weight arrow.
    for (const char* label : design.ArrowLabels) {
        if (label) arrows << QLatin1String(label);
    }
    m_picture = new AxisPicture(design.Picture, arrows, this);
    m_picture->setObjectName(QLatin1String(pictureName));
    ArrowMessage =
        NamedLabel(QStringLiteral("ArrowMessage"), QString::fromLatin1(design.ArrowMessage), this);
    ArrowMessage->setWordWrap(true);

    Done = new QPushButton(QStringLiteral("Done"), this);
    Done->setObjectName(QStringLiteral("Done"));
    // Without this, Enter pressed in a field could press Done.
    Done->setAutoDefault(false);

    auto* description = new QHBoxLayout;
    description->addWidget(DescrLabel);
    description->addWidget(BrDescription, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(m_kindArea);
    left->addWidget(frameCG);
    left->addWidget(GuidesMoments);
    left->addLayout(description);
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(m_picture);
    right->addWidget(ArrowMessage);
    right->addStretch();
    right->addWidget(Done, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right);
    // Every frame except Sizable keeps the dialog at its layout's size.
    if (design.Frame != WindowFrame::Sizable) layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each lambda captures its index, so one handler serves all three fields and all three boxes.
    for (int i = 0; i < 3; ++i) {
        connect(m_cg[i], &QLineEdit::textChanged, this,
                [this, i](const QString& text) { CG_Change(i, text); });
        connect(Prevent[i], &QCheckBox::toggled, this,
                [this, i](bool checked) { Prevent_Click(i, checked); });
    }
    connect(BrDescription, &ApplicationTextField::applicationTextChanged, this,
            &ElementEditor::BrDescription_Change);
    connect(Done, &QPushButton::clicked, this, &ElementEditor::Done_Click);
}

ElementEditor::~ElementEditor() = default;

// Both lookups use at(), so an out-of-range segment or element index throws; a negative int cast
// to size_t becomes huge and throws too.
LoadElement& ElementEditor::Element() {
    return Segments.at(static_cast<std::size_t>(LoadSegment))
        .LoadList.at(static_cast<std::size_t>(CurLoad));
}

float ElementEditor::FieldNumber(const QString& text) {
    return static_cast<float>(LeadingNumber(text));
}

void ElementEditor::Form_Load() {
    CenterForm(*this);

    const bool french = FrenchLanguage();
    std::optional<FrenchTexts> texts;
    // A text set is made in French, or in any language when the design's source is not FrenchOnly.
    // It is used for the captions only in French and is kept to the end of the load only for
    // WholeLoad.
    if (french || m_design.Texts != TextSource::FrenchOnly) texts.emplace();
    if (french) {
        ApplyFrenchCaptions(*this, ElementEditorTexts, *texts);
        ApplyFrenchCaptions(*this, m_kindTexts, *texts);
        ApplyFrenchCaptions(*this, m_design.FrenchTexts, *texts);
    }
    if (m_design.Texts != TextSource::WholeLoad) texts.reset();
    // Whatever the flag, FormLoading is lowered again after filling unless the design leaves it
    // Untouched.
    if (m_design.Loading == LoadingFlag::RaisedWhileFilling) FormLoading = true;

    setUnitCaptions();
    if (m_design.Incline) AppData.InclineAngle = *m_design.Incline;

    // The setValue, setApplicationText and setChecked calls below emit change signals; the
    // handlers return early while this is set.
    m_filling = true;
    ProfileSegment& segment = Segments.at(static_cast<std::size_t>(LoadSegment));
    // A new element: with LoadCount 3 and CurLoad 4, LoadCount becomes 4, the list is resized with
    // ResizeToLast, and the element is reset and then initialised for its kind. Its Dist fields
    // are not set from it.
    if (CurLoad > segment.LoadCount) {
        segment.LoadCount = CurLoad;
        ResizeToLast(segment.LoadList, CurLoad);
        Element() = LoadElement{};
        initNewElement(Element());
    } else {
        const LoadElement& element = Element();
        const std::array<float, 3> cg = {element.CGX, element.CGY, element.CGZ};
        // An existing element shows its stored distances before the design-specific numbers are
        // filled.
        for (int i = 0; i < 3; ++i) m_cg[i]->setValue(cg[i]);
        fillNumbers(element);
    }
    const LoadElement& element = Element();
    BrDescription->setApplicationText(element.Descr);
    // Only a stored 1 checks a box; Prevent_Click stores 1 or 0 back.
    for (int i = 0; i < 3; ++i) Prevent[i]->setChecked(element.Prevent[i] == 1);
    fillLast(element);
    m_filling = false;

    texts.reset();
    if (m_design.Loading != LoadingFlag::Untouched) FormLoading = false;

    // The editor sees every key before its fields do.
    installEventFilter(this);
    // Only the children that exist at this point get the filter.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void ElementEditor::setLengthUnits() {
    for (QLabel* unit : LengthUnit) unit->setText(Units.LengthUnit);
}

bool ElementEditor::eventFilter(QObject* watched, QEvent* event) {
    // A key press whose text is a double quote is consumed here, so no field ever receives it.
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->text() == QLatin1String("\"")) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ElementEditor::CG_Change(int axis, const QString& text) {
    if (m_filling) return;
    LoadElement& element = Element();
    // Indexes 0, 1 and 2 select CGX, CGY and CGZ, matching the field order set up in the
    // constructor.
    const std::array<float*, 3> cg = {&element.CGX, &element.CGY, &element.CGZ};
    *cg[axis] = FieldNumber(text);
}

void ElementEditor::BrDescription_Change(const QString& text) {
    if (m_filling) return;
    Element().Descr = text;
}

void ElementEditor::Prevent_Click(int index, bool checked) {
    if (m_filling) return;
    Element().Prevent[index] = checked ? 1 : 0;
}

void ElementEditor::Done_Click() { accept(); }

}  // namespace veldrin
