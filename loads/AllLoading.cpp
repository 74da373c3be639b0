/*
 * A modal dialog that lists the load and force elements of one profile segment and lets the user
 * add, edit and delete them. The constructor builds the widgets, connects them and calls
 * Form_Load, which sets the unit and language captions of the header, shows the angle frame only
 * for orientation 4, shows the stored angles and calls Loadloads to fill the list. Each add, edit
 * or delete changes the shown segment's LoadList, then rebuilds the list from it. Escape is
 * ignored, and Done closes the dialog only when the segment has at least one element. Closing runs
 * Form_Unload, which in edit mode copies the shown list into the other selected segments.
 */
#include "loads/AllLoading.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "controls/CenterForm.h"
#include "controls/FrenchCaptions.h"
#include "controls/ListColumns.h"
#include "controls/MessageBoxes.h"
#include "controls/NumberField.h"
#include "controls/Twips.h"
#include "core/LanguageText.h"
#include "core/NumberText.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "loads/AxisPicture.h"
#include "loads/ElementEditor.h"
#include "loads/ElementEditors.h"

namespace veldrin {
namespace {

/// The columns of the list, by key; widths in twips.
struct Column {
    // Key is stored on the header item under KeyRole, so a cell finds its column by key and not by
    // position.
    const char* Key;
    const char* English;
    const char* Metric;
    int Width;
};

// The Load column comes second (index 1); Form_Load translates only that column's caption into
// French.
constexpr Column Columns[] = {
    {"LoadNumber", "#", "#", 700},
    {"Load", "Loads (lbs)", "Loads (kg)", 1100},
    {"ForceX", "Fx (lbf)", "Fx (N)", 950},
    {"ForceY", "Fy (lbf)", "Fy (N)", 950},
    {"ForceZ", "Fz (lbf)", "Fz (N)", 950},
    {"CGX", "CA X (in)", "CA X (mm)", 1000},
    {"CGY", "CA Y (in)", "CA Y (mm)", 1000},
    {"CGZ", "CA Z (in)", "CA Z (mm)", 1000},
    {"Descr", "Description", "Description", 1400},
};

/// The numbers of an element in the cells after the row number, with their formats.
struct NumberCell {
    const char* Key;
    // A pointer to a float member of LoadElement, read as element.*cell.Field.
    float LoadElement::*Field;
    const char* Format;
};

constexpr NumberCell NumberCells[] = {
    {"Load", &LoadElement::Load, "0.00"}, {"ForceX", &LoadElement::Fx, "0.00"},
    {"ForceY", &LoadElement::Fy, "0.00"}, {"ForceZ", &LoadElement::Fz, "0.00"},
    {"CGX", &LoadElement::CGX, "0.000"},  {"CGY", &LoadElement::CGY, "0.000"},
    {"CGZ", &LoadElement::CGZ, "0.000"},
};

// Header items hold each column's key under this role. In column 0, each row holds "n" followed by
// its list index.
constexpr int KeyRole = Qt::UserRole;

// setAutoDefault(false) keeps a button from becoming the dialog's default button when it takes
// focus.
QPushButton* Button(const char* name, const QString& caption, const QString& tip, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

// One decimal, with a range from minimum up to 90: the incline starts at 0 and the tilt at -90.
NumberField* AngleField(const char* name, double minimum, const QString& tip, QWidget* parent) {
    auto* field = new NumberField(parent);
    field->setObjectName(QLatin1String(name));
    field->setDecimals(1);
    field->setRange(minimum, 90);
    field->setToolTip(tip);
    return field;
}

// at() throws std::out_of_range when LoadSegment is not an index of Segments.
ProfileSegment& ShownSegment() { return Segments.at(static_cast<std::size_t>(LoadSegment)); }

}  // namespace

// With CustomizeWindowHint, only the title hint is kept, so the window shows no close button.
AllLoading::AllLoading(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("AllLoading"));
    setWindowTitle(QStringLiteral("Loads and Forces"));
    setModal(true);

