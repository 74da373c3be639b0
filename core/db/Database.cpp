/*
 * Opens SQLite database files through SQLCipher and gives the program record-set access to their
 * tables and stored queries. Database::Connect checks the file, opens it read-write without
 * creating it, applies the key, proves it with one read and attaches the linked files. A shared
 * Connection then serves every Database, Recordset, QueryDef and TableReader taken from it, and
 * the file closes when the last of them is released. A Recordset holds all of a table's or query's
 * rows in memory, while AddNew, Edit, Update and Delete write to the file at once. KeptDatabase
 * keeps one connection across openings for as long as its files stay unchanged, and every failure
 * is thrown as a DbError with a code and a readable description.
 */
#include "core/db/Database.h"

#include <sqlcipher/sqlite3.h>
#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>

#include "core/NumberText.h"

namespace veldrin {

// ---------------------------------------------------------------------------------------------
// Errors and values

DbError::DbError(DbErrorCode code, QString description)
    : m_code(code), m_description(std::move(description)), m_what(m_description.toUtf8()) {}

// Wraps any alternative of the variant as it is. In this file it carries binary values: a blob
// column that was read, and the key bound to ATTACH.
DbValue DbValue::FromVariant(Variant value) {
    DbValue v;
    v.m_value = std::move(value);
    return v;
}

// Always throws. The description names the source, the row and the column, for example `table "T",
// row 3, column "Cost": the text "x" is not a number`. A row of 0 or below is the buffer of
// AddNew, which Recordset::Fields passes as 0.
void DbField::Fail(DbErrorCode code, const QString& what) const {
    const QString row =
        m_row > 0 ? QStringLiteral("row ") + NumberText(m_row) : QStringLiteral("the new row");
    throw DbError(code, *m_source + QStringLiteral(", ") + row + QStringLiteral(", column \"") +
                            *m_column + QStringLiteral("\": ") + what);
}

// Reads a real or an integer directly, and a text through ParseNumber. A Null fails as NullValue,
// while text that does not parse and blobs fail as TypeMismatch. Every Fail throws, so no path
// runs past the last one.
double DbField::Number(const char* typeName) const {
    const DbValue::Variant& v = m_value->Value();
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<qint64>(&v)) return static_cast<double>(*i);
    // The type's name is made into a text only for a failure's description.
    const auto type = [typeName] { return QString::fromLatin1(typeName); };
    if (std::holds_alternative<std::monostate>(v)) {
        Fail(DbErrorCode::NullValue, QStringLiteral("a Null cannot be read as ") + type());
    }
    if (const auto* s = std::get_if<QString>(&v)) {
        double value = 0;
        if (ParseNumber(*s, value)) return value;
        Fail(DbErrorCode::TypeMismatch,
             QStringLiteral("the text \"") + *s + QStringLiteral("\" is not ") + type());
    }
    Fail(DbErrorCode::TypeMismatch, QStringLiteral("binary data is not ") + type());
}

// A Null or a blob fails. Integers that fit an int are written through NumberText; larger ones and
// reals go through RoundTripText.
QString DbField::ToText() const {
    const DbValue::Variant& v = m_value->Value();
    if (std::holds_alternative<std::monostate>(v)) {
        Fail(DbErrorCode::NullValue, QStringLiteral("a Null cannot be read as a text"));
    }
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    if (const auto* i = std::get_if<qint64>(&v)) {
        if (*i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max()) {
            return NumberText(static_cast<int>(*i));
        }
        return RoundTripText(static_cast<double>(*i));
    }
    if (const auto* d = std::get_if<double>(&v)) return RoundTripText(*d);
    Fail(DbErrorCode::TypeMismatch, QStringLiteral("binary data is not a text"));
}

// The range test is written negated, so NaN and infinities fail it too, because their comparisons
// are false. A value of 32767.4 rounds into range, but 32767.6 rounds to 32768 and fails as
// Overflow.
int DbField::ToInt16() const {
    const double value = Number("a whole number");
    // A real number becomes a whole number as an integer assignment does: half to even.
    const double whole = std::isfinite(value) ? Round(value) : value;
    if (!(whole >= -32768.0 && whole <= 32767.0)) {
        Fail(DbErrorCode::Overflow, QStringLiteral("the value is outside -32768 to 32767"));
    }
    return static_cast<int>(whole);
}

float DbField::ToSingle() const {
    const double value = Number("a number");
    // Infinities and NaN fail this test; any finite value within float's range is narrowed, losing
    // precision but not failing.
    if (!(std::fabs(value) <= static_cast<double>(FLT_MAX))) {
        Fail(DbErrorCode::Overflow, QStringLiteral("the value is outside the range of a single"));
    }
    return static_cast<float>(value);
}

double DbField::ToDouble() const {
    const double value = Number("a number");
    // Only NaN and the infinities fail, since any finite double is in range.
    if (!std::isfinite(value)) {
        Fail(DbErrorCode::Overflow, QStringLiteral("the value is outside the range of a double"));
    }
    return value;
}

Currency DbField::ToCurrency() const {
    const double value = Number("a currency value");
    // Values whose magnitude passes this bound fail, and so does NaN, because the test is negated.
    if (!(std::fabs(value) <= 922337203685477.0)) {
        Fail(DbErrorCode::Overflow, QStringLiteral("the value is outside the currency range"));
    }
    return Currency::FromDouble(value);
}

// Any nonzero number, such as -1, 0.5 or the text "2", reads as yes. A Null or text that is not a
// number fails as it would in Number.
bool DbField::ToFlag() const { return Number("a yes/no value") != 0; }

// ---------------------------------------------------------------------------------------------
// The connection and its statements

