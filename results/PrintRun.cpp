#include "results/PrintRun.h"

#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWidget>

#include "controls/ReportGrid.h"
#include "controls/ReportPrinter.h"
#include "core/State.h"
#include "results/rezurActuatorSpecs.h"
#include "shell/api/PageProtocol.h"
#include "shell/api/Shell.h"

namespace veldrin {
namespace {

constexpr std::size_t RatingSheet = 2;

/// Room between the print header and the grid's header row on a further sheet, in pixels.
constexpr int HeaderGap = 6;

/// The page shown again after a run, by the step the user was on; none for another step.
const char* PageOfStep(int step) {
    switch (step) {
        case QuoteStep:
            return "AllReport";
        case DataStep:
            return "AllData";
        case MotionReportStep:
            return "PrintMotion";
        case LoadsReportStep:
            return "PrintLoads";
        default:
            return nullptr;
    }
}

void Note(const QString& page, const char* what) {
    if (PrintRunLog* log = PrintRunLog::Current()) {
        log->Events << page + QLatin1Char(' ') + QLatin1String(what);
    }
}

QString NameOf(std::size_t index) { return QLatin1String(ReportPageNames[index]); }

void GiveFocus(QWidget& page) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(page.parentWidget())) {
        if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
    }
    page.setFocus(Qt::OtherFocusReason);
}

/// Lays a page out as the event loop would before its next paint. A page the run has just
/// loaded has not yet made room for the texts its load put into its labels.
void SettleLayouts(QWidget& page) {
    if (QLayout* layout = page.layout()) layout->activate();
    for (QWidget* child : page.findChildren<QWidget*>()) {
        if (QLayout* layout = child->layout()) layout->activate();
    }
}

}  // namespace

PrintRun::PrintRun(Shell& shell, Headers headers)
    : m_shell(shell), m_headers(headers), m_savedStep(AppData.WizardStep) {
    PrintMode = true;
}

PrintRun::~PrintRun() {
    m_ratings.reset();
    PrintMode = false;
}

bool PrintRun::PrintPages(PageSink& sink, const ReportChoice& chosen, int copies) {
    for (int copy = 1; copy <= copies; ++copy) {
        PageNumber = 0;
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (!chosen[i]) continue;
            QWidget* page = pageFor(i);
            if (!page) continue;  // the program has no such page
            if (!printPage(sink, *page)) return false;
            Note(NameOf(i), "printed");
            if (AppData.WizardStep != m_savedStep) close(i);
        }
    }
    return true;
}

QWidget* PrintRun::pageFor(std::size_t index) {
    const QString name = NameOf(index);
    if (index == RatingSheet) {
        if (!m_ratings) {
            // A sheet of the results page, not a page: made for printing, laid out at its own
            // size and never shown.
            m_ratings = std::make_unique<rezurActuatorSpecs>(&m_shell.Window());
            // Printed beside the reports, the sheet names the actuator by the order code they
            // show, which the quote built with the accessories and switches chosen since the
            // sizing.
            if (!AppData.ConfigString.isEmpty()) m_ratings->ShowOrderCode(AppData.ConfigString);
            Note(name, "loaded");
        }
        return m_ratings.get();
    }
    if (QWidget* open = m_shell.OpenPage(name)) return open;
    QWidget* page = m_shell.ShowPage(name);
    if (page) {
        m_opened.emplace_back(page);
        Note(name, "loaded");
    }
    return page;
}

