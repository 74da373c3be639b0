#pragma once
// The database engine layer: the few operations the program needs of a desktop database, over
// SQLCipher. A database file is opened shared and writable and is never created by opening; the
// catalogue files are encrypted and opened with the installation's password (sqlite3_key, never
// a PRAGMA built from text).
//
// - Tables open as record sets in stored order; fields are read by position or by name and
//   converted to the program's types; rows are deleted and added.
// - Stored queries live in each file's table of query definitions `QueryDefs` (Name, SQL). Only
//   a single read-only SELECT is ever run from it, calling none of the engine's functions that
//   act beyond its result (an export into another file), and every value reaches it as a bound
//   parameter, never as SQL text.
// - A file may name, in its table `LinkedFiles` (Alias, FileName), database files of the same
//   folder whose tables its queries read, as linked tables would. They are opened with the same
//   password and never created; a name with a folder in it is refused.
//
// Every failure is a DbError with a code and a description; nothing here catches one. No
// description ever holds the password.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "core/Currency.h"

namespace veldrin {

enum class DbErrorCode {
    FileMissing,       // the database file (or a linked one) is not there
    FileLocked,        // the file exists but is locked, read-only or cannot be opened
    WrongPassword,     // an encrypted file and a password that does not open it
    NotADatabase,      // a file opened without password that is not a database (or encrypted)
    NoPassword,        // the installation file is missing or names no catalogue password
    MissingTable,      // no table of that name
    MissingQuery,      // no stored query of that name
    MissingParameter,  // a parameter the query does not have, or one left without a value
    MissingColumn,     // no column of that name or position
    UnsafeQuery,       // a stored query that is not a single read-only SELECT
    NoCurrentRow,      // the record set is before its first or past its last row, or empty
    NullValue,         // a Null cell read as a number or a text
    TypeMismatch,      // a cell whose value does not convert to the type asked for
    Overflow,          // a number outside the range of the type asked for
    NotUpdatable,      // adding to a query's result, or saving a row that was not begun
    Engine,            // any other failure of the database engine
};

/// The one error type of the database layer and of the data access built on it.
class DbError final : public std::exception {
public:
    DbError(DbErrorCode code, QString description);

    DbErrorCode Code() const { return m_code; }
    const QString& Description() const { return m_description; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    DbErrorCode m_code;
    QString m_description;
    QByteArray m_what;
};

/// A value as the engine stores it: Null, a whole number, a real number, a text or bytes. Used for
/// the values given to parameters and to the fields of a new row.
class DbValue final {
public:
    using Variant = std::variant<std::monostate, qint64, double, QString, QByteArray>;

    DbValue() = default;  // Null
    DbValue(int value) : m_value(static_cast<qint64>(value)) {}
    DbValue(qint64 value) : m_value(value) {}
    DbValue(float value) : m_value(static_cast<double>(value)) {}
    DbValue(double value) : m_value(value) {}
    DbValue(Currency value) : m_value(value.ToDouble()) {}
    DbValue(const QString& value) : m_value(value) {}
    DbValue(const char*) = delete;  // say QStringLiteral: the encoding must be clear
    DbValue(bool) = delete;         // a yes/no value is -1 or 0: use Flag
    static DbValue Flag(bool value) { return DbValue(value ? -1 : 0); }
    static DbValue FromVariant(Variant value);

    bool IsNull() const { return std::holds_alternative<std::monostate>(m_value); }
    const Variant& Value() const { return m_value; }

    bool operator==(const DbValue&) const = default;

private:
    Variant m_value;
};

/// One field of the current row, converted on request. Each conversion fails with a DbError that
/// names the table or query, the row (counted from 1 in stored order) and the column.
///
/// A field is a view: it refers to the value and the names it was made from and copies none of
/// them, so it is used before its record set moves on or is released (as in
/// `rs->Fields(0).ToText()`).
class DbField final {
public:
    DbField(const DbValue& value, const QString& source, int row, const QString& column)
        : m_value(&value), m_source(&source), m_row(row), m_column(&column) {}

