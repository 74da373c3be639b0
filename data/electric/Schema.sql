-- The stored-results database "electric.mde": queries over the stored-results table of the
-- catalogue database, which it reads as a linked table. Opened with the catalogue password.
CREATE TABLE LinkedFiles (
    Alias TEXT PRIMARY KEY NOT NULL,
    FileName TEXT NOT NULL      -- a database file in the same folder
);
INSERT INTO LinkedFiles (Alias, FileName) VALUES ('pneumatic', 'pneumatic.mde');

-- One stored result by its number (the row's rowid, counted from 1 as the rows were stored).
INSERT INTO QueryDefs (Name, SQL) VALUES ('SpecificSized',
    'SELECT * FROM pneumatic.TempStorage WHERE rowid = :NeedThis');
-- Every stored result, lowest list price first; equal prices in the order stored.
INSERT INTO QueryDefs (Name, SQL) VALUES ('TempStorageQuery',
    'SELECT * FROM pneumatic.TempStorage ORDER BY IndividualPrice, rowid');