namespace {

// Connect passes this to sqlite3_busy_timeout, so the engine retries a locked file for up to one
// second before the statement fails as FileLocked.
constexpr int BusyTimeoutMs = 1000;  // rides over a moment's lock by another user of the file

// Used only in error descriptions, so paths show with the platform's separators.
QString ShownName(const QString& path) { return QDir::toNativeSeparators(path); }

// Skips blanks and SQL comments.
const char* SkipBlanksAndComments(const char* p) {
    for (;;) {
        while (*p != '\0' && std::isspace(static_cast<unsigned char>(*p))) ++p;
        if (p[0] == '-' && p[1] == '-') {
            while (*p != '\0' && *p != '\n') ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            p += 2;
            while (*p != '\0' && !(p[0] == '*' && p[1] == '/')) ++p;
            // An unclosed block comment stops at the terminating NUL without stepping past it.
            if (*p != '\0') p += 2;
        } else {
            return p;
        }
    }
}

// Whether the SQL text starts with SELECT or WITH. Checked before the text is compiled: SQLCipher
// acts on some PRAGMAs (the key among them) while it compiles them.
bool StartsAsQuery(const char* sql) {
    const char* p = SkipBlanksAndComments(sql);
    const char* word = p;
    while (std::isalpha(static_cast<unsigned char>(*p))) ++p;
    const QByteArray first = QByteArray(word, static_cast<int>(p - word)).toUpper();
    return first == "SELECT" || first == "WITH";
}

/// What tells one state of a file on disk from another: a file replaced (another inode), or
/// written to or truncated (size, modification time), or whose permissions changed (status-change
/// time).
struct FileStamp {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    // Nanosecond fields are compared too, so two writes within the same second still differ where
    // the file system records nanoseconds.
    timespec Modified{};
    timespec StatusChanged{};

