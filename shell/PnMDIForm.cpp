#include "shell/PnMDIForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSessionManager>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

#include "controls/AllDialogs.h"
#include "controls/FrenchCaptions.h"
#include "controls/MessageBoxes.h"
#include "controls/QtTexts.h"
#include "controls/Twips.h"
#include "core/ApplicationFile.h"
#include "core/ChangeTest.h"
#include "core/Common.h"
#include "core/LanguageText.h"
#include "core/Messages.h"
#include "core/PneumaticData.h"
#include "core/State.h"
#include "core/TextIds.h"
#include "profile/NextChecks.h"
#include "results/PDFOptions.h"
#include "shell/ElAbout.h"
#include "shell/LogoDiscl.h"
#include "shell/SettingsFile.h"
#include "shell/SizingOptions.h"
#include "shell/SystemSettings.h"
#include "shell/api/PageProtocol.h"
#include "shell/reportSetup.h"

namespace veldrin {
namespace {

// The strip along the bottom of the window, and the designed places of its controls (twips).
constexpr double StripHeight = 735;
constexpr double ButtonWidth = 1335;
constexpr double ButtonHeight = 375;
constexpr double ButtonTop = 60;
constexpr double DesignedPreviousLeft = 5160;
constexpr double DesignedNextLeft = 6660;
constexpr double HintTop = 465;

/// The window a page stands in: its frame in the page area.
QWidget& FrameOf(QWidget& page) {
    auto* frame = qobject_cast<QMdiSubWindow*>(page.parentWidget());
    return frame ? *frame : page;
}

/// Destroys a closed page once the handler that closed it has returned.
void DestroyLater(QWidget& page) { FrameOf(page).deleteLater(); }

const QString OpenFilter = QStringLiteral("All Files (*.*) |*.*| Sizing Files (*.qyb) |*.qyb");
const QString SaveAsFilter = QStringLiteral("All Files (*.*) |*.*|Sizing Files (*.qyb) |*.qyb");

/// Menu state by FurthestStep: the Program Flow items and their toolbar buttons.
struct FlowRow {
    int FurthestStep;
    bool Orientation;  // mnuOrientation and button 7
    bool Profile;      // mnuProfile and button 8
    bool Sizing;       // mnuSizing
    bool SizeButton;   // button 10
};
constexpr FlowRow FlowTable[] = {
    {UnitsStep, false, false, false, false},  {OrientationStep, true, false, false, false},
    {ProfileStep, true, true, false, false},  {ResultsStep, true, true, true, true},
    {AccessoryStep, true, true, false, true}, {SizingStep, true, true, true, true},
};

/// Menu state by WizardStep, for the steps From to To.
struct StepRow {
    int From, To;
    bool New;          // mnuNew, button 1
    bool Open;         // mnuOpen, button 2
    bool Save;         // mnuSave, mnuSaveAs, button 3
    bool Print;        // mnuPrint, button 5
    bool ReportSetup;  // mnuReportSetup
    bool Pdf;          // mnuPDF
    bool ProfileEdit;  // mnuProfileEdit
    bool Previous;     // btnPrevious shown
    bool Next;         // btnNext shown
};
constexpr StepRow StepTable[] = {
    {UnitsStep, UnitsStep, false, true, false, false, false, false, false, false, true},
    {OrientationStep, OrientationStep, false, true, false, false, false, false, false, false, true},
    {ProfileStep, ProfileStep, true, true, true, false, false, false, true, true, true},
    // Steps 30 to 70: the results, accessory and switch pages and the sizing step.
    {ResultsStep, 70, true, true, true, false, false, false, false, true, true},
    {QuoteStep, QuoteStep, true, true, true, true, true, true, false, true, true},
    {DataStep, DataStep, true, true, true, true, false, true, false, true, true},
    {MotionReportStep, MotionReportStep, true, true, true, true, false, true, false, true, true},
    {LoadsReportStep, LoadsReportStep, true, true, true, true, false, true, false, true, false},
};

/// Holds back the painting of a window until another one has painted once. At start-up the
/// maximised main window, a large area to fill, paints right after the disclaimer in front of it
/// instead of before it.
class PaintAfter final : public QObject {
public:
    explicit PaintAfter(QWidget& held) : m_held(held) { m_held.setUpdatesEnabled(false); }
    ~PaintAfter() override { release(); }
    PaintAfter(const PaintAfter&) = delete;
    PaintAfter& operator=(const PaintAfter&) = delete;

