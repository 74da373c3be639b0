#pragma once
// PrintRun: what the print and PDF commands share, from the moment they print until the user's
// page is shown again. A run keeps the step the user is on and sets PrintMode; it prints the
// chosen report pages in their fixed order, each as its window image (ReportPageNames), opening
// a page that is not open through the shell and creating the rating sheet itself; after each
// page it closes that page at once when WizardStep no longer is the step kept, as loading a report
// page sets its own step.
//
//   PrintRun run(m_shell, PrintRun::Headers::Shown);
//   if (sink.begin() && run.PrintPages(sink, chosen, copies) && sink.end()) {
//       run.Finish(PrintRun::Focus::Keep);     // all five closed, the user's page shown again
//   } else {
//       run.Abandon();                           // the pages it opened closed, the user's page
//   }                                            // shown again
//
// Each printed sheet counts in PageNumber, from 1 in each copy; a page with a `Header` label
// shows PrintHeaderText() on its sheets (Headers::Shown) or nothing (Headers::Hidden) while it
// is printed, and its own text again afterwards. A report page whose grid is taller than a sheet
// (GridReportPage) goes on as many sheets as it needs, each further one with the print header
// and the grid's header row.
//
// Tests create a PrintRunLog: while it exists, runs note each page they load, print and close.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class QWidget;

namespace veldrin {

class PageSink;
class Shell;
class rezurActuatorSpecs;

/// The report pages, in the order both commands print them: quote report, data report, rating
/// sheet, motion report, loads report.
inline constexpr std::array<const char*, 5> ReportPageNames = {
    "AllReport", "AllData", "rezurActuatorSpecs", "PrintMotion", "PrintLoads"};

/// Which of the report pages to print, in that order.
using ReportChoice = std::array<bool, ReportPageNames.size()>;

inline bool AnyChosen(const ReportChoice& chosen) {
    for (bool page : chosen) {
        if (page) return true;
    }
    return false;
}

class PrintRun final {
public:
    enum class Headers { Shown, Hidden };
    enum class Focus { Keep, Give };

    PrintRun(Shell& shell, Headers headers);
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    /// Prints the chosen pages `copies` times over, the whole set each time, into a begun sink.
    /// False when the sink failed; its errorText() says why.
    bool PrintPages(PageSink& sink, const ReportChoice& chosen, int copies);

    /// After a run that printed: closes all five pages, clears PrintMode and shows the page of
    /// the step kept again (80 to 110; none for another step), with the focus when asked.
    void Finish(Focus focus);
    /// After a failure: closes the pages the run opened, clears PrintMode and shows the user's
    /// page again: the page itself when it is still open, at its own step, else a fresh one.
    void Abandon(Focus focus);

private:
    QWidget* pageFor(std::size_t index);
    bool printPage(PageSink& sink, QWidget& page);
    void close(std::size_t index);
    void showUsersPage(Focus focus);

    Shell& m_shell;
    Headers m_headers;
    int m_savedStep;
    std::unique_ptr<rezurActuatorSpecs> m_ratings;
    // Pages the run opened that may still be open.
    std::vector<QPointer<QWidget>> m_opened;
};

/// Test hook: see the header comment. Events read "AllData loaded", "AllData printed",
/// "AllData closed".
class PrintRunLog final {
public:
    PrintRunLog() { Current() = this; }
    ~PrintRunLog() { Current() = nullptr; }
    PrintRunLog(const PrintRunLog&) = delete;
    PrintRunLog& operator=(const PrintRunLog&) = delete;

    QStringList Events;

    static PrintRunLog*& Current() {
        static PrintRunLog* current = nullptr;
        return current;
    }
};

}  // namespace veldrin
