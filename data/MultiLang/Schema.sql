-- The language database "MultiLang.mde": the French texts of the program by text id. No
-- password. The program asks for one text at a time, by the parameter NeedWhat.
CREATE TABLE LanguageTexts (
    TextId INTEGER PRIMARY KEY,
    French TEXT NOT NULL
);

-- French texts of the price list, by text id.
CREATE TABLE PricingTexts (
    TextId INTEGER PRIMARY KEY,
    French TEXT NOT NULL
);

INSERT INTO QueryDefs (Name, SQL) VALUES ('Language Table Query',
    'SELECT French FROM LanguageTexts WHERE TextId = :NeedWhat');
INSERT INTO QueryDefs (Name, SQL) VALUES ('Pricing Table Query',
    'SELECT French FROM PricingTexts WHERE TextId = :NeedWhat');