    Loads = new QTreeWidget(this);
    Loads->setObjectName(QStringLiteral("Loads"));
    Loads->setRootIsDecorated(false);
    Loads->setSelectionMode(QAbstractItemView::SingleSelection);
    Loads->setSelectionBehavior(QAbstractItemView::SelectRows);
    Loads->setAllColumnsShowFocus(true);
    Loads->header()->setStretchLastSection(false);
    // The list is at least as wide as all the designed column widths together, plus both frames
    // and 4 pixels.
    int width = 0;
    for (const Column& column : Columns) width += TwipsToPixels(column.Width);
    Loads->setMinimumSize(width + 2 * Loads->frameWidth() + 4, 180);

    AddLoad =
        Button("AddLoad", QStringLiteral("Add Load Element"),
               QStringLiteral("Add any loads (mass)  that will affect actuator motion"), this);
    AddForce = Button("AddForce", QStringLiteral("Add Force Element"),
                      QStringLiteral("Add any force that will affect the actuator"), this);
    EditIt = Button("EditIt", QStringLiteral("Edit"),
                    QStringLiteral("Edit the selected load or force"), this);
    DeleteIt = Button("DeleteIt", QStringLiteral("Delete"),
                      QStringLiteral("Delete the selected load or force"), this);
    Done = Button("Done", QStringLiteral("Done"), QString(), this);

    Other = new QGroupBox(QStringLiteral("Other"), this);
    Other->setObjectName(QStringLiteral("Other"));
    Incline =
        AngleField("Incline", 0, QStringLiteral("If it inlclines downward add 90 degrees"), Other);
    ActuatorTilt =
        AngleField("ActuatorTilt", -90,
                   QStringLiteral("If it tilts the other direction add 90 degrees"), Other);
    for (int i = 0; i < 2; ++i) {
        Degrees[i] = new QLabel(QStringLiteral("Degrees"), Other);
        Degrees[i]->setObjectName(QStringLiteral("Degrees(%1)").arg(i));
    }
    Image2 = new AnglePicture(AnglePicture::Angle::Incline, Other);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image1 = new AnglePicture(AnglePicture::Angle::Tilt, Other);
    Image1->setObjectName(QStringLiteral("Image1"));

    // Each picture sits on row 0 across two grid columns, with its field and "Degrees" label under
    // it.
    auto* angles = new QGridLayout(Other);
    angles->addWidget(Image2, 0, 0, 1, 2);
    angles->addWidget(Incline, 1, 0);
    angles->addWidget(Degrees[0], 1, 1);
    angles->addWidget(Image1, 0, 2, 1, 2);
    angles->addWidget(ActuatorTilt, 1, 2);
    angles->addWidget(Degrees[1], 1, 3);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(AddLoad);
    buttons->addWidget(AddForce);
    buttons->addWidget(EditIt);
    buttons->addWidget(DeleteIt);
    buttons->addStretch();
    buttons->addWidget(Done);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Loads);
    layout->addLayout(buttons);
    layout->addWidget(Other, 0, Qt::AlignLeft);
    // SetFixedSize makes the dialog follow the layout's size, so a list widened by Loadloads
    // widens the dialog too.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(AddLoad, &QPushButton::clicked, this, &AllLoading::AddLoad_Click);
    connect(AddForce, &QPushButton::clicked, this, &AllLoading::AddForce_Click);
    connect(EditIt, &QPushButton::clicked, this, &AllLoading::EditIt_Click);
    connect(DeleteIt, &QPushButton::clicked, this, &AllLoading::DeleteIt_Click);
    connect(Done, &QPushButton::clicked, this, &AllLoading::Done_Click);
    connect(Incline, &QLineEdit::textChanged, this, &AllLoading::Incline_Change);
    connect(ActuatorTilt, &QLineEdit::textChanged, this, &AllLoading::ActuatorTilt_Change);

    // Form_Load runs after the connections are made, so setting the angles there would fire the
    // change slots; m_filling prevents that.
    Form_Load();
}

AllLoading::~AllLoading() = default;

