/*
 * Builds a database file by running SQL sources, in order, inside one transaction on a fresh file
 * named OUTPUT.tmp, then renaming it over OUTPUT. The file is keyed with the password first when
 * one is given. RunSource walks each source text one statement at a time, following the tail
 * pointer that sqlite3_prepare_v2 returns, and names the source and line of any failing statement.
 * The handle types close the database and finalize statements on every exit path. On any error the
 * temporary file is removed before the error propagates.
 */
#include "tools/makedb/DatabaseBuilder.h"

#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>

namespace veldrin {
namespace {

struct CloseDatabase {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DatabaseHandle = std::unique_ptr<sqlite3, CloseDatabase>;

struct FinalizeStatement {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using StatementHandle = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

int LineAt(const std::string& text, const char* position) {
    return 1 + static_cast<int>(std::count(text.data(), position, '\n'));
}

const char* SkipBlanks(const char* p) {
    while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
    return p;
}

void Exec(sqlite3* db, const char* sql, const std::string& what) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw BuildError(what + ": " + sqlite3_errmsg(db));
    }
}

void RunSource(sqlite3* db, const SqlSource& source) {
    const char* next = source.Text.c_str();
    for (;;) {
        next = SkipBlanks(next);
        if (*next == '\0') return;
        const char* start = next;
        sqlite3_stmt* raw = nullptr;
        // A length of -1 reads up to the terminating NUL, and next is moved past the first
        // statement so the loop resumes there.
        const int rc = sqlite3_prepare_v2(db, start, -1, &raw, &next);
        StatementHandle stmt(raw);
        auto fail = [&] {
            throw BuildError(source.Name + ":" + std::to_string(LineAt(source.Text, start)) + ": " +
                             sqlite3_errmsg(db));
        };
        if (rc != SQLITE_OK) fail();
        // Preparing succeeds with no statement when only a comment remains.
        if (!stmt) continue;  // only a comment was left
        int step;
        // Rows from a SELECT are stepped through and discarded.
        while ((step = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (step != SQLITE_DONE) fail();
    }
}

}  // namespace

void BuildDatabase(const std::string& output, const std::vector<SqlSource>& sources,
                   const std::optional<std::string>& password) {
    namespace fs = std::filesystem;
    const fs::path target(output);
    const fs::path temporary(output + ".tmp");
    // A missing temporary file is not an error, so the error code is ignored.
    std::error_code ignored;
    fs::remove(temporary, ignored);

    try {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(temporary.c_str(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        DatabaseHandle db(raw);
        if (rc != SQLITE_OK) {
            throw BuildError(temporary.string() + ": " +
                             (db ? sqlite3_errmsg(db.get()) : "cannot be created"));
        }
        // The key is set before any statement runs on the file.
        if (password && sqlite3_key(db.get(), password->data(),
                                    static_cast<int>(password->size())) != SQLITE_OK) {
            throw BuildError(temporary.string() + ": the file cannot be encrypted");
        }
        // One transaction makes every source commit together or not at all.
        Exec(db.get(), "BEGIN", temporary.string());
        for (const SqlSource& source : sources) RunSource(db.get(), source);
        Exec(db.get(), "COMMIT", temporary.string());
        // The handle is released so it cannot close the database a second time, and the result of
        // the close is checked.
        if (sqlite3_close(db.release()) != SQLITE_OK) {
            throw BuildError(temporary.string() + ": the file cannot be closed");
        }
        // The old output is replaced only after a successful commit and close.
        fs::rename(temporary, target);
    } catch (const fs::filesystem_error& e) {
        fs::remove(temporary, ignored);
        throw BuildError(std::string(e.what()));
    } catch (...) {
        fs::remove(temporary, ignored);
        throw;
    }
}

}  // namespace veldrin