bool PrintRun::printPage(PageSink& sink, QWidget& page) {
    SettleLayouts(page);
    auto* header = page.findChild<QLabel*>(QStringLiteral("Header"));
    const QString screenHeader = header ? header->text() : QString();
    // Each sheet its own number, in the header of every sheet the page prints on.
    auto nextSheet = [&] {
        ++PageNumber;
        if (!header) return;
        header->setText(m_headers == Headers::Shown ? PrintHeaderText() : QString());
        if (page.layout()) page.layout()->activate();
    };

    bool printed = true;
    auto* tall = dynamic_cast<GridReportPage*>(&page);
    auto* grid = tall ? page.findChild<ReportGrid*>() : nullptr;
    if (grid) {
        // Scaled as the page fits a sheet on screen; the rows that do not fit go on further
        // sheets, under the print header and the grid's header row.
        const QSize screen = page.size();
        nextSheet();
        GridPrintCuts cuts = tall->LayOutForPrinting();
        const bool headerShown = header && !header->text().isEmpty();
        const int headerBottom =
            headerShown ? header->mapTo(&page, QPoint(0, header->height())).y() + HeaderGap : 0;
        const double sheetHeight = sink.sheetSizeFor(screen).height();
        const int continuedTop = headerBottom + cuts.HeaderRow.height();
        // A row taller than the room a sheet has for it (the first under the chart, the others
        // under the header row of a further sheet) is parted between its lines, so that no part
        // of its texts falls off the sheet.
        if (!cuts.RowBottoms.empty()) {
            const int trailing = page.height() - cuts.RowBottoms.back();
            const int firstTop = cuts.RowBottoms.front() - grid->rowHeight(1);
            const auto room = [&](int row) {
                return static_cast<int>(sheetHeight) - trailing -
                       (row == 1 ? firstTop : continuedTop);
            };
            if (grid->splitRowsForPrinting(room)) cuts = tall->LayOutForPrinting();
        }
        const std::vector<GridSheet> sheets =
            GridPageSheets(page.height(), sheetHeight, cuts, continuedTop);
        for (std::size_t s = 0; s < sheets.size() && printed; ++s) {
            const GridSheet& sheet = sheets[s];
            if (s > 0) nextSheet();
            if (sheets.size() > 1) {
                grid->showRowsOnly(sheet.FirstRow, sheet.LastRow);
                tall->LayOutForScreen();
                tall->LayOutForPrinting();
            }
            std::vector<SheetWindow> windows{{&page, QPoint(0, 0)}};
            if (sheet.Continued) {
                windows = {{grid, QPoint(grid->mapTo(&page, QPoint(0, 0)).x(), headerBottom)}};
                if (headerShown) windows.push_back({header, header->mapTo(&page, QPoint(0, 0))});
            }
            printed = sink.printSheet(screen, windows);
        }
        grid->showRowsOnly(1, grid->rowCount() - 1);
        grid->joinSplitRows();
        tall->LayOutForScreen();
    } else {
        nextSheet();
        auto* whole = dynamic_cast<OneSheetPage*>(&page);
        if (whole) whole->LayOutForPrinting();
        printed = sink.printWindow(page);
        if (whole) whole->LayOutForScreen();
    }
    if (header) header->setText(screenHeader);
    return printed;
}

void PrintRun::close(std::size_t index) {
    const QString name = NameOf(index);
    if (index == RatingSheet) {
        if (m_ratings) {
            m_ratings.reset();
            Note(name, "closed");
        }
        return;
    }
    QWidget* page = m_shell.OpenPage(name);
    auto* protocol = dynamic_cast<PageProtocol*>(page);
    if (!protocol) return;
    // Through the page's own unload steps (the quote report disables Print and PDF).
    protocol->RemoteUnload();
    Note(name, "closed");
}

void PrintRun::Finish(Focus focus) {
    for (std::size_t i = 0; i < ReportPageNames.size(); ++i) close(i);
    m_opened.clear();
    showUsersPage(focus);
}

void PrintRun::Abandon(Focus focus) {
    for (const QPointer<QWidget>& page : m_opened) {
        if (!page || m_shell.OpenPage(page->objectName()) != page) continue;
        if (auto* protocol = dynamic_cast<PageProtocol*>(page.data())) {
            const QString name = page->objectName();
            protocol->RemoteUnload();
            Note(name, "closed");
        }
    }
    m_opened.clear();
    close(RatingSheet);
    showUsersPage(focus);
}

void PrintRun::showUsersPage(Focus focus) {
    // Cleared first: the page shown again carries no print header.
    PrintMode = false;
    const char* name = PageOfStep(m_savedStep);
    if (name && !m_shell.OpenPage(QLatin1String(name))) {
        if (QWidget* page = m_shell.ShowPage(QLatin1String(name))) {
            Note(QLatin1String(name), "shown");
            if (focus == Focus::Give) GiveFocus(*page);
        }
        return;
    }
    // The user's page is still open: back at its step, with its menu state.
    AppData.WizardStep = m_savedStep;
    m_shell.UpdateMenus();
    if (QWidget* page = name ? m_shell.OpenPage(QLatin1String(name)) : nullptr) {
        if (focus == Focus::Give) GiveFocus(*page);
    }
}

}  // namespace veldrin