    /// Lets the held window paint once `first` has begun to paint.
    void after(QWidget& first) {
        m_first = &first;
        first.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) release();
        return false;
    }

private:
    void release() {
        if (m_first) m_first->removeEventFilter(this);
        m_first = nullptr;
        if (!m_held.updatesEnabled()) {
            // Updates enabled again do not repaint a window exposed while they were held (X11):
            // it is repainted once the paint under way is done.
            m_held.setUpdatesEnabled(true);
            QTimer::singleShot(0, &m_held, [held = &m_held] { held->repaint(); });
        }
    }

    QWidget& m_held;
    QPointer<QWidget> m_first;  // gone with the window, painted or not
};

/// Keeps a page's own caption out of the main window's title. The page area, with a page
/// maximised in it, adds a caption set after the page is shown (a page's French caption) to the
/// title as " - [caption]", and puts back the title it saw then when the page closes, over the
/// file name that Open or Save has set since.
class KeepCaptionInPage final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        return event->type() == QEvent::WindowTitleChange;
    }
};

/// Calls back whenever the watched widget changes its size.
class OnResize final : public QObject {
public:
    OnResize(QWidget& watched, std::function<void()> call)
        : QObject(&watched), m_call(std::move(call)) {
        watched.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) m_call();
        return false;
    }

private:
    std::function<void()> m_call;
};

/// A command-line path without one pair of surrounding double quotes.
QString CommandLinePath(const QStringList& arguments) {
    QString path = arguments.join(QLatin1Char(' '));
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"'))) {
        path = path.mid(1, path.size() - 2);
    }
    return path;
}

}  // namespace

std::optional<NavigationPlacement> WideScreenNavigation(double stripWidthTwips) {
    if (stripWidthTwips <= 8250) return std::nullopt;
    return NavigationPlacement{stripWidthTwips - 3100, stripWidthTwips - 1590};
}

PnMDIForm::PnMDIForm(QStringList arguments, QWidget* parent)
    : QMainWindow(parent), m_arguments(std::move(arguments)) {
    setObjectName(QStringLiteral("PnMDIForm"));
    // The program keeps the style's own light colours whatever the desktop's colour scheme: its
    // pictures, the grey strip, the usage bars and the printed sheets are drawn for them, and a
    // dark scheme would hide their texts on screen and print pale text on dark fills.
    QApplication::setPalette(style()->standardPalette());
    setWindowTitle(ProgramTitle());
    setWindowIcon(QIcon(QStringLiteral(":/icons/size.svg")));

    m_dialogs = new AllDialogs(this);
    m_dialogs->setObjectName(QStringLiteral("AllDialogs"));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_area = new QMdiArea(central);
    m_area->setObjectName(QStringLiteral("PageArea"));
    m_area->setBackground(QColor(128, 128, 128));
    layout->addWidget(m_area, 1);
    setCentralWidget(central);

    buildMenus();
    buildToolbar();
    buildStrip();
    layout->addWidget(MDIControls);

    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    help->setContext(Qt::ApplicationShortcut);
    connect(help, &QShortcut::activated, this, &PnMDIForm::showHelp);

    // The end of the desktop session: the session manager's save request may ask the save
    // question, and its end (a Quit event to the application) closes the window. A filter on
    // the application sees every event of the program; it only looks at the type.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &PnMDIForm::commitDataRequest,
            Qt::DirectConnection);
    qApp->installEventFilter(this);

    RegisterMainWindow(this);
}

PnMDIForm::~PnMDIForm() {
    if (&MainWindow() == this) RegisterMainWindow(nullptr);
}

