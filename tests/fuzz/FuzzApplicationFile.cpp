// Feeds arbitrary bytes to the application file reader. Besides the sanitizers' checks: a file
// that fails says why, and whatever reads is written and read back to the same values and text.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/ApplicationFile.h"

namespace {

void Require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "application file reader: %s\n", what);
        std::abort();
    }
}

QByteArray TextOf(const veldrin::ApplicationFileContents& c) {
    return veldrin::ApplicationFileText(c.UnitSystem, c.App, c.Segments, c.LastSegment);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    veldrin::ApplicationFileContents contents;
    QString error;
    if (!veldrin::ReadApplicationFile(bytes, contents, &error)) {
        Require(!error.isEmpty(), "a failed read gave no reason");
        return 0;
    }
    const QByteArray text = TextOf(contents);
    veldrin::ApplicationFileContents again;
    again.App = contents.App;  // as a load does: the fields the file does not hold stay
    Require(veldrin::ReadApplicationFile(text, again, &error), "a written file does not read");
    Require(again.CurrentLayout, "a written file is not of the current layout");
    Require(again.UnitSystem == contents.UnitSystem && again.App == contents.App &&
                again.Segments == contents.Segments && again.LastSegment == contents.LastSegment,
            "a written file reads back different values");
    Require(TextOf(again) == text, "a written file reads back a different text");
    return 0;
}
