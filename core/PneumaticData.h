#pragma once
// The one class through which the program reaches its databases: it loads the catalogue, price
// and shock tables of the catalogue database for a sizing run, empties the stored-results table
// at exit and fetches French texts from the language database. Each user creates a fresh object
// in DataAccess (core/State.h); releasing the object closes whatever it still holds open.
//
// It also stores sizing results: CurrentResult becomes a row of the table TempStorage of the
// catalogue database, and rows are read back into CurrentResult through the queries of
// "electric.mde", which reads that table as a linked one. A row keeps every member of the result
// but CatalogueIndex and Curve, which belong to one sizing run; reading a row back leaves those
// two as they were.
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
    /// Appends CurrentResult as a new row of the table opened by OpenTempStorage and saves it;
    /// the new row becomes the current one. Fails without a table open in ActiveRecords, and on
    /// a whole number outside 16 bits or a price the table cannot hold exactly (nothing is saved).
    void StoreIt();
    /// Opens the catalogue database into ActiveDatabase and its table TempStorage into
    /// ActiveRecords.
    void OpenTempStorage();
    /// Deletes every row of the stored-results table TempStorage.
    void EmptyTemp();
    /// Reads the stored result numbered SizedNo (counted from 1 in the order stored) into
    /// CurrentResult, through the query "SpecificSized" of "electric.mde", whose result stays in
    /// ActiveRecords. Fails when there is no such row, and on a cell that does not convert
    /// (the members read before it keep their new values).
    void FetchSpecfic(const int& SizedNo);
    /// Opens every stored result, lowest price first and equal prices in the order stored
    /// (the query "TempStorageQuery" of "electric.mde"), for GetTilDone.
    void Sortit();
    /// Reads the next stored result of Sortit into CurrentResult and moves on: false, with
    /// nothing read, once every row has been read.
    bool GetTilDone();
    /// Does nothing: the stored results stay open until the object is released.
    void CloseIt();
    /// Adds the list price of option Options for actuator Actuator ("ElPrices Query" of
    /// ActiveDatabase, the price in column 2 of its first row), Quantity times when Quantity is
    /// above 0 and once otherwise, to the IndividualPrice of the row being added or edited in
    /// ActiveRecords; with none, to its current row, saved at once. An option the query does not
    /// find adds nothing. Fails on a query's result and without a current row.
    void GetPrice(QString Options, QString Actuator, float Quantity);
    /// Does nothing: StoreIt and GetPrice save their rows themselves.
    void UpdateRecords();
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
