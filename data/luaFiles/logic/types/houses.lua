-- The houses: their levels, what each level needs, what the people consume and pay.

local RES, objConstants = Logic.RES, Logic.objConstants

-- Houses. Per-level tables start at level 0; consumption is per 30 days. levelNeed[L] is
-- what a house needs to stand at level L, each need {type, {{a, b}, ...}}: 0 kinds of food
-- (a), 1 gauges (need type a at b or more), 2 goods (resource a, quantity b), 3 inhabitants,
-- 4 beauty, 5 kinds of drink, 6 never (the level above the top one).
-- Every gauge a level asks for is filled by the walker of a service building on the bottom
-- bar (the services table above): Well, Wash, Theater, Herbalist, Kiosk, Cafe (Coffee) and
-- PublicBath. Food, drink, utensils, jewels and outfits come with the market's and the
-- store's walkers; beauty is the allure of the buildings around (Theater, Townhall, Cafe,
-- PublicBath, Well): a mansion on a street between a theater and a public bath stands at 3.
local NEED = { Well = 0, Wash = 1, Theater = 2, Herbalist = 3, Kiosk = 4, Maintenance = 5, Money = 6,
    Ghost = 7, Coffee = 9, PublicBath = 10 }
local function slots(types, size)
    local sizes = {}
    for i = 1, #types do sizes[i] = size end
    return { types, sizes, false }
end
local function sized(types, size)
    local level = {}
    for i = 1, #types do level[i] = { types[i], size } end
    return level
end
local poorGoods = { RES.Potato, RES.Pumpkin, RES.Bread, RES.Fish, RES.Beer, RES.Absinthe, RES.Utensils }
local richGoods = { RES.Potato, RES.Pumpkin, RES.Bread, RES.Fish, RES.Jewels, RES.ElegantOutfits }
do
    local poor = objConstants.Building_HousePoor
    poor.inventory = slots(poorGoods, 0)
    poor.delayChangeLevel = 10
    poor.collapseLevelMin = 1
    poor.ghostFloor = 40
    poor.ghostRiskMax = 30
    poor.ghostTransRisk = 10
    poor.ghostTransDist = 3
    poor.ghostTransLevelMin = 2
    poor.ghostTimerLevelDown = 30
    poor.ghostLevelDownMin = 1
    poor.habitantMax = { [0] = 8, 12, 16, 20, 24, 30 }
    poor.foodDec = { [0] = 15, 20, 30, 40, 50, 60 }
    poor.alcoholDec = { [0] = 0, 0, 0, 10, 15, 20 }
    poor.utensilDec = { [0] = 0, 0, 0, 0, 15, 20 }
    poor.taxLevel = { [0] = 48, 80, 120, 170, 230, 320 }
    poor.gaugeNeedDec = { { NEED.Well, 2 }, { NEED.Wash, 2 }, { NEED.Theater, 2 }, { NEED.Herbalist, 2 },
        { NEED.Kiosk, 2 }, { NEED.Money, 1 }, { NEED.Ghost, 1.5 } }
    poor.inventoryQtyLevel = { [0] = sized(poorGoods, 100), sized(poorGoods, 150), sized(poorGoods, 200),
        sized(poorGoods, 250), sized(poorGoods, 300), sized(poorGoods, 400) }
    poor.levelNeed = {
        [0] = {},
        { { 0, { { 1, 0 } } } },
        { { 0, { { 1, 0 } } }, { 1, { { NEED.Well, 20 } } } },
        { { 0, { { 2, 0 } } }, { 1, { { NEED.Well, 20 }, { NEED.Wash, 20 } } } },
        { { 5, { { 1, 0 } } }, { 1, { { NEED.Theater, 20 }, { NEED.Herbalist, 20 } } } },
        { { 2, { { RES.Utensils, 10 } } }, { 1, { { NEED.Kiosk, 20 } } }, { 4, { { 5, 0 } } } },
        { { 6, {} } },
    }

    local rich = objConstants.Building_HouseRich
    rich.inventory = slots(richGoods, 0)
    rich.delayChangeLevel = 15
    rich.collapseLevelMin = 0
    rich.habitantMax = { [0] = 10, 15, 20, 25 }
    rich.foodDec = { [0] = 20, 30, 40, 50 }
    rich.jewelDec = { [0] = 0, 5, 10, 15 }
    rich.elegantOutfitDec = { [0] = 0, 0, 5, 10 }
    rich.taxLevel = { [0] = 100, 170, 250, 350 }
    rich.gaugeNeedDec = { { NEED.Money, 1 }, { NEED.Coffee, 2 }, { NEED.PublicBath, 2 } }
    rich.inventoryQtyLevel = { [0] = sized(richGoods, 100), sized(richGoods, 150), sized(richGoods, 200),
        sized(richGoods, 300) }
    rich.levelNeed = {
        [0] = {},
        { { 0, { { 2, 0 } } }, { 2, { { RES.Jewels, 5 } } } },
        { { 0, { { 2, 0 } } }, { 1, { { NEED.Coffee, 20 } } }, { 2, { { RES.Jewels, 5 }, { RES.ElegantOutfits, 5 } } } },
        { { 0, { { 3, 0 } } }, { 1, { { NEED.Coffee, 20 }, { NEED.PublicBath, 20 } } }, { 4, { { 3, 0 } } } },
        { { 6, {} } },
    }
end