void PnMDIForm::buildMenus() {
    // The English captions are the ones the French caption table holds.
    auto caption = [](const char* name) {
        return QString::fromUtf8(EnglishTextOf(PnMDIFormTexts, name));
    };
    auto item = [this, caption](QMenu* menu, QAction*& action, const char* name,
                                void (PnMDIForm::*command)()) {
        action = menu->addAction(caption(name));
        action->setObjectName(QLatin1String(name));
        if (command) connect(action, &QAction::triggered, this, command);
    };
    auto separator = [](QMenu* menu, const char* name) {
        menu->addSeparator()->setObjectName(QLatin1String(name));
    };
    auto menu = [this, caption](QMenu*& m, const char* name) {
        m = menuBar()->addMenu(caption(name));
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
    };

    menu(mnuFile, "mnuFile");
    item(mnuFile, mnuNew, "mnuNew", &PnMDIForm::mnuNew_Click);
    item(mnuFile, mnuOpen, "mnuOpen", &PnMDIForm::mnuOpen_Click);
    item(mnuFile, mnuSave, "mnuSave", &PnMDIForm::mnuSave_Click);
    item(mnuFile, mnuSaveAs, "mnuSaveAs", &PnMDIForm::mnuSaveAs_Click);
    separator(mnuFile, "mnuSep0");
    item(mnuFile, mnuPrintSetup, "mnuPrintSetup", &PnMDIForm::mnuPrintSetup_Click);
    item(mnuFile, mnuPrint, "mnuPrint", &PnMDIForm::mnuPrint_Click);
    separator(mnuFile, "mnuSep1");
    item(mnuFile, mnuPDF, "mnuPDF", &PnMDIForm::mnuPDF_Click);
    separator(mnuFile, "mnuSep2");
    item(mnuFile, mnuExit, "mnuExit", &PnMDIForm::mnuExit_Click);

    menu(mnuProgramFlow, "mnuProgramFlow");
    item(mnuProgramFlow, mnuOrientation, "mnuOrientation", &PnMDIForm::mnuOrientation_Click);
    item(mnuProgramFlow, mnuProfile, "mnuProfile", &PnMDIForm::mnuProfile_Click);
    item(mnuProgramFlow, mnuSizing, "mnuSizing", &PnMDIForm::sizeApplication);

    menu(mnuSettings, "mnuSettings");
    item(mnuSettings, mnuLanguage, "mnuLanguage", &PnMDIForm::mnuLanguage_Click);
    item(mnuSettings, mnuSystem, "mnuSystem", &PnMDIForm::mnuSystem_Click);
    item(mnuSettings, mnuReportSetup, "mnuReportSetup", &PnMDIForm::mnuReportSetup_Click);

    menu(mnuProfileEdit, "mnuProfileEdit");
    auto edit = [&](QAction*& action, const char* name, void (PageProtocol::*member)()) {
        item(mnuProfileEdit, action, name, nullptr);
        connect(action, &QAction::triggered, this, [this, member] { relay(member); });
    };
    edit(mnuDeleteProfile, "mnuDeleteProfile", &PageProtocol::btnDeleteMotion);
    edit(mnuInsertProfile, "mnuInsertProfile", &PageProtocol::btnInsertMotion);
    edit(mnuBreakApart, "mnuBreakApart", &PageProtocol::btnBreakApart);
    edit(mnuCopySegs, "mnuCopySegs", &PageProtocol::btnCopySegs);
    edit(mnuPasteSegs, "mnuPasteSegs", &PageProtocol::btnPasteSegs);
    edit(mnuPasteEnd, "mnuPasteEnd", &PageProtocol::btnPasteEnd);

    menu(mnuAbout, "mnuAbout");
    item(mnuAbout, mnuVersion, "mnuVersion", &PnMDIForm::mnuVersion_Click);
}