    bool IsNull() const { return m_value->IsNull(); }
    const DbValue& Value() const { return *m_value; }

    /// A text: texts as they are, numbers in their shortest form.
    QString ToText() const;
    /// A 16-bit whole number: real numbers round half to even, texts must be a whole number.
    int ToInt16() const;
    float ToSingle() const;
    double ToDouble() const;
    /// A currency value, rounded to four decimals.
    Currency ToCurrency() const;
    /// A yes/no value: true for any number but 0 (yes columns hold -1).
    bool ToFlag() const;

private:
    double Number(const char* typeName) const;
    [[noreturn]] void Fail(DbErrorCode code, const QString& what) const;

    const DbValue* m_value;
    const QString* m_source;
    int m_row;
    const QString* m_column;
};

class Connection;

/// The rows of a table or of a query's result, with a current row. Its rows are read when it is
/// opened; a table's record set also deletes rows, adds new ones to the table and edits its rows.
class Recordset final {
public:
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    /// The table's or the query's name.
    const QString& Name() const { return m_name; }
    QStringList FieldNames() const { return m_columns; }

    /// Position on the first or last row; both fail on a record set without rows.
    void MoveFirst();
    void MoveLast();
    /// The next row; fails when already past the last row.
    void MoveNext();
    /// Whether the position is past the last row (at once for a record set without rows).
    bool Eof() const;
    /// The number of rows (deleted rows no longer count).
    int RecordCount() const;

    /// A field of the current row (or of the row being added or edited), by position or by name.
    DbField Fields(int index) const;
    DbField Fields(const QString& name) const;

    /// Deletes the current row from the table; the position stays on the deleted row until the
    /// next move.
    void Delete();

    /// Begins a new row of the table: every field Null until set. Fields() then reads the new
    /// row's values.
    void AddNew();
    /// Begins an edit of the current row of the table: Fields() then reads the edited values.
    /// Fails on a query's result and without a current row.
    void Edit();
    /// Sets a field of the row begun with AddNew or Edit.
    void SetField(const QString& name, const DbValue& value);
    /// Whether a row has been begun with AddNew or Edit and not yet saved.
    bool Editing() const { return m_adding.has_value(); }
    /// Saves the row begun with AddNew at the end of the table, or the row begun with Edit in
    /// its place (found by its id). The position does not change.
    void Update();
    /// Drops the row begun with AddNew or the changes begun with Edit.
    void CancelUpdate();

private:
    friend class Database;
    friend class QueryDef;

    struct Row {
        qint64 RowId = 0;
        std::vector<DbValue> Values;
        bool Deleted = false;
    };

    Recordset(std::shared_ptr<Connection> connection, QString name, bool isTable);
    int ColumnIndex(const QString& name) const;
    const Row& CurrentRow() const;
    void SkipDeleted();
    void SaveEdit();

    std::shared_ptr<Connection> m_connection;
    QString m_name;
    bool m_isTable;
    QString m_source;  // "table "Name"" or "query "Name"", as the fields' failures name it
    QStringList m_columns;
    std::vector<Row> m_rows;
    std::size_t m_position = 0;
    std::optional<std::vector<DbValue>> m_adding;  // the values of the row being added or edited
    std::optional<std::size_t> m_edited;           // with Edit: the position of the edited row
};

/// A table read once forwards, straight from the engine in stored order, for loading a whole
/// table into the program's own records without keeping its rows. Its fields convert and fail
/// as a record set's do.
class TableReader final {
public:
    ~TableReader();
    TableReader(const TableReader&) = delete;
    TableReader& operator=(const TableReader&) = delete;

    /// Moves to the next row, the first one on the first call; false once past the last row.
    bool Next();
    /// A field of the current row by position; it refers to the row until the next move.
    DbField Fields(int index) const;

private:
    friend class Database;
    struct Statement;
    TableReader(std::shared_ptr<Connection> connection, const QString& name);