void AllLoading::Form_Load() {
    CenterForm(*this);

    // Any unit system other than "English" gets the metric captions.
    const bool metric = Settings.UnitSystem != QLatin1String("English");
    auto* header = new QTreeWidgetItem;
    for (int i = 0; i < static_cast<int>(std::size(Columns)); ++i) {
        header->setText(i, QLatin1String(metric ? Columns[i].Metric : Columns[i].English));
        header->setData(i, KeyRole, QLatin1String(Columns[i].Key));
    }
    Loads->setHeaderItem(header);

    {
        FrenchTexts texts;
        if (FrenchLanguage()) {
            ApplyFrenchCaptions(*this, AllLoadingTexts, texts);
            // Only the Load column gets a French text; the other captions stay as set above.
            const TextId& load =
                metric ? AllLoadingMetricColumnTexts[0] : AllLoadingEnglishColumnTexts[0];
            header->setText(1, texts.Text(load.Id, header->text(1)));
        }

        // For any orientation other than 4, the tilt angle is reset to 0 and the angle frame is
        // hidden.
        if (AppData.Orientation != 4) {
            AppData.TiltAngle = 0;
            Other->hide();
        } else {
            Other->show();
        }
        // In edit mode, the dialog shows the current segment's loads.
        if (EditMode) LoadSegment = CurSegment;

        // Showing the stored angles does not store them again.
        m_filling = true;
        ActuatorTilt->setValue(AppData.TiltAngle);
        Incline->setValue(AppData.InclineAngle);
        m_filling = false;

        Loadloads();
    }
    // The captions, the angles' frame and the rows have changed the size the window was first
    // placed with: placed again, it stands centred as it is shown.
    layout()->activate();
    CenterForm(*this);
}

// LoadCount is the last index of LoadList and is -1 when the list is empty. For example, a
// LoadCount of 2 gives three rows, numbered 1 to 3, with keys n0 to n2. columnOf returns -1 for a
// key that no header column holds.
void AllLoading::Loadloads() {
    Loads->clear();
    const QTreeWidgetItem* header = Loads->headerItem();
    const auto columnOf = [header](const char* key) {
        for (int i = 0; i < header->columnCount(); ++i) {
            if (header->data(i, KeyRole).toString() == QLatin1String(key)) return i;
        }
        return -1;
    };
    const ProfileSegment& segment = ShownSegment();
    const int last = segment.LoadCount;
    for (int i = 0; i <= last; ++i) {
        // at() throws when LoadList has fewer than LoadCount + 1 elements.
        const LoadElement& element = segment.LoadList.at(static_cast<std::size_t>(i));
        auto* row = new QTreeWidgetItem(Loads);
        row->setData(0, KeyRole, QStringLiteral("n") + NumberText(i));
        row->setText(0, NumberText(i + 1));
        for (const NumberCell& cell : NumberCells) {
            row->setText(columnOf(cell.Key),
                         FormatNumber(element.*cell.Field, QLatin1String(cell.Format)));
        }
        row->setText(columnOf("Descr"), element.Descr);
    }
    // Each column shows its header and its texts whole; the dialog grows with the list, up to
    // the screen's width: a longer description then scrolls in the list (its editor shows it
    // whole), so that the dialog and its Done button stay on the screen.
    std::vector<int> designed;
    // least is the sum of the designed widths in pixels; the list is never made narrower than
    // that.
    int least = 0;
    for (const Column& column : Columns) {
        designed.push_back(TwipsToPixels(column.Width));
        least += designed.back();
    }
    const int around = 2 * Loads->frameWidth() + 4;
    const int width = FitColumns(*Loads, designed) + around;
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    // The desktop's window frame, which is not known before the window is shown: room for one.
    const int frame = std::max(frameGeometry().width() - this->width(), 16);
    const int room = PlacementScreenWidth(*this) - margins.left() - margins.right() - frame;
    // For example, with width 1200, room 1000 and least + around 900, the list gets 1000. With
    // room 800 it gets 900, so the designed columns always fit.
    Loads->setMinimumWidth(std::max(std::min(width, room), least + around));
}

// Selection is single, so at most one row is selected. Its top-level index equals its LoadList
// index, because rows are built in list order. The result is -1 when nothing is selected.
int AllLoading::selectedElement() const {
    const QList<QTreeWidgetItem*> selected = Loads->selectedItems();
    return selected.isEmpty() ? -1 : Loads->indexOfTopLevelItem(selected.first());
}