void PnMDIForm::buildToolbar() {
    ElToolbar = addToolBar(QStringLiteral("Toolbar"));
    ElToolbar->setObjectName(QStringLiteral("ElToolbar"));
    ElToolbar->setMovable(false);
    ElToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    ElToolbar->setIconSize(QSize(24, 24));
    struct Button {
        const char* caption;  // nullptr: a separator
        const char* key;
        const char* icon;
    };
    constexpr Button buttons[] = {
        {"New", "New", "new"},
        {"Open", "Open", "open"},
        {"Save", "Save", "save"},
        {nullptr, nullptr, nullptr},
        {"Print", "Print", "print"},
        {nullptr, nullptr, nullptr},
        {"Actuator", "Actuator", "actuator"},
        {"Motion", "Motion", "motion"},
        {nullptr, nullptr, nullptr},
        {"Size", "Results", "size"},
    };
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& b = buttons[i];
        QAction* action = nullptr;
        if (b.caption) {
            action = ElToolbar->addAction(
                QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(b.icon))),
                QLatin1String(b.caption));
            action->setData(QLatin1String(b.key));
        } else {
            action = ElToolbar->addSeparator();
        }
        action->setObjectName(QStringLiteral("ElToolbarButton%1").arg(i + 1));
        m_buttons[i] = action;
    }
    connect(ElToolbar, &QToolBar::actionTriggered, this,
            [this](QAction* action) { ElToolbar_ButtonClick(action->data().toString()); });
}

void PnMDIForm::buildStrip() {
    MDIControls = new QWidget(this);
    MDIControls->setObjectName(QStringLiteral("MDIControls"));
    MDIControls->setFixedHeight(TwipsToPixels(StripHeight));
    MDIControls->setAutoFillBackground(true);
    QPalette grey = MDIControls->palette();
    grey.setColor(QPalette::Window, QColor(192, 192, 192));
    MDIControls->setPalette(grey);

    auto button = [this](QPushButton*& b, const char* name, double left) {
        b = new QPushButton(QString::fromUtf8(EnglishTextOf(PnMDIFormTexts, name)), MDIControls);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(TwipsToPixels(left), TwipsToPixels(ButtonTop), TwipsToPixels(ButtonWidth),
                       TwipsToPixels(ButtonHeight));
    };
    button(btnPrevious, "btnPrevious", DesignedPreviousLeft);
    button(btnNext, "btnNext", DesignedNextLeft);
    connect(btnPrevious, &QPushButton::clicked, this, &PnMDIForm::btnPrevious_Click);
    connect(btnNext, &QPushButton::clicked, this, &PnMDIForm::btnNext_Click);

    Presslbl =
        new QLabel(QString::fromUtf8(EnglishTextOf(PnMDIFormTexts, "Presslbl")), MDIControls);
    Presslbl->setObjectName(QStringLiteral("Presslbl"));
    Presslbl->setAlignment(Qt::AlignCenter);
    new OnResize(*MDIControls, [this] { placeNavigation(); });
}

void PnMDIForm::placeNavigation() {
    // The buttons keep to the right end of the strip, which spans the window: a window made
    // narrower, or moved to a smaller screen, keeps them in sight.
    const auto place = WideScreenNavigation(PixelsToTwips(MDIControls->width()));
    btnPrevious->move(TwipsToPixels(place ? place->PreviousLeft : DesignedPreviousLeft),
                      btnPrevious->y());
    btnNext->move(TwipsToPixels(place ? place->NextLeft : DesignedNextLeft), btnNext->y());
    // The hint stands under the two buttons; a longer (French) hint grows to the left.
    const int right = btnNext->geometry().right();
    const int width = std::max(right - btnPrevious->x(), Presslbl->sizeHint().width());
    Presslbl->setGeometry(right - width, TwipsToPixels(HintTop), width,
                          TwipsToPixels(StripHeight - HintTop));
}

void PnMDIForm::showHelp() {
    const QString shown = QDir::toNativeSeparators(m_helpFile);
    if (!QFileInfo::exists(m_helpFile)) {
        ShowMessage(this, QStringLiteral("The help file %1 could not be found.").arg(shown));
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(m_helpFile))) {
        // No program on this desktop opens it.
        ShowMessage(this, QStringLiteral("The help file %1 could not be opened.").arg(shown));
    }
}