    bool operator==(const FileStamp& o) const {
        return Device == o.Device && Inode == o.Inode && Size == o.Size &&
               Modified.tv_sec == o.Modified.tv_sec && Modified.tv_nsec == o.Modified.tv_nsec &&
               StatusChanged.tv_sec == o.StatusChanged.tv_sec &&
               StatusChanged.tv_nsec == o.StatusChanged.tv_nsec;
    }
};

/// The file's stamp; nothing when it is not there.
std::optional<FileStamp> StampOf(const QString& path) {
    struct stat st {};
    // Any stat failure, whether the file is missing or inaccessible, gives nothing; st_mtim and
    // st_ctim are the POSIX nanosecond times.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return FileStamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

// Doubles each embedded double quote and wraps the result, so my"tbl becomes "my""tbl"; table and
// column names are spliced into SQL only through this.
QString Quoted(const QString& identifier) {
    QString text = identifier;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace

/// One open SQLCipher connection, shared by the database and the record sets and queries taken
/// from it; the file closes when the last of them is released.
class Connection final {
public:
    // sqlite3_open_v2 can return a null handle, so the authorizer is installed only on a real one;
    // from then on every statement compiled on this handle passes through Authorize.
    Connection(sqlite3* db, QString path, bool keyed)
        : m_db(db), m_path(std::move(path)), m_keyed(keyed) {
        if (m_db) sqlite3_set_authorizer(m_db, &Connection::Authorize, this);
    }
    // sqlite3_close_v2 accepts a null handle, and a statement still unfinalized only delays the
    // close until it is finalized.
    ~Connection() { sqlite3_close_v2(m_db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    sqlite3* Handle() const { return m_db; }
    const QString& Path() const { return m_path; }

    /// Notes the state of a file the connection reads (the database file and its linked files),
    /// as it was before the engine opened it.
    void Stamp(const QString& path, const std::optional<FileStamp>& stamp) {
        // A file that could not be stat'ed is not noted, so Unchanged never checks it.
        if (stamp) m_files.push_back({path, *stamp});
    }
    /// After a write of its own: the database file's new size and times are the connection's.
    /// A file replaced meanwhile (another inode) keeps its old stamp, so it still counts as
    /// changed.
    void Restamp() const {
        // The front entry is the database file whenever Connect could stamp it, because it is
        // noted before any linked file. Only that entry is refreshed, so a write to a linked file
        // still counts as a change.
        if (m_files.empty()) return;
        const std::optional<FileStamp> now = StampOf(m_files.front().Path);
        FileStamp& kept = m_files.front().Stamp;
        if (now && now->Device == kept.Device && now->Inode == kept.Inode) kept = *now;
    }
    /// Whether every file the connection reads is as it was noted.
    bool Unchanged() const {
        // With nothing noted the answer is no, so KeptDatabase never reuses a connection whose
        // files it cannot check.
        if (m_files.empty()) return false;
        for (const StampedFile& file : m_files) {
            // A file that has since gone reads as nothing, which differs from any kept stamp.
            if (StampOf(file.Path) != std::optional<FileStamp>(file.Stamp)) return false;
        }
        return true;
    }
    /// Whether a failure of the engine has been reported on this connection.
    bool Failed() const { return m_failed; }

    /// Whether a statement compiled since the last call was refused for calling a function that
    /// acts beyond its result; the note is cleared.
    bool TakeRefusedFunction() const { return std::exchange(m_refusedFunction, false); }

    /// Turns the engine's failure into a DbError; `doing` says what was being done.
    [[noreturn]] void Fail(int rc, const QString& doing) const {
        // Set before throwing, so KeptDatabase::Keeps refuses to hand this connection out again
        // after any engine failure.
        m_failed = true;
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_db));
        const QString file = QStringLiteral("\"") + ShownName(m_path) + QStringLiteral("\"");
        DbErrorCode code = DbErrorCode::Engine;
        QString text = doing + QStringLiteral(": ") + message;
        // The low eight bits are the primary result code, so extended codes such as a
        // busy-snapshot error fall under SQLITE_BUSY here.
        switch (rc & 0xff) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
                code = DbErrorCode::FileLocked;
                text = QStringLiteral("The database ") + file +
                       QStringLiteral(" is locked by another user (") + doing +
                       QStringLiteral(").");
                break;
            case SQLITE_READONLY:
            case SQLITE_CANTOPEN:
            case SQLITE_PERM:
                code = DbErrorCode::FileLocked;
                text = QStringLiteral("The database ") + file +
                       QStringLiteral(" cannot be opened for reading and writing (") + doing +
                       QStringLiteral(": ") + message + QStringLiteral(").");
                break;
            case SQLITE_NOTADB:
                // `m_keyed` comes from password.has_value(), so even an empty password counts as a
                // key for this choice.
                code = m_keyed ? DbErrorCode::WrongPassword : DbErrorCode::NotADatabase;
                // The engine cannot tell a wrong key from a damaged file: both read as no
                // database.
                text = m_keyed ? QStringLiteral("Not a valid password for the database ") + file +
                                     QStringLiteral(", or the file is damaged.")
                               : QStringLiteral("The file ") + file +
                                     QStringLiteral(" is not a database or is encrypted.");
                break;
            case SQLITE_ERROR:
                // Only these two message prefixes get their own codes; any other SQL error stays
                // Engine, with the text "doing: engine message".
                if (message.startsWith(QLatin1String("no such table"))) {
                    code = DbErrorCode::MissingTable;
                } else if (message.startsWith(QLatin1String("no such column"))) {
                    code = DbErrorCode::MissingColumn;
                }
                break;
            default:
                break;
        }
        throw DbError(code, text);
    }

private:
    struct StampedFile {
        QString Path;
        FileStamp Stamp;
    };

    /// Refuses, in every statement the connection compiles (also when the engine compiles one
    /// again after a change of the file's tables), the engine's functions that act beyond the
    /// statement's result: SQLCipher's export into an attached file, loading code, registering
    /// a tokenizer. A statement that only reads may still call them; the program calls none.
    static int Authorize(void* self, int action, const char*, const char* function, const char*,
                         const char*) {
        // For SQLITE_FUNCTION the engine passes the function's name in this argument; every other
        // action, and every other function, is allowed.
        if (action != SQLITE_FUNCTION || !function) return SQLITE_OK;
        // The first test compares nine characters without case, so every function whose name
        // starts with "sqlcipher" is refused, not just one.
        if (qstrnicmp(function, "sqlcipher", 9) == 0 || qstricmp(function, "load_extension") == 0 ||
            qstricmp(function, "fts3_tokenizer") == 0) {
            // The note lets QueryDef report the refusal as UnsafeQuery, because SQLITE_DENY itself
            // only makes the compile fail with a general error.
            static_cast<Connection*>(self)->m_refusedFunction = true;
            return SQLITE_DENY;
        }
        return SQLITE_OK;
    }

    sqlite3* m_db;
    QString m_path;
    bool m_keyed;
    // Mutable because SqlStatement holds the connection as const and still calls Restamp and Fail
    // on it.
    mutable std::vector<StampedFile> m_files;
    mutable bool m_failed = false;
    mutable bool m_refusedFunction = false;
};

namespace {

/// A compiled statement with bound values, read row by row.
class SqlStatement final {
public:
    // Compiles only the first statement of `sql`, whose length is passed explicitly. When asked,
    // `tail` receives the first byte after that statement. Text that is blank or holds only
    // comments yields no statement, which Empty reports, and any compile error is thrown through
    // the connection.
    SqlStatement(const Connection& connection, const QByteArray& sql, const QString& doing,
                 const char** tail = nullptr)
        : m_connection(connection), m_doing(doing) {
        const int rc = sqlite3_prepare_v2(connection.Handle(), sql.constData(),
                                          static_cast<int>(sql.size()), &m_stmt, tail);
        if (rc != SQLITE_OK) connection.Fail(rc, doing);
    }
    // sqlite3_finalize accepts a null statement, as left by empty text.
    ~SqlStatement() { sqlite3_finalize(m_stmt); }
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    sqlite3_stmt* Handle() const { return m_stmt; }
    bool Empty() const { return m_stmt == nullptr; }

    // Each alternative of the value maps to one bind call: monostate to NULL, qint64, double,
    // QString as UTF-8 text, QByteArray as a blob.
    void Bind(int index, const DbValue& value) {
        sqlite3_stmt* s = m_stmt;
        const DbValue::Variant& v = value.Value();
        int rc = SQLITE_OK;
        if (std::holds_alternative<std::monostate>(v)) {
            rc = sqlite3_bind_null(s, index);
        } else if (const auto* i = std::get_if<qint64>(&v)) {
            rc = sqlite3_bind_int64(s, index, *i);
        } else if (const auto* d = std::get_if<double>(&v)) {
            rc = sqlite3_bind_double(s, index, *d);
        } else if (const auto* t = std::get_if<QString>(&v)) {
            // SQLITE_TRANSIENT makes the engine copy the bytes, which the local UTF-8 array needs
            // because it dies at the end of this block.
            const QByteArray utf8 = t->toUtf8();
            rc = sqlite3_bind_text(s, index, utf8.constData(), static_cast<int>(utf8.size()),
                                   SQLITE_TRANSIENT);
        } else if (const auto* b = std::get_if<QByteArray>(&v)) {
            rc = sqlite3_bind_blob(s, index, b->constData(), static_cast<int>(b->size()),
                                   SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) m_connection.Fail(rc, m_doing);
    }

    /// Steps to the next row: true with a row, false when done.
    bool Step() {
        // Every result other than a row or done is thrown through the connection, so callers only
        // see true or false.
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) {
            // A statement that wrote has changed the database file's size and times; restamping
            // keeps the connection's own writes from counting as an outside change.
            if (!sqlite3_stmt_readonly(m_stmt)) m_connection.Restamp();
            return false;
        }
        m_connection.Fail(rc, m_doing);
    }

    // sqlite3_reset keeps the bound values, so a QueryDef can be run again after changing only
    // some of its parameters.
    void Reset() { sqlite3_reset(m_stmt); }

    int ColumnCount() const { return sqlite3_column_count(m_stmt); }
    QString ColumnName(int index) const {
        return QString::fromUtf8(sqlite3_column_name(m_stmt, index));
    }

    // The value's storage class in the current row decides the alternative; a NULL, or any class
    // not listed, gives an empty DbValue, which DbField reads as Null.
    DbValue Column(int index) const {
        switch (sqlite3_column_type(m_stmt, index)) {
            case SQLITE_INTEGER:
                return DbValue(static_cast<qint64>(sqlite3_column_int64(m_stmt, index)));
            case SQLITE_FLOAT:
                return DbValue(sqlite3_column_double(m_stmt, index));
            case SQLITE_TEXT: {
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, index));
                // The length is read after the text pointer, so it counts the UTF-8 bytes just
                // produced and embedded NULs are kept.
                return DbValue(QString::fromUtf8(text, sqlite3_column_bytes(m_stmt, index)));
            }
            case SQLITE_BLOB: {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(m_stmt, index));
                return DbValue::FromVariant(QByteArray(bytes, sqlite3_column_bytes(m_stmt, index)));
            }
            default:
                return DbValue();
        }
    }

private:
    const Connection& m_connection;
    QString m_doing;
    sqlite3_stmt* m_stmt = nullptr;
};

