-- The price of one option for one actuator, price in column 2: the rows whose part code is the
-- option and whose selector holds the actuator, in table order.
INSERT INTO QueryDefs (Name, SQL) VALUES ('ElPrices Query',
    'SELECT Selector, PartCode, Price, Description FROM PnPrices
     WHERE PartCode = :OptionChosen AND instr(Selector, :actuatorchosen) > 0
     ORDER BY rowid');
