// How long the motion profile page takes to open, by the number of segments of the profile.
//
// The main window is shown maximised on Qt's offscreen platform (unless QT_QPA_PLATFORM says
// otherwise) and opens the profile page as its Program Flow command does, on a profile of N
// segments, moves and dwells in turn with three loads each; the page is built, filled and
// painted once. Closing it again is not timed.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStringList>
#include <memory>

#include "core/State.h"
#include "shell/PnMDIForm.h"
#include "tests/core/SizingApplication.h"

using namespace veldrin;

namespace {

void BM_ProfilePage(benchmark::State& state) {
    ResetProgramState();
    PnMDIForm window{QStringList()};
    window.showMaximized();
    fixture::UseWholeCatalogueApplication(static_cast<int>(state.range(0)), 3);
    QApplication::processEvents();
    for (auto _ : state) {
        window.mnuProfile_Click();
        QApplication::processEvents();

        state.PauseTiming();
        if (QWidget* page = window.ActivePage()) window.UnloadPage(*page);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["segments"] = LastSegment + 1;
}

BENCHMARK(BM_ProfilePage)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