bool PnMDIForm::MDIForm_Load() {
    // Maximised also where no window manager does it.
    if (const QScreen* screen = this->screen()) setGeometry(screen->availableGeometry());
    showMaximized();
    placeNavigation();
    ElToolbar->hide();
    m_helpFile = ProgramFile(QStringLiteral("ElectricHelp.chm"));
    ReadSettingsFile(ProgramFile(SettingsFileName), Settings);

    {
        PaintAfter held(*this);
        LogoDiscl disclaimer(*this, this);
        held.after(disclaimer);
        disclaimer.exec();
    }
    if (DisclaimerDeclined) {
        close();
        return false;
    }
    // The language is chosen: Qt's own texts follow it from the first dialog on.
    UseQtTexts(FrenchLanguage());

    // The messages are filled first: the page a command-line file opens may show some of them.
    LoadLanguages();

    // A file named on the command line opens as Open would, but keeps the file name empty, and
    // one that cannot be read is dropped without a word.
    if (!m_arguments.isEmpty()) openFile(CommandLinePath(m_arguments), true);
    return true;
}

void PnMDIForm::LoadLanguages() {
    if (!FrenchLanguage()) {
        FillMessages(nullptr);
        return;
    }
    FrenchTexts french;
    ApplyFrenchCaptions(*this, PnMDIFormTexts, french);
    // In French the toolbar shows only its pictures.
    for (QAction* button : m_buttons) button->setText(QString());
    FillMessages(&french);
    placeNavigation();
}

bool PnMDIForm::MDIForm_Unload() {
    if (m_ended) return true;

    // The pages close first, each through its own unload steps, and are held until the end is
    // sure. What their steps change (the accessory page's closing rule, the report pages' Print
    // and PDF) is put back if the program goes on.
    const ApplicationData application = AppData;
    const bool printEnabled = mnuPrint->isEnabled();
    const bool pdfEnabled = mnuPDF->isEnabled();
    m_holdingPages = true;
    while (QWidget* page = ActivePage()) {
        activeProtocol()->RemoteUnload();
        if (ActivePage() == page) UnloadPage(*page);
    }
    m_holdingPages = false;

    emptyStoredResults();
    writeSettings();

    // When the session ends, the question was asked at its save request if at all: a window
    // shown now would hold up the end and be lost with the desktop.
    if (!m_sessionEnding && !DisclaimerDeclined && ApplicationChanged() && !askToSaveAtEnd()) {
        // The very pages come back, not new ones: a page's load would start it afresh, with
        // nothing marked on the profile page, the magnet chosen again from the switch list, the
        // matching actuators listed.
        AppData = application;
        bringBackHeldPages();
        mnuPrint->setEnabled(printEnabled);
        mnuPDF->setEnabled(pdfEnabled);
        return false;
    }
    for (const QPointer<QWidget>& page : m_held) {
        if (page) DestroyLater(*page);
    }
    m_held.clear();

    m_ended = true;
    emit programEnded();
    return true;
}

void PnMDIForm::closeEvent(QCloseEvent* event) {
    if (MDIForm_Unload()) {
        event->accept();
    } else {
        event->ignore();
    }
}

bool PnMDIForm::eventFilter(QObject* watched, QEvent* event) {
    // The program ends by programEnded and never tells the application to quit: a Quit comes
    // from the system when the desktop session ends (on X11 the session manager's Die), and
    // the window closes right after it.
    if (watched == qApp && event->type() == QEvent::Quit) m_sessionEnding = true;
    return QMainWindow::eventFilter(watched, event);
}

bool PnMDIForm::CommitSessionData(const std::function<bool()>& allowsInteraction) {
    if (DisclaimerDeclined || !ApplicationChanged() || !allowsInteraction()) return true;
    return askToSaveAtEnd();
}