/// Whether the database holds a table of that name; gives its stored spelling.
std::optional<QString> FindTable(const Connection& connection, const QString& name) {
    // COLLATE NOCASE makes the match ignore case and returns the stored spelling, so "parts" finds
    // a table stored as "Parts". Only tables of the main file's schema are searched, so views and
    // tables of linked files are not found.
    SqlStatement find(connection,
                      "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 "
                      "COLLATE NOCASE",
                      QStringLiteral("looking for the table \"") + name + QStringLiteral("\""));
    find.Bind(1, DbValue(name));
    // Only the first matching row is used.
    if (!find.Step()) return std::nullopt;
    return DbField(find.Column(0), QStringLiteral("table \"sqlite_master\""), 1,
                   QStringLiteral("name"))
        .ToText();
}

/// Opens the linked files that the database names, in the same folder and with its password.
void AttachLinkedFiles(Connection& connection, const std::optional<QByteArray>& key) {
    // A database without a LinkedFiles table attaches nothing.
    if (!FindTable(connection, QStringLiteral("LinkedFiles"))) return;
    struct Link {
        QString Alias;
        QString FileName;
    };
    // Every link is read into this list inside the block, so the listing statement is finalized
    // before the first ATTACH runs.
    std::vector<Link> links;
    {
        SqlStatement list(connection, "SELECT Alias, FileName FROM LinkedFiles ORDER BY rowid",
                          QStringLiteral("reading the linked files"));
        const QString source = QStringLiteral("table \"LinkedFiles\"");
        // Rows are counted from 1 only so that a DbField error can name the row.
        for (int row = 1; list.Step(); ++row) {
            links.push_back(
                {DbField(list.Column(0), source, row, QStringLiteral("Alias")).ToText(),
                 DbField(list.Column(1), source, row, QStringLiteral("FileName")).ToText()});
        }
    }
    // Linked names resolve against the database file's own absolute folder, never the working
    // folder.
    const QDir folder = QFileInfo(connection.Path()).absoluteDir();
    for (const Link& link : links) {
        // Only a file of the database's own folder: a name with a folder in it ("../", "/...")
        // could make the queries read, or a writing function write, any file of the user's.
        if (link.FileName.isEmpty() || link.FileName.contains(QLatin1Char('/')) ||
            link.FileName == QLatin1String(".") || link.FileName == QLatin1String("..")) {
            throw DbError(DbErrorCode::FileMissing,
                          QStringLiteral("The linked file \"") + link.FileName +
                              QStringLiteral("\" of the database file \"") +
                              ShownName(connection.Path()) +
                              QStringLiteral("\" is not in the database file's folder."));
        }
        const QString path = folder.absoluteFilePath(link.FileName);
        // The path must be an existing regular file; a missing one, or a folder, fails as
        // FileMissing before the engine is asked.
        if (!QFileInfo(path).isFile()) {
            throw DbError(DbErrorCode::FileMissing, QStringLiteral("The database file \"") +
                                                        ShownName(path) +
                                                        QStringLiteral("\" is missing."));
        }
        // mode=rw: attaching must not create a file either.
        const QString uri = QStringLiteral("file:") +
                            QString::fromLatin1(QUrl::toPercentEncoding(path, "/")) +
                            QStringLiteral("?mode=rw");
        // The description for errors names the linked file, so a wrong key or a lock on it is
        // reported against that file.
        const QString doing =
            QStringLiteral("opening the linked file \"") + ShownName(path) + QStringLiteral("\"");
        // Noted before the engine opens it, as Connect does for the main file, so a change made
        // while it opens still counts.
        connection.Stamp(path, StampOf(path));
        // The URI, the alias and the key are bound as parameters, so quotes in them need no
        // escaping in the SQL text.
        SqlStatement attach(connection, "ATTACH DATABASE ?1 AS ?2 KEY ?3", doing);
        attach.Bind(1, DbValue(uri));
        attach.Bind(2, DbValue(link.Alias));
        // An empty key opens a file that is not encrypted.
        attach.Bind(3, DbValue::FromVariant(key.value_or(QByteArray(""))));
        attach.Step();
    }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Database

Database::Database(QString path, std::shared_ptr<Connection> connection)
    : m_path(std::move(path)), m_connection(std::move(connection)) {}

Database::~Database() = default;

// Always makes a fresh connection; KeptDatabase::Open is the route that reuses one.
std::unique_ptr<Database> Database::Open(const QString& path,
                                         const std::optional<QString>& password) {
    return std::unique_ptr<Database>(new Database(path, Connect(path, password)));
}

// The order matters. Existence is checked first, then the stamp is taken, the file opened, the key
// applied, one read run and the linked files attached. Any failure throws, and the partly built
// connection is released with its handle.
std::shared_ptr<Connection> Database::Connect(const QString& path,
                                              const std::optional<QString>& password) {
    // Checked here so a missing file or a folder gets FileMissing rather than the engine's generic
    // cannot-open error.
    if (!QFileInfo(path).isFile()) {
        throw DbError(DbErrorCode::FileMissing, QStringLiteral("The database file \"") +
                                                    ShownName(path) +
                                                    QStringLiteral("\" is missing."));
    }
    // Noted before the engine opens the file: a change from here on opens it again.
    const std::optional<FileStamp> stamp = StampOf(path);
    // Left null if the engine cannot even allocate a handle.
    sqlite3* raw = nullptr;
    // Read-write without create: a missing file fails instead of becoming an empty database.
    // Without the connection's own lock: a connection is only ever used by the thread of the
    // windows, one call at a time.
    const int rc =
        sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    // Built before the result is checked, so a failed open still has its handle closed by the
    // destructor and its message read by Fail.
    auto connection = std::make_shared<Connection>(raw, path, password.has_value());
    connection->Stamp(path, stamp);
    // The stamp is noted first, but the connection is dropped on this throw, so it is never used.
    if (rc != SQLITE_OK) connection->Fail(rc, QStringLiteral("opening"));
    // Every statement on this connection now waits up to BusyTimeoutMs for a lock before failing.
    sqlite3_busy_timeout(raw, BusyTimeoutMs);

    std::optional<QByteArray> key;
    // A password that is present, even an empty one, is applied as a key; no password leaves the
    // file read as plain.
    if (password) {
        key = password->toUtf8();
        // Applying the key does not check it; the read below is what fails as WrongPassword or
        // NotADatabase.
        const int keyed = sqlite3_key(raw, key->constData(), static_cast<int>(key->size()));
        if (keyed != SQLITE_OK) connection->Fail(keyed, QStringLiteral("opening"));
    }
    // The first read checks the password (and that the file is a database at all).
    {
        // Any read of the file would do: counting the schema rows touches the first page, which
        // must decrypt with the key.
        SqlStatement check(*connection, "SELECT count(*) FROM sqlite_master",
                           QStringLiteral("opening"));
        check.Step();
    }
    // Linked files take the same key; with no password, an empty key is bound, which opens
    // unencrypted files.
    AttachLinkedFiles(*connection, key);
    return connection;
}

// Releases only this object's share. The file stays open while any record set, query, reader or
// KeptDatabase still holds the connection, and Live fails on this object from now on.
void Database::Close() { m_connection.reset(); }

// Every database method goes through this first, so use after Close throws Engine with "is closed"
// rather than touching a null pointer.
Connection& Database::Live() const {
    if (!m_connection) {
        throw DbError(DbErrorCode::Engine, QStringLiteral("The database \"") + ShownName(m_path) +
                                               QStringLiteral("\" is closed."));
    }
    return *m_connection;
}

// Turns the caller's spelling into the stored one, so later SQL and messages use the table's own
// name; no table means MissingTable.
QString Database::StoredTableName(const QString& table) const {
    std::optional<QString> stored = FindTable(Live(), table);
    if (!stored) {
        throw DbError(DbErrorCode::MissingTable,
                      QStringLiteral("The database \"") + ShownName(m_path) +
                          QStringLiteral("\" has no table \"") + table + QStringLiteral("\"."));
    }
    return std::move(*stored);
}

// Reads the whole table into memory in rowid order, with rowid as a hidden first column. For a
// table with columns A and B, the statement yields rowid, A, B, the record set's columns are A and
// B, and each row keeps its rowid for Edit and Delete. Later changes by others are not seen.
std::unique_ptr<Recordset> Database::OpenTable(const QString& table) {
    Connection& connection = Live();
    const QString stored = StoredTableName(table);
    std::unique_ptr<Recordset> rs(new Recordset(m_connection, stored, true));
    SqlStatement read(connection,
                      (QStringLiteral("SELECT rowid, * FROM ") + Quoted(stored) +
                       QStringLiteral(" ORDER BY rowid"))
                          .toUtf8(),
                      QStringLiteral("reading the table \"") + stored + QStringLiteral("\""));
    // Column names are known right after compiling, before any row is stepped.
    const int columns = read.ColumnCount();
    for (int c = 1; c < columns; ++c) rs->m_columns << read.ColumnName(c);
    while (read.Step()) {
        Recordset::Row row;
        // A column of the table's own named rowid hides the row number.
        const DbValue number = read.Column(0);
        const auto* rowId = std::get_if<qint64>(&number.Value());
        // A text or Null in a column of the table's own named rowid makes the whole read fail,
        // because rows could not be updated or deleted without a number.
        if (!rowId) {
            throw DbError(DbErrorCode::TypeMismatch, QStringLiteral("The table \"") + stored +
                                                         QStringLiteral("\" has no row numbers"));
        }
        row.RowId = *rowId;
        row.Values.reserve(static_cast<std::size_t>(columns - 1));
        for (int c = 1; c < columns; ++c) row.Values.push_back(read.Column(c));
        rs->m_rows.push_back(std::move(row));
    }
    return rs;
}

// Live is called only to throw on a closed database; the reader steps the table one row at a time
// and holds no copy of it.
std::unique_ptr<TableReader> Database::ReadTable(const QString& table) {
    Live();
    return std::unique_ptr<TableReader>(new TableReader(m_connection, StoredTableName(table)));
}

// The stored SQL is the SQL column of the first QueryDefs row whose Name equals `name`. Compiling
// it and rejecting anything that writes happen in the QueryDef constructor.
std::unique_ptr<QueryDef> Database::QueryDefs(const QString& name) {
    Connection& connection = Live();
    auto missing = [&] {
        return DbError(DbErrorCode::MissingQuery,
                       QStringLiteral("The database \"") + ShownName(m_path) +
                           QStringLiteral("\" has no query \"") + name + QStringLiteral("\"."));
    };
    // A database without a QueryDefs table gives the same MissingQuery error as an unknown name.
    if (!FindTable(connection, QStringLiteral("QueryDefs"))) throw missing();
    SqlStatement find(connection, "SELECT SQL FROM QueryDefs WHERE Name = ?1",
                      QStringLiteral("looking for the query \"") + name + QStringLiteral("\""));
    find.Bind(1, DbValue(name));
    if (!find.Step()) throw missing();
    const QString sql =
        DbField(find.Column(0), QStringLiteral("table \"QueryDefs\""), 1, QStringLiteral("SQL"))
            .ToText();
    return std::unique_ptr<QueryDef>(new QueryDef(m_connection, name, sql));
}

// Names in rowid order; with no QueryDefs table the list is empty, not an error.
QStringList Database::QueryDefNames() {
    Connection& connection = Live();
    QStringList names;
    if (!FindTable(connection, QStringLiteral("QueryDefs"))) return names;
    SqlStatement list(connection, "SELECT Name FROM QueryDefs ORDER BY rowid",
                      QStringLiteral("listing the queries"));
    for (int row = 1; list.Step(); ++row) {
        names << DbField(list.Column(0), QStringLiteral("table \"QueryDefs\""), row,
                         QStringLiteral("Name"))
                     .ToText();
    }
    return names;
}

// ---------------------------------------------------------------------------------------------
// Stored queries

struct QueryDef::Compiled {
    // Holds the compiled statement behind a pointer owned by the QueryDef.
    Compiled(const Connection& connection, const QByteArray& sql, const QString& doing,
             const char** tail)
        : Statement(connection, sql, doing, tail) {}
    SqlStatement Statement;
};

// The stored text is refused as UnsafeQuery unless it starts with SELECT or WITH before it is
// compiled, compiles without a refused function, leaves nothing but blanks and comments after the
// first statement, only reads, and returns columns. For example, "SELECT 1; DELETE FROM T" fails
// on the leftover text, and a WITH that ends in DELETE fails the read-only test.
QueryDef::QueryDef(std::shared_ptr<Connection> connection, QString name, const QString& sql)
    : m_connection(std::move(connection)), m_name(std::move(name)) {
    const QString doing = QStringLiteral("preparing the query \"") + m_name + QStringLiteral("\"");
    auto unsafe = [&] {
        return DbError(DbErrorCode::UnsafeQuery,
                       QStringLiteral("The query \"") + m_name +
                           QStringLiteral("\" is not a single statement that only reads."));
    };
    const QByteArray text = sql.toUtf8();
    if (!StartsAsQuery(text.constData())) throw unsafe();
    const char* tail = nullptr;
    // Cleared first, so that a refusal left from an earlier compile is not blamed on this query.
    m_connection->TakeRefusedFunction();
    try {
        m_compiled = std::make_unique<Compiled>(*m_connection, text, doing, &tail);
    } catch (const DbError&) {
        if (m_connection->TakeRefusedFunction()) throw unsafe();
        throw;
    }
    sqlite3_stmt* s = m_compiled->Statement.Handle();
    if (m_compiled->Statement.Empty() || *SkipBlanksAndComments(tail) != '\0' ||
        !sqlite3_stmt_readonly(s) || sqlite3_column_count(s) == 0) {
        throw unsafe();
    }
    // One flag per parameter slot; the engine numbers slots from 1 up to the highest index used.
    m_bound.assign(static_cast<std::size_t>(sqlite3_bind_parameter_count(s)), false);
}

QueryDef::~QueryDef() = default;

QStringList QueryDef::ParameterNames() const {
    QStringList names;
    sqlite3_stmt* s = m_compiled->Statement.Handle();
    for (int i = 1; i <= static_cast<int>(m_bound.size()); ++i) {
        const char* name = sqlite3_bind_parameter_name(s, i);
        // The first character is the prefix (":", "@", "$" or "?"), so ":Part" is listed as
        // "Part"; a plain "?" has no name and lists as empty.
        names << (name ? QString::fromUtf8(name + 1) : QString());
    }
    return names;
}

// Matching ignores case and binds every slot whose stripped name matches, so ":A" and "@A" both
// take the value. An unknown name fails as MissingParameter.
void QueryDef::SetParameter(const QString& name, const DbValue& value) {
    const QStringList names = ParameterNames();
    bool found = false;
    for (int i = 0; i < names.size(); ++i) {
        if (!names[i].isEmpty() && names[i].compare(name, Qt::CaseInsensitive) == 0) {
            m_compiled->Statement.Bind(i + 1, value);
            m_bound[static_cast<std::size_t>(i)] = true;
            found = true;
        }
    }
    if (!found) {
        throw DbError(DbErrorCode::MissingParameter, QStringLiteral("The query \"") + m_name +
                                                         QStringLiteral("\" has no parameter \"") +
                                                         name + QStringLiteral("\"."));
    }
}

// Every slot must have been set at least once, and bindings persist between calls, so a query can
// be reopened after changing only some parameters. Rows are copied into a record set that cannot
// be edited.
std::unique_ptr<Recordset> QueryDef::OpenRecordset() {
    const QStringList names = ParameterNames();
    for (std::size_t i = 0; i < m_bound.size(); ++i) {
        if (!m_bound[i]) {
            // An unnamed slot is shown by its number, for example "?2".
            const QString shown = names[static_cast<int>(i)].isEmpty()
                                      ? QStringLiteral("?") + NumberText(static_cast<int>(i) + 1)
                                      : names[static_cast<int>(i)];
            throw DbError(DbErrorCode::MissingParameter,
                          QStringLiteral("The query \"") + m_name +
                              QStringLiteral("\" has no value for its parameter \"") + shown +
                              QStringLiteral("\"."));
        }
    }
    SqlStatement& s = m_compiled->Statement;
    std::unique_ptr<Recordset> rs(new Recordset(m_connection, m_name, false));
    const int columns = s.ColumnCount();
    for (int c = 0; c < columns; ++c) rs->m_columns << s.ColumnName(c);
    // The reset before stepping starts the statement over even if an earlier run stopped partway;
    // the one after ends its read of the file.
    s.Reset();
    while (s.Step()) {
        Recordset::Row row;
        row.Values.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) row.Values.push_back(s.Column(c));
        rs->m_rows.push_back(std::move(row));
    }
    s.Reset();
    return rs;
}

