-- The catalogue database "pneumatic.mde": actuators, prices, shock absorbers and the
-- stored-results table. All values are inch-pound: in, lb, lbf, lbf-in, psi, in/s.
--
-- Yes columns hold -1 (yes) or 0 (no); no-offer columns hold 1 when the option is not offered
-- and 0 when it is. The program reads PnActdat, PnPrices and Shocks by column position: the
-- order of the columns is part of the format.

-- One catalogue actuator per row, 61 columns.
CREATE TABLE PnActdat (
    Model TEXT,                 -- 0: series code and two-digit bore code, ZR215 = ZR2, 1.5 in
    Series TEXT,                -- 1: ZR2, ZR3, ZR4 or JQ
    Bore REAL,                  -- 2: in
    NoRigidShockMount INTEGER CHECK (NoRigidShockMount IN (0, 1)),    -- 3
    NoAdjShockMount INTEGER CHECK (NoAdjShockMount IN (0, 1)),        -- 4
    Col5 INTEGER,               -- 5: not used by the program
    FootMount INTEGER CHECK (FootMount IN (0, 1)),                    -- 6: 1 = none
    NoTubeSupport INTEGER CHECK (NoTubeSupport IN (0, 1)),            -- 7
    NoFloatMount INTEGER CHECK (NoFloatMount IN (0, 1)),              -- 8
    NoMountPlate INTEGER CHECK (NoMountPlate IN (0, 1)),              -- 9
    NoAuxWithPiston INTEGER CHECK (NoAuxWithPiston IN (0, 1)),        -- 10
    NoAuxWithoutPiston INTEGER CHECK (NoAuxWithoutPiston IN (0, 1)),  -- 11
    NoDual180 INTEGER CHECK (NoDual180 IN (0, 1)),                    -- 12
    Proximity INTEGER CHECK (Proximity IN (0, 1)),                    -- 13: 1 = none
    NoLongCarrier INTEGER CHECK (NoLongCarrier IN (0, 1)),            -- 14
    No4Port INTEGER CHECK (No4Port IN (0, 1)),                        -- 15
    SingleEnd INTEGER CHECK (SingleEnd IN (1, 2)),                    -- 16: 2 = offered
    Col17 INTEGER,              -- 17: not used by the program
    Col18 INTEGER,              -- 18: not used by the program
    NoHall INTEGER CHECK (NoHall IN (0, 1)),                          -- 19
    CushionEnergy REAL,         -- 20: cushion energy capacity, lbf-in
    LoadFactorLimit REAL,       -- 21: allowed load plus moment combination factor
    MxCap REAL,                 -- 22: single carrier ratings, lbf-in and lbf
    MyCap REAL,                 -- 23
    MzCap REAL,                 -- 24
    FzCap REAL,                 -- 25
    FyCap REAL,                 -- 26
    Col27 REAL,                 -- 27: not used by the program
    MxCapDual REAL,             -- 28: dual 180 carrier ratings (0 where not offered)
    MyCapDual REAL,             -- 29
    MzCapDual REAL,             -- 30
    FzCapDual REAL,             -- 31
    FyCapDual REAL,             -- 32
    WeightPerLength REAL,       -- 33: lb per in of stroke, single, auxiliary and long carriers
    BaseWeight REAL,            -- 34: lb at zero stroke
    WeightPerLengthDual REAL,   -- 35: the same for the dual 180 carriers
    BaseWeightDual REAL,        -- 36
    TubeInertia REAL,           -- 37: area moment of inertia of the tube, in^4
    Col38 REAL,                 -- 38: not used by the program (tube section modulus, in^3)
    Col39 REAL,                 -- 39: not used by the program
    Col40 REAL,                 -- 40: not used by the program
    MinAuxDist REAL,            -- 41: least distance between carriers with piston, in
    MinAuxDistNoPiston REAL,    -- 42: the same without piston; 0 = not possible
    Col43 REAL,                 -- 43: not used by the program
    FrictionPressure REAL,      -- 44: breakaway pressure, psi: single, dual 180, long carrier
    FrictionAuxPiston REAL,     -- 45: auxiliary carrier with piston
    FrictionAuxNoPiston REAL,   -- 46: auxiliary carrier without piston
    FrictionAuxDual REAL,       -- 47: auxiliary dual 180 carrier
    MaxStroke REAL,             -- 48: in
    ShockFamily TEXT,           -- 49: the family of its rows in Shocks
    TNutOption INTEGER CHECK (TNutOption IN (0, 1, 2)),  -- 50: 0 included, 2 extra only, 1 none
    MyCapLong REAL,             -- 51: long carrier ratings (0 where not offered)
    MzCapLong REAL,             -- 52
    MzFactorAux REAL,           -- 53: Mz rating per in of carrier distance, auxiliary carrier
    DualMagnets INTEGER CHECK (DualMagnets IN (-1, 0)),      -- 54: yes: dual magnets allowed
    CallOutMagnet INTEGER CHECK (CallOutMagnet IN (-1, 0)),  -- 55: yes: magnet in the order code
    ParallelPorts INTEGER CHECK (ParallelPorts IN (-1, 0)),  -- 56: yes: metric threads offered
    ShockKit INTEGER CHECK (ShockKit IN (-1, 0)),            -- 57: yes: shocks need a stop kit
    ShockAddedStroke REAL,      -- 58: stroke added per adjustable shock, in
    CushionLength REAL,         -- 59: in
    CarrierWeight REAL          -- 60: lb
);

