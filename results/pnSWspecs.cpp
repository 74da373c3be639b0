/*
 * Builds the switch data sheet from fixed tables. SpecTables returns three tables worded by
 * SpecWording, and NewSwitchSpecTabs turns each table into a tab holding a grid of labels.
 * pnSWspecs is a modal dialog closed by OK. SWspecs is a top-level child of the shell's main
 * window: it turns Next off when it loads, and on close turns Next back on unless another visible
 * SWspecs sibling remains. Both windows build the tabs before Form_Load picks the opening tab and
 * centres the window.
 */
#include "results/pnSWspecs.h"

#include <QCloseEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "controls/CenterForm.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

/// One tab: its caption, the column headings and the rows, each its heading then one value per
/// column.
struct SpecTable {
    // The object name given to the table's group box.
    const char* Frame;
    QString Caption;
    QStringList Columns;
    std::vector<QStringList> Rows;
};

// Builds the tables anew on each call; nothing is cached between windows.
std::vector<SpecTable> SpecTables(SpecWording wording) {
    // The window without OK words a few values differently.
    const bool twin = wording == SpecWording::Window;
    // Picks the window text for SpecWording::Window and the sheet text for SpecWording::Sheet.
    const auto worded = [twin](const char* sheet, const char* window) {
        return QString::fromLatin1(twin ? window : sheet);
    };
    // Values shared by several rows or tables are built once here.
    const QString cable =
        QStringLiteral("5m with PVC jacket, 2m or 5m quick-disconnect with PVC jacket");
    const QString reedTemperature = QStringLiteral("-40 F (-40 C) to 158 F (70 C)");
    const QString life = QStringLiteral("Up to 200,000,000 cycles");
    const QString resistance = worded("0.1 ohm initial (maximum)", "0.1 Ohm initial (maximum)");
    const QString release = QStringLiteral("1.0 msec. maximum");
    const QString singleThrow = QStringLiteral("Single-pole, single-throw, normally open");

    // Each row is its heading followed by one value per column: three cells for the two reed
    // columns.
    SpecTable reed{
        "Frame1",
        QStringLiteral("DC Reed Switches"),
        {QStringLiteral("Form A"), QStringLiteral("Form C")},
        {
            {QStringLiteral("Contacts"), singleThrow,
             QStringLiteral("Single-pole, double-throw, normally open / closed")},
            {QStringLiteral("Contact Rating"),
             worded("10 watts, maximum current 500mA (not to exceed 10 VA)",
                    "10 Watts, maximum current 500mA (not to exceed 10 VA)"),
             worded("3 watts, maximum current 250 mA (not to exceed 3 VA)",
                    "3 Watts, maximum current 250 mA (not to exceed 3 VA)")},
            {QStringLiteral("Input Voltage"), worded("20 VDC maximum", "20 Vdc maximum"),
             worded("120 VDC/AC maximum", "120 Vdc/ac maximum")},
            {QStringLiteral("Resistance"), resistance, resistance},
            {QStringLiteral("Release Time"), release, release},
            {QStringLiteral("Operating Time"), QStringLiteral("0.6 msec. maximum"),
             QStringLiteral("0.7msec. maximum")},
            {QStringLiteral("Operating Temp."), reedTemperature, reedTemperature},
            {QStringLiteral("Indicator"), QStringLiteral("Red LED"), QStringLiteral("None")},
            {QStringLiteral("Life Expectancy"), life, life},
            {QStringLiteral("Cable"), cable, cable},
            {QStringLiteral("Voltage drop"), QStringLiteral("2.6V typical @ 100mA"),
             QStringLiteral("N/A")},
        }};

    // The sourcing and sinking switches share their data: each value shows in both columns.
    const std::vector<std::pair<QString, QString>> hallData{
        {QStringLiteral("Input Voltage"), worded("5 - 25 VDC ", "5 - 25 Vdc")},
        {QStringLiteral("Output"),
         worded("Open collector transitor switch", "Open collector transistor switch")},
        {QStringLiteral("Output Rating"), worded("25 VDC, 200 mA DC", "25 Vdc, 200 mA dc")},
        {QStringLiteral("ON Trip Point"), QStringLiteral("150 Gauss maximum")},
        {QStringLiteral("OFF Trip Point"), QStringLiteral("40 Gauss maximum")},
        {QStringLiteral("Operating Temp."), QStringLiteral("0 F (-18 C) to 150 F (66 C)")},
        {QStringLiteral("Operating Speed"), QStringLiteral("< 10 micro sec.")},
        {QStringLiteral("Indicator"), QStringLiteral("Red LED lit when sensor is active")},
        {QStringLiteral("Cable"), cable},
    };
    // The rows start empty and are filled from hallData below.
    SpecTable hall{"Frame2",
                   QStringLiteral("DC Hall Effect Switches"),
                   {QStringLiteral("Sourcing"), QStringLiteral("Sinking")},
                   {}};
    // Each row becomes its heading and the same value twice, one cell for each of the two columns.
    for (const auto& [heading, value] : hallData) hall.Rows.push_back({heading, value, value});

    // One column, so each row has just its heading and one value.
    SpecTable triac{
        "Frame3",
        QStringLiteral("AC Triac Reed Switches"),
        {QStringLiteral("TRIAC")},
        {
            {QStringLiteral("Contacts"), singleThrow},
            {QStringLiteral("Input Voltage"), worded("120 VAC maximum", "120 Vac maximum")},
            {QStringLiteral("Frequency"), QStringLiteral("47 - 63 Hz")},
            {QStringLiteral("Continuous Current"),
             QStringLiteral("1 Amp at 86 F (30 C); 0.5 Amp at 140 F (60 C)")},
            {QStringLiteral("Peak Surge Current"), QStringLiteral("10 Amp")},
            {QStringLiteral("Operating Temp."), reedTemperature},
            {QStringLiteral("Indicator"), QStringLiteral("None")},
            {QStringLiteral("Life Expectancy"), life},
            {QStringLiteral("Cable"), cable},
        }};

    // This order fixes the tab indexes: 0 for reed, 1 for Hall effect, 2 for triac. Both Form_Load
    // methods rely on these indexes.
    return {reed, hall, triac};
}

}  // namespace