    std::shared_ptr<Connection> m_connection;
    std::unique_ptr<Statement> m_statement;
    QString m_source;
    QStringList m_columns;
    std::vector<DbValue> m_values;  // the current row; reused from row to row
    int m_row = 0;                  // counted from 1; 0 before the first row
    bool m_done = false;
};

/// A stored query of a database, with its parameters.
class QueryDef final {
public:
    ~QueryDef();
    QueryDef(const QueryDef&) = delete;
    QueryDef& operator=(const QueryDef&) = delete;

    const QString& Name() const { return m_name; }
    /// The query's parameter names, without their ':' (or '@', '$') mark.
    QStringList ParameterNames() const;
    /// Gives a parameter its value; fails for a name the query does not have.
    void SetParameter(const QString& name, const DbValue& value);
    /// Runs the query and returns its rows, read forwards. Fails while a parameter has no value.
    std::unique_ptr<Recordset> OpenRecordset();

private:
    friend class Database;
    QueryDef(std::shared_ptr<Connection> connection, QString name, const QString& sql);

    std::shared_ptr<Connection> m_connection;
    QString m_name;
    struct Compiled;
    std::unique_ptr<Compiled> m_compiled;
    std::vector<bool> m_bound;
};

/// An open database file.
class Database final {
public:
    /// Opens a database file shared and writable, never creating it. With a password the file is
    /// an encrypted one; the password is checked here, so a wrong one fails at once.
    static std::unique_ptr<Database> Open(const QString& path,
                                          const std::optional<QString>& password = std::nullopt);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& Path() const { return m_path; }
    bool IsOpen() const { return m_connection != nullptr; }
    /// Closes the database. Record sets still open keep their rows and their use of the file
    /// until they are released.
    void Close();

    /// Opens a table as a record set in stored order.
    std::unique_ptr<Recordset> OpenTable(const QString& table);
    /// Opens a table for one forward read in stored order; fails at once for a missing table.
    std::unique_ptr<TableReader> ReadTable(const QString& table);
    /// Takes a stored query by name.
    std::unique_ptr<QueryDef> QueryDefs(const QString& name);
    /// The names of the stored queries.
    QStringList QueryDefNames();

private:
    friend class KeptDatabase;
    Database(QString path, std::shared_ptr<Connection> connection);
    static std::shared_ptr<Connection> Connect(const QString& path,
                                               const std::optional<QString>& password);
    Connection& Live() const;
    QString StoredTableName(const QString& table) const;

    QString m_path;
    std::shared_ptr<Connection> m_connection;
};

/// A database file whose connection is kept for the whole run. Keying an encrypted file is
/// deliberately slow (tens of milliseconds), so the file is opened and keyed once, and opened and
/// keyed again only when the file on disk has changed since (another inode, size, modification or
/// status-change time), another password is given, or a failure of the engine closed it. The
/// program's own writes through the connection do not count as changes. Each Open gives a
/// Database of its own, which Close closes as it closes any other; the connection stays kept.
class KeptDatabase final {
public:
    KeptDatabase();
    ~KeptDatabase();
    KeptDatabase(const KeptDatabase&) = delete;
    KeptDatabase& operator=(const KeptDatabase&) = delete;

    /// Opens the file as Database::Open does, and fails as it does.
    std::unique_ptr<Database> Open(const QString& path, const std::optional<QString>& password);
    /// Whether Open would use the kept connection for this file and password.
    bool Keeps(const QString& path, const std::optional<QString>& password) const;
    /// Closes the kept connection; the next Open opens and keys the file again.
    void Forget();

private:
    QString m_path;
    std::optional<QByteArray> m_passwordDigest;  // a digest only: the password is never kept
    std::shared_ptr<Connection> m_connection;
};

}  // namespace veldrin
