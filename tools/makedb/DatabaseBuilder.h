#pragma once
// Builds one database file of the program from SQL text. The statements run in order into a
// fresh file written under a temporary name, which replaces the old file only when every
// statement succeeded: a failed build never leaves a half-made database behind.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace veldrin {

/// One piece of SQL text and the name it is reported under (its file name).
struct SqlSource {
    std::string Name;
    std::string Text;
};

/// A failed build: the message names the source and line of the failing statement, or the file
/// that could not be written. It never holds the password.
class BuildError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Builds `output` from the sources, run in order, encrypted with `password` when one is given.
void BuildDatabase(const std::string& output, const std::vector<SqlSource>& sources,
                   const std::optional<std::string>& password);

}  // namespace veldrin