// The editor is chosen by the orientation and by load or force. The result is false when
// CreateElementEditor gives no editor for that pair.
bool AllLoading::showEditor(bool isLoad) {
    std::unique_ptr<ElementEditor> editor =
        CreateElementEditor(ElementEditorName(AppData.Orientation, isLoad), this);
    if (!editor) return false;
    editor->exec();
    return true;
}

void AllLoading::addElement(bool isLoad) {
    // CurLoad is set one past the last index: with LoadCount 2, the new element goes at 3.
    CurLoad = ShownSegment().LoadCount + 1;
    if (showEditor(isLoad)) {
        ProfileSegment& segment = ShownSegment();
        const LoadElement& added = segment.LoadList.at(static_cast<std::size_t>(CurLoad));
        // Only the weight of a load and the components of a force make an element worth keeping.
        const bool empty =
            added.IsLoad ? added.Load == 0 : added.Fx == 0 && added.Fy == 0 && added.Fz == 0;
        // An element left empty is dropped. For example, a load added at 3 with Load 0 sets
        // LoadCount and CurLoad back to 2 and shortens the list to its last index.
        if (empty) {
            --CurLoad;
            --segment.LoadCount;
            ResizeToLast(segment.LoadList, segment.LoadCount);
        }
    }
    Loadloads();
}

void AllLoading::AddLoad_Click() { addElement(true); }

void AllLoading::AddForce_Click() { addElement(false); }

void AllLoading::EditIt_Click() {
    const int index = selectedElement();
    // Nothing happens with an empty list or without a selected row.
    if (ShownSegment().LoadCount < 0 || index < 0) return;
    CurLoad = index;
    showEditor(ShownSegment().LoadList.at(static_cast<std::size_t>(index)).IsLoad);
    Loadloads();
}

void AllLoading::DeleteIt_Click() {
    ProfileSegment& segment = ShownSegment();
    if (segment.LoadCount < 0) return;
    const int index = selectedElement();
    if (index >= 0) {
        // The row index is the element's index, so the same element is erased that was selected.
        segment.LoadList.erase(segment.LoadList.begin() + index);
        --segment.LoadCount;
        ResizeToLast(segment.LoadList, segment.LoadCount);
    }
    Loadloads();
}

// With no element left (LoadCount -1), message 62 is shown and the dialog stays open.
void AllLoading::Done_Click() {
    if (ShownSegment().LoadCount >= 0) {
        accept();
    } else {
        ShowMessage(this, Messages[62]);
    }
}

// Every close that goes through done, accept included, runs Form_Unload before QDialog closes the
// window.
void AllLoading::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void AllLoading::Form_Unload() {
    if (!EditMode) return;
    // Every marked segment takes its own copy of the list shown, also when nothing changed.
    const int last = LastSegment;
    // The shared CurSegment serves as the loop counter, so it is left at LastSegment + 1 when the
    // loop ends.
    for (CurSegment = 0; CurSegment <= last; ++CurSegment) {
        ProfileSegment& segment = Segments.at(static_cast<std::size_t>(CurSegment));
        // The shown segment itself and every unselected segment keep their lists.
        if (!segment.IsSelected || CurSegment == LoadSegment) continue;
        const ProfileSegment& shown = ShownSegment();
        segment.LoadList = shown.LoadList;
        segment.LoadCount = shown.LoadCount;
    }
}

void AllLoading::keyPressEvent(QKeyEvent* event) {
    // No cancel: Done is the way out.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AllLoading::Incline_Change(const QString& text) {
    // While Form_Load is showing the stored angles, the change is not written back.
    if (m_filling) return;
    // Only the leading number of the typed text is stored, as a float.
    AppData.InclineAngle = static_cast<float>(LeadingNumber(text));
}

void AllLoading::ActuatorTilt_Change(const QString& text) {
    if (m_filling) return;
    AppData.TiltAngle = static_cast<float>(LeadingNumber(text));
}

}  // namespace veldrin