bool PnMDIForm::askToSaveAtEnd() {
    if (ShowMessage(this, Messages[25], QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return true;
    }
    // A cancelled dialog lets the program end all the same; a failed save keeps it going.
    return saveAs() != SaveResult::Failed;
}

void PnMDIForm::commitDataRequest(QSessionManager& manager) {
    if (!CommitSessionData([&manager] { return manager.allowsInteraction(); })) manager.cancel();
}

void PnMDIForm::emptyStoredResults() {
    // The exit goes on when the catalogue is missing, locked or read-only.
    try {
        DataAccess = std::make_unique<PneumaticData>();
        DataAccess->EmptyTemp();
    } catch (const DbError&) {
    }
    DataAccess.reset();
}

void PnMDIForm::writeSettings() {
    // A program folder that cannot be written loses the settings, not the save question.
    QString error;
    WriteSettingsFile(ProgramFile(SettingsFileName), Settings, &error);
}

// ---------------------------------------------------------------------------------------------
// Menu state

void PnMDIForm::UpdateMenus() {
    for (const FlowRow& row : FlowTable) {
        if (row.FurthestStep != AppData.FurthestStep) continue;
        mnuOrientation->setEnabled(row.Orientation);
        m_buttons[6]->setEnabled(row.Orientation);
        mnuProfile->setEnabled(row.Profile);
        m_buttons[7]->setEnabled(row.Profile);
        mnuSizing->setEnabled(row.Sizing);
        m_buttons[9]->setEnabled(row.SizeButton);
    }
    for (const StepRow& row : StepTable) {
        if (AppData.WizardStep < row.From || AppData.WizardStep > row.To) continue;
        mnuNew->setEnabled(row.New);
        m_buttons[0]->setEnabled(row.New);
        mnuOpen->setEnabled(row.Open);
        m_buttons[1]->setEnabled(row.Open);
        mnuSave->setEnabled(row.Save);
        mnuSaveAs->setEnabled(row.Save);
        m_buttons[2]->setEnabled(row.Save);
        mnuPrint->setEnabled(row.Print);
        m_buttons[4]->setEnabled(row.Print);
        mnuReportSetup->setEnabled(row.ReportSetup);
        mnuPDF->setEnabled(row.Pdf);
        mnuProfileEdit->menuAction()->setEnabled(row.ProfileEdit);
        btnPrevious->setVisible(row.Previous);
        btnNext->setVisible(row.Next);
    }
}

void PnMDIForm::SetCaption(const QString& caption) { setWindowTitle(caption); }

void PnMDIForm::SetNextVisible(bool visible) { btnNext->setVisible(visible); }
void PnMDIForm::SetNextEnabled(bool enabled) { btnNext->setEnabled(enabled); }
void PnMDIForm::SetPreviousVisible(bool visible) { btnPrevious->setVisible(visible); }
void PnMDIForm::SetToolbarVisible(bool visible) { ElToolbar->setVisible(visible); }
void PnMDIForm::SetPrintEnabled(bool enabled) { mnuPrint->setEnabled(enabled); }
void PnMDIForm::SetPdfEnabled(bool enabled) { mnuPDF->setEnabled(enabled); }

// ---------------------------------------------------------------------------------------------
// Pages

QWidget* PnMDIForm::ShowPage(const QString& name) {
    const PageEntry* entry = m_pages.Find(name);
    if (!entry) return nullptr;
    std::unique_ptr<QWidget> created = entry->Create(*this);
    auto* protocol = dynamic_cast<PageProtocol*>(created.get());
    Q_ASSERT_X(protocol, "ShowPage", "a page must implement the page protocol");
    if (!protocol) return nullptr;
    QPointer<QWidget> page = created.get();
    page->setObjectName(entry->Name);

    // Pages have no frame of their own: the wizard's commands open and close them.
    QMdiSubWindow* sub = m_area->addSubWindow(created.release(), Qt::FramelessWindowHint);
    sub->setWindowTitle(page->windowTitle());
    page->installEventFilter(new KeepCaptionInPage(sub));
    m_open.push_back(page);
    sub->showMaximized();
    {
        // A page's placement lets waiting events run inside its load: Next and Previous wait.
        ++m_pagesLoading;
        const auto loaded = qScopeGuard([this] { --m_pagesLoading; });
        protocol->Form_Load();
    }
    return page && std::find(m_open.begin(), m_open.end(), page) != m_open.end() ? page.data()
                                                                                 : nullptr;
}

QWidget* PnMDIForm::ShowPage(int stepCode) {
    const PageEntry* entry = m_pages.Find(stepCode);
    return entry ? ShowPage(entry->Name) : nullptr;
}

QWidget* PnMDIForm::OpenPage(const QString& name) const {
    for (const QPointer<QWidget>& page : m_open) {
        if (page && page->objectName() == name) return page;
    }
    return nullptr;
}

QWidget* PnMDIForm::ActivePage() const {
    for (auto it = m_open.rbegin(); it != m_open.rend(); ++it) {
        if (*it) return *it;
    }
    return nullptr;
}

void PnMDIForm::UnloadPage(QWidget& page) {
    m_open.erase(std::remove_if(m_open.begin(), m_open.end(),
                                [&](const QPointer<QWidget>& p) { return !p || p == &page; }),
                 m_open.end());
    FrameOf(page).hide();
    if (m_holdingPages) {
        // The pages close from the active one down.
        m_held.insert(m_held.begin(), &page);
    } else {
        DestroyLater(page);
    }
    // A page shown over another (the report pages a print run loads over the user's page) took
    // the maximised place from it: the page under it fills the area again.
    if (QWidget* under = ActivePage()) {
        auto* underFrame = qobject_cast<QMdiSubWindow*>(under->parentWidget());
        if (underFrame && !underFrame->isMaximized()) underFrame->showMaximized();
    }
}

void PnMDIForm::bringBackHeldPages() {
    for (const QPointer<QWidget>& page : m_held) {
        if (!page) continue;
        m_open.push_back(page);
        FrameOf(*page).showMaximized();
    }
    m_held.clear();
    if (QWidget* page = ActivePage()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(page->parentWidget())) {
            m_area->setActiveSubWindow(frame);
        }
    }
}

