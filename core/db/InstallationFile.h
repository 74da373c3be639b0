#pragma once
// The installation file: the settings of one installation of the program, written by the build
// beside the program and read by the program from its folder. Plain C++ so that the database
// build tool reads it with the same code as the program.
//
// One setting per line as Name=value; the value is everything after the first '=' up to the end
// of the line, blanks included, as UTF-8. Lines starting with '#' are comments. When two lines
// name the same setting, the first one counts.

#include <optional>
#include <string>
#include <string_view>

namespace veldrin {

/// The installation file's name in the program folder.
inline constexpr std::string_view InstallationFileName = "veldrin.ini";

/// The value of the setting `name` in the text of an installation file (possibly empty), or
/// nothing when no line names it.
inline std::optional<std::string> InstallationValueOf(std::string_view content,
                                                      std::string_view name) {
    while (!content.empty()) {
        const std::size_t end = content.find('\n');
        std::string_view line = content.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty() && line.front() != '#' && line.size() > name.size() &&
            line.substr(0, name.size()) == name && line[name.size()] == '=') {
            return std::string(line.substr(name.size() + 1));
        }
        if (end == std::string_view::npos) break;
        content.remove_prefix(end + 1);
    }
    return std::nullopt;
}

/// The password of the catalogue databases ("pneumatic.mde", "electric.mde") held in the text of
/// an installation file; nothing when the file has no such line or leaves it empty.
inline std::optional<std::string> CataloguePasswordOf(std::string_view content) {
    std::optional<std::string> password = InstallationValueOf(content, "CataloguePassword");
    if (password && password->empty()) return std::nullopt;
    return password;
}

}  // namespace veldrin
