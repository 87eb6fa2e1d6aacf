-- What a mission's table holds (each mission has a file of its own, numbered by its place in
-- the campaign).

-- Objective kinds: population (all inhabitants), money (treasury), building (placed
-- buildings of a type), houseLevel (houses of a type at or above a level), request (an
-- emperor request of the mission paid). "tuto" opens that tutorial part once met.
-- Optional settings: migrantsPerSeason, migrantFactor, happiness/maintenance/ghosts (false
-- holds that hardship back), inactiveTypes (workplaces that take no workers).
-- A city's risk is the chance in percent that a caravan on its road is robbed on each day of
-- the journey, so a long road multiplies it: 0.15 over 70 days robs about one caravan in ten.
local missions = {}

-- For the files after this one.
Logic.missions = missions