PageProtocol* PnMDIForm::activeProtocol() const {
    return dynamic_cast<PageProtocol*>(ActivePage());
}

void PnMDIForm::relay(void (PageProtocol::*member)()) {
    if (PageProtocol* page = activeProtocol()) (page->*member)();
}

void PnMDIForm::showFlowPage(const QString& name) {
    if (!m_pages.Find(name)) return;
    relay(&PageProtocol::RemoteUnload);
    ShowPage(name);
}

// ---------------------------------------------------------------------------------------------
// Commands relayed to the page shown

void PnMDIForm::btnNext_Click() {
    if (!FormLoading && m_pagesLoading == 0) relay(&PageProtocol::btnNext_Click);
}

void PnMDIForm::btnPrevious_Click() {
    if (!FormLoading && m_pagesLoading == 0) relay(&PageProtocol::btnPrevious_Click);
}

void PnMDIForm::mnuPrint_Click() { relay(&PageProtocol::btnPrint_Click); }

void PnMDIForm::btnCutSegs() { relay(&PageProtocol::btnCutSegs); }

void PnMDIForm::mnuOrientation_Click() { showFlowPage(QStringLiteral("RezurLoadOrient")); }

void PnMDIForm::mnuProfile_Click() { showFlowPage(QStringLiteral("AllAdvPrf")); }

void PnMDIForm::mnuSizing_Click() { showFlowPage(QStringLiteral("RezurResults")); }

void PnMDIForm::sizeApplication() {
    // The results page sizes the application from whatever page it is chosen, so what the
    // orientation and profile pages' Next refuse on the way to it is refused here too, with the
    // same message, and the page stays. Back from a report page it only lists the last run again.
    if (ResultsPageSizes()) {
        const QString refusal = SizingRefusal();
        if (!refusal.isEmpty()) {
            ShowMessage(this, refusal);
            return;
        }
    }
    mnuSizing_Click();
}

void PnMDIForm::ElToolbar_ButtonClick(const QString& key) {
    if (key == QLatin1String("New")) {
        mnuNew_Click();
    } else if (key == QLatin1String("Open")) {
        mnuOpen_Click();
    } else if (key == QLatin1String("Save")) {
        mnuSave_Click();
    } else if (key == QLatin1String("Print")) {
        mnuPrint_Click();
    } else if (key == QLatin1String("Actuator")) {
        mnuOrientation_Click();
    } else if (key == QLatin1String("Motion")) {
        mnuProfile_Click();
    } else if (key == QLatin1String("Results")) {
        sizeApplication();
    }
}

// ---------------------------------------------------------------------------------------------
// File commands