// ---------------------------------------------------------------------------------------------
// Record sets

namespace {

QString SourceText(bool isTable, const QString& name) {
    return (isTable ? QStringLiteral("table \"") : QStringLiteral("query \"")) + name +
           QStringLiteral("\"");
}

[[noreturn]] void NoColumn(const QString& source, int index, qsizetype count) {
    throw DbError(DbErrorCode::MissingColumn, QStringLiteral("The ") + source +
                                                  QStringLiteral(" has no column ") +
                                                  NumberText(index) + QStringLiteral(" (it has ") +
                                                  NumberText(int(count)) + QStringLiteral(")."));
}

[[noreturn]] void NoCurrentRow(const QString& source) {
    throw DbError(DbErrorCode::NoCurrentRow,
                  QStringLiteral("No current row in the ") + source + QStringLiteral("."));
}

}  // namespace

Recordset::Recordset(std::shared_ptr<Connection> connection, QString name, bool isTable)
    : m_connection(std::move(connection)),
      m_name(std::move(name)),
      m_isTable(isTable),
      m_source(SourceText(isTable, m_name)) {}

Recordset::~Recordset() = default;

// Deleted rows stay in the list with their flag, so positions of the other rows do not shift;
// moves only step over them.
void Recordset::SkipDeleted() {
    while (m_position < m_rows.size() && m_rows[m_position].Deleted) ++m_position;
}