-- The price list, US dollars per unit. Selector is "ANY" (magnets, switches) or a text holding
-- the model names the row prices, a model name followed by "D" for its dual 180 version. The
-- order code takes the first row whose part code matches and whose selector holds the model
-- name: a model's plain rows come before its "D" rows, which also hold the plain name.
CREATE TABLE PnPrices (
    Selector TEXT,
    PartCode TEXT,
    Price REAL,
    Description TEXT
);

-- Shock absorbers. Series only chooses the rows a sizing run loads; the shock selection takes the
-- first fitting row of the actuator's family in table order, so each family lists its light duty
-- shock before its heavy duty one. A shock is named by its family and size: the families end in
-- a hyphen and the light duty shocks have size 1, so "SB-1" is light, "SB-2" heavy; the order
-- code tells them apart by the "-1".
CREATE TABLE Shocks (
    Series TEXT,                -- 0: the series the shock fits
    Family TEXT,                -- 1
    Size INTEGER,               -- 2
    Thread REAL,                -- 3: mounting thread, in (not used by the selection)
    Stroke REAL,                -- 4: in
    MaxEnergyPerCycle REAL,     -- 5: lbf-in
    MinEnergyPerCycle REAL,     -- 6: lbf-in
    MaxEnergyPerHour REAL,      -- 7: lbf-in
    MaxPropellingForce REAL,    -- 8: lbf
    MaxEffectiveWeight REAL,    -- 9: lb
    MinEffectiveWeight REAL,    -- 10: lb
    MaxImpactVelocity REAL,     -- 11: in/s
    MinImpactVelocity REAL,     -- 12: in/s
    StoppingFactor REAL         -- 13: energy / (factor x stroke) is the stopping force
);

-- Stored sizing results, one result per row, columns read and written by name. The row's rowid is
-- the number the query "SpecificSized" of "electric.mde" finds it by. Emptied at every exit.
-- Values are the result's own, in the unit system it was sized in; whole numbers are 16-bit and
-- yes/no columns hold -1 or 0. A result's position in the catalogue list of its sizing run and
-- its motion table are not kept.
CREATE TABLE TempStorage (
    SweepVolume REAL,
    AddedStroke REAL,
    TotalWeight REAL,
    ForceAvailable0 REAL,
    ForceAvailable1 REAL,
    IndividualPrice REAL,       -- currency, four decimals
    ConfigString TEXT,
    Actuator TEXT,
    AuxPiston INTEGER CHECK (AuxPiston IN (-1, 0)),
    Carrier INTEGER,
    Passed INTEGER CHECK (Passed IN (-1, 0)),
    StrokeLength TEXT,
    Pressure TEXT,
    Force0 TEXT,
    Force1 TEXT,
    Force2 TEXT,
    AuxCarrierError TEXT,
    AuxCarrierDefaultDist REAL,
    CushionValue REAL,
    Bore REAL,
    MaxLoad REAL,
    AllowTNuts INTEGER,
    AllowFloat INTEGER CHECK (AllowFloat IN (-1, 0)),
    AllowMount INTEGER CHECK (AllowMount IN (-1, 0)),
    AllowSingleEnd INTEGER,
    AllowDualMagnets INTEGER CHECK (AllowDualMagnets IN (-1, 0)),
    AllowParallel INTEGER CHECK (AllowParallel IN (-1, 0)),
    Allow4Port INTEGER CHECK (Allow4Port IN (-1, 0)),
    AllowHall INTEGER CHECK (AllowHall IN (-1, 0)),
    AllowTS INTEGER CHECK (AllowTS IN (-1, 0)),
    Proximity INTEGER,
    CushionLength REAL,
    NeedShockKit INTEGER CHECK (NeedShockKit IN (-1, 0)),
    CallOutMagnet INTEGER CHECK (CallOutMagnet IN (-1, 0)),
    FootMount INTEGER,
    Moment0 TEXT,
    Moment1 TEXT,
    Moment2 TEXT,
    MomentValues0 REAL,
    MomentValues1 REAL,
    MomentValues2 REAL,
    ForceValues0 REAL,          -- Fy: element 1 of ForceValues
    ForceValues1 REAL,          -- Fz: element 2
    ActuatorValues0 REAL,
    ActuatorValues1 REAL,
    ActuatorValues2 REAL,
    ActuatorValues3 REAL,
    ActuatorValues4 REAL,
    Supports INTEGER,
    ShockData0 REAL,
    ShockData1 REAL,
    ShockData2 REAL,
    ShockData3 REAL,
    SizeShock0 REAL,
    SizeShock1 REAL,
    SizeShock2 REAL,
    SizeShock3 REAL,
    SizeShock4 REAL,
    ShockMount INTEGER CHECK (ShockMount IN (-1, 0)),
    TNuts INTEGER,
    LoadFactor REAL,
    KE REAL,
    Decel REAL,
    ShockSelected TEXT,
    ShockMountError TEXT,
    CushionMountError TEXT,
    LoadFactorMessage TEXT,
    PeakVelocity REAL,
    CycleTime REAL,             -- s, to 0.1 s
    ProfileError TEXT,
    SizingRange TEXT,
    ForceValuesFx REAL,         -- Fx: element 0 of ForceValues
    ShockData4 REAL,
    SizeShock5 REAL,            -- propelling force on the shock
    ListLine TEXT,
    CriticalSegment INTEGER,    -- -1: the profile had no segment
    SupportsError TEXT
);
