#pragma once
// The one class through which the program reaches its databases: it loads the catalogue, price
// and shock tables of the catalogue database for a sizing run, empties the stored-results table
// at exit and fetches French texts from the language database. Each user creates a fresh object
// in DataAccess (core/State.h); releasing the object closes whatever it still holds open.
//
// Nothing here handles a failure: a failure of the database layer or of a value conversion is a
// DbError that goes to the caller.

#include <QString>
#include <memory>

#include "core/db/Database.h"

namespace veldrin {

/// The database files of the program folder.
inline const QString CatalogueFileName = QStringLiteral("pneumatic.mde");
inline const QString LanguageFileName = QStringLiteral("MultiLang.mde");
inline const QString StoredResultsFileName = QStringLiteral("electric.mde");

/// The password of the catalogue databases ("pneumatic.mde", "electric.mde"), read from the
/// installation file of the program folder. Fails (NoPassword) when the file is missing or
/// names none.
QString CataloguePassword();

/// Opens a database file of the program folder, the catalogue ones with the installation's
/// password.
std::unique_ptr<Database> OpenProgramDatabase(const QString& fileName, bool withPassword);

/// The catalogue database "pneumatic.mde" of the program folder on the connection kept for the
/// run: keyed once, and opened and keyed again only when the file changed on disk, the
/// installation's password changed, or a failure closed it. Every opening of the catalogue by
/// the data access goes through here.
std::unique_ptr<Database> OpenCatalogueDatabase();
/// The connection behind OpenCatalogueDatabase.
KeptDatabase& KeptCatalogue();

class PneumaticData final {
public:
    PneumaticData();
    ~PneumaticData();
    PneumaticData(const PneumaticData&) = delete;
    PneumaticData& operator=(const PneumaticData&) = delete;

    /// Loads the catalogue rows of the series in SeriesCodes, and the price and shock rows, into
    /// Catalogue, Prices and ShockList with their last indexes, in the tables' stored order. A load
    /// either completes or leaves the three lists as they were; an empty table loads as an empty
    /// list.
    void Rezur_Filter();
    /// Deletes every row of the stored-results table TempStorage.
    void EmptyTemp();
    /// The French text of a text id; fails when the language database has no text for it.
    QString LangRetrieve(int NeedWhat);
    /// The French text of a price-list text id, as LangRetrieve.
    QString PriceLang(int NeedWhat);

    /// The database most recently opened by a method of this object (closed by the methods
    /// that close it before returning, but still held).
    std::unique_ptr<Database> ActiveDatabase;
    /// The record set most recently opened by EmptyTemp or by a stored-results operation.
    std::unique_ptr<Recordset> ActiveRecords;

private:
    QString LanguageText(const QString& query, int id);
};

}  // namespace veldrin