bool PnMDIForm::askToSave() {
    return ApplicationChanged() &&
           ShowMessage(this, Messages[25], QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void PnMDIForm::mnuNew_Click() {
    if (askToSave()) save();
    if (ShowMessage(this, Messages[26], QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes) {
        return;
    }
    m_dialogs->setFileName(QString());
    NewApplication();
    relay(&PageProtocol::RemoteUnload);
    ShowPage(QStringLiteral("PASelect"));
}

void PnMDIForm::mnuOpen_Click() {
    if (askToSave()) save();  // a cancelled save does not stop the Open
    const QString previous = m_dialogs->fileName();
    m_dialogs->setFilter(OpenFilter);
    m_dialogs->setFilterIndex(2);
    m_dialogs->setFlags(0);
    m_dialogs->setDefaultSuffix(QString());
    m_dialogs->setCancelError(true);
    try {
        m_dialogs->showOpen();
    } catch (const DialogCancelled&) {
        return;
    }
    const QString path = m_dialogs->fileName();
    // A file that cannot be read leaves the application and its file name as they were.
    m_dialogs->setFileName(previous);
    openFile(path, false);
}

void PnMDIForm::openFile(const QString& path, bool quiet) {
    QString error;
    if (!LoadApplication(path, &error)) {
        if (!quiet) {
            ShowMessage(this,
                        QStringLiteral("The file %1 could not be opened.\n%2")
                            .arg(QDir::toNativeSeparators(path), error),
                        QMessageBox::Ok, QMessageBox::Warning);
        }
        return;
    }
    if (!quiet) {
        m_dialogs->setFileName(path);
        UpdateMenus();
    }
}

void PnMDIForm::mnuSave_Click() { save(); }

void PnMDIForm::mnuSaveAs_Click() { saveAs(); }

PnMDIForm::SaveResult PnMDIForm::save() {
    if (m_dialogs->fileName().isEmpty()) return saveAs();
    return saveTo(m_dialogs->fileName()) ? SaveResult::Saved : SaveResult::Failed;
}

PnMDIForm::SaveResult PnMDIForm::saveAs() {
    const QString previous = m_dialogs->fileName();
    m_dialogs->setFilter(SaveAsFilter);
    m_dialogs->setFilterIndex(2);
    m_dialogs->setFlags(0);
    // A name typed without ".qyb" is saved as typed, also after the PDF command set "pdf".
    m_dialogs->setDefaultSuffix(QString());
    m_dialogs->setCancelError(true);
    try {
        m_dialogs->showSave();
    } catch (const DialogCancelled&) {
        return SaveResult::Cancelled;
    }
    if (saveTo(m_dialogs->fileName())) return SaveResult::Saved;
    m_dialogs->setFileName(previous);
    return SaveResult::Failed;
}

bool PnMDIForm::saveTo(const QString& path) {
    QString error;
    if (SaveApplication(path, &error)) return true;
    ShowMessage(this,
                QStringLiteral("The application could not be saved to %1.\n%2")
                    .arg(QDir::toNativeSeparators(path), error),
                QMessageBox::Ok, QMessageBox::Warning);
    return false;
}

void PnMDIForm::mnuPrintSetup_Click() {
    m_dialogs->setFlags(AllDialogs::PrintSetupFlag);
    m_dialogs->setCancelError(true);
    try {
        m_dialogs->showPrinter();
    } catch (const DialogCancelled&) {
    }
}

void PnMDIForm::mnuPDF_Click() {
    PDFOptions dialog(*this, this);
    dialog.exec();
}

void PnMDIForm::mnuExit_Click() { close(); }

// ---------------------------------------------------------------------------------------------
// Settings dialogs and the about box

void PnMDIForm::mnuReportSetup_Click() {
    {
        reportSetup dialog(*this, this);
        dialog.exec();
    }
    relay(&PageProtocol::DisplayLogo);
}

void PnMDIForm::mnuLanguage_Click() {
    // One currency dialog at a time: choosing Monetary again brings it to the front.
    if (auto* open = findChild<SystemSettings*>(QString(), Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new SystemSettings(*this, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(this, &PnMDIForm::programEnded, dialog, &QWidget::close);
    dialog->show();
}

void PnMDIForm::mnuSystem_Click() {
    SizingOptions dialog(this);
    dialog.exec();
}

void PnMDIForm::mnuVersion_Click() {
    ElAbout dialog(this);
    dialog.exec();
}

}  // namespace veldrin