// An empty or fully deleted record set throws NoCurrentRow, leaving the position past the end so
// that Eof is true.
void Recordset::MoveFirst() {
    m_position = 0;
    SkipDeleted();
    if (Eof()) {
        throw DbError(DbErrorCode::NoCurrentRow, QStringLiteral("No current row: the ") +
                                                     SourceText(m_isTable, m_name) +
                                                     QStringLiteral(" has no rows."));
    }
}

// Searches back for the last row that is not deleted; with none, it moves past the end before
// throwing.
void Recordset::MoveLast() {
    for (std::size_t i = m_rows.size(); i > 0; --i) {
        if (!m_rows[i - 1].Deleted) {
            m_position = i - 1;
            return;
        }
    }
    m_position = m_rows.size();
    throw DbError(DbErrorCode::NoCurrentRow, QStringLiteral("No current row: the ") +
                                                 SourceText(m_isTable, m_name) +
                                                 QStringLiteral(" has no rows."));
}

// Only a move from past the end throws; stepping off the last row lands on Eof without an error.
void Recordset::MoveNext() {
    if (Eof()) {
        throw DbError(DbErrorCode::NoCurrentRow, QStringLiteral("No current row: the ") +
                                                     SourceText(m_isTable, m_name) +
                                                     QStringLiteral(" is past its last row."));
    }
    ++m_position;
    SkipDeleted();
}

