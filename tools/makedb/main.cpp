// The database build tool: turns the SQL text of data/ into one of the program's database files.
//
//   veldrin_makedb OUTPUT [--installation FILE] SQL...
//
// With --installation the file is encrypted with the catalogue password of that installation
// file, so the password never stands on a command line.

#include <fstream>
#include <iostream>
#include <sstream>

#include "core/db/InstallationFile.h"
#include "tools/makedb/DatabaseBuilder.h"

namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw veldrin::BuildError(path + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: veldrin_makedb OUTPUT [--installation FILE] SQL...\n";
        return 2;
    }
    try {
        const std::string output = argv[1];
        std::optional<std::string> password;
        int first = 2;
        if (std::string(argv[2]) == "--installation") {
            if (argc < 4) throw veldrin::BuildError("--installation needs a file");
            password = veldrin::CataloguePasswordOf(ReadWhole(argv[3]));
            if (!password) {
                throw veldrin::BuildError(std::string(argv[3]) + ": no catalogue password");
            }
            first = 4;
        }
        std::vector<veldrin::SqlSource> sources;
        for (int i = first; i < argc; ++i) sources.push_back({argv[i], ReadWhole(argv[i])});
        veldrin::BuildDatabase(output, sources, password);
    } catch (const std::exception& e) {
        std::cerr << "veldrin_makedb: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
