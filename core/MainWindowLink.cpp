/*
 * Keeps the registered window in a file-local pointer; while it is null, MainWindow hands out one
 * static recorder instead.
 */
#include "core/MainWindowLink.h"

namespace veldrin {
namespace {

MainWindowLink* g_window = nullptr;

}  // namespace

RecordingMainWindow& MainWindowRecorder() {
    static RecordingMainWindow recorder;
    return recorder;
}

void RegisterMainWindow(MainWindowLink* window) { g_window = window; }

MainWindowLink& MainWindow() { return g_window ? *g_window : MainWindowRecorder(); }

}  // namespace veldrin