QTabWidget* NewSwitchSpecTabs(QWidget& window, SpecWording wording) {
    window.setWindowTitle(QStringLiteral("Switches Specifications"));
    auto* tabs = new QTabWidget(&window);
    tabs->setObjectName(QStringLiteral("SSTab1"));

    // The lambda takes index by reference, so label names count on across all three tabs and do
    // not restart on each tab.
    int index = 0;
    const auto addLabel = [&](QWidget* frame, const QString& text) {
        auto* label = new QLabel(text, frame);
        label->setObjectName(QStringLiteral("Label1_%1").arg(index++));
        // Lets the user select and copy the data text.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return label;
    };
    for (const SpecTable& table : SpecTables(wording)) {
        auto* page = new QWidget(tabs);
        auto* frame = new QGroupBox(QStringLiteral("Specifications "), page);
        frame->setObjectName(QLatin1String(table.Frame));
        auto* grid = new QGridLayout(frame);
        grid->setHorizontalSpacing(24);
        // Headings go in row 0, one column to the right, leaving column 0 for the row headings.
        for (int c = 0; c < table.Columns.size(); ++c) {
            QLabel* heading = addLabel(frame, table.Columns[c]);
            QFont bold = heading->font();
            bold.setBold(true);
            heading->setFont(bold);
            grid->addWidget(heading, 0, c + 1);
        }
        for (std::size_t r = 0; r < table.Rows.size(); ++r) {
            const QStringList& row = table.Rows[r];
            for (int c = 0; c < row.size(); ++c) {
                // Cell c of a row goes in column c: the heading in column 0 and the values under
                // their headings. Rows start at grid row 1, below the headings.
                grid->addWidget(addLabel(frame, row[c]), static_cast<int>(r) + 1, c);
            }
        }
        // The empty column after the last value column takes any extra width. For example, with
        // two reed columns it is column 3.
        grid->setColumnStretch(table.Columns.size() + 1, 1);
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(frame);
        // The stretch keeps the frame at the top of its tab.
        pageLayout->addStretch(1);
        tabs->addTab(page, table.Caption);
    }
    return tabs;
}

pnSWspecs::pnSWspecs(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("pnSWspecs"));
    SSTab1 = NewSwitchSpecTabs(*this, SpecWording::Sheet);

    Okbtn = new QPushButton(QStringLiteral("OK"), this);
    Okbtn->setObjectName(QStringLiteral("Okbtn"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Okbtn);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);

    connect(Okbtn, &QPushButton::clicked, this, &pnSWspecs::Okbtn_Click);

    // Form_Load runs after SSTab1 exists because it sets the tab control's current index.
    Form_Load();
}

pnSWspecs::~pnSWspecs() = default;

void pnSWspecs::Form_Load() {
    // Opens on tab 0, the reed switches.
    SSTab1->setCurrentIndex(0);
    CenterForm(*this);
}

void pnSWspecs::Okbtn_Click() { accept(); }

// Parented to the shell's main window with the Qt::Window flag, so it is a separate top-level
// window. closeEvent finds its siblings through that parent.
SWspecs::SWspecs(Shell& shell) : QWidget(&shell.Window(), Qt::Window), m_shell(shell) {
    setObjectName(QStringLiteral("SWspecs"));
    // The widget is deleted after it closes, so each opening builds a new window.
    setAttribute(Qt::WA_DeleteOnClose);
    SSTab1 = NewSwitchSpecTabs(*this, SpecWording::Window);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    Form_Load();
}

SWspecs::~SWspecs() = default;

void SWspecs::Form_Load() {
    // Opens on tab 2, the triac switches.
    SSTab1->setCurrentIndex(2);
    CenterForm(*this);
    m_shell.SetNextEnabled(false);
}

void SWspecs::btnBack_Click() { close(); }

void SWspecs::closeEvent(QCloseEvent* event) {
    // The base handler accepts the close; the checks below decide whether Next comes back on.
    QWidget::closeEvent(event);
    // Next stays off while another of these windows is still open.
    const QList<SWspecs*> windows =
        parentWidget()->findChildren<SWspecs*>(QString(), Qt::FindDirectChildrenOnly);
    // This window is left out by pointer, whatever its visibility while it closes.
    const bool another = std::any_of(windows.begin(), windows.end(), [this](const SWspecs* w) {
        return w != this && w->isVisible();
    });
    if (!another) m_shell.SetNextEnabled(true);
}

}  // namespace veldrin