bool Recordset::Eof() const { return m_position >= m_rows.size(); }

// Counts rows that are not deleted, including rows added by Update, by walking the whole list each
// call.
int Recordset::RecordCount() const {
    int count = 0;
    for (const Row& row : m_rows) count += row.Deleted ? 0 : 1;
    return count;
}

const Recordset::Row& Recordset::CurrentRow() const {
    if (Eof()) NoCurrentRow(m_source);
    const Row& row = m_rows[m_position];
    if (row.Deleted) {
        throw DbError(DbErrorCode::NoCurrentRow, QStringLiteral("The current row of the ") +
                                                     SourceText(m_isTable, m_name) +
                                                     QStringLiteral(" has been deleted."));
    }
    return row;
}

// Case-insensitive, and the first matching column wins.
int Recordset::ColumnIndex(const QString& name) const {
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    throw DbError(DbErrorCode::MissingColumn,
                  QStringLiteral("The ") + SourceText(m_isTable, m_name) +
                      QStringLiteral(" has no column \"") + name + QStringLiteral("\"."));
}

// While a row is begun, values come from its buffer, so a value given to SetField reads back
// before Update. Row numbers in messages are the 1-based position among all rows read, and 0 marks
// a new row.
DbField Recordset::Fields(int index) const {
    if (index < 0 || index >= m_columns.size()) NoColumn(m_source, index, m_columns.size());
    const std::size_t i = static_cast<std::size_t>(index);
    if (m_adding) {
        const int row = m_edited ? static_cast<int>(*m_edited) + 1 : 0;
        return DbField((*m_adding)[i], m_source, row, m_columns[index]);
    }
    const Row& row = CurrentRow();
    return DbField(row.Values[i], m_source, static_cast<int>(m_position) + 1, m_columns[index]);
}

DbField Recordset::Fields(const QString& name) const { return Fields(ColumnIndex(name)); }

// The row is deleted in the file at once by its rowid. The position does not move, so CurrentRow
// fails until the next MoveNext or MoveFirst.
void Recordset::Delete() {
    if (!m_isTable) {
        throw DbError(DbErrorCode::NotUpdatable, QStringLiteral("The rows of the ") +
                                                     SourceText(m_isTable, m_name) +
                                                     QStringLiteral(" cannot be deleted."));
    }
    // CurrentRow is const, but it returns a row inside m_rows, which this non-const method is
    // allowed to change.
    Row& row = const_cast<Row&>(CurrentRow());
    const Connection& connection = *m_connection;
    SqlStatement del(
        connection,
        (QStringLiteral("DELETE FROM ") + Quoted(m_name) + QStringLiteral(" WHERE rowid = ?1"))
            .toUtf8(),
        QStringLiteral("deleting a row of the table \"") + m_name + QStringLiteral("\""));
    del.Bind(1, DbValue(row.RowId));
    del.Step();
    row.Deleted = true;
}

// Any edit in progress is dropped. Columns never set are inserted as explicit Nulls, so the
// table's declared defaults do not apply to them.
void Recordset::AddNew() {
    if (!m_isTable) {
        throw DbError(DbErrorCode::NotUpdatable, QStringLiteral("No row can be added to the ") +
                                                     SourceText(m_isTable, m_name) +
                                                     QStringLiteral("."));
    }
    // Makes one empty value per column.
    m_adding.emplace(static_cast<std::size_t>(m_columns.size()));
    m_edited.reset();
}

// The buffer starts as a copy of the current row; the remembered position is the row that SaveEdit
// writes back.
void Recordset::Edit() {
    if (!m_isTable) {
        throw DbError(DbErrorCode::NotUpdatable, QStringLiteral("The rows of the ") +
                                                     SourceText(m_isTable, m_name) +
                                                     QStringLiteral(" cannot be edited."));
    }
    m_adding = CurrentRow().Values;
    m_edited = m_position;
}

// The column is resolved before the buffer is checked, so an unknown name fails as MissingColumn
// even when no row has been begun.
void Recordset::SetField(const QString& name, const DbValue& value) {
    const int index = ColumnIndex(name);
    if (!m_adding) {
        throw DbError(DbErrorCode::NotUpdatable, QStringLiteral("No row of the ") +
                                                     SourceText(m_isTable, m_name) +
                                                     QStringLiteral(" has been begun."));
    }
    (*m_adding)[static_cast<std::size_t>(index)] = value;
}

// A begun edit is saved in place; otherwise every column is inserted by number, so columns A and B
// give INSERT INTO "T" ("A", "B") VALUES (?1, ?2).
void Recordset::Update() {
    if (!m_adding) {
        throw DbError(DbErrorCode::NotUpdatable, QStringLiteral("No row of the ") +
                                                     SourceText(m_isTable, m_name) +
                                                     QStringLiteral(" has been begun."));
    }
    if (m_edited) {
        SaveEdit();
        return;
    }
    QStringList names;
    QStringList marks;
    for (int i = 0; i < m_columns.size(); ++i) {
        names << Quoted(m_columns[i]);
        marks << QStringLiteral("?") + NumberText(i + 1);
    }
    const QString doing =
        QStringLiteral("adding a row to the table \"") + m_name + QStringLiteral("\"");
    const Connection& connection = *m_connection;
    SqlStatement insert(connection,
                        (QStringLiteral("INSERT INTO ") + Quoted(m_name) + QStringLiteral(" (") +
                         names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                         marks.join(QStringLiteral(", ")) + QStringLiteral(")"))
                            .toUtf8(),
                        doing);
    for (int i = 0; i < m_columns.size(); ++i) {
        insert.Bind(i + 1, (*m_adding)[static_cast<std::size_t>(i)]);
    }
    insert.Step();
    Row row;
    // Read right after the insert on the same handle, so it is this row's number.
    row.RowId = sqlite3_last_insert_rowid(connection.Handle());
    row.Values = std::move(*m_adding);
    m_adding.reset();
    // A record set already past its end would otherwise have its position land on the new row, so
    // the position is moved to the new end.
    const bool wasEof = Eof();
    m_rows.push_back(std::move(row));
    if (wasEof) m_position = m_rows.size();  // a record set past its end stays past its end
}

