-- Sample shock absorbers, made up for this program: not any maker's data. Inch-pound units.
-- Per family the light duty shock (size 1) comes before the heavy duty one (size 2).
INSERT INTO Shocks (Series, Family, Size, Thread, Stroke, MaxEnergyPerCycle, MinEnergyPerCycle,
                    MaxEnergyPerHour, MaxPropellingForce, MaxEffectiveWeight, MinEffectiveWeight,
                    MaxImpactVelocity, MinImpactVelocity, StoppingFactor) VALUES
    ('ZR2 JQ', 'SA-', 1, 0.25, 0.4, 30, 0.5, 120000, 60, 40, 0.2, 120, 3, 0.8),
    ('ZR2 JQ', 'SA-', 2, 0.375, 0.4, 60, 2, 250000, 120, 150, 5, 120, 3, 0.85),
    ('ZR2 ZR3 JQ', 'SB-', 1, 0.375, 0.6, 120, 2, 400000, 150, 150, 1, 120, 4, 0.85),
    ('ZR2 ZR3 JQ', 'SB-', 2, 0.5, 0.6, 300, 8, 800000, 300, 600, 20, 120, 4, 0.85),
    ('ZR3 ZR4', 'SC-', 1, 0.5, 1, 500, 8, 1200000, 400, 500, 5, 150, 5, 0.85),
    ('ZR3 ZR4', 'SC-', 2, 0.75, 1, 1100, 30, 2400000, 800, 2000, 60, 150, 5, 0.85),
    ('ZR4', 'SD-', 1, 0.75, 1.5, 1500, 30, 3000000, 1000, 2000, 20, 150, 5, 0.88),
    ('ZR4', 'SD-', 2, 1, 1.5, 3500, 100, 6000000, 2000, 8000, 300, 150, 5, 0.88);
