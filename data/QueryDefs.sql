-- The stored queries of a database file, by name. The program runs only single read-only SELECT
-- statements from this table and gives every value as a named parameter (:Name).
CREATE TABLE QueryDefs (
    Name TEXT PRIMARY KEY NOT NULL,
    SQL TEXT NOT NULL
);