// The rowid is bound after the columns: with columns A and B, the statement reads UPDATE "T" SET
// "A" = ?1, "B" = ?2 WHERE rowid = ?3.
void Recordset::SaveEdit() {
    Row& row = m_rows[*m_edited];
    QStringList settings;
    for (int i = 0; i < m_columns.size(); ++i) {
        settings << Quoted(m_columns[i]) + QStringLiteral(" = ?") + NumberText(i + 1);
    }
    const int id = static_cast<int>(m_columns.size()) + 1;
    const Connection& connection = *m_connection;
    SqlStatement update(
        connection,
        (QStringLiteral("UPDATE ") + Quoted(m_name) + QStringLiteral(" SET ") +
         settings.join(QStringLiteral(", ")) + QStringLiteral(" WHERE rowid = ?") + NumberText(id))
            .toUtf8(),
        QStringLiteral("saving a row of the table \"") + m_name + QStringLiteral("\""));
    for (int i = 0; i < m_columns.size(); ++i) {
        update.Bind(i + 1, (*m_adding)[static_cast<std::size_t>(i)]);
    }
    update.Bind(id, DbValue(row.RowId));
    update.Step();
    // Another user of the file may have deleted the row since it was read.
    if (sqlite3_changes(connection.Handle()) == 0) {
        throw DbError(DbErrorCode::NoCurrentRow,
                      QStringLiteral("The row being edited is no longer in the ") +
                          SourceText(m_isTable, m_name) + QStringLiteral("."));
    }
    // Reached only after the row was written; on a throw, the buffer and edit mark stay, so the
    // caller can retry or call CancelUpdate.
    row.Values = std::move(*m_adding);
    m_adding.reset();
    m_edited.reset();
}

// Drops a begun row or edit without writing anything; the stored rows are unchanged.
void Recordset::CancelUpdate() {
    m_adding.reset();
    m_edited.reset();
}

// ---------------------------------------------------------------------------------------------
// Forward table reads

struct TableReader::Statement {
    Statement(const Connection& connection, const QByteArray& sql, const QString& doing)
        : Sql(connection, sql, doing) {}
    SqlStatement Sql;
};

// The name is the stored spelling from StoredTableName. Columns are known at compile time, and one
// value slot is kept per column for the current row.
TableReader::TableReader(std::shared_ptr<Connection> connection, const QString& name)
    : m_connection(std::move(connection)), m_source(SourceText(true, name)) {
    m_statement = std::make_unique<Statement>(
        *m_connection,
        (QStringLiteral("SELECT * FROM ") + Quoted(name) + QStringLiteral(" ORDER BY rowid"))
            .toUtf8(),
        QStringLiteral("reading the table \"") + name + QStringLiteral("\""));
    const int columns = m_statement->Sql.ColumnCount();
    for (int c = 0; c < columns; ++c) m_columns << m_statement->Sql.ColumnName(c);
    m_values.resize(static_cast<std::size_t>(columns));
}

TableReader::~TableReader() = default;

// Once the end is reached, the statement is reset to end its read, and every later call returns
// false without stepping. Rows are counted from 1 for messages.
bool TableReader::Next() {
    if (m_done) return false;
    if (!m_statement->Sql.Step()) {
        m_done = true;
        m_statement->Sql.Reset();
        return false;
    }
    ++m_row;
    for (std::size_t c = 0; c < m_values.size(); ++c) {
        m_values[c] = m_statement->Sql.Column(static_cast<int>(c));
    }
    return true;
}

// Before the first Next, or after the end, there is no current row, so NoCurrentRow is thrown.
DbField TableReader::Fields(int index) const {
    if (index < 0 || index >= m_columns.size()) NoColumn(m_source, index, m_columns.size());
    if (m_row == 0 || m_done) NoCurrentRow(m_source);
    return DbField(m_values[static_cast<std::size_t>(index)], m_source, m_row, m_columns[index]);
}

// ---------------------------------------------------------------------------------------------
// Kept connections

namespace {

// No password gives nothing, which differs from the digest of an empty password, so the two never
// match each other in Keeps.
std::optional<QByteArray> DigestOf(const std::optional<QString>& password) {
    if (!password) return std::nullopt;
    return QCryptographicHash::hash(password->toUtf8(), QCryptographicHash::Sha256);
}

}  // namespace

KeptDatabase::KeptDatabase() = default;
KeptDatabase::~KeptDatabase() = default;

// Reuse needs the same path text and password digest, no failure reported on the connection, no
// transaction left open, and every noted file unchanged since it was stamped.
bool KeptDatabase::Keeps(const QString& path, const std::optional<QString>& password) const {
    return m_connection && path == m_path && DigestOf(password) == m_passwordDigest &&
           !m_connection->Failed() && sqlite3_get_autocommit(m_connection->Handle()) != 0 &&
           m_connection->Unchanged();
}

// A kept connection is handed out again behind a new Database, after the same schema read a fresh
// open starts with. Otherwise the old one is forgotten first, releasing its share, and a new one
// is connected.
std::unique_ptr<Database> KeptDatabase::Open(const QString& path,
                                             const std::optional<QString>& password) {
    if (Keeps(path, password)) {
        // The read that a fresh opening starts with: a file locked meanwhile fails as it would.
        SqlStatement check(*m_connection, "SELECT count(*) FROM sqlite_master",
                           QStringLiteral("opening"));
        check.Step();
        return std::unique_ptr<Database>(new Database(path, m_connection));
    }
    Forget();
    std::shared_ptr<Connection> connection = Database::Connect(path, password);
    {
        // The decrypted pages stay in memory between the readings of the run (the engine checks
        // at every reading that the file has not changed); the engine's usual room, 2 MiB, would
        // have a larger catalogue decrypted anew every time.
        SqlStatement cache(*connection, "PRAGMA cache_size = -65536", QStringLiteral("opening"));
        // A negative cache size counts KiB, so 65536 gives 64 MiB of pages per connection.
        cache.Step();
    }
    // Remembered only after connecting and setting the cache succeeded, so a failed opening leaves
    // nothing kept.
    m_path = path;
    m_passwordDigest = DigestOf(password);
    m_connection = connection;
    return std::unique_ptr<Database>(new Database(path, std::move(connection)));
}

// The connection closes here only if no Database or record set taken from it still holds a share.
void KeptDatabase::Forget() {
    m_connection.reset();
    m_path.clear();
    m_passwordDigest.reset();
}

}  // namespace veldrin
