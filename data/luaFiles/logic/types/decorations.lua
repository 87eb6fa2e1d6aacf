-- The decorations of the construction bar's Decorations category: flowers, fountains, parks,
-- statues and ornaments, and the Halloween set. They take no workers and need no road; each
-- spreads its allure (own tiles, then each ring outward) over the streets and houses around,
-- which raises the houses' beauty and the roads' look. Bigger and dearer ones reach further.

local declare = Logic.declare

-- { type, size, cost, allure }
local decorationList = {
    -- Flowers.
    { "Building_Flower1x101", 1, 20, { [0] = 3, 2 } },
    { "Building_Flower1x102", 1, 25, { [0] = 3, 2 } },
    { "Building_Flower1x103", 1, 30, { [0] = 4, 2 } },
    { "Building_Flower2x201", 2, 60, { [0] = 5, 3, 1 } },
    { "Building_Flower2x202", 2, 75, { [0] = 5, 3, 2 } },
    { "Building_Flower2x203", 2, 90, { [0] = 6, 4, 2 } },
    -- Fountains.
    { "Building_Fountain1x101", 1, 100, { [0] = 5, 3, 1 } },
    { "Building_Fountain2x201", 2, 250, { [0] = 8, 5, 3, 1 } },
    { "Building_Fountain3x301", 3, 500, { [0] = 12, 8, 5, 3, 1 } },
    -- Parks.
    { "Building_Park1x101", 1, 40, { [0] = 3, 2, 1 } },
    { "Building_Park1x102", 1, 50, { [0] = 4, 2, 1 } },
    { "Building_Park2x201", 2, 120, { [0] = 6, 4, 2 } },
    { "Building_Park2x202", 2, 150, { [0] = 7, 4, 2, 1 } },
    { "Building_Park3x301", 3, 300, { [0] = 9, 6, 4, 2 } },
    { "Building_Park3x302", 3, 350, { [0] = 10, 7, 4, 2, 1 } },
    { "Building_Park3x303", 3, 400, { [0] = 11, 8, 5, 2, 1 } },
    -- Statues and ornaments.
    { "Building_Statue1x101", 1, 200, { [0] = 7, 5, 3, 1 } },
    { "Building_Various1x101", 1, 30, { [0] = 3, 2 } },
    { "Building_Various1x102", 1, 40, { [0] = 3, 2 } },
    { "Building_Various1x103", 1, 60, { [0] = 4, 2, 1 } },
    { "Building_Various1x104", 1, 120, { [0] = 5, 3, 2 } },
    { "Building_Various1x105", 1, 150, { [0] = 6, 4, 2 } },
    { "Building_Various1x106", 1, 100, { [0] = 5, 3, 1 } },
    { "Building_Various1x107", 1, 90, { [0] = 4, 3, 1 } },
    { "Building_Various1x108", 1, 50, { [0] = 3, 2, 1 } },
    { "Building_Various1x109", 1, 45, { [0] = 3, 2 } },
    { "Building_Various1x110", 1, 130, { [0] = 5, 3, 2 } },
    { "Building_Various1x111", 1, 180, { [0] = 6, 4, 2, 1 } },
    -- Halloween.
    { "Building_Altar1", 1, 60, { [0] = 4, 2 } },
    { "Building_Altar2", 1, 80, { [0] = 4, 3, 1 } },
    { "Building_Altar3", 1, 100, { [0] = 5, 3, 1 } },
    { "Building_Pentagram", 2, 150, { [0] = 6, 4, 2 } },
    { "Building_Cauldron", 1, 70, { [0] = 4, 2, 1 } },
    { "Building_Gargoyle", 1, 110, { [0] = 5, 3, 1 } },
    { "Building_Lamppost", 1, 50, { [0] = 3, 2, 1 } },
    { "Building_Portal", 2, 200, { [0] = 7, 5, 3, 1 } },
    { "Building_Pumpkin1", 1, 20, { [0] = 2, 1 } },
    { "Building_Pumpkin2", 1, 25, { [0] = 3, 1 } },
    { "Building_Pumpkin3", 1, 30, { [0] = 3, 2 } },
    { "Building_Pumpkin4", 1, 35, { [0] = 3, 2, 1 } },
    { "Building_Pumpkin5", 1, 40, { [0] = 4, 2, 1 } },
    { "Building_Scarecrow", 1, 40, { [0] = 3, 2, 1 } },
}

-- A decoration neither wears nor falls: it has no gauge a walker could keep up.
local decorations = {}
for _, d in ipairs(decorationList) do
    local typeName, size, cost, allure = d[1], d[2], d[3], d[4]
    declare(typeName, "Building", size, size, { cost = cost, construction = "none", destructible = true,
        allure = allure, collapse = false, remains = false })
    decorations[#decorations + 1] = typeName
end

-- For the files after this one.
Logic.decorations = decorations
