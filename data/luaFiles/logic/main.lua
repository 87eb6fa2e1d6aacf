-- Gearhaven game logic: the rules, missions, descriptor values and texts of the game.
--
-- The engine loads this file once and calls the entry functions at the end of the file.
-- The script calls back through the engine's C_* functions and builds values with the
-- classes int2, float2, float3, int3 and Date.
--
-- Rules of the house:
--   * int2 "+" and "-" give new values, but prefer int2(a.x + b.x, a.y + b.y) in data
--     tables so the intent stays visible.
--   * The mission state S is plain data (numbers, strings, booleans, tables): Write turns
--     it into text and Read parses that text back. Saves are shared between players, so
--     Read never runs code from them.

---------------------------------------------------------------------------------------
-- Helpers
---------------------------------------------------------------------------------------

-- Calls an engine function. One the engine lacks is an error, which the engine logs with
-- the script's place.
local function engine(name, ...)
    local f = _G[name]
    if type(f) ~= "function" then error("the engine has no function " .. name, 2) end
    return f(...)
end

local function number(value)
    if type(value) == "number" then return value end
    return 0
end

local function copyTable(t)
    if type(t) ~= "table" then return t end
    local c = {}
    for k, v in pairs(t) do c[k] = copyTable(v) end
    return c
end

-- Day number of a date in the 360-day calendar.
local function dayNumber(date)
    return date.m_iDay + 30 * date.m_iMonth + 360 * date.m_iYear - 31
end

---------------------------------------------------------------------------------------
-- Resources and constants (GetConstants)
---------------------------------------------------------------------------------------

-- Resource types are 0-based indices into this list; the engine relies on 0 (potatoes),
-- 4 (jewels), 8 (utensils), 12 (absinthe), 14 (fish) and 16 (elegant outfits), and on the
-- names Silk, Beer, Absinthe, Steam and Utensils.
local RES = {
    Potato = 0, Wheat = 1, Barley = 2, Pumpkin = 3, Jewels = 4, Wood = 5, Stone = 6,
    Iron = 7, Utensils = 8, Copper = 9, Gold = 10, Beer = 11, Absinthe = 12, Bread = 13,
    Fish = 14, Silk = 15, ElegantOutfits = 16, Coal = 17, Steam = 18, Tools = 19, Flour = 20,
    -- The wonders' unique resources, made by the inventor's workshop.
    Lens = 21, Orchid = 22, Clockwork = 23, Gasbag = 24,
}

local resName = {}
for name, index in pairs(RES) do resName[index] = name end

local resLocation = {}
for index = 0, #resName do
    local name = resName[index]
    local food = name == "Potato" or name == "Wheat" or name == "Barley" or name == "Pumpkin"
        or name == "Bread" or name == "Fish"
    resLocation[index] = food and "Building_Granary" or "Building_Warehouse"
end

local constants = {
    resName = resName,
    resLocation = resLocation,
    food = { RES.Potato, RES.Pumpkin, RES.Bread, RES.Fish },
    alcohol = { RES.Beer, RES.Absinthe },
    destructable = { "Building_Remains", "Building_Tree1x1", "Building_Bush1x1", "Building_AquaticPlant1x1" },
    -- The emperor's favour won by each of the four gifts of a new emperor.
    giftValues = { 5, 10, 20, 35 },
    -- Food eaten by one inhabitant in a month, for the months of food the city has in stock.
    FoodConsoPoor = 0.5, FoodConsoRich = 0.8,

    -- Objects and buildings
    carrierSlotSize = 100, carrierHalfSlotSize = 50, minWorkerToBeActive = 50,
    -- Maintenance falls from 100 by needArchitectDec a day: the player is warned at
    -- CollapseWarning (200 days after a visit), and the collapse roll starts at
    -- CollapseFloor (300 days), which leaves about three months to send an architect.
    needArchitectDec = 0.2, CollapseWarning = 60, CollapseFloor = 40, CollapseRiskMax = 15,
    -- Clearing a tile of trees or ruins, and demolishing one object, costs this much.
    costDestroyTile = 5,

    -- Trade
    richRatioImport = 1.2, richRatioExport = 0.8,
    attitudeDefault = 2, attitudeRatio = { 0.6, 0.8, 1.0, 1.15, 1.3 },
    minToSend = 100, maxToSend = 800, CommerceRoad = 1500,

    -- Scores
    dailyBonus = -2, scoreTimeMin = 0, scoreTimeMax = 3000, scoreTimePerfect = 1500,
    scoreHousePoorMax = 2, scoreHouseRichMax = 5, scoreMoneyDivisor = 20,
    scoreBuildingDivisor = 50, scoreDifficultyMulti = { 0.8, 1.0, 1.5 },
    -- The briefing's time line: the campaign from its first day, in years of 360 days; every
    -- tutorial and campaign mission lies inside it.
    CompleteStart = Date(1, 1, 1850), CompleteTime = 11,

    -- Population, labour and happiness
    -- The happiness terms of the tax and the pay grow with the level's place in its list:
    -- the highest tax (the last of moneyMTaxVariance) costs 15, the highest pay brings 15.
    habitantMPercentWorker = 45, minInhabHappiness = 50, nbRichPerSponsor = 40,
    maxHappinessVarFood = 20, maxHappinessVarAlcohol = 10, maxHappinessTax = -15,
    maxHappinessPay = 15, maxHappinessLevelHouse = 20, happinessRebellion = -40,
    inhabMinRebellion = 300, modifHappinessUnemp = -2, stepHappinessUnemp = 5,
    HappinessGuiStep = { -50, -25, 0, 25, 50 },
    -- Labour: per pool, categories {name, {{building type, priority}, ...}, priority}; the
    -- category of priority 0 is staffed first.
    categoriesPrio = {
        { "Workers", {
            { "Food", { { "Building_FarmWheat", 1 }, { "Building_FarmBarley", 1 },
                        { "Building_FarmPotatoe", 1 }, { "Building_FarmPumpkin", 1 },
                        { "Building_Windmill", 2 }, { "Building_Bakery", 2 }, { "Building_FishingHut", 2 },
                        { "Building_Poacher", 2 } }, 0 },
            { "Distribution", { { "Building_Granary", 1 }, { "Building_Warehouse", 1 },
                                { "Building_Market", 2 }, { "Building_Store", 2 }, { "Building_Commerce", 3 } }, 1 },
            -- The public bath takes workers until the automaton factory makes automata.
            { "Services", { { "Building_Well", 1 }, { "Building_Wash", 1 }, { "Building_Maintenance", 1 },
                            { "Building_Herbalist", 2 }, { "Building_Kiosk", 2 }, { "Building_Exorcist", 2 },
                            { "Building_Theater", 3 }, { "Building_Cafe", 3 }, { "Building_PublicBath", 3 } }, 2 },
            { "Industry", { { "Building_MineIron", 1 }, { "Building_MineCopper", 1 },
                            { "Building_MineGold", 1 }, { "Building_Brewery", 2 },
                            { "Building_Distillery", 2 }, { "Building_AutomatonFactory", 2 },
                            { "Building_Extractor", 2 }, { "Building_Capacitor", 2 },
                            { "Building_ArtistWorkshop", 3 }, { "Building_InventorWorkshop", 3 } }, 3 },
            -- The tax office before the town hall: taxes need a placed town hall, not a staffed one.
            { "Administration", { { "Building_Taxman", 1 }, { "Building_Townhall", 2 } }, 4 },
            { "Wonders", { { "Building_WorldExpo", 1 }, { "Building_Observatory", 1 },
                           { "Building_ZeppelinHangar", 1 }, { "Building_RoyalGreenHouse", 1 } }, 5 },
        } },
        -- The steam network is worked by hands (automata come out of it); automata raise the
        -- wonders, and a finished wonder takes workers.
        { "Automatons", {
            { "Wonders", { { "Building_WorldExpo", 1 }, { "Building_Observatory", 1 },
                           { "Building_ZeppelinHangar", 1 }, { "Building_RoyalGreenHouse", 1 } }, 0 },
        } },
    },

    -- Migration
    migrantMTimer = 0.5, migrantMRandomDelayMax = 1, migrantMMaxPerSeason = 40,
    migrantMMinHappiness = -30, migrantMMaxHappiness = 60,
    migrantMMinMultiplicator = 0.2, migrantMMaxMultiplicator = 2.0,

    -- Money
    -- A worker earns moneyMPay a season (times the pay level); a house pays its level's
    -- taxLevel a season when full. About 45 % of the people work, so a house's tax per
    -- inhabitant stays above 45 % of a wage and the treasury grows with the city.
    startingMoney = 5000, loan = 3000, maxNegativeAuthorized = 1000, moneyMPay = 10,
    moneyMTaxDefault = 1, moneyMPayDefault = 1,
    moneyMTaxVariance = { 0.5, 1.0, 1.5 }, moneyMPayVariance = { 0.8, 1.2 },

    -- Emperor
    repGainRequest = 10, repLostRequest = 15, repLostLoan = 20,
    -- The emperor's mood on the politics tab: hate up to the first step, love above the second.
    repStepHate = 30, repStepHappy = 70,

    -- The road window: a walker complains of the lack of work from this unemployment (percent),
    -- else of the taxes above this tax level.
    stepQuoteUnemp = 10, stepQuoteTax = 1,
}

---------------------------------------------------------------------------------------
-- Object descriptors (GetObjConstants)
---------------------------------------------------------------------------------------

local objConstants = {}

local function declare(typeName, creator, sizeX, sizeY, values)
    local d = values or {}
    d.creator = creator
    d.size = int2(sizeX, sizeY)
    objConstants[typeName] = d
end

-- Houses, roads and ruins.
declare("Building_HousePoor", "HousePoor", 2, 2, { cost = 40, construction = "rect", destructible = true })
declare("Building_HouseRich", "HouseRich", 3, 3, { cost = 200, construction = "none", destructible = true })
declare("Building_Road", "Road", 1, 1, { cost = 5, construction = "path", destructible = true })
declare("Building_RoadBlock", "RoadBlock", 1, 1, { cost = 20, construction = "none", destructible = true })
-- A bridge start stands on a bank (tile type 6) and spans at most 8 water tiles.
declare("Building_BridgeStart", "Building", 1, 1, { cost = 60, construction = "bridge", destructible = true,
    blocker = { 4, { 6 }, { 8 } }, blockerType = 0, collapse = false, remains = false })
declare("Building_Pipeline", "Road", 1, 1, { cost = 10, construction = "path", destructible = true })
declare("Building_Remains", "Remains", 1, 1, { cost = 0, construction = "none", destructible = true })

-- Administration, storage and trade.
declare("Building_Townhall", "WorkingPlace", 3, 3, { cost = 800, nbLimit = 1, construction = "none", nbWorkers = 8 })
declare("Building_Taxman", "WorkingPlace", 2, 2, { cost = 300, construction = "none", nbWorkers = 2 })
declare("Building_Granary", "Storage", 3, 3, { cost = 400, construction = "none", nbWorkers = 6 })
declare("Building_Warehouse", "Storage", 3, 3, { cost = 400, construction = "none", nbWorkers = 6 })
declare("Building_Market", "Market", 2, 2, { cost = 250, construction = "none", nbWorkers = 4 })
declare("Building_Commerce", "Commerce", 3, 3, { cost = 900, nbLimit = 1, construction = "none", nbWorkers = 8,
    receiver = { "Building_Warehouse", "Building_Granary" },
    -- Caravans leave from, and land beside, the middle of the post, spread over the season's
    -- second month.
    daysBeforeSend = 30, daysForSending = 30, posDeparture = int2(1, 1), posArrived = int2(1, 1) })

-- Food.
declare("Building_FarmWheat", "Farm", 3, 3, { cost = 180, construction = "none", nbWorkers = 6,
    resType = RES.Wheat, dateStart = Date(1, 3, 0), dateEnd = Date(1, 9, 0) })
declare("Building_FarmBarley", "Farm", 3, 3, { cost = 180, construction = "none", nbWorkers = 6,
    resType = RES.Barley, dateStart = Date(1, 4, 0), dateEnd = Date(1, 10, 0) })
declare("Building_FarmPotatoe", "Farm", 3, 3, { cost = 150, construction = "none", nbWorkers = 6,
    resType = RES.Potato, dateStart = Date(1, 3, 0), dateEnd = Date(1, 8, 0) })
declare("Building_FarmPumpkin", "Farm", 3, 3, { cost = 160, construction = "none", nbWorkers = 6,
    resType = RES.Pumpkin, dateStart = Date(1, 5, 0), dateEnd = Date(1, 11, 0) })
declare("Building_Bakery", "ResProdBuilding", 2, 2, { cost = 220, construction = "none", nbWorkers = 4,
    resType = RES.Bread })
declare("Building_FishingHut", "ResProdBuilding", 2, 2, { cost = 200, construction = "none", nbWorkers = 4,
    resType = RES.Fish })

-- Industry and steam.
declare("Building_MineIron", "ResProdBuilding", 3, 3, { cost = 500, construction = "none", nbWorkers = 8, resType = RES.Iron })
declare("Building_MineCopper", "ResProdBuilding", 3, 3, { cost = 500, construction = "none", nbWorkers = 8, resType = RES.Copper })
declare("Building_MineGold", "ResProdBuilding", 3, 3, { cost = 700, construction = "none", nbWorkers = 8, resType = RES.Gold })
declare("Building_Brewery", "ResProdBuilding", 2, 2, { cost = 300, construction = "none", nbWorkers = 5, resType = RES.Beer })
declare("Building_Distillery", "ResProdBuilding", 2, 2, { cost = 450, construction = "none", nbWorkers = 5, resType = RES.Absinthe })
-- The steam buildings take pipes at the middle of their edges: a 4 x 4 factory, a 5 x 5 capacitor.
declare("Building_AutomatonFactory", "AutomatonFactory", 4, 4, { cost = 1200, construction = "none", nbWorkers = 10 })
declare("Building_Capacitor", "Capacitor", 5, 5, { cost = 600, construction = "none", nbWorkers = 2 })
declare("Building_Extractor", "ResProdBuilding", 2, 2, { cost = 650, construction = "none", nbWorkers = 4, resType = RES.Steam })
declare("Building_PublicBath", "UnitProdBuilding", 3, 3, { cost = 700, construction = "none", nbWorkers = 6 })
-- One inventor's workshop per wonder at most.
declare("Building_InventorWorkshop", "InventorWorkshop", 3, 3, { cost = 1500, nbLimit = 4, construction = "none", nbWorkers = 6 })

-- Wonders.
declare("Building_WorldExpo", "Monument", 5, 5, { cost = 4000, nbLimit = 1, construction = "none" })
declare("Building_Observatory", "Monument", 4, 4, { cost = 3500, nbLimit = 1, construction = "none" })
declare("Building_ZeppelinHangar", "Monument", 5, 5, { cost = 4500, nbLimit = 1, construction = "none" })
declare("Building_RoyalGreenHouse", "Monument", 4, 4, { cost = 3000, nbLimit = 1, construction = "none" })

-- Services and workshops.
declare("Building_Well", "UnitProdBuilding", 1, 1, { cost = 60, construction = "none", nbWorkers = 1, allure = { [0] = 2, 1 } })
declare("Building_Wash", "UnitProdBuilding", 2, 2, { cost = 150, construction = "none", nbWorkers = 3 })
declare("Building_Theater", "UnitProdBuilding", 3, 3, { cost = 600, construction = "none", nbWorkers = 6, allure = { [0] = 6, 4, 2 } })
declare("Building_Herbalist", "UnitProdBuilding", 2, 2, { cost = 250, construction = "none", nbWorkers = 3 })
declare("Building_Kiosk", "UnitProdBuilding", 1, 1, { cost = 120, construction = "none", nbWorkers = 2 })
declare("Building_Cafe", "UnitProdBuilding", 2, 2, { cost = 350, construction = "none", nbWorkers = 4, allure = { [0] = 3, 2, 1 } })
declare("Building_Exorcist", "UnitProdBuilding", 2, 2, { cost = 400, construction = "none", nbWorkers = 3 })
declare("Building_Maintenance", "UnitProdBuilding", 2, 2, { cost = 200, construction = "none", nbWorkers = 2 })
declare("Building_Store", "Market", 2, 2, { cost = 300, construction = "none", nbWorkers = 4 })
declare("Building_Poacher", "CollectorBuilding", 2, 2, { cost = 180, construction = "none", nbWorkers = 3, resType = RES.Fish })
declare("Building_ArtistWorkshop", "WorkingPlace", 2, 2, { cost = 500, construction = "none", nbWorkers = 3 })
declare("Building_BridgeTransi", "Building", 1, 1, { cost = 60, construction = "none", destructible = true,
    blockerType = 0, collapse = false, remains = false })

-- Scenery: placed by the map, never from the construction bar. Ore deposits block the
-- ground; trees, bushes and water plants may be cleared by a placement.
local function scenery(typeName, sizeX, sizeY, values)
    local d = values or {}
    d.construction = "none"
    d.cost = d.cost or 0
    d.collapse = false
    d.remains = false
    d.transition = false
    d.affectedByFilter = false
    declare(typeName, "Building", sizeX, sizeY, d)
end
scenery("Building_MapBorder", 1, 1, { destructible = false })
scenery("Building_MapCliff", 1, 1, { destructible = false })
scenery("Building_Invisible1x1", 1, 1, { destructible = false })
scenery("Building_Tree1x1", 1, 1, { allure = { [0] = 1, 1 } })
scenery("Building_Bush1x1", 1, 1)
scenery("Building_AquaticPlant1x1", 1, 1, { tileType = 4, blockerType = 4 })
for _, ore in ipairs({ "Copper", "Gold", "Iron" }) do
    scenery("Building_" .. ore .. "1x1", 1, 1, { destructible = false })
    scenery("Building_" .. ore .. "2x2", 2, 2, { destructible = false })
end

-- Storage keeps eight slots of 100 with the player's orders; other buildings a few plain
-- slots for their inputs and outputs.
for _, store in ipairs({ "Building_Granary", "Building_Warehouse" }) do
    objConstants[store].inventory = { 8, 100, true }
end
-- A market keeps one slot per good it sells: a slot's fill decides whether that good is short.
objConstants.Building_Market.inventory = { { RES.Potato, RES.Pumpkin, RES.Bread, RES.Fish, RES.Beer, RES.Absinthe,
    RES.Utensils }, { 400, 400, 400, 400, 400, 400, 400 }, false }
objConstants.Building_Store.inventory = { { RES.Jewels, RES.ElegantOutfits, RES.Silk, RES.Beer, RES.Absinthe,
    RES.Utensils }, { 400, 400, 400, 400, 400, 400 }, false }
for _, producer in ipairs({ "Building_FarmWheat", "Building_FarmBarley", "Building_FarmPotatoe",
        "Building_FarmPumpkin", "Building_Bakery", "Building_FishingHut", "Building_MineIron",
        "Building_MineCopper", "Building_MineGold", "Building_Brewery", "Building_Distillery",
        "Building_Extractor", "Building_Poacher" }) do
    objConstants[producer].inventory = { 2, 100, false }
end
-- Road pieces: walkers use roads (code 0); only carriers and getters pass a roadblock (1);
-- a pipeline may be crossed on foot but is no road (3). Roads look finer where the
-- decoration around them reaches the allure thresholds.
objConstants.Building_Road.blockerType = 0
objConstants.Building_Road.allure = nil
objConstants.Building_Road.allureLevel = { 0, 8 }
objConstants.Building_RoadBlock.blockerType = 1
objConstants.Building_RoadBlock.allureLevel = { 0, 8 }
objConstants.Building_Pipeline.blockerType = 3
objConstants.Building_Townhall.allure = { [0] = 4, 3, 2, 1 }
objConstants.Building_PublicBath.allure = { [0] = 3, 2, 1 }

-- Walkers.
local walkers = {
    Unit_Carrier = "Carrier", Unit_GetterFood = "Getter", Unit_GetterOther = "Getter",
    Unit_GetterUtensil = "Getter", Unit_RandomerMarket = "Randomer",
    Unit_RandomerEmporium = "Randomer", Unit_MigrantPoor = "Migrant", Unit_MigrantRich = "Migrant",
    Unit_EmigrantPoor = "Migrant", Unit_EmigrantRich = "Migrant", Unit_CaravanImport = "Caravan",
    Unit_CaravanExport = "Caravan", Unit_Rebel = "Rebel",
}
-- The service walkers of the unit-producing buildings: what each serves (its NeedType,
-- "filltype") and whom ("influence"), within influenceDist tiles of the road it walks.
local houses = { "Building_HousePoor", "Building_HouseRich" }
local serviceWalkers = {
    Unit_RandomerWell = { filltype = 0, influence = houses },
    Unit_RandomerWash = { filltype = 1, influence = houses },
    Unit_RandomerTheater = { filltype = 2, influence = houses },
    Unit_RandomerHerbalist = { filltype = 3, influence = houses },
    Unit_RandomerKiosk = { filltype = 4, influence = houses },
    Unit_RandomerMaintenance = { filltype = 5, influence = { "Building" } },
    Unit_RandomerExorcist = { filltype = 7, influence = houses },
    Unit_RandomerCafe = { filltype = 9, influence = houses },
    Unit_RandomerPublicBath = { filltype = 10, influence = houses },
}
for typeName, _ in pairs(serviceWalkers) do walkers[typeName] = "Randomer" end
walkers.Unit_Follower = "Follower"
-- Walkers cover speed x 64 pixels a game day: about three tiles.
for typeName, creator in pairs(walkers) do
    declare(typeName, creator, 1, 1, { speed = 3, distance = 30, affectedByFilter = false })
end
for typeName, values in pairs(serviceWalkers) do
    local d = objConstants[typeName]
    d.distance = 20
    d.influenceDist = 2
    d.filltype = values.filltype
    d.influence = values.influence
end
-- Market walkers hand out a copy of their market's goods to the houses they pass.
for _, typeName in ipairs({ "Unit_RandomerMarket", "Unit_RandomerEmporium" }) do
    local d = objConstants[typeName]
    d.distance = 24
    d.influenceDist = 2
    d.filltype = 8
    d.influence = houses
end
objConstants.Unit_Carrier.inventory = { 1, 100, false }
-- Getters carry what their slots name, up to the slot sizes, and chain storages for a few days.
objConstants.Unit_GetterFood.inventory = { { RES.Potato, RES.Pumpkin, RES.Bread, RES.Fish }, { 400, 400, 400, 400 }, false }
objConstants.Unit_GetterOther.inventory = { { RES.Beer, RES.Absinthe, RES.ElegantOutfits, RES.Jewels }, { 400, 400, 400, 400 }, false }
objConstants.Unit_GetterUtensil.inventory = { { RES.Utensils }, { 400 }, false }
for _, typeName in ipairs({ "Unit_GetterFood", "Unit_GetterOther", "Unit_GetterUtensil" }) do
    objConstants[typeName].timeMax = 10
end
-- Caravans fly straight over the land, far faster than a walker.
objConstants.Unit_CaravanImport.speed = 15
objConstants.Unit_CaravanExport.speed = 15
-- A follower walks over roads and open ground.
objConstants.Unit_Follower.blocker = 3
-- A family moves with its migrant.
for _, typeName in ipairs({ "Unit_MigrantPoor", "Unit_MigrantRich", "Unit_EmigrantPoor", "Unit_EmigrantRich" }) do
    objConstants[typeName].FOLLOWER_UNIT = "Unit_Follower"
    objConstants[typeName].FOLLOWER_NB = 1
end
-- Markets want a resource below half of their room for it, and fetch no less than 100.
for _, market in ipairs({ "Building_Market", "Building_Store" }) do
    local percent, minQty = {}, {}
    for index = 0, #resName do
        percent[#percent + 1] = { index, 0.5 }
        minQty[#minQty + 1] = { index, 100 }
    end
    objConstants[market].percent = percent
    objConstants[market].minQtyToGet = minQty
end

-- Workplaces: cycle lengths, products, inputs and where the output goes. A cycle yields its
-- productionSize in whole hundreds once the staff has worked daysToProd full days.
local function workplace(typeName, values)
    for key, value in pairs(values) do objConstants[typeName][key] = value end
end
local toGranary, toWarehouse = { "Building_Granary" }, { "Building_Warehouse" }
for _, farm in ipairs({ "Building_FarmWheat", "Building_FarmBarley", "Building_FarmPotatoe", "Building_FarmPumpkin" }) do
    -- Room for a whole harvest, greenhouse bonus included.
    workplace(farm, { nbParts = 3, productionSize = 600, receiver = toGranary, inventory = { 3, 400, false } })
end
-- Wheat goes to the mill before the granary; barley to the brewery.
objConstants.Building_FarmWheat.receiver = { "Building_Windmill", "Building_Granary" }
objConstants.Building_FarmBarley.receiver = { "Building_Brewery", "Building_Granary" }
declare("Building_Windmill", "ResProdBuilding", 2, 2, { cost = 200, construction = "none", nbWorkers = 3,
    resType = RES.Flour, inventory = { 3, 200, false } })
workplace("Building_Windmill", { daysToProd = 10, productionSize = 200, resNeeded = { { RES.Wheat, 200 } },
    receiver = { "Building_Bakery", "Building_Warehouse" } })
workplace("Building_Bakery", { daysToProd = 10, productionSize = 200, resNeeded = { { RES.Flour, 100 } },
    receiver = toGranary, inventory = { 3, 200, false } })
workplace("Building_FishingHut", { daysToProd = 12, productionSize = 200, receiver = toGranary })
for _, mine in ipairs({ "Building_MineIron", "Building_MineCopper", "Building_MineGold" }) do
    workplace(mine, { daysToProd = 20, productionSize = 200, receiver = toWarehouse })
end
workplace("Building_Brewery", { daysToProd = 15, productionSize = 200, resNeeded = { { RES.Barley, 100 } },
    receiver = toWarehouse, inventory = { 3, 200, false } })
workplace("Building_Distillery", { daysToProd = 20, productionSize = 100, resNeeded = { { RES.Pumpkin, 100 } },
    receiver = toWarehouse, inventory = { 3, 200, false } })
-- The steam network. Extractors joined to the first capacitor by pipeline charge it: each
-- cycle it makes productionSize of steam per joined extractor and its carriers take the steam
-- to the automaton factories, which it powers through the pipeline. A factory with power and
-- its day's steam makes maxAutomaton automata a day at full staff; a capacitor's carrier brings
-- more than a factory burns, so that a factory near it never stands idle.
workplace("Building_Extractor", { daysToProd = 1, productionSize = 0, inventory = { 1, 100, false } })
workplace("Building_Capacitor", { resType = RES.Steam, daysToProd = 2, productionSize = 100,
    receiver = { "Building_AutomatonFactory" }, inventory = { 1, 800, false } })
workplace("Building_AutomatonFactory", { daysToProd = 1, maxAutomaton = 20, resNeeded = { { RES.Steam, 50 } },
    inventory = { { RES.Steam }, { 300 }, false } })

-- Wonders: per level from 0, what the level needs in all, its steps, its automata (its
-- workers once finished, at the last level), and its allure (own tiles, then each ring). The
-- last level is the finished wonder. stepAnim and stepSubSprite switch the scaffolding of
-- each step; uniqueRes is { resource, days to make one lot, sponsors needed } for the
-- inventor's workshop. effectValue is what the finished wonder gives: the harvest factor
-- of the greenhouse, the seasonal income of the observatory, the happiness of the hangar
-- and the migrant factor of the exhibition. A level's need is shared out evenly over its
-- steps, and each step's share is whole carrier loads (100) and, for the unique resource,
-- whole lots of the inventor's workshop (productionSize 200): the workshop makes a lot only
-- when the wonder can take all of it, so a step of 100 lenses would never be filled.
local function wonder(typeName, values)
    local d = objConstants[typeName]
    for key, value in pairs(values) do d[key] = value end
    d.daysToProd = d.daysToProd or 20
    d.useAutomaton = true
    -- The scaffolding stands from the first step of the first level and comes down with the
    -- last level; each step of a level puts up one more stage of it.
    d.stepSubSprite, d.stepAnim = {}, {}
    for level = 0, #d.levelStep do
        local steps, anims = {}, {}
        for step = 0, d.levelStep[level] - 1 do
            local finished = level == #d.levelStep
            steps[step] = {
                { "Scaffold1", not finished },
                { "Scaffold2", not finished and (level > 0 or step > 0) },
                { "Scaffold3", not finished and level > 0 and step > 0 },
            }
            anims[step] = {}
        end
        d.stepSubSprite[level], d.stepAnim[level] = steps, anims
    end
end
wonder("Building_Observatory", {
    levelNeeds = { [0] = { { RES.Iron, 400 }, { RES.Copper, 200 } },
        { { RES.Iron, 800 }, { RES.Gold, 400 }, { RES.Lens, 400 } }, {} },
    levelStep = { [0] = 2, 2, 1 }, levelWorkers = { [0] = 10, 15, 8 },
    levelAllure = { [0] = { [0] = 2, 1 }, { [0] = 4, 3, 1 }, { [0] = 10, 8, 6, 4, 2 } },
    effectValue = 600, scoreBonus = 2000, uniqueRes = { RES.Lens, 10, 2 },
})
wonder("Building_RoyalGreenHouse", {
    levelNeeds = { [0] = { { RES.Iron, 400 }, { RES.Copper, 200 } },
        { { RES.Copper, 600 }, { RES.Orchid, 600 } }, {} },
    levelStep = { [0] = 2, 3, 1 }, levelWorkers = { [0] = 8, 12, 6 },
    levelAllure = { [0] = { [0] = 2, 1 }, { [0] = 4, 3, 1 }, { [0] = 8, 6, 4, 2 } },
    effectValue = 1.5, scoreBonus = 1500, uniqueRes = { RES.Orchid, 10, 2 },
})
wonder("Building_WorldExpo", {
    levelNeeds = { [0] = { { RES.Iron, 600 }, { RES.Copper, 300 } },
        { { RES.Gold, 400 }, { RES.Iron, 800 }, { RES.Clockwork, 800 } }, {} },
    levelStep = { [0] = 3, 4, 1 }, levelWorkers = { [0] = 12, 18, 10 },
    levelAllure = { [0] = { [0] = 2, 1 }, { [0] = 5, 3, 1 }, { [0] = 12, 9, 6, 3 } },
    effectValue = 1.5, scoreBonus = 2500, uniqueRes = { RES.Clockwork, 12, 3 },
})
wonder("Building_ZeppelinHangar", {
    levelNeeds = { [0] = { { RES.Iron, 600 }, { RES.Copper, 300 } },
        { { RES.Iron, 800 }, { RES.Silk, 400 }, { RES.Gasbag, 800 } }, {} },
    levelStep = { [0] = 3, 4, 1 }, levelWorkers = { [0] = 12, 16, 10 },
    levelAllure = { [0] = { [0] = 2, 1 }, { [0] = 4, 3, 1 }, { [0] = 10, 8, 5, 2 } },
    effectValue = 10, scoreBonus = 2500, uniqueRes = { RES.Gasbag, 12, 3 },
})
-- The inventor's workshop serves the first unfinished wonder of these types.
workplace("Building_InventorWorkshop", { productionSize = 200, inventory = { 1, 400, false },
    receiver = { "Building_Observatory", "Building_RoyalGreenHouse", "Building_WorldExpo", "Building_ZeppelinHangar" } })

-- Stores hand their goods on to the other stores of their kind.
objConstants.Building_Granary.receiver = toGranary
objConstants.Building_Warehouse.receiver = toWarehouse
-- Service buildings send their walker every few days.
local services = {
    Building_Well = "Unit_RandomerWell", Building_Wash = "Unit_RandomerWash",
    Building_Theater = "Unit_RandomerTheater", Building_Herbalist = "Unit_RandomerHerbalist",
    Building_Kiosk = "Unit_RandomerKiosk", Building_Cafe = "Unit_RandomerCafe",
    Building_Exorcist = "Unit_RandomerExorcist", Building_Maintenance = "Unit_RandomerMaintenance",
    Building_Market = "Unit_RandomerMarket", Building_Store = "Unit_RandomerEmporium",
    Building_Taxman = "Unit_RandomerTaxman", Building_PublicBath = "Unit_RandomerPublicBath",
}
declare("Unit_RandomerTaxman", "Randomer", 1, 1, { speed = 3, distance = 20, influenceDist = 2, filltype = 6,
    influence = houses, affectedByFilter = false })
objConstants.Building_Taxman.creator = "UnitProdBuilding"
for building, walker in pairs(services) do workplace(building, { unitProd = walker, daysToProd = 4 }) end
-- The poacher's collector fishes among the water plants and brings back a basket of fish.
declare("Unit_Poacher", "Collector", 1, 1, { speed = 3, distance = 20, affectedByFilter = false,
    inventory = { { RES.Fish }, { 100 }, false } })
workplace("Building_Poacher", { unitProd = "Unit_Poacher", targetID = "AquaticPlant", daysToProd = 10,
    receiver = toGranary })
objConstants.Unit_Rebel.happinessDuration = 60
objConstants.Unit_Rebel.happinessBonus = 10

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

---------------------------------------------------------------------------------------
-- Map filters: { name, { walker-range count, { types drawn as they are } } }. With a filter
-- on, every other building shows its value for the filter's name as a coloured footprint
-- (red low, green high); the first count types also show where their walkers reach.
---------------------------------------------------------------------------------------

local roadPieces = { "Building_Road", "Building_RoadBlock", "Building_BridgeStart", "Building_BridgeTransi" }
local function filterOf(name, count, types)
    local list = {}
    for _, t in ipairs(types) do list[#list + 1] = t end
    for _, t in ipairs(roadPieces) do list[#list + 1] = t end
    return { name, { count, list } }
end
filters = {
    filterOf("maintenance", 1, { "Building_Maintenance" }),
    filterOf("decoration", 0, { "Building_Tree1x1", "Building_Bush1x1" }),
    filterOf("distribution", 2, { "Building_Market", "Building_Store", "Building_Granary", "Building_Warehouse" }),
    filterOf("ghost", 1, { "Building_Exorcist" }),
    filterOf("money", 1, { "Building_Taxman", "Building_Townhall" }),
    filterOf("monument", 0, { "Building_WorldExpo", "Building_Observatory", "Building_ZeppelinHangar",
        "Building_RoyalGreenHouse" }),
    filterOf("road", 0, {}),
    filterOf("steam", 0, { "Building_Extractor", "Building_Capacitor", "Building_Pipeline",
        "Building_AutomatonFactory", "Building_PublicBath" }),
    filterOf("Well", 1, { "Building_Well" }),
    filterOf("Wash", 1, { "Building_Wash" }),
    filterOf("Theater", 1, { "Building_Theater" }),
    filterOf("Herbalist", 1, { "Building_Herbalist" }),
    filterOf("Kiosk", 1, { "Building_Kiosk" }),
    filterOf("Coffee", 1, { "Building_Cafe" }),
    filterOf("PublicBath", 1, { "Building_PublicBath" }),
}
-- A resource button shows the resource overlay alone: its filter lists no types.
for index = 0, #resName do filters[#filters + 1] = { resName[index], { 0, {} } } end

---------------------------------------------------------------------------------------
-- Rebel targets (rebelTarget)
---------------------------------------------------------------------------------------

-- Where a rebellion marches, first choice first: the seat of the governor, the tax office,
-- then the wealth of the city. The rebel heads for the first of these types the city holds
-- and wrecks what stands in its way; wrecking one of these calms the city for a while. The
-- engine reads the list as a mission starts, so it holds for every mission and the sandbox:
-- each of them can build all of these types.
rebelTarget = {
    "Building_Townhall", "Building_Taxman", "Building_HouseRich", "Building_Warehouse", "Building_Granary",
    "Building_Market",
}

---------------------------------------------------------------------------------------
-- Missions (GetMissionInfos)
---------------------------------------------------------------------------------------

-- Objective kinds: population (all inhabitants), money (treasury), building (placed
-- buildings of a type), houseLevel (houses of a type at or above a level), request (an
-- emperor request of the mission paid). "tuto" opens that tutorial part once met.
-- Optional settings: migrantsPerSeason, migrantFactor, happiness/maintenance/ghosts (false
-- holds that hardship back), inactiveTypes (workplaces that take no workers).
-- A city's risk is the chance in percent that a caravan on its road is robbed on each day of
-- the journey, so a long road multiplies it: 0.15 over 70 days robs about one caravan in ten.
local missions = {
    {
        type = "tutorial", name = "tutorial", map = "tutorial.tmx", size = "64x64",
        startDate = Date(1, 3, 1850), endDate = Date(1, 3, 1853),
        money = 8000, area = 0, actualCity = "Brassford",
        missionStartInfos = {
            { type = "left", image = "Portraits/Engineer" },
            { type = "standard" },
            { type = "right", image = "Portraits/Governor" },
        },
        missionEndInfos = {
            { type = "left", image = "Portraits/Engineer" },
            { type = "standard" },
        },
        -- Each part tells what to build next; an objective met opens the part after it.
        tutoStructure = {
            { { { type = "title", text = 1 }, { type = "text", text = 1 }, { type = "image", image = "Tutorial/Roads" },
                { type = "portrait", image = "Portraits/Engineer" } },
              { { type = "title", text = 2 }, { type = "text", text = 2 }, { type = "image", image = "Tutorial/Houses" } } },
            { { { type = "title", text = 3 }, { type = "text", text = 3 }, { type = "image", image = "Tutorial/Food" } } },
            { { { type = "title", text = 4 }, { type = "text", text = 4 }, { type = "image", image = "Tutorial/Growth" } } },
            { { { type = "title", text = 5 }, { type = "text", text = 5 }, { type = "image", image = "Tutorial/Maintenance" } } },
            { { { type = "title", text = 6 }, { type = "text", text = 6 }, { type = "image", image = "Tutorial/Taxes" },
                { type = "portrait", image = "Portraits/Governor" } } },
            { { { type = "title", text = 7 }, { type = "text", text = 7 }, { type = "image", image = "Tutorial/WellDone" },
                { type = "portrait", image = "Portraits/Engineer" } } },
        },
        firstTuto = 1,
        -- Six houses fed by the market hold 72 people (12 each at level 1), so 60 is
        -- reachable with what the tutorial asks for; the hints say why a city stalls.
        objectives = {
            { kind = "building", typeName = "Building_HousePoor", value = 6, tuto = 2 },
            { kind = "building", typeName = "Building_FarmPotatoe", value = 1 },
            { kind = "building", typeName = "Building_Granary", value = 1 },
            { kind = "building", typeName = "Building_Market", value = 1, tuto = 3 },
            { kind = "building", typeName = "Building_Well", value = 1, tuto = 4 },
            { kind = "building", typeName = "Building_Maintenance", value = 1, tuto = 5 },
            { kind = "building", typeName = "Building_Townhall", value = 1 },
            { kind = "building", typeName = "Building_Taxman", value = 1, tuto = 6 },
            { kind = "population", value = 60 },
        },
        disabledGui = { "Steam", "Monument", "Building_Commerce" },
        -- No trade yet: the world map shows the player's own town alone.
        cities = { { name = "Brassford", active = false, zone = 0, distance = 0 } },
        emperor = { name = "Leopold", rep = 50 },
        migrantsPerSeason = 20,
    },
    {
        type = "campaign", name = "ironValley", map = "campaign_1.tmx", size = "96x96",
        startDate = Date(1, 1, 1852), endDate = Date(1, 1, 1856),
        money = 6000, area = 1, actualCity = "Ironvale", monument = "Building_RoyalGreenHouse",
        -- The one wonder this mission offers.
        disabledGui = { "Building_Observatory", "Building_WorldExpo", "Building_ZeppelinHangar" },
        missionStartInfos = {
            { type = "right", image = "Portraits/Governor" },
            { type = "left", image = "Portraits/Engineer" },
        },
        missionEndInfos = { { type = "right", image = "Portraits/Governor" }, { type = "standard" } },
        objectives = {
            { kind = "population", value = 600 },
            { kind = "building", typeName = "Building_MineIron", value = 2 },
            { kind = "request", index = 1 },
        },
        requests = {
            { date = Date(1, 6, 1852), kind = "money", amount = 1500, delay = 120, key = "roadTax" },
            { date = Date(1, 3, 1853), kind = "res", res = RES.Iron, quantity = 400, delay = 150, key = "ironForFleet" },
        },
        events = {
            { date = Date(1, 9, 1852), window = "EventWindow", key = "harvestFestival", happiness = { 60, 5 } },
            { date = Date(1, 1, 1854), emperor = { rep = 40, key = "newEmperor", gifts = { 300, 1000, 2500, 6000 }, name = "Ottokar" } },
        },
        cities = {
            { name = "Ironvale", active = false, zone = 1, distance = 0 },
            { name = "Coalhaven", active = true, zone = 1, distance = 40, open = true,
              imports = { { RES.Coal, 400 }, { RES.Wood, 400 } }, exports = { { RES.Iron, 300 } } },
            { name = "Rustmoor", active = true, zone = 1, distance = 70, risk = 0.15, attitude = 3,
              imports = { { RES.Beer, 200 } }, exports = { { RES.Silk, 150 }, { RES.Iron, 200 } } },
            { name = "Copperby", active = true, zone = 1, distance = 55, risk = 0.09,
              imports = { { RES.Copper, 300 }, { RES.Tools, 200 } }, exports = { { RES.Bread, 300 } } },
        },
        emperor = { name = "Leopold", rep = 50 },
        migrantsPerSeason = 40,
        tributes = { { resources = { RES.Iron }, quantities = { 200 } }, { resources = { RES.Bread, RES.Beer }, quantities = { 300, 100 } } },
    },
    {
        type = "campaign", name = "greenFairy", map = "campaign_2.tmx", size = "128x128",
        startDate = Date(1, 1, 1856), endDate = Date(1, 1, 1861),
        money = 15000, area = 2, actualCity = "Verdigris", monument = "Building_Observatory",
        disabledGui = { "Building_RoyalGreenHouse", "Building_WorldExpo", "Building_ZeppelinHangar" },
        missionStartInfos = { { type = "left", image = "Portraits/Engineer" }, { type = "standard" } },
        missionEndInfos = { { type = "left", image = "Portraits/Engineer" } },
        objectives = {
            { kind = "population", value = 1500 },
            { kind = "houseLevel", typeName = "Building_HouseRich", level = 2, value = 10 },
            { kind = "money", value = 20000 },
            { kind = "request", index = 2 },
        },
        requests = {
            { date = Date(1, 4, 1857), kind = "res", res = RES.Absinthe, quantity = 300, delay = 120, key = "absintheForCourt" },
            { date = Date(1, 1, 1858), kind = "money", amount = 4000, delay = 180, key = "observatoryFunds" },
        },
        events = {
            { date = Date(1, 6, 1856), window = "EventWindow", key = "steamArrives" },
        },
        cities = {
            { name = "Verdigris", active = false, zone = 2, distance = 0 },
            -- Mansions need two kinds of food, and the fields' one harvest a year goes mostly to the
            -- workers' houses: Lumenport's ships and Copperby's bakers sell the second kind all
            -- year, a caravan a season of at most maxToSend each.
            { name = "Lumenport", active = true, zone = 2, distance = 50, open = true,
              imports = { { RES.Coal, 500 }, { RES.Copper, 200 }, { RES.Potato, 3200 }, { RES.Pumpkin, 3200 } },
              exports = { { RES.Absinthe, 200 } } },
            -- Nothing in the game makes jewels or outfits: Greenwick's tailors and jewellers are the
            -- mansions' one source, enough to fill ten mansions' shelves at level 2 and keep them,
            -- at half the world's price so that the taxes of the city can carry them. Its risk is
            -- a chance a day, so it stays low enough for most caravans to last the 90 days.
            { name = "Greenwick", active = true, zone = 2, distance = 90, risk = 0.2, attitude = 1,
              imports = { { RES.Jewels, 2400 }, { RES.ElegantOutfits, 3200 } },
              exports = { { RES.Silk, 300 }, { RES.Fish, 400 } },
              prices = { { RES.Jewels, { 0.5, 1 } }, { RES.ElegantOutfits, { 0.5, 1 } } } },
            { name = "Copperby", active = true, zone = 2, distance = 60, risk = 0.2,
              imports = { { RES.Copper, 300 }, { RES.Bread, 3200 } }, exports = { { RES.Beer, 200 } },
              prices = { { RES.Bread, { 0.6, 1 } } } },
        },
        emperor = { name = "Ottokar", rep = 40 },
        -- Workers come slower than in the sandbox, so that the caravans' second food still
        -- reaches the mansions while the workers' quarters fill.
        migrantsPerSeason = 40,
    },
    {
        type = "sandbox", name = "sandbox", map = "sandbox.tmx", size = "256x256",
        startDate = Date(1, 1, 1850), endDate = Date(1, 1, 1900),
        money = 60000, area = 0, actualCity = "Gearhaven",
        missionStartInfos = {}, missionEndInfos = {},
        objectives = {},
        -- Each city sells ("imports") and buys ("exports") what its description in the texts says.
        cities = {
            { name = "Gearhaven", active = false, zone = 0, distance = 0 },
            { name = "Coalhaven", active = true, zone = 0, distance = 40, open = true,
              imports = { { RES.Coal, 400 }, { RES.Wood, 400 } }, exports = { { RES.Iron, 300 } } },
            { name = "Lumenport", active = true, zone = 0, distance = 90, open = true, risk = 0.06,
              imports = { { RES.Silk, 300 } }, exports = { { RES.Absinthe, 200 } } },
            { name = "Rustmoor", active = true, zone = 0, distance = 60, risk = 0.27, attitude = 3,
              imports = { { RES.Tools, 200 } }, exports = { { RES.Beer, 200 }, { RES.Silk, 150 } } },
        },
        emperor = { name = "Leopold", rep = 60 },
        migrantsPerSeason = 60,
    },
}

---------------------------------------------------------------------------------------
-- Texts (GetTrad, GetTradTable)
---------------------------------------------------------------------------------------

local texts = {}

texts.English = {
    globals = { close = "Right click to close", employees = "Employees", automaton = "Automatons", stock = "Stock" },
    Menu = {
        Campaign = "Campaign", CampaignText = "Build the cities of the steam age, one mission after another.",
        Sandbox = "Sandbox", SandboxText = "Build freely, without objectives.",
        Tutorial = "Tutorial", TutorialText = "Learn to found and grow a city.",
        Easy = "Easy", Normal = "Normal", Hard = "Hard", Objectives = "Objectives",
        Description = "Description", Return = "Return", Play = "Play", Advices = "Advice", Next = "Next",
        Raw = "Raw materials", Production = "Production",
        AutomatonsMade = "Automatons made today: {nbAutomaton} of {maxAutomaton}",
        OK = "OK", Quit = "Quit", Restart = "Restart", Continue = "Keep playing", Victory = "Victory",
        Score = "Score", PayTribute = "Pay the tribute", objectivesTop = "Objectives",
        Rebellion = "Rebellion! Nothing can be built until it ends.",
        Load = "Load", Options = "Options", Credit = "Credits", Save = "Save", Loading = "Load a game",
        -- The title of the menu the options button opens in a mission.
        MenuTitle = "Menu",
        Saving = "Save the game", NewSave = "New save", Overwrite = "Overwrite", Delete = "Delete",
        LoadThatSave = "Load this save?", DeleteDefinitely = "This save will be lost. Go on?", Yes = "Yes", No = "No",
        UnsavedRestart = "Unsaved progress will be lost. Restart?", UnsavedQuit = "Unsaved progress will be lost. Quit?",
        UnsavedLoad = "Unsaved progress will be lost. Load the quick save?",
        ConfirmYesTip = "Go on: what was not saved is lost (Enter)",
        ConfirmNoTip = "Keep the city as it is (Escape)",
        Fullscreen = "Fullscreen", Resolution = "Resolution", MusicVolume = "Music", SoundVolume = "Sounds",
        Vsync = "Vertical sync", Apply = "Apply", AlphaCompression = "Compressed transparency", Language = "Language",
        RestartGame = "Restart the game to apply every change.",
        SaveNameRefused = "A save name is a plain name: no slashes, no leading dot, no \"..\", at most 64 characters.",
        SaveFailed = "The game could not be saved.", GameSaved = "Game saved",
        -- A save's line in the save lists: how many live in its city.
        SavePopulation = "{value} pop",
        LoadFailed = "This save cannot be read: it is damaged or not a save of this game.",
        MapUnreadable = "The map \"{map}\" cannot be read, so this mission cannot be played.",
        LoadMissionState = "This save cannot be read: its mission progress is damaged.",
        LoadInterrupted = "The game could not finish loading this save: try again.",
        LoadTooNew = "This save cannot be read: it was made by a newer version of the game.",
        LoadLeftOut = "Damaged buildings or walkers of this save were left out",
        LoadTradeLeftOut = "Caravans or trade orders of this save naming unknown cities or goods were left out",
        Sells = "Sells", Buy = "Buys", Import = "Imports", Export = "Exports", Caravan = "Caravans on their way",
        ProfileFailed = "The profile could not be written.",
    },
    filterMap = {
        decoration = "Beauty", distribution = "Distribution", ghost = "Haunted houses", maintenance = "Maintenance",
        money = "Tax collection", monument = "Wonders", resources = "Resources", road = "Roads",
        services = "Services", steam = "Steam network",
    },
    BotBar = {
        Building_HousePoor = "Worker's house", Building_HouseRich = "Mansion", Building_Road = "Road",
        Building_RoadBlock = "Roadblock", Building_BridgeStart = "Bridge", Building_Pipeline = "Steam pipeline",
        Building_Remains = "Ruins", Building_Townhall = "Town hall", Building_Taxman = "Tax office",
        Building_Granary = "Granary", Building_Warehouse = "Warehouse", Building_Market = "Market",
        Building_Commerce = "Trading post", Building_FarmWheat = "Wheat farm", Building_FarmBarley = "Barley farm",
        Building_FarmPotatoe = "Potato farm", Building_FarmPumpkin = "Pumpkin farm", Building_Bakery = "Bakery",
        Building_FishingHut = "Fishing hut", Building_MineIron = "Iron mine", Building_MineCopper = "Copper mine",
        Building_MineGold = "Gold mine", Building_Brewery = "Brewery", Building_Distillery = "Distillery",
        Building_AutomatonFactory = "Automaton factory", Building_Capacitor = "Capacitor",
        Building_Extractor = "Steam extractor", Building_PublicBath = "Public bath",
        Building_InventorWorkshop = "Inventor's workshop", Building_WorldExpo = "World exhibition",
        Building_Observatory = "Observatory", Building_ZeppelinHangar = "Zeppelin hangar",
        Building_RoyalGreenHouse = "Royal greenhouse",
        Building_BridgeTransi = "Bridge", Building_Tree1x1 = "Tree", Building_Bush1x1 = "Bush",
        Building_AquaticPlant1x1 = "Water plants", Building_Iron1x1 = "Iron ore", Building_Iron2x2 = "Iron ore",
        Building_Copper1x1 = "Copper ore", Building_Copper2x2 = "Copper ore", Building_Gold1x1 = "Gold ore",
        Building_Gold2x2 = "Gold ore", Building_MapBorder = "Border", Building_MapCliff = "Cliff",
        Building_Invisible1x1 = "",
        Administration = "Administration", Decoration = "Decorations", Food = "Food", House = "Housing",
        Industry = "Industry", Service = "Services", Storage = "Storage and trade", Steam = "Steam",
        Monument = "Wonders", Tile = "Walkers",
    },
    ressources = {
        Potato = "Potatoes", Wheat = "Wheat", Barley = "Barley", Pumpkin = "Pumpkins", Jewels = "Jewels",
        Wood = "Wood", Stone = "Stone", Iron = "Iron", Utensils = "Utensils", Copper = "Copper", Gold = "Gold",
        Beer = "Beer", Absinthe = "Absinthe", Bread = "Bread", Fish = "Fish", Silk = "Silk",
        ElegantOutfits = "Elegant outfits", Coal = "Coal", Steam = "Steam", Tools = "Tools",
    },
    -- The description block and the quote of each type's building window.
    description = {
        Building_FarmWheat = "Sows wheat in spring and brings in the harvest before autumn.",
        Building_FarmBarley = "Grows barley for the breweries.",
        Building_FarmPotatoe = "Potatoes feed the workers' houses through the granary.",
        Building_FarmPumpkin = "Pumpkins ripen late in the year and keep all winter.",
        Building_Bakery = "Turns wheat into bread for the city's tables.",
        Building_FishingHut = "Fishermen bring in the catch of the river.",
        Building_MineIron = "Digs iron ore out of the hills.",
        Building_MineCopper = "Digs copper for pipes and boilers.",
        Building_MineGold = "Digs gold, the pride of the treasury.",
        Building_Brewery = "Brews beer from barley.",
        Building_Distillery = "Distils the green absinthe the notables adore.",
        Building_AutomatonFactory = "Builds steam automatons that work without wages.",
        Building_Capacitor = "Stores the steam of the extractors for the machines.",
        Building_Extractor = "Draws steam from the depths of the earth.",
        Building_Remains = "What is left of a collapsed building. Clear it to build again.",
        Building_BridgeStart = "Carries the road over the water.",
        Building_BridgeTransi = "Carries the road over the water.",
        Building_Tree1x1 = "A tree. It makes the street nicer to live in.",
        Building_Bush1x1 = "A bush growing wild.",
        Building_AquaticPlant1x1 = "Reeds and water lilies.",
        Building_Iron1x1 = "Iron ore shows at the surface.", Building_Iron2x2 = "Iron ore shows at the surface.",
        Building_Copper1x1 = "A vein of copper.", Building_Copper2x2 = "A vein of copper.",
        Building_Gold1x1 = "Gold glitters in the rock.", Building_Gold2x2 = "Gold glitters in the rock.",
        Building_MapBorder = "The edge of the governor's land.", Building_MapCliff = "A sheer cliff.",
        Building_Invisible1x1 = "",
        Building_HousePoor = "Workers live here. Feed them, serve them and they will build a better home.",
        Building_HouseRich = "The notables of the city. They pay high taxes and expect refinement.",
    },
    quote = {
        Building_FarmWheat = "\"Bread tomorrow starts with seed today.\"",
        Building_FarmBarley = "\"No barley, no beer. No beer, no peace.\"",
        Building_FarmPotatoe = "\"Humble, but it fills the belly.\"",
        Building_FarmPumpkin = "\"Orange as the autumn sun.\"",
        Building_Bakery = "\"Up before the sun, every day of the year.\"",
        Building_FishingHut = "\"The river gives to the patient.\"",
        Building_MineIron = "\"Iron makes the empire.\"",
        Building_MineCopper = "\"Every boiler starts with a copper vein.\"",
        Building_MineGold = "\"Mind the glitter, mind your step.\"",
        Building_Brewery = "\"A pint for every honest worker.\"",
        Building_Distillery = "\"The green fairy calls at midnight.\"",
        Building_AutomatonFactory = "\"They never tire, they never complain.\"",
        Building_Capacitor = "\"Pressure is power.\"",
        Building_Extractor = "\"The earth breathes steam.\"",
        Building_Remains = "\"Nothing lasts without care.\"",
        Building_BridgeStart = "\"A city grows where roads meet.\"",
        Building_BridgeTransi = "\"A city grows where roads meet.\"",
        Building_Tree1x1 = "\"Shade for the weary.\"", Building_Bush1x1 = "\"Nature keeps its corner.\"",
        Building_AquaticPlant1x1 = "\"Still waters.\"",
        Building_Iron1x1 = "", Building_Iron2x2 = "", Building_Copper1x1 = "", Building_Copper2x2 = "",
        Building_Gold1x1 = "", Building_Gold2x2 = "", Building_MapBorder = "", Building_MapCliff = "",
        Building_Invisible1x1 = "",
        Building_HousePoor = "\"A roof, a stove and bread on the table.\"",
        Building_HouseRich = "\"One does not live, one resides.\"",
    },
    TopBar = {
        Workers = "In workers' houses", Rich = "Notables", AutomatonLeft = "Idle automatons", Automaton = "Automatons",
        Unemployment = "Unemployment", LabourShortage = "{nbMissing} {nbMissing|worker|workers} missing", HappinessDisabled = "Happiness does not count in this mission",
        HappinessStep = "Too few workers for their mood to count", HappinessVarFood = "Food: ", HappinessVarAlcohol = "Drink: ",
        HappinessTax = "Taxes: ", HappinessPay = "Wages: ", HappinessLevelHouse = "Housing: ",
        HappinessUnemp = "Unemployment: ", HappinessMonu = "Wonders: ", HappinessModif = "Events: ",
        HappinessTotal = "Happiness: ",
    },
    -- The top bar's compass letter for each turn of the view, north first.
    -- What stands between a label and its figure ("Best score : 120"), as the language writes it.
    punctuation = { colon = " : " },
    compass = { "N", "E", "S", "W" },
    level = {
        Building_HousePoor = { [0] = "Shack", "Cottage", "Terraced house", "Brick house", "Workers' villa", "Foreman's house" },
        Building_HouseRich = { [0] = "Townhouse", "Manor", "Mansion", "Palace" },
    },
    Building_HousePoor = {
        Inhabitant = "Inhabitants", tax = "The tax collector has passed.", unTax = "No tax collector has passed yet.",
        haunted = "Haunted!",
        [0] = { "Needs food", "Needs two kinds of food", "Needs three kinds of food" },
        [1] = { [0] = "Needs a well", "Needs a wash house", "Needs a theatre", "Needs a herbalist", "Needs a kiosk" },
        [2] = { [8] = "Needs utensils" },
        [4] = { [5] = "Needs a finer neighbourhood", [10] = "Needs a finer neighbourhood" },
        [5] = { "Needs something to drink", "Needs two kinds of drink" },
    },
    Building_HouseRich = {
        Inhabitant = "Notables", tax = "The tax collector has passed.", unTax = "No tax collector has passed yet.",
        haunted = "Haunted!",
        [0] = { "Needs food", "Needs two kinds of food", "Needs three kinds of food" },
        [1] = { [9] = "Needs a café", [10] = "Needs a public bath" },
        [2] = { [4] = "Needs jewels", [16] = "Needs elegant outfits" },
        [4] = { [10] = "Needs a beautiful neighbourhood" },
    },
    Score = {
        TimeScore = "Time score", PopulationScore = "Population score", BuildingScore = "Buildings score",
        MoneyScore = "Treasury score",
        Multiplicator = "Difficulty bonus", TotalScore = "Total", BestScore = "Best score",
    },
    Monument = { InConstruction = "Under construction: {percentageFinish}%" },
    -- "{count|one|other}" takes the form that agrees with the number in count.
    objectives = {
        population = "Reach {value} {value|inhabitant|inhabitants}", money = "Hold {value} {value|coin|coins}",
        building = "Build {value} {name}", houseLevel = "Raise {value} {name} to level {level}",
        request = "Satisfy the emperor's request: {title}", current = "({current}/{value})", done = "Done:",
        progress = "{done} of {total} {total|objective|objectives} done", more = "... and {count} more",
    },
    -- What an objective counts, in its singular and plural forms.
    counted = {
        Building_HousePoor = "worker's house|worker's houses", Building_HouseRich = "mansion|mansions",
        Building_FarmPotatoe = "potato farm|potato farms", Building_Granary = "granary|granaries",
        Building_Market = "market|markets", Building_Well = "well|wells",
        Building_Maintenance = "architect's workshop|architect's workshops", Building_Townhall = "town hall|town halls",
        Building_Taxman = "tax office|tax offices", Building_MineIron = "iron mine|iron mines",
    },
    PopUp = {
        NoTownhall = "Build a town hall first.", LabourMissingBuild = "Not enough workers for this building.",
        NoMoney = "Not enough money.", NoTownhallSeason = "No town hall: no taxes were collected this season. Build a town hall.",
        CollapseWarning = "A building is wearing out and may fall to ruins: send an architect to repair it.",
        Rebellion = "The people rise in rebellion!",
    },
    -- What a button does, and for a disabled one what opens it.
    Tooltip = {
        Continue = "Keep building this city after the victory",
        ContinueAfterTutorial = "The tutorial ends with its victory: play on in a campaign mission or the sandbox",
        PayTribute = "Send the emperor's tribute from the city's stock",
        TributeNotCovered = "Opens once the city's stock holds the whole tribute",
        SendRequest = "Send the emperor what he asks",
        RequestNotCovered = "Opens once the city holds what the emperor asks",
        Adviser = "City statistics",
        AdviserClosed = "City statistics: opens once a town hall is at work this month",
        LimitReached = "The city has as many as it may build: demolish one to build another",
        WonderUnfinished = "Opens once the wonder under construction is finished",
        NotInMission = "Not available in this mission",
        Delete = "Demolish: drag over buildings and roads to clear them, for a price",
        Filter = "Map filters", DisableFilter = "Remove the map filter",
        CategoryFarm = "Farms", CategoryFlower = "Flowers", CategoryFountain = "Fountains",
        CategoryHalloween = "Halloween decorations", CategoryPark = "Parks", CategoryVarious = "Statues and ornaments",
        CategoryMine = "Mines",
        RotateLeft = "Turn the view to the left", RotateRight = "Turn the view to the right",
        Pause = "Pause or resume time", SpeedDown = "Slow time down", SpeedUp = "Speed time up",
        Option = "Menu: save, load, options, quit",
        Messages = "Read the emperor's request again (lit while a request waits)",
        CheatOk = "Apply the code", Close = "Close",
        DisableBuilding = "Stop or restart this building: a stopped building frees its workers",
        Export = "Goods this trading post sells", Import = "Goods this trading post buys",
        OrderLess = "Order less of these goods", OrderMore = "Order more of these goods",
        Cancel = "Cancel", DeleteSave = "Delete this save", LoadSave = "Load this save", NewSave = "Save under this name",
        OverwriteSave = "Replace this save", ChooseSave = "Choose this save", ChooseMission = "Choose this mission",
        CompressAlpha = "Compress the images' transparency: less video memory, slightly coarser edges",
        Fullscreen = "Play in full screen", VSync = "Wait for the screen's refresh: no tearing",
        Gift = "Offer this gift to the emperor",
        PreviousWalker = "Previous walker on this road", NextWalker = "Next walker on this road",
        TaxDown = "Lower the tax", TaxUp = "Raise the tax",
        PriorityDown = "Lower this category's priority for workers",
        PriorityUp = "Raise this category's priority for workers",
        WagesDown = "Lower the wages", WagesUp = "Raise the wages",
        Patron = "Grant or withdraw a sponsor (a free rich inhabitant is needed to grant one)",
        OpenRoad = "Open a trade road to this city", CitySponsor = "Ask a notable of the city to sponsor this city",
        City = "Show this city's trade",
    },
    Hud = {
        Trade = "World map: foreign cities, trade roads and caravans",
        DistributionEmpty = "Distribution: this overlay has nothing to show.",
    },
    commerce = {
        import = "Import", export = "Export", importedPerYear = "Imported",
        exportedPerYear = "Exported", buyOrder = "Yearly purchase", sellOrder = "Yearly sale",
        price = "Price", resources = "Goods", importUpTo = "Buy up to", exportUpTo = "Sell up to",
        noTradeRoad = "No open trade road: open one on the world map.",
        roadOpened = "Trade road open", roadClosed = "Open the trade road:",
        notEnoughMoney = "Not enough money to open the trade road",
        roadOpenedTip = "Caravans already travel this road.",
        notEnoughMoneyTip = "Opens once the treasury holds {cost} {cost|coin|coins}.",
        noSponsorFree = "A sponsor is free once more rich inhabitants live in the city.",
        caravanRefunded = "A caravan could not unload at the trading post: its goods went back and its cost is refunded.",
        caravanSentOn = "A caravan lost its trading post: it went on to its city with its goods.",
        caravanNoGoods = "The caravan to {city} found none of its goods in the trading post: it did not leave.",
    },
    world = {
        Brassford = "Brassford", Ironvale = "Ironvale", Verdigris = "Verdigris", Gearhaven = "Gearhaven",
        Coalhaven = "Coalhaven", Rustmoor = "Rustmoor", Copperby = "Copperby", Lumenport = "Lumenport",
        Greenwick = "Greenwick",
        description = {
            Brassford = "Your young town on the river.",
            Ironvale = "Your town of forges in the iron valley.",
            Verdigris = "Your town among the green hills.",
            Gearhaven = "Your city, free to grow as you will.",
            Coalhaven = "A smoky port on the coal coast. It sells fuel and timber and buys iron.",
            Rustmoor = "A city of old foundries on the moor, fond of beer and fine silk. Its roads are unsafe.",
            Copperby = "A mining town that digs copper and bakes for its miners.",
            Lumenport = "A bright harbour of glassworks and silk mills, whose quays sell what its ships bring in; it buys strong drink.",
            Greenwick = "A rich town of tailors and jewellers far across the hills, where brigands roam the roads.",
        },
    },
    commonEvents = {
        loan = "The emperor lends you money to cover your debts. He will not do it twice.",
        defeat = "Your treasury is empty and the emperor has lost patience. The city is taken from you.",
        timeOver = "The time granted by the emperor has run out.",
    },
    months = { "January", "February", "March", "April", "May", "June", "July", "August", "September",
               "October", "November", "December" },
    -- A date as the calendar writes it: "{month@monthsInDate}" is the month's name in the form
    -- it takes in a date (a language whose months take no other form there names them once).
    date = { full = "{day} {month@monthsInDate} {year}", dayMonth = "{day} {month@monthsInDate}" },
    missions = {
        {
            name = "The first bricks", description = "Found Brassford and learn the basics of city building.",
            tips = "Houses need a road to attract settlers, food to grow and an architect to stand.",
            hints = {
                "Settlers walk in where the short road starts, on the upper left edge of the map. Lay it on and build worker's houses (Housing) beside it.",
                "Houses grow only when fed. A potato farm (Food, then Farms) grows the food.",
                "The farm's carriers take the harvest to a granary (Storage and trade).",
                "A market (Storage and trade) fetches food from the granary; its seller feeds the houses, which grow to 12 people.",
                "A well (Services) and its water carrier let fed houses grow to 16 people.",
                "Buildings wear out and fall to ruins within a year. An architect (Administration) repairs what he walks by. The maintenance filter shows the wear.",
                "Taxes pay the wages. Without a town hall (Administration) no tax is collected.",
                "The tax office (Administration) sends its collector to take the houses' taxes each season.",
                "Fed houses with water fill up as settlers arrive; build more houses if the city stalls.",
            },
            startDiscussion = { "Welcome, governor. This valley is yours to build.", "Roads first, then houses.", "Do not disappoint me." },
            endDiscussion = { "Brassford is alive!", "The emperor is pleased with your work." },
            Victory = "Victory! Brassford stands.",
            tutotitle = { "Roads", "Houses", "Food", "Growth", "Maintenance", "Taxes", "Well done" },
            tutotext = {
                "Settlers arrive where the short road starts, halfway along the upper left edge of the map. Every building needs a road: choose the road tool in the bottom bar and drag from the end of that road to lay it on.",
                "Settlers walk from the road's start over open ground to any house beside a road. Build six worker's houses (Housing) along your road.",
                "Houses grow only when fed. Build a potato farm (Food, then Farms), a granary (Storage and trade) for its harvest and a market (Storage and trade) whose seller brings the food to the houses.",
                "A fed house grows to level 1 and holds 12 people; with water from a well it reaches level 2 and holds 16. Build a well (Services) near the houses.",
                "Buildings wear out: without repairs they fall to ruins within a year, and a notice warns you first. Build an architect's workshop (Administration); his walker repairs every building he passes. The maintenance filter of the bottom bar shows the wear.",
                "The workers' wages are paid each season from the taxes. Taxes need a town hall (Administration) and a tax office (Administration) whose collector visits the houses: without a town hall nothing is collected.",
                "Your city runs. Reach 60 inhabitants: more fed houses bring more settlers.",
            },
        },
        {
            name = "Iron valley", description = "Turn Ironvale into the forge of the empire.",
            tips = "Mines need many workers: grow the population first.",
            startDiscussion = { "The fleet needs iron, governor.", "Then Ironvale shall give it." },
            endDiscussion = { "The forges roar day and night.", "The empire thanks you." },
            Victory = "Victory! Ironvale forges for the empire.",
            harvestFestival = {
                title = "Harvest festival",
                description = "Summer ends and the streets fill with music: Ironvale keeps its harvest festival.",
                effect = "The people are happier for the next two months.",
            },
            newEmperor = {
                title = "A new emperor",
                description = "Emperor Ottokar takes the throne. Offer him a gift to win his favour: the dearer the gift, the warmer his regard.",
                "A basket of fruit", "A silver clock", "A golden carriage", "A steam yacht",
            },
            roadTax = {
                title = "The road tax",
                firstTime = "The emperor asks for {number} {number|coin|coins} to repair the imperial roads. You have {delay} {delay|day|days} to send {number|it|them}.",
                recall = "The emperor still awaits the {number} {number|coin|coins} for the imperial roads.",
                finish = "The road tax was not paid. The emperor thinks less of your city.",
                success = "The imperial roads are repaired with your coins. The emperor is pleased.",
            },
            ironForFleet = {
                title = "Iron for the fleet",
                firstTime = "The emperor asks for {number} {number|unit|units} of iron for his fleet. You have {delay} {delay|day|days} to send {number|it|them}.",
                recall = "The admiralty still awaits the {number} {number|unit|units} of iron.",
                finish = "The fleet sailed without your iron. The emperor thinks less of your city.",
                success = "The fleet sails with Ironvale's iron. The emperor is pleased.",
            },
        },
        {
            name = "The green fairy", description = "Make Verdigris the most refined city of the empire.",
            tips = "Notables want jewels and elegant outfits: only Greenwick's caravans bring them.",
            startDiscussion = { "The court wants refinement.", "Absinthe, silk and science." },
            endDiscussion = { "Verdigris shines like no other city." },
            Victory = "Victory! Verdigris shines.",
            steamArrives = {
                title = "The age of steam",
                description = "Engineers bring the first steam extractors to Verdigris.",
                effect = "Extractors and pipelines can now be built from the Steam menu.",
            },
            absintheForCourt = {
                title = "A thirsty court",
                firstTime = "The court is thirsty: the emperor asks for {number} {number|bottle|bottles} of absinthe within {delay} {delay|day|days}.",
                recall = "The court still awaits its {number} {number|bottle|bottles} of absinthe.",
                finish = "The court stayed thirsty. The emperor thinks less of your city.",
                success = "The court drinks to Verdigris. The emperor is pleased.",
            },
            observatoryFunds = {
                title = "The royal observatory",
                firstTime = "The emperor asks for {number} {number|coin|coins} for the royal observatory. You have {delay} {delay|day|days} to send {number|it|them}.",
                recall = "The royal observatory still awaits your {number} {number|coin|coins}.",
                finish = "The observatory was not funded. The emperor thinks less of your city.",
                success = "The royal observatory opens its dome thanks to you. The emperor is pleased.",
            },
        },
        {
            name = "Free city", description = "A large land without rules. Build the city you dream of.",
            tips = "Trade with foreign cities to get what your land lacks.",
            startDiscussion = {}, endDiscussion = {},
        },
    },
}

texts.French = {
    globals = { close = "Clic droit pour fermer", employees = "Employés", automaton = "Automates", stock = "Stock" },
    Menu = {
        Campaign = "Campagne", CampaignText = "Bâtissez les villes de l'âge de la vapeur, mission après mission.",
        Sandbox = "Bac à sable", SandboxText = "Construisez librement, sans objectifs.",
        Tutorial = "Didacticiel", TutorialText = "Apprenez à fonder et à faire grandir une ville.",
        Easy = "Facile", Normal = "Normal", Hard = "Difficile", Objectives = "Objectifs",
        Description = "Description", Return = "Retour", Play = "Jouer", Advices = "Conseils", Next = "Suivant",
        Raw = "Matières premières", Production = "Production",
        AutomatonsMade = "Automates fabriqués aujourd'hui : {nbAutomaton} sur {maxAutomaton}",
        OK = "OK", Quit = "Quitter", Restart = "Recommencer", Continue = "Continuer", Victory = "Victoire",
        Score = "Score", PayTribute = "Payer le tribut", objectivesTop = "Objectifs",
        Rebellion = "Rébellion ! Rien ne se construit avant sa fin.",
        Load = "Charger", Options = "Options", Credit = "Crédits", Save = "Sauvegarder", Loading = "Charger une partie",
        MenuTitle = "Menu",
        Saving = "Sauvegarder la partie", NewSave = "Nouvelle sauvegarde", Overwrite = "Écraser", Delete = "Supprimer",
        LoadThatSave = "Charger cette sauvegarde ?", DeleteDefinitely = "Cette sauvegarde sera perdue. Continuer ?",
        Yes = "Oui", No = "Non",
        UnsavedRestart = "La progression non sauvegardée sera perdue. Recommencer ?",
        UnsavedQuit = "La progression non sauvegardée sera perdue. Quitter ?",
        UnsavedLoad = "La progression non sauvegardée sera perdue. Charger la sauvegarde rapide ?",
        ConfirmYesTip = "Continuer : ce qui n'a pas été sauvegardé est perdu (Entrée)",
        ConfirmNoTip = "Garder la ville telle quelle (Échap)",
        Fullscreen = "Plein écran", Resolution = "Résolution", MusicVolume = "Musique", SoundVolume = "Sons",
        Vsync = "Synchronisation verticale", Apply = "Appliquer", AlphaCompression = "Transparence compressée",
        Language = "Langue", RestartGame = "Redémarrez le jeu pour tout appliquer.",
        SaveNameRefused = "Un nom de sauvegarde est un nom simple : pas de barre oblique, pas de point au début, pas de \"..\", 64 caractères au plus.",
        SaveFailed = "La partie n'a pas pu être sauvegardée.", GameSaved = "Partie sauvegardée",
        SavePopulation = "{value} hab.",
        LoadFailed = "Cette sauvegarde est illisible : elle est abîmée ou ne vient pas de ce jeu.",
        MapUnreadable = "La carte « {map} » est illisible : cette mission ne peut pas être jouée.",
        LoadMissionState = "Cette sauvegarde est illisible : la progression de sa mission est abîmée.",
        LoadInterrupted = "Le jeu n'a pas pu finir de charger cette sauvegarde : réessayez.",
        LoadTooNew = "Cette sauvegarde est illisible : elle vient d'une version plus récente du jeu.",
        LoadLeftOut = "Des bâtiments ou des passants abîmés de cette sauvegarde ont été laissés de côté",
        LoadTradeLeftOut = "Des caravanes ou des commandes de cette sauvegarde nommant des villes ou des marchandises inconnues ont été laissées de côté",
        Sells = "Vend", Buy = "Achète", Import = "Importations", Export = "Exportations", Caravan = "Caravanes en route",
        ProfileFailed = "Le profil n'a pas pu être écrit.",
    },
    filterMap = {
        decoration = "Beauté", distribution = "Distribution", ghost = "Maisons hantées", maintenance = "Entretien",
        money = "Collecte des impôts", monument = "Merveilles", resources = "Ressources", road = "Routes",
        services = "Services", steam = "Réseau de vapeur",
    },
    BotBar = {
        Building_HousePoor = "Maison ouvrière", Building_HouseRich = "Demeure", Building_Road = "Route",
        Building_RoadBlock = "Barrage", Building_BridgeStart = "Pont", Building_Pipeline = "Conduite de vapeur",
        Building_Remains = "Ruines", Building_Townhall = "Hôtel de ville", Building_Taxman = "Perception",
        Building_Granary = "Grenier", Building_Warehouse = "Entrepôt", Building_Market = "Marché",
        Building_Commerce = "Comptoir", Building_FarmWheat = "Ferme à blé", Building_FarmBarley = "Ferme à orge",
        Building_FarmPotatoe = "Ferme à pommes de terre", Building_FarmPumpkin = "Ferme à citrouilles",
        Building_Bakery = "Boulangerie", Building_FishingHut = "Cabane de pêcheur", Building_MineIron = "Mine de fer",
        Building_MineCopper = "Mine de cuivre", Building_MineGold = "Mine d'or", Building_Brewery = "Brasserie",
        Building_Distillery = "Distillerie", Building_AutomatonFactory = "Usine d'automates",
        Building_Capacitor = "Condensateur", Building_Extractor = "Extracteur de vapeur",
        Building_PublicBath = "Bains publics", Building_InventorWorkshop = "Atelier de l'inventeur",
        Building_WorldExpo = "Exposition universelle", Building_Observatory = "Observatoire",
        Building_ZeppelinHangar = "Hangar à zeppelins", Building_RoyalGreenHouse = "Serre royale",
        Building_BridgeTransi = "Pont", Building_Tree1x1 = "Arbre", Building_Bush1x1 = "Buisson",
        Building_AquaticPlant1x1 = "Plantes aquatiques", Building_Iron1x1 = "Minerai de fer",
        Building_Iron2x2 = "Minerai de fer", Building_Copper1x1 = "Minerai de cuivre",
        Building_Copper2x2 = "Minerai de cuivre", Building_Gold1x1 = "Minerai d'or", Building_Gold2x2 = "Minerai d'or",
        Building_MapBorder = "Frontière", Building_MapCliff = "Falaise", Building_Invisible1x1 = "",
        Administration = "Administration", Decoration = "Décorations", Food = "Nourriture", House = "Logement",
        Industry = "Industrie", Service = "Services", Storage = "Stockage et commerce", Steam = "Vapeur",
        Monument = "Merveilles", Tile = "Passants",
    },
    ressources = {
        Potato = "Pommes de terre", Wheat = "Blé", Barley = "Orge", Pumpkin = "Citrouilles", Jewels = "Bijoux",
        Wood = "Bois", Stone = "Pierre", Iron = "Fer", Utensils = "Ustensiles", Copper = "Cuivre", Gold = "Or",
        Beer = "Bière", Absinthe = "Absinthe", Bread = "Pain", Fish = "Poisson", Silk = "Soie",
        ElegantOutfits = "Tenues élégantes", Coal = "Charbon", Steam = "Vapeur", Tools = "Outils",
    },
    description = {
        Building_FarmWheat = "Sème le blé au printemps et rentre la moisson avant l'automne.",
        Building_FarmBarley = "Cultive l'orge pour les brasseries.",
        Building_FarmPotatoe = "Les pommes de terre nourrissent les maisons ouvrières par le grenier.",
        Building_FarmPumpkin = "Les citrouilles mûrissent tard et se gardent tout l'hiver.",
        Building_Bakery = "Transforme le blé en pain pour les tables de la ville.",
        Building_FishingHut = "Les pêcheurs rapportent les prises de la rivière.",
        Building_MineIron = "Extrait le minerai de fer des collines.",
        Building_MineCopper = "Extrait le cuivre des tuyaux et des chaudières.",
        Building_MineGold = "Extrait l'or, fierté du trésor.",
        Building_Brewery = "Brasse la bière à partir de l'orge.",
        Building_Distillery = "Distille l'absinthe verte qu'adorent les notables.",
        Building_AutomatonFactory = "Construit des automates à vapeur qui travaillent sans salaire.",
        Building_Capacitor = "Stocke la vapeur des extracteurs pour les machines.",
        Building_Extractor = "Puise la vapeur des profondeurs de la terre.",
        Building_Remains = "Ce qui reste d'un bâtiment effondré. Déblayez-le pour reconstruire.",
        Building_BridgeStart = "Fait passer la route au-dessus de l'eau.",
        Building_BridgeTransi = "Fait passer la route au-dessus de l'eau.",
        Building_Tree1x1 = "Un arbre. La rue en est plus agréable à vivre.",
        Building_Bush1x1 = "Un buisson sauvage.",
        Building_AquaticPlant1x1 = "Roseaux et nénuphars.",
        Building_Iron1x1 = "Du minerai de fer affleure.", Building_Iron2x2 = "Du minerai de fer affleure.",
        Building_Copper1x1 = "Un filon de cuivre.", Building_Copper2x2 = "Un filon de cuivre.",
        Building_Gold1x1 = "L'or brille dans la roche.", Building_Gold2x2 = "L'or brille dans la roche.",
        Building_MapBorder = "La limite des terres du gouverneur.", Building_MapCliff = "Une falaise à pic.",
        Building_Invisible1x1 = "",
        Building_HousePoor = "Les ouvriers vivent ici. Nourrissez-les, servez-les et ils bâtiront une meilleure maison.",
        Building_HouseRich = "Les notables de la ville. Ils paient de lourds impôts et attendent du raffinement.",
    },
    quote = {
        Building_FarmWheat = "« Le pain de demain commence par la graine d'aujourd'hui. »",
        Building_FarmBarley = "« Pas d'orge, pas de bière. Pas de bière, pas de paix. »",
        Building_FarmPotatoe = "« Humble, mais elle remplit le ventre. »",
        Building_FarmPumpkin = "« Orange comme le soleil d'automne. »",
        Building_Bakery = "« Debout avant le soleil, tous les jours de l'année. »",
        Building_FishingHut = "« La rivière donne aux patients. »",
        Building_MineIron = "« Le fer fait l'empire. »",
        Building_MineCopper = "« Toute chaudière commence par un filon de cuivre. »",
        Building_MineGold = "« Gare à l'éclat, gare à la marche. »",
        Building_Brewery = "« Une pinte pour chaque honnête ouvrier. »",
        Building_Distillery = "« La fée verte passe à minuit. »",
        Building_AutomatonFactory = "« Ils ne se fatiguent jamais, ils ne se plaignent jamais. »",
        Building_Capacitor = "« La pression, c'est la puissance. »",
        Building_Extractor = "« La terre respire la vapeur. »",
        Building_Remains = "« Rien ne dure sans entretien. »",
        Building_BridgeStart = "« Une ville grandit là où les routes se croisent. »",
        Building_BridgeTransi = "« Une ville grandit là où les routes se croisent. »",
        Building_Tree1x1 = "« De l'ombre pour les fatigués. »", Building_Bush1x1 = "« La nature garde son coin. »",
        Building_AquaticPlant1x1 = "« Eaux dormantes. »",
        Building_Iron1x1 = "", Building_Iron2x2 = "", Building_Copper1x1 = "", Building_Copper2x2 = "",
        Building_Gold1x1 = "", Building_Gold2x2 = "", Building_MapBorder = "", Building_MapCliff = "",
        Building_Invisible1x1 = "",
        Building_HousePoor = "« Un toit, un poêle et du pain sur la table. »",
        Building_HouseRich = "« On ne vit pas, on réside. »",
    },
    TopBar = {
        Workers = "Dans les maisons ouvrières", Rich = "Notables", AutomatonLeft = "Automates libres", Automaton = "Automates",
        Unemployment = "Chômage", LabourShortage = "{nbMissing} {nbMissing|ouvrier manquant|ouvriers manquants}", HappinessDisabled = "Le bonheur ne compte pas dans cette mission",
        HappinessStep = "Trop peu d'ouvriers pour que leur humeur compte", HappinessVarFood = "Nourriture : ", HappinessVarAlcohol = "Boisson : ",
        HappinessTax = "Impôts : ", HappinessPay = "Salaires : ", HappinessLevelHouse = "Logement : ",
        HappinessUnemp = "Chômage : ", HappinessMonu = "Merveilles : ", HappinessModif = "Événements : ",
        HappinessTotal = "Bonheur : ",
    },
    punctuation = { colon = " : " },
    compass = { "N", "E", "S", "O" },
    level = {
        Building_HousePoor = { [0] = "Cabane", "Chaumière", "Maison de rangée", "Maison de briques", "Villa ouvrière", "Maison de contremaître" },
        Building_HouseRich = { [0] = "Maison de ville", "Manoir", "Demeure", "Palais" },
    },
    Building_HousePoor = {
        Inhabitant = "Habitants", tax = "Le percepteur est passé.", unTax = "Le percepteur n'est pas encore passé.",
        haunted = "Hantée !",
        [0] = { "Besoin de nourriture", "Besoin de deux sortes de nourriture", "Besoin de trois sortes de nourriture" },
        [1] = { [0] = "Besoin d'un puits", "Besoin d'un lavoir", "Besoin d'un théâtre", "Besoin d'un herboriste", "Besoin d'un kiosque" },
        [2] = { [8] = "Besoin d'ustensiles" },
        [4] = { [5] = "Besoin d'un quartier plus beau", [10] = "Besoin d'un quartier plus beau" },
        [5] = { "Besoin de boire", "Besoin de deux sortes de boissons" },
    },
    Building_HouseRich = {
        Inhabitant = "Notables", tax = "Le percepteur est passé.", unTax = "Le percepteur n'est pas encore passé.",
        haunted = "Hantée !",
        [0] = { "Besoin de nourriture", "Besoin de deux sortes de nourriture", "Besoin de trois sortes de nourriture" },
        [1] = { [9] = "Besoin d'un café", [10] = "Besoin de bains publics" },
        [2] = { [4] = "Besoin de bijoux", [16] = "Besoin de tenues élégantes" },
        [4] = { [10] = "Besoin d'un beau quartier" },
    },
    Score = {
        TimeScore = "Points de temps", PopulationScore = "Points de population", BuildingScore = "Points de bâtiments",
        MoneyScore = "Points de trésor",
        Multiplicator = "Bonus de difficulté", TotalScore = "Total", BestScore = "Meilleur score",
    },
    Monument = { InConstruction = "En construction : {percentageFinish} %" },
    objectives = {
        population = "Atteindre {value} {value|habitant|habitants}", money = "Posséder {value} {value|pièce|pièces}",
        building = "Construire {value} {name}", houseLevel = "Amener {value} {name} au niveau {level}",
        request = "Satisfaire la demande de l'empereur : {title}", current = "({current}/{value})", done = "Atteint :",
        progress = "{done} {done|objectif|objectifs} sur {total} {done|atteint|atteints}",
        more = "... et {count} {count|autre|autres}",
    },
    counted = {
        Building_HousePoor = "maison ouvrière|maisons ouvrières", Building_HouseRich = "demeure|demeures",
        Building_FarmPotatoe = "ferme à pommes de terre|fermes à pommes de terre", Building_Granary = "grenier|greniers",
        Building_Market = "marché|marchés", Building_Well = "puits|puits",
        Building_Maintenance = "atelier d'architecte|ateliers d'architecte",
        Building_Townhall = "hôtel de ville|hôtels de ville", Building_Taxman = "perception|perceptions",
        Building_MineIron = "mine de fer|mines de fer",
    },
    PopUp = {
        NoTownhall = "Construisez d'abord un hôtel de ville.", LabourMissingBuild = "Pas assez d'ouvriers pour ce bâtiment.",
        NoMoney = "Pas assez d'argent.", NoTownhallSeason = "Pas d'hôtel de ville : aucun impôt perçu cette saison. Construisez un hôtel de ville.",
        CollapseWarning = "Un bâtiment s'use et risque de tomber en ruine : envoyez un architecte le réparer.",
        Rebellion = "Le peuple se révolte !",
    },
    Tooltip = {
        Continue = "Continuer à bâtir cette ville après la victoire",
        ContinueAfterTutorial = "Le didacticiel s'arrête à la victoire : continuez dans une mission de campagne ou le bac à sable",
        PayTribute = "Envoyer le tribut de l'empereur depuis le stock de la ville",
        TributeNotCovered = "Possible dès que le stock de la ville contient tout le tribut",
        SendRequest = "Envoyer à l'empereur ce qu'il demande",
        RequestNotCovered = "Possible dès que la ville possède ce que demande l'empereur",
        Adviser = "Statistiques de la ville",
        AdviserClosed = "Statistiques de la ville : ouvertes dès qu'un hôtel de ville travaille ce mois-ci",
        LimitReached = "La ville en a autant qu'elle peut en bâtir : démolissez-en un pour en construire un autre",
        WonderUnfinished = "Possible dès que la merveille en chantier est achevée",
        NotInMission = "Indisponible dans cette mission",
        Delete = "Démolir : faites glisser sur les bâtiments et les routes pour les raser, contre paiement",
        Filter = "Filtres de la carte", DisableFilter = "Retirer le filtre de la carte",
        CategoryFarm = "Fermes", CategoryFlower = "Fleurs", CategoryFountain = "Fontaines",
        CategoryHalloween = "Décorations d'Halloween", CategoryPark = "Parcs", CategoryVarious = "Statues et ornements",
        CategoryMine = "Mines",
        RotateLeft = "Tourner la vue vers la gauche", RotateRight = "Tourner la vue vers la droite",
        Pause = "Mettre le temps en pause ou le relancer", SpeedDown = "Ralentir le temps", SpeedUp = "Accélérer le temps",
        Option = "Menu : sauvegarder, charger, options, quitter",
        Messages = "Relire la demande de l'empereur (allumé tant qu'une demande attend)",
        CheatOk = "Appliquer le code", Close = "Fermer",
        DisableBuilding = "Arrêter ou relancer ce bâtiment : un bâtiment arrêté libère ses ouvriers",
        Export = "Marchandises que vend ce comptoir", Import = "Marchandises qu'achète ce comptoir",
        OrderLess = "Commander moins de ces marchandises", OrderMore = "Commander plus de ces marchandises",
        Cancel = "Annuler", DeleteSave = "Supprimer cette sauvegarde", LoadSave = "Charger cette sauvegarde",
        NewSave = "Sauvegarder sous ce nom", OverwriteSave = "Remplacer cette sauvegarde",
        ChooseSave = "Choisir cette sauvegarde", ChooseMission = "Choisir cette mission",
        CompressAlpha = "Compresser la transparence des images : moins de mémoire vidéo, des bords un peu moins fins",
        Fullscreen = "Jouer en plein écran", VSync = "Attendre le rafraîchissement de l'écran : pas de déchirure",
        Gift = "Offrir ce présent à l'empereur",
        PreviousWalker = "Passant précédent sur cette route", NextWalker = "Passant suivant sur cette route",
        TaxDown = "Baisser l'impôt", TaxUp = "Augmenter l'impôt",
        PriorityDown = "Baisser la priorité de cette catégorie pour les ouvriers",
        PriorityUp = "Augmenter la priorité de cette catégorie pour les ouvriers",
        WagesDown = "Baisser les salaires", WagesUp = "Augmenter les salaires",
        Patron = "Accorder ou retirer un mécène (il faut un habitant riche libre pour en accorder un)",
        OpenRoad = "Ouvrir une route commerciale vers cette ville",
        CitySponsor = "Demander à un notable de la ville de parrainer cette ville",
        City = "Voir le commerce de cette ville",
    },
    Hud = {
        Trade = "Carte du monde : villes étrangères, routes commerciales et caravanes",
        DistributionEmpty = "Distribution : ce filtre n'a rien à montrer.",
    },
    commerce = {
        import = "Importer", export = "Exporter", importedPerYear = "Importé",
        exportedPerYear = "Exporté", buyOrder = "Achat annuel", sellOrder = "Vente annuelle",
        price = "Prix", resources = "Biens", importUpTo = "Jusqu'à", exportUpTo = "Jusqu'à",
        noTradeRoad = "Aucune route commerciale ouverte :\nouvrez-en une sur la carte du monde.",
        roadOpened = "Route commerciale ouverte", roadClosed = "Ouvrir la route commerciale :",
        notEnoughMoney = "Pas assez d'argent pour ouvrir la route commerciale",
        roadOpenedTip = "Les caravanes empruntent déjà cette route.",
        notEnoughMoneyTip = "S'ouvre dès que le trésor compte {cost} {cost|pièce|pièces}.",
        noSponsorFree = "Un mécène se libère quand davantage d'habitants riches vivent en ville.",
        caravanRefunded = "Une caravane n'a pas pu décharger au comptoir : ses marchandises sont reparties et son prix est remboursé.",
        caravanSentOn = "Une caravane a perdu son comptoir : elle a poursuivi vers sa ville avec ses marchandises.",
        caravanNoGoods = "La caravane pour {city} n'a trouvé aucune de ses marchandises au comptoir : elle n'est pas partie.",
    },
    world = {
        Brassford = "Brassford", Ironvale = "Ironvale", Verdigris = "Verdigris", Gearhaven = "Gearhaven",
        Coalhaven = "Coalhaven", Rustmoor = "Rustmoor", Copperby = "Copperby", Lumenport = "Lumenport",
        Greenwick = "Greenwick",
        description = {
            Brassford = "Votre jeune ville au bord du fleuve.",
            Ironvale = "Votre ville de forges dans la vallée du fer.",
            Verdigris = "Votre ville parmi les collines vertes.",
            Gearhaven = "Votre cité, libre de grandir à votre guise.",
            Coalhaven = "Un port enfumé de la côte du charbon. Il vend du combustible et du bois et achète du fer.",
            Rustmoor = "Une cité de vieilles fonderies sur la lande, friande de bière et de soie fine. Ses routes sont peu sûres.",
            Copperby = "Une ville minière qui extrait le cuivre et cuit le pain de ses mineurs.",
            Lumenport = "Un port lumineux de verreries et de filatures de soie, dont les quais vendent ce qu'apportent ses navires ; il achète des alcools forts.",
            Greenwick = "Une riche ville de tailleurs et de joailliers au-delà des collines, où rôdent les brigands.",
        },
    },
    commonEvents = {
        loan = "L'empereur vous prête de quoi couvrir vos dettes. Il ne le fera pas deux fois.",
        defeat = "Votre trésor est vide et l'empereur a perdu patience. La ville vous est retirée.",
        timeOver = "Le temps accordé par l'empereur est écoulé.",
    },
    months = { "janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre",
               "octobre", "novembre", "décembre" },
    date = { full = "{day} {month@monthsInDate} {year}", dayMonth = "{day} {month@monthsInDate}" },
    missions = {
        {
            name = "Les premières briques", description = "Fondez Brassford et apprenez les bases de la construction.",
            tips = "Les maisons ont besoin d'une route pour attirer des colons, de vivres pour grandir et d'un architecte pour tenir debout.",
            hints = {
                "Les colons arrivent par la courte route au bord de la carte : prolongez-la, bâtissez des maisons à côté.",
                "Les maisons ne grandissent que nourries. Une ferme à pommes de terre (Nourriture, puis Fermes) produit les vivres.",
                "Les porteurs de la ferme emportent la récolte dans un grenier (Stockage et commerce).",
                "Un marché (Stockage et commerce) va chercher les vivres au grenier ; son vendeur nourrit les maisons, qui passent à 12 habitants.",
                "Un puits (Services) et son porteur d'eau permettent aux maisons nourries de passer à 16 habitants.",
                "Les bâtiments s'usent et tombent en ruine en moins d'un an. Un architecte (Administration) répare ce qu'il longe. Le filtre d'entretien montre l'usure.",
                "Les impôts paient les salaires. Sans hôtel de ville (Administration), aucun impôt n'est perçu.",
                "La perception (Administration) envoie son percepteur prendre l'impôt des maisons à chaque saison.",
                "Les maisons nourries et abreuvées se remplissent à l'arrivée des colons ; bâtissez d'autres maisons si la ville stagne.",
            },
            startDiscussion = { "Bienvenue, gouverneur. Cette vallée est à vous.", "D'abord les routes, ensuite les maisons.", "Ne me décevez pas." },
            endDiscussion = { "Brassford est vivante !", "L'empereur est satisfait de votre travail." },
            Victory = "Victoire ! Brassford est debout.",
            tutotitle = { "Routes", "Maisons", "Nourriture", "Croissance", "Entretien", "Impôts", "Bravo" },
            tutotext = {
                "Les colons arrivent là où commence la courte route, au milieu du bord supérieur gauche de la carte. Chaque bâtiment a besoin d'une route : prenez l'outil route dans la barre du bas et faites-le glisser depuis le bout de cette route pour la prolonger.",
                "Les colons marchent du début de la route, à travers champs, jusqu'à toute maison bâtie au bord d'une route. Construisez six maisons ouvrières (Logement) le long de votre route.",
                "Les maisons ne grandissent que nourries. Construisez une ferme à pommes de terre (Nourriture, puis Fermes), un grenier (Stockage et commerce) pour sa récolte et un marché (Stockage et commerce) dont le vendeur porte les vivres aux maisons.",
                "Une maison nourrie passe au niveau 1 et loge 12 habitants ; avec l'eau d'un puits elle atteint le niveau 2 et en loge 16. Construisez un puits (Services) près des maisons.",
                "Les bâtiments s'usent : sans réparations ils tombent en ruine en moins d'un an, et un avis vous prévient avant. Construisez un atelier d'architecte (Administration) ; son marcheur répare chaque bâtiment qu'il longe. Le filtre d'entretien de la barre du bas montre l'usure.",
                "Les salaires des ouvriers sont payés chaque saison par les impôts. Il faut un hôtel de ville (Administration) et une perception (Administration) dont le percepteur visite les maisons : sans hôtel de ville, rien n'est perçu.",
                "Votre ville tourne. Atteignez 60 habitants : davantage de maisons nourries attirent davantage de colons.",
            },
        },
        {
            name = "La vallée du fer", description = "Faites d'Ironvale la forge de l'empire.",
            tips = "Les mines demandent beaucoup d'ouvriers : faites d'abord grandir la population.",
            startDiscussion = { "La flotte a besoin de fer, gouverneur.", "Alors Ironvale le lui donnera." },
            endDiscussion = { "Les forges grondent jour et nuit.", "L'empire vous remercie." },
            Victory = "Victoire ! Ironvale forge pour l'empire.",
            harvestFestival = {
                title = "La fête des moissons",
                description = "L'été s'achève et la musique emplit les rues : Ironvale célèbre la fête des moissons.",
                effect = "Les habitants sont plus heureux pendant les deux mois qui viennent.",
            },
            newEmperor = {
                title = "Un nouvel empereur",
                description = "L'empereur Ottokar monte sur le trône. Offrez-lui un présent pour gagner sa faveur : plus le présent est cher, plus il vous estimera.",
                "Une corbeille de fruits", "Une pendule d'argent", "Un carrosse doré", "Un yacht à vapeur",
            },
            roadTax = {
                title = "La taxe routière",
                firstTime = "L'empereur demande {number} {number|pièce|pièces} pour réparer les routes impériales. Vous avez {delay} {delay|jour|jours} pour {number|l'envoyer|les envoyer}.",
                recall = "L'empereur attend toujours {number|la|les} {number} {number|pièce|pièces} pour les routes impériales.",
                finish = "La taxe routière n'a pas été payée. L'empereur estime moins votre ville.",
                success = "Vos pièces ont réparé les routes impériales. L'empereur est satisfait.",
            },
            ironForFleet = {
                title = "Du fer pour la flotte",
                firstTime = "L'empereur demande {number} {number|unité|unités} de fer pour sa flotte. Vous avez {delay} {delay|jour|jours} pour {number|l'envoyer|les envoyer}.",
                recall = "L'amirauté attend toujours {number|la|les} {number} {number|unité|unités} de fer.",
                finish = "La flotte a pris la mer sans votre fer. L'empereur estime moins votre ville.",
                success = "La flotte navigue avec le fer d'Ironvale. L'empereur est satisfait.",
            },
        },
        {
            name = "La fée verte", description = "Faites de Verdigris la ville la plus raffinée de l'empire.",
            tips = "Les notables veulent des bijoux et des tenues élégantes : seules les caravanes de Greenwick en apportent.",
            startDiscussion = { "La cour veut du raffinement.", "De l'absinthe, de la soie et de la science." },
            endDiscussion = { "Verdigris brille comme nulle autre ville." },
            Victory = "Victoire ! Verdigris resplendit.",
            steamArrives = {
                title = "L'âge de la vapeur",
                description = "Des ingénieurs apportent les premiers extracteurs de vapeur à Verdigris.",
                effect = "Extracteurs et conduites se construisent désormais depuis le menu Vapeur.",
            },
            absintheForCourt = {
                title = "Une cour assoiffée",
                firstTime = "La cour a soif : l'empereur demande {number} {number|bouteille|bouteilles} d'absinthe d'ici {delay} {delay|jour|jours}.",
                recall = "La cour attend toujours {number|sa|ses} {number} {number|bouteille|bouteilles} d'absinthe.",
                finish = "La cour est restée sur sa soif. L'empereur estime moins votre ville.",
                success = "La cour boit à la santé de Verdigris. L'empereur est satisfait.",
            },
            observatoryFunds = {
                title = "L'observatoire royal",
                firstTime = "L'empereur demande {number} {number|pièce|pièces} pour l'observatoire royal. Vous avez {delay} {delay|jour|jours} pour {number|l'envoyer|les envoyer}.",
                recall = "L'observatoire royal attend toujours {number|votre|vos} {number} {number|pièce|pièces}.",
                finish = "L'observatoire n'a pas été financé. L'empereur estime moins votre ville.",
                success = "L'observatoire royal ouvre sa coupole grâce à vous. L'empereur est satisfait.",
            },
        },
        {
            name = "Ville libre", description = "Une grande terre sans règles. Bâtissez la ville de vos rêves.",
            tips = "Commercez avec les villes étrangères pour obtenir ce qui manque à votre terre.",
            startDiscussion = {}, endDiscussion = {},
        },
    },
}

-- The other languages of the options, each table whole (the groups below add to the
-- English and French tables only).
texts.German = {
    BotBar = {
        Administration = "Verwaltung",
        Building_AquaticPlant1x1 = "Wasserpflanzen",
        Building_ArtistWorkshop = "Künstlerwerkstatt",
        Building_AutomatonFactory = "Automatenfabrik",
        Building_Bakery = "Bäckerei",
        Building_Brewery = "Brauerei",
        Building_BridgeStart = "Brücke",
        Building_BridgeTransi = "Brücke",
        Building_Bush1x1 = "Strauch",
        Building_Cafe = "Café",
        Building_Capacitor = "Druckspeicher",
        Building_Commerce = "Handelskontor",
        Building_Copper1x1 = "Kupfererz",
        Building_Copper2x2 = "Kupfererz",
        Building_Distillery = "Brennerei",
        Building_Exorcist = "Exorzist",
        Building_Extractor = "Dampfförderer",
        Building_FarmBarley = "Gerstenhof",
        Building_FarmPotatoe = "Kartoffelhof",
        Building_FarmPumpkin = "Kürbishof",
        Building_FarmWheat = "Weizenhof",
        Building_FishingHut = "Fischerhütte",
        Building_Gold1x1 = "Golderz",
        Building_Gold2x2 = "Golderz",
        Building_Granary = "Kornspeicher",
        Building_Herbalist = "Kräuterhändler",
        Building_HousePoor = "Arbeiterhaus",
        Building_HouseRich = "Herrenhaus",
        Building_InventorWorkshop = "Erfinderwerkstatt",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "Eisenerz",
        Building_Iron2x2 = "Eisenerz",
        Building_Kiosk = "Kiosk",
        Building_Maintenance = "Architekt",
        Building_MapBorder = "Grenze",
        Building_MapCliff = "Klippe",
        Building_Market = "Markt",
        Building_MineCopper = "Kupfermine",
        Building_MineGold = "Goldmine",
        Building_MineIron = "Eisenmine",
        Building_Observatory = "Sternwarte",
        Building_Pipeline = "Dampfleitung",
        Building_Poacher = "Wildererhütte",
        Building_PublicBath = "Badehaus",
        Building_Remains = "Ruine",
        Building_Road = "Straße",
        Building_RoadBlock = "Straßensperre",
        Building_RoyalGreenHouse = "Königliches Gewächshaus",
        Building_Store = "Kaufhaus",
        Building_Taxman = "Steueramt",
        Building_Theater = "Theater",
        Building_Townhall = "Rathaus",
        Building_Tree1x1 = "Baum",
        Building_Warehouse = "Lagerhaus",
        Building_Wash = "Waschhaus",
        Building_Well = "Brunnen",
        Building_Windmill = "Mühle",
        Building_WorldExpo = "Weltausstellung",
        Building_ZeppelinHangar = "Zeppelinhalle",
        Decoration = "Dekoration",
        Food = "Nahrung",
        House = "Wohnen",
        Industry = "Industrie",
        Monument = "Wunder",
        Service = "Dienste",
        Steam = "Dampf",
        Storage = "Lager und Handel",
        Tile = "Läufer",
    },
    Building_HousePoor = {
        [0] = {
            [1] = "Braucht Nahrung",
            [2] = "Braucht zwei Nahrungsarten",
            [3] = "Braucht drei Nahrungsarten",
        },
        [1] = {
            [0] = "Braucht einen Brunnen",
            [1] = "Braucht ein Waschhaus",
            [2] = "Braucht ein Theater",
            [3] = "Braucht einen Kräuterhändler",
            [4] = "Braucht einen Kiosk",
        },
        [2] = {
            [8] = "Braucht Hausrat",
        },
        [4] = {
            [5] = "Braucht eine schönere Umgebung",
            [10] = "Braucht eine schönere Umgebung",
        },
        [5] = {
            [1] = "Braucht etwas zu trinken",
            [2] = "Braucht zwei Getränkearten",
        },
        Inhabitant = "Einwohner",
        haunted = "Spukhaus!",
        level = {
            ["1"] = "Stufe 1",
            ["10"] = "Stufe 10",
        },
        tax = "Der Steuereintreiber war da.",
        unTax = "Der Steuereintreiber war noch nicht da.",
    },
    Building_HouseRich = {
        [0] = {
            [1] = "Braucht Nahrung",
            [2] = "Braucht zwei Nahrungsarten",
            [3] = "Braucht drei Nahrungsarten",
        },
        [1] = {
            [9] = "Braucht ein Café",
            [10] = "Braucht ein Badehaus",
        },
        [2] = {
            [4] = "Braucht Schmuck",
            [16] = "Braucht feine Kleider",
        },
        [4] = {
            [10] = "Braucht eine prächtige Umgebung",
        },
        Inhabitant = "Patrizier",
        haunted = "Spukhaus!",
        level = {
            ["1"] = "Stufe 1",
            ["5"] = "Stufe 5",
        },
        tax = "Der Steuereintreiber war da.",
        unTax = "Der Steuereintreiber war noch nicht da.",
    },
    Credits = {
        Caravaneer = {
            Name = "Der Fernhändler",
            Role = "Bringt die Waren der Stadt auf ferne Märkte",
        },
        Collector = {
            Name = "Der Sammler",
            Role = "Sammelt, was das Land hergibt",
        },
        Engineer = {
            Name = "Der Ingenieur",
            Role = "Verlegt die Leitungen und heizt die Kessel",
        },
        Governor = {
            Name = "Der Statthalter",
            Role = "Steht dem Kaiser für jede Straße gerade",
        },
        Porter = {
            Name = "Der Träger",
            Role = "Trägt die Waren von Tür zu Tür",
        },
        Seller = {
            Name = "Der Händler",
            Role = "Bringt die Waren des Markts zu den Häusern",
        },
        Settler = {
            Name = "Der Siedler",
            Role = "Kommt die Straße herauf, mit Hoffnung und Bündel",
        },
    },
    Farm = {
        Harvest = "Ernte:",
        Sowing = "Aussaat:",
    },
    Hud = {
        DistributionEmpty = "Verteilung: Dieser Filter hat nichts anzuzeigen.",
        Trade = "Weltkarte: fremde Städte, Handelsrouten und Karawanen",
    },
    Inventor = {
        AddSponsor = "Mäzen gewinnen: Ein Patrizier der Stadt unterstützt den Erfinder.",
        Building_Observatory = "Sternwarte",
        Building_RoyalGreenHouse = "Königliches Gewächshaus",
        Building_WorldExpo = "Weltausstellung",
        Building_ZeppelinHangar = "Zeppelinhalle",
        LaterSponsor = "Gewinne zuerst die Mäzene davor.",
        MeceneMade = "Der Erfinder hat {resourceSpecial} gefertigt; sie warten auf den Transport zum Wunder {buildingID}.",
        MeceneNotWorking = "Der Erfinder wartet auf ein Wunder, dem er dienen kann.",
        MeceneWonderFull = "Der Erfinder ruht: Er fertigt wieder {resourceSpecial}, sobald das Wunder {buildingID} eine ganze Ladung aufnehmen kann.",
        MeceneWorking = "Der Erfinder fertigt {resourceSpecial} für das Wunder {buildingID}.",
        NoMecene = "Kein Wunder, für das er erfinden kann: Baue zuerst ein Wunder.",
        NoSponsorFree = "Kein Reicher ist als Mäzen frei: Mehr Patrizier in Herrenhäusern bringen mehr Mäzene.",
        NotEnoughMecene = "Der Erfinder braucht mehr Mäzene, bevor er arbeiten kann.",
        RemoveSponsor = "Diesen Mäzen zurückziehen.",
        Sponsors = "Mäzene",
    },
    Menu = {
        Advices = "Ratschläge",
        AlphaCompression = "Komprimierte Transparenz",
        Apply = "Übernehmen",
        AutomatonsMade = "Heute gebaute Automaten: {nbAutomaton} von {maxAutomaton}",
        Buy = "Kauft",
        Campaign = "Kampagne",
        CampaignText = "Errichte die Städte des Dampfzeitalters, eine Mission nach der anderen.",
        Caravan = "Karawanen unterwegs",
        ConfirmNoTip = "Stadt so lassen, wie sie ist (Esc)",
        ConfirmYesTip = "Weiter: Nicht Gespeichertes geht verloren (Enter)",
        Continue = "Weiterspielen",
        Credit = "Mitwirkende",
        Delete = "Löschen",
        DeleteDefinitely = "Dieser Spielstand geht verloren. Fortfahren?",
        Description = "Beschreibung",
        Easy = "Leicht",
        Export = "Exporte",
        Fullscreen = "Vollbild",
        GameSaved = "Spiel gespeichert",
        Hard = "Schwer",
        Import = "Importe",
        Language = "Sprache",
        Load = "Laden",
        LoadFailed = "Dieser Spielstand ist unlesbar: Er ist beschädigt oder stammt nicht aus diesem Spiel.",
        MapUnreadable = "Die Karte „{map}“ ist unlesbar, daher kann diese Mission nicht gespielt werden.",
        LoadInterrupted = "Das Laden dieses Spielstands wurde nicht beendet: Versuche es erneut.",
        LoadLeftOut = "Beschädigte Gebäude oder Läufer dieses Spielstands wurden ausgelassen",
        LoadMissionState = "Dieser Spielstand ist unlesbar: Sein Missionsfortschritt ist beschädigt.",
        LoadThatSave = "Diesen Spielstand laden?",
        LoadTooNew = "Dieser Spielstand ist unlesbar: Er stammt aus einer neueren Spielversion.",
        LoadTradeLeftOut = "Karawanen oder Handelsaufträge mit unbekannten Städten oder Waren wurden ausgelassen",
        Loading = "Spiel laden",
        MenuTitle = "Menü",
        MusicVolume = "Musik",
        NewSave = "Neuer Spielstand",
        Next = "Weiter",
        No = "Nein",
        Normal = "Normal",
        OK = "OK",
        Objectives = "Ziele",
        Options = "Optionen",
        Overwrite = "Ersetzen",
        Pay = "Zahlen",
        PayTribute = "Tribut zahlen",
        Play = "Spielen",
        Production = "Produktion",
        ProfileFailed = "Das Profil konnte nicht gespeichert werden.",
        Quit = "Beenden",
        Raw = "Rohstoffe",
        Rebellion = "Aufstand! Bis er endet, wird nichts gebaut.",
        Resolution = "Auflösung",
        Restart = "Neu starten",
        RestartGame = "Starte das Spiel neu, um alles zu übernehmen.",
        Return = "Zurück",
        Sandbox = "Freies Spiel",
        SandboxText = "Baue frei, ohne Ziele.",
        Save = "Speichern",
        SaveFailed = "Das Spiel konnte nicht gespeichert werden.",
        SaveNameRefused = "Ein Spielstandname ist ein einfacher Name: keine Schrägstriche, kein Punkt am Anfang, kein \"..\", höchstens 64 Zeichen.",
        SavePopulation = "{value} Einw.",
        Saving = "Spiel speichern",
        Score = "Punkte",
        Sells = "Verkauft",
        SoundVolume = "Klänge",
        Tutorial = "Tutorial",
        TutorialText = "Lerne, eine Stadt zu gründen und wachsen zu lassen.",
        UnsavedLoad = "Ungespeicherter Fortschritt geht verloren. Schnellspeicherstand laden?",
        UnsavedQuit = "Ungespeicherter Fortschritt geht verloren. Beenden?",
        UnsavedRestart = "Ungespeicherter Fortschritt geht verloren. Neu starten?",
        Victory = "Sieg",
        Vsync = "Vertikale Synchronisation",
        Wait = "Warten",
        Yes = "Ja",
        objectivesTop = "Ziele",
    },
    Monument = {
        InConstruction = "Im Bau: {percentageFinish} %",
    },
    PopUp = {
        CollapseWarning = "Ein Gebäude verfällt und könnte einstürzen: Schicke einen Architekten zur Reparatur.",
        LabourMissingBuild = "Nicht genug Arbeiter für dieses Gebäude.",
        NoMoney = "Nicht genug Geld.",
        NoTownhall = "Baue zuerst ein Rathaus.",
        NoTownhallSeason = "Kein Rathaus: In diesem Quartal wurden keine Steuern eingenommen. Baue ein Rathaus.",
        Rebellion = "Das Volk erhebt sich!",
    },
    Score = {
        BestScore = "Bestleistung",
        BuildingScore = "Punkte: Gebäude",
        MoneyScore = "Punkte: Stadtkasse",
        Multiplicator = "Schwierigkeitsbonus",
        PopulationScore = "Punkte: Bevölkerung",
        TimeScore = "Punkte: Zeit",
        TotalScore = "Gesamt",
    },
    Stat = {
        CityStat = {
            Actual = "Jetzt",
            And = "{nbRich} in reichen Häusern",
            CityStore = "Nahrungsvorrat für {nbMonth} {nbMonth|Monat|Monate}",
            FiveYear = "Vor fünf Jahren",
            InhabitantCame = "{nbInhabitant} Zuzügler im letzten Quartal",
            InhabitantCity = "Die Stadt hat {nbInhabitants} Einwohner",
            InhabitantPlace = "Platz für {nbInhabitant} {nbInhabitant|weiteren Einwohner|weitere Einwohner}",
            Name = "Stadt",
            PopulationEvolution = "Bevölkerung über fünf Jahre",
            RichRepartition = "Reiche nach Hausstufe",
            With = "{nbWorker} in Arbeiterhäusern",
            WorkersRepartition = "Arbeiterhäuser nach Stufe",
        },
        Income = "Einnahmen",
        Money = {
            ["0"] = "niedrig",
            ["1"] = "normal",
            ["2"] = "hoch",
            Balance = "Saldo",
            Construction = "Baukosten",
            Expense = "Ausgaben",
            Exportation = "Exporte",
            Gifts = "Geschenke an den Kaiser",
            Importation = "Importe",
            LastYear = "Letztes Jahr",
            Name = "Geld",
            Other = "Sonstiges",
            Perceptor = "Steuerämter: {nbPercepteur}; ihre Eintreiber erreichen {coverage} {coverage|Haus|Häuser}",
            Request = "Wünsche des Kaisers",
            Salary = "Löhne",
            Tax = "Steuern",
            TaxInhabitants = "Häuser, die im letzten Quartal Steuern zahlten: {nbInhabitant}",
            TaxRate = "Steuersatz: {level}",
            ThisYear = "Dieses Jahr",
            TotalExpense = "Ausgaben gesamt",
            TotalIncome = "Einnahmen gesamt",
            TotalTreasury = "Stadtkasse",
        },
        Monument = {
            ArtistWorkshop = "Künstlerwerkstätten in der Stadt: {nbWorkshop}",
            Finished = "Fertig",
            InConstruction = "Im Bau: {percentageFinish} %",
            InventorBuilt = "Die Stadt hat eine Erfinderwerkstatt.",
            InventorState = "Mäzene: {nbMecene}; der Erfinder fertigt {resourceSpecial}.",
            Name = "Wunder",
            NoInventor = "Die Stadt hat keine Erfinderwerkstatt.",
            NotBuilt = "Nicht gebaut",
            ResClockwork = "Kunstuhrwerke",
            ResGasbag = "Gaszellen",
            ResLens = "Teleskoplinsen",
            ResOrchid = "Königsorchideen",
        },
        Politic = {
            CommerceRoad = "Handelspartner",
            CommercialRepresent = "Mäzene der Partnerstädte",
            EmperorHate = "ist zornig auf die Stadt.",
            EmperorLike = "hält viel von der Stadt.",
            EmperorLove = "ist begeistert von der Stadt.",
            EmperorText = "Kaiser {nameEmperor}",
            Name = "Politik",
            NoRequest = "Der Kaiser wünscht derzeit nichts.",
            NoTribute = "Kein Tribut fällig.",
            Representative = "Reiche Einwohner: {nbRich}; mögliche Mäzene: {nbRepresentative}",
            Request = "Der Kaiser erwartet:",
            SendRequest = "{nbRequest}",
            TributeOf = "Tribut von",
            TributeToPay = "Fälliger Tribut:",
        },
        Resources = {
            Balance = "Handelsbilanz dieses Jahr",
            BalanceNeg = "Defizit",
            BalanceNeutral = "Ausgeglichen",
            BalancePos = "Überschuss",
            CommerceRoad = "Offene Handelsrouten: {nbRoad}",
            Exportation = "Verkauft",
            GoToCommerce = "Handelskontor",
            GoToRegionMap = "Weltkarte",
            Importation = "Gekauft",
            Name = "Ressourcen",
            ProductionLastYear = "Letztes Jahr erzeugt",
            ProductionYear = "Dieses Jahr erzeugt",
            QtyStocked = "Auf Lager",
            ResourceExported = "Dieses Jahr verkaufte Waren: {resExported}",
            ResourceImported = "Dieses Jahr gekaufte Waren: {resImported}",
            Resources = "Ressource",
            Storage = "{id@BotBar}: {nbBuilding}, Bestand {nbStorage}",
        },
        Services = {
            Admin = "Verwaltung",
            BasePhrase = "{nbBuilding} Gebäude, {inhabitants} {inhabitants|Haus|Häuser} versorgt.",
            ExorcistPhrase = "{nbBuilding} Gebäude, {nbHouse} {nbHouse|Haus|Häuser} noch vor Geistern geschützt.",
            Few = "[colour='FFE89A64']Schwache Abdeckung",
            MaintenancePhrase = "{nbBuilding} Gebäude, {nbBuildingCollapse} davon einsturzgefährdet, {collapseDay} {collapseDay|Tag|Tage} ohne Einsturz.",
            Medium = "[colour='FFE89A64']Mäßige Abdeckung",
            Name = "Dienste",
            Perfect = "[colour='FFA9BA6A']Volle Abdeckung",
            Rich = "Reiche Häuser",
            Ridiculous = "[colour='FFEE7F72']Sehr schwache Abdeckung",
            VeryGood = "[colour='FFA9BA6A']Gute Abdeckung",
            Workers = "Arbeiterhäuser",
        },
        Steam = {
            CapacitorIsNotPresent = "Die Stadt hat keinen Druckspeicher.",
            CapacitorNotWorks = "Der Druckspeicher arbeitet nicht.",
            CapacitorWorks = "Der Druckspeicher arbeitet.",
            CityHave = "Dampfverbrauch der Stadt nach Gebäudeart:",
            Consumption = "{id@BotBar}: {nbBuilding}, {nbBuilding|verbraucht|verbrauchen} {nbSteam} Dampf pro Monat",
            Extractors = "{nbExtractor} Dampfförderer; der Druckspeicher liefert {steamProduction} Dampf pro Monat.",
            Name = "Dampf",
            NoConsumption = "{id@BotBar}: {nbBuilding} (verbraucht keinen Dampf)",
        },
        Workers = {
            ActualLabor = "Personal",
            Administration = "Verwaltung",
            Automaton = "{nbAutomaton} {nbAutomaton|Automat|Automaten} für {nbLabor} {nbLabor|Automatenplatz|Automatenplätze}",
            Distribution = "Verteilung",
            Food = "Nahrung",
            Industry = "Industrie",
            Labor = "{nbWorkers} davon beschäftigt, bei {nbLabor} {nbLabor|Arbeitsplatz|Arbeitsplätzen}",
            Name = "Arbeiter",
            NeededLabor = "Benötigt",
            NoLabor = "Niemand arbeitslos; {nbWorkers} {nbWorkers|Arbeitskraft fehlt|Arbeitskräfte fehlen}",
            Priority = "Priorität",
            SalaryHigh = "Hohe Löhne",
            SalaryLow = "Niedrige Löhne",
            SalaryMiddle = "Faire Löhne",
            SalarySeason = "Lohn pro Arbeiter und Quartal",
            Sector = "Sektor",
            Services = "Dienste",
            Unemployement = "Arbeitslose: {nbUnemployement} %",
            Wonders = "Wunder",
            Workers = "{nbWorkers} Einwohner im arbeitsfähigen Alter",
        },
    },
    Tooltip = {
        Adviser = "Stadtstatistik",
        AdviserClosed = "Stadtstatistik: verfügbar, sobald diesen Monat ein Rathaus arbeitet",
        Cancel = "Abbrechen",
        CategoryFarm = "Höfe",
        CategoryFlower = "Blumen",
        CategoryFountain = "Springbrunnen",
        CategoryHalloween = "Halloween-Deko",
        CategoryMine = "Minen",
        CategoryPark = "Parks",
        CategoryVarious = "Statuen und Zierrat",
        CheatOk = "Code anwenden",
        ChooseMission = "Diese Mission wählen",
        ChooseSave = "Diesen Spielstand wählen",
        City = "Handel dieser Stadt anzeigen",
        CitySponsor = "Einen Patrizier der Stadt als Mäzen für diese Stadt gewinnen",
        Close = "Schließen",
        CompressAlpha = "Bildtransparenz komprimieren: weniger Grafikspeicher, etwas gröbere Kanten",
        Continue = "Diese Stadt nach dem Sieg weiterbauen",
        ContinueAfterTutorial = "Das Tutorial endet mit seinem Sieg: Spiele weiter in einer Kampagnenmission oder im freien Spiel",
        Delete = "Abreißen: Über Gebäude und Straßen ziehen, um sie gegen Gebühr zu räumen",
        DeleteSave = "Diesen Spielstand löschen",
        DisableBuilding = "Gebäude stilllegen oder wieder starten: Ein stillgelegtes Gebäude gibt seine Arbeiter frei",
        DisableFilter = "Kartenfilter entfernen",
        Export = "Waren, die dieses Handelskontor verkauft",
        Filter = "Kartenfilter",
        Fullscreen = "Im Vollbild spielen",
        Gift = "Dieses Geschenk dem Kaiser darbringen",
        Import = "Waren, die dieses Handelskontor kauft",
        LimitReached = "Die Stadt hat so viele, wie erlaubt: Reiße eines ab, um ein neues zu bauen",
        LoadSave = "Diesen Spielstand laden",
        Messages = "Den Wunsch des Kaisers erneut lesen (leuchtet, solange ein Wunsch offen ist)",
        NewSave = "Unter diesem Namen speichern",
        NextWalker = "Nächster Läufer auf dieser Straße",
        NotInMission = "In dieser Mission nicht verfügbar",
        OpenRoad = "Eine Handelsroute zu dieser Stadt eröffnen",
        Option = "Menü: Speichern, Laden, Optionen, Beenden",
        OrderLess = "Weniger von diesen Waren bestellen",
        OrderMore = "Mehr von diesen Waren bestellen",
        OverwriteSave = "Diesen Spielstand ersetzen",
        Patron = "Mäzen gewinnen oder zurückziehen (dafür wird ein freier reicher Einwohner gebraucht)",
        Pause = "Zeit anhalten oder fortsetzen",
        PayTribute = "Den Tribut für den Kaiser aus dem Lager der Stadt senden",
        PreviousWalker = "Vorheriger Läufer auf dieser Straße",
        PriorityDown = "Priorität dieser Kategorie für Arbeiter senken",
        PriorityUp = "Priorität dieser Kategorie für Arbeiter erhöhen",
        RequestNotCovered = "Verfügbar, sobald die Stadt hat, was der Kaiser wünscht",
        RotateLeft = "Ansicht nach links drehen",
        RotateRight = "Ansicht nach rechts drehen",
        SendRequest = "Dem Kaiser senden, was er wünscht",
        SpeedDown = "Zeit verlangsamen",
        SpeedUp = "Zeit beschleunigen",
        TaxDown = "Steuer senken",
        TaxUp = "Steuer erhöhen",
        TributeNotCovered = "Verfügbar, sobald der ganze Tribut im Lager der Stadt liegt",
        VSync = "Auf die Bildwiederholung warten: kein Bildreißen",
        WagesDown = "Löhne senken",
        WagesUp = "Löhne erhöhen",
        WonderUnfinished = "Verfügbar, sobald das Wunder im Bau fertig ist",
    },
    TopBar = {
        Automaton = "Automaten",
        AutomatonLeft = "Freie Automaten",
        HappinessDisabled = "Zufriedenheit zählt in dieser Mission nicht",
        HappinessLevelHouse = "Wohnen: ",
        HappinessModif = "Ereignisse: ",
        HappinessMonu = "Wunder: ",
        HappinessPay = "Löhne: ",
        HappinessStep = "Zu wenige Arbeiter, als dass ihre Stimmung zählt",
        HappinessTax = "Steuern: ",
        HappinessTotal = "Zufriedenheit: ",
        HappinessUnemp = "Arbeitslose: ",
        HappinessVarAlcohol = "Getränke: ",
        HappinessVarFood = "Nahrung: ",
        LabourShortage = "{nbMissing} Arbeiter {nbMissing|fehlt|fehlen}",
        Rich = "Patrizier",
        Unemployment = "Arbeitslose",
        Workers = "In Arbeiterhäusern",
    },
    punctuation = {
        colon = ": ",
    },
    compass = {
        [1] = "N",
        [2] = "O",
        [3] = "S",
        [4] = "W",
    },
    commerce = {
        buyOrder = "Jährlicher Einkauf",
        caravanNoGoods = "Die Karawane nach {city} fand keine ihrer Waren im Handelskontor und ist nicht aufgebrochen.",
        caravanRefunded = "Eine Karawane konnte im Handelskontor nicht abladen: Die Waren gingen zurück, die Kosten werden erstattet.",
        caravanSentOn = "Eine Karawane hat ihr Handelskontor verloren und zog mit ihren Waren weiter in ihre Stadt.",
        export = "Export",
        exportUpTo = "Bis zu",
        exportedPerYear = "Exportiert",
        import = "Import",
        importUpTo = "Bis zu",
        importedPerYear = "Importiert",
        noSponsorFree = "Ein Mäzen wird frei, sobald mehr reiche Einwohner in der Stadt leben.",
        noTradeRoad = "Keine offene Handelsroute:\nEröffne eine auf der Weltkarte.",
        notEnoughMoney = "Nicht genug Geld, um die Handelsroute zu eröffnen",
        notEnoughMoneyTip = "Verfügbar, sobald die Stadtkasse {cost} {cost|Münze|Münzen} enthält.",
        price = "Preis",
        resources = "Waren",
        roadClosed = "Handelsroute eröffnen:",
        roadOpened = "Handelsroute offen",
        roadOpenedTip = "Auf dieser Route ziehen schon Karawanen.",
        sellOrder = "Jährlicher Verkauf",
    },
    commonEvents = {
        defeat = "Deine Stadtkasse ist leer, und der Kaiser hat die Geduld verloren. Die Stadt wird dir entzogen.",
        loan = "Der Kaiser leiht dir Geld, um deine Schulden zu decken. Ein zweites Mal tut er es nicht.",
        loanEffect = "Gib das Geld mit Bedacht aus: Neue Schulden beenden die Mission.",
        loanTitle = "Das Darlehen des Kaisers",
        timeOver = "Die vom Kaiser gewährte Zeit ist abgelaufen.",
    },
    counted = {
        Building_FarmPotatoe = "Kartoffelhof|Kartoffelhöfe",
        Building_Granary = "Kornspeicher|Kornspeicher",
        Building_HousePoor = "Arbeiterhaus|Arbeiterhäuser",
        Building_HouseRich = "Herrenhaus|Herrenhäuser",
        Building_Maintenance = "Architektenbüro|Architektenbüros",
        Building_Market = "Markt|Märkte",
        Building_MineIron = "Eisenmine|Eisenminen",
        Building_Taxman = "Steueramt|Steuerämter",
        Building_Townhall = "Rathaus|Rathäuser",
        Building_Well = "Brunnen|Brunnen",
    },
    description = {
        Building_AquaticPlant1x1 = "Schilf und Seerosen.",
        Building_ArtistWorkshop = "Ihre Künstler schmücken die Wunder der Stadt.",
        Building_AutomatonFactory = "Baut Dampfautomaten, die ohne Lohn arbeiten.",
        Building_Bakery = "Backt aus Weizen Brot für die Tische der Stadt.",
        Building_Brewery = "Braut Bier aus Gerste.",
        Building_BridgeStart = "Führt die Straße über das Wasser.",
        Building_BridgeTransi = "Führt die Straße über das Wasser.",
        Building_Bush1x1 = "Ein wild wachsender Strauch.",
        Building_Cafe = "Sein Kellner bringt den Häusern ringsum Kaffee.",
        Building_Capacitor = "Speichert den Dampf der Förderer für die Maschinen.",
        Building_Commerce = "Handelt mit fremden Städten, deren Routen offen sind: Es sammelt die Waren, die du verkaufst, und empfängt die Karawanen mit dem, was du kaufst.",
        Building_Copper1x1 = "Eine Kupferader.",
        Building_Copper2x2 = "Eine Kupferader.",
        Building_Distillery = "Brennt den grünen Absinth, den die Patrizier lieben.",
        Building_Exorcist = "Sein Exorzist vertreibt die Geister aus den Häusern.",
        Building_Extractor = "Fördert Dampf aus den Tiefen der Erde.",
        Building_FarmBarley = "Baut Gerste für die Brauereien an.",
        Building_FarmPotatoe = "Kartoffeln ernähren über den Kornspeicher die Arbeiterhäuser.",
        Building_FarmPumpkin = "Kürbisse reifen spät im Jahr und halten den ganzen Winter.",
        Building_FarmWheat = "Sät im Frühling Weizen und bringt die Ernte vor dem Herbst ein.",
        Building_FishingHut = "Fischer holen den Fang aus dem Fluss.",
        Building_Gold1x1 = "Gold glitzert im Fels.",
        Building_Gold2x2 = "Gold glitzert im Fels.",
        Building_Granary = "Lagert die Nahrung der Stadt und gibt sie an die Märkte aus.",
        Building_Herbalist = "Sein Kräuterhändler bringt Heilmittel zu den Häusern.",
        Building_HousePoor = "Hier wohnen Arbeiter. Ernähre und versorge sie, dann bauen sie sich ein besseres Heim.",
        Building_HouseRich = "Die Patrizier der Stadt. Sie zahlen hohe Steuern und erwarten Luxus.",
        Building_InventorWorkshop = "Mit Hilfe reicher Mäzene fertigt der Erfinder, was nur ein Wunder braucht.",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "Eisenerz tritt an der Oberfläche zutage.",
        Building_Iron2x2 = "Eisenerz tritt an der Oberfläche zutage.",
        Building_Kiosk = "Sein Zeitungsjunge bringt die Neuigkeiten zu den Häusern.",
        Building_Maintenance = "Sein Architekt bewahrt die Gebäude vor dem Verfall.",
        Building_MapBorder = "Der Rand des Landes des Statthalters.",
        Building_MapCliff = "Eine steile Klippe.",
        Building_Market = "Holt Nahrung und Waren aus den Lagern; sein Händler bringt sie zu den Häusern.",
        Building_MineCopper = "Fördert Kupfer für Rohre und Kessel.",
        Building_MineGold = "Fördert Gold, den Stolz der Stadtkasse.",
        Building_MineIron = "Holt Eisenerz aus den Hügeln.",
        Building_Observatory = "Ein großes Teleskop unter einer Messingkuppel, errichtet von Automaten.",
        Building_Pipeline = "Unter dieser Straße führt auch eine Dampfleitung zu den Maschinen.",
        Building_Poacher = "Ihr Wilderer fischt zwischen den Wasserpflanzen.",
        Building_PublicBath = "Sein Bademeister bringt das Bad zu den Häusern ringsum.",
        Building_Remains = "Die Reste eines eingestürzten Gebäudes. Räume sie, um neu zu bauen.",
        Building_RoadBlock = "Läufer mit Auftrag gehen durch; umherstreifende kehren hier um.",
        Building_RoyalGreenHouse = "Ein Glaspalast, in dem die seltensten Pflanzen des Reiches wachsen.",
        Building_Store = "Holt feine Waren und Getränke aus den Lagerhäusern; sein Händler bringt sie zu den reichen Häusern.",
        Building_Taxman = "Sein Eintreiber geht durch die Straßen und treibt die Steuern der Häuser ein.",
        Building_Theater = "Seine Schauspieler spielen für die Häuser ringsum.",
        Building_Townhall = "Sitz der Stadt: zahlt die Löhne und nimmt die Steuern ein.",
        Building_Tree1x1 = "Ein Baum. Er macht die Straße wohnlicher.",
        Building_Warehouse = "Lagert die Waren und Rohstoffe der Stadt.",
        Building_Wash = "Seine Wäscherin hält die Wäsche der Häuser sauber.",
        Building_Well = "Sein Wasserträger bringt Wasser zu den Häusern.",
        Building_Windmill = "Mahlt Weizen zu Mehl für die Bäckereien.",
        Building_WorldExpo = "Die Hallen, in denen die Stadt der Welt ihre Wunderwerke zeigt.",
        Building_ZeppelinHangar = "Halle und Ankermast der Zeppeline der Stadt.",
    },
    filter = {
        [0] = "Annehmen",
        [1] = "Ablehnen",
        [2] = "Leeren",
        [3] = "Anfordern",
        [4] = "Behalten",
    },
    filterMap = {
        decoration = "Schönheit",
        distribution = "Verteilung",
        ghost = "Spukhäuser",
        maintenance = "Instandhaltung",
        money = "Steuereinnahme",
        monument = "Wunder",
        resources = "Ressourcen",
        road = "Straßen",
        services = "Dienste",
        steam = "Dampfnetz",
    },
    globals = {
        automaton = "Automaten",
        close = "Rechtsklick zum Schließen",
        employees = "Beschäftigte",
        stock = "Lager",
    },
    level = {
        Building_HousePoor = {
            [0] = "Hütte",
            [1] = "Kate",
            [2] = "Reihenhaus",
            [3] = "Backsteinhaus",
            [4] = "Arbeitervilla",
            [5] = "Vorarbeiterhaus",
        },
        Building_HouseRich = {
            [0] = "Stadthaus",
            [1] = "Landsitz",
            [2] = "Herrenhaus",
            [3] = "Palais",
        },
    },
    merveilles = {
        automatonActual = "Automaten bei der Arbeit: {nbAutomaton}",
        automatonOnSite = "Benötigte Automaten auf der Baustelle: {nbAutomaton}",
        automatonWaiting = "Alle Baustoffe sind da: Die Baustelle wartet auf ihre Automaten.",
        automatonWorking = "Alle Baustoffe sind da: Die Automaten bauen.",
        construction = "Im Bau",
        neededResources = "Baustoffe dieses Abschnitts",
        step = "Bauabschnitt",
    },
    missions = {
        [1] = {
            Victory = "Sieg! Brassford steht.",
            description = "Gründe Brassford und lerne die Grundlagen des Städtebaus.",
            endDiscussion = {
                [1] = "Brassford lebt!",
                [2] = "Der Kaiser ist mit deiner Arbeit zufrieden.",
            },
            hints = {
                [1] = "Siedler kommen dort an, wo die kurze Straße beginnt, am oberen linken Kartenrand. Verlängere sie und baue daneben Arbeiterhäuser (Wohnen).",
                [2] = "Häuser wachsen nur, wenn sie Nahrung bekommen. Ein Kartoffelhof (Nahrung, dann Höfe) baut sie an.",
                [3] = "Die Träger des Hofs bringen die Ernte in einen Kornspeicher (Lager und Handel).",
                [4] = "Ein Markt (Lager und Handel) holt Nahrung aus dem Kornspeicher; sein Händler versorgt die Häuser, die so auf 12 Bewohner wachsen.",
                [5] = "Mit einem Brunnen (Dienste) und seinem Wasserträger wachsen versorgte Häuser auf 16 Bewohner.",
                [6] = "Gebäude verfallen und stürzen binnen eines Jahres ein. Ein Architekt (Verwaltung) repariert, woran er vorbeikommt. Der Instandhaltungsfilter zeigt den Verfall.",
                [7] = "Steuern bezahlen die Löhne. Ohne Rathaus (Verwaltung) werden keine Steuern eingenommen.",
                [8] = "Das Steueramt (Verwaltung) schickt jedes Quartal seinen Eintreiber, der die Steuern der Häuser einzieht.",
                [9] = "Versorgte Häuser mit Wasser füllen sich mit Siedlern; baue mehr Häuser, wenn die Stadt stockt.",
            },
            name = "Die ersten Ziegel",
            startDiscussion = {
                [1] = "Willkommen, Statthalter. Dieses Tal ist dein, um es zu bebauen.",
                [2] = "Erst Straßen, dann Häuser.",
                [3] = "Enttäusche mich nicht.",
            },
            tips = "Häuser brauchen eine Straße für Siedler, Nahrung zum Wachsen und einen Architekten gegen den Verfall.",
            tutotext = {
                [1] = "Siedler kommen dort an, wo die kurze Straße beginnt, auf halber Höhe des oberen linken Kartenrands. Jedes Gebäude braucht eine Straße: Wähle in der unteren Leiste das Straßenwerkzeug und ziehe vom Ende dieser Straße aus, um sie zu verlängern.",
                [2] = "Siedler gehen vom Anfang der Straße querfeldein zu jedem Haus an einer Straße. Baue sechs Arbeiterhäuser (Wohnen) an deiner Straße.",
                [3] = "Häuser wachsen nur, wenn sie Nahrung bekommen. Baue einen Kartoffelhof (Nahrung, dann Höfe), einen Kornspeicher (Lager und Handel) für die Ernte und einen Markt (Lager und Handel), dessen Händler die Nahrung zu den Häusern bringt.",
                [4] = "Ein versorgtes Haus wächst auf Stufe 1 und fasst 12 Bewohner; mit Wasser aus einem Brunnen erreicht es Stufe 2 und fasst 16. Baue einen Brunnen (Dienste) nahe den Häusern.",
                [5] = "Gebäude verfallen: Ohne Reparaturen stürzen sie binnen eines Jahres ein; vorher warnt dich eine Meldung. Baue ein Architektenbüro (Verwaltung); sein Architekt repariert jedes Gebäude, an dem er vorbeikommt. Der Instandhaltungsfilter der unteren Leiste zeigt den Verfall.",
                [6] = "Die Löhne der Arbeiter werden jedes Quartal aus den Steuern bezahlt. Für Steuern braucht es ein Rathaus (Verwaltung) und ein Steueramt (Verwaltung), dessen Eintreiber die Häuser besucht: Ohne Rathaus wird nichts eingenommen.",
                [7] = "Deine Stadt läuft. Erreiche 60 Einwohner: Mehr versorgte Häuser locken mehr Siedler an.",
            },
            tutotitle = {
                [1] = "Straßen",
                [2] = "Häuser",
                [3] = "Nahrung",
                [4] = "Wachstum",
                [5] = "Instandhaltung",
                [6] = "Steuern",
                [7] = "Gut gemacht",
            },
        },
        [2] = {
            Victory = "Sieg! Ironvale schmiedet für das Reich.",
            description = "Mache Ironvale zur Schmiede des Reiches.",
            endDiscussion = {
                [1] = "Die Schmieden dröhnen Tag und Nacht.",
                [2] = "Das Reich dankt dir.",
            },
            harvestFestival = {
                description = "Der Sommer endet, und Musik erfüllt die Straßen: Ironvale feiert sein Erntefest.",
                effect = "Das Volk ist in den nächsten zwei Monaten zufriedener.",
                title = "Erntefest",
            },
            ironForFleet = {
                finish = "Die Flotte ist ohne dein Eisen ausgelaufen. Der Kaiser hält weniger von deiner Stadt.",
                firstTime = "Der Kaiser verlangt {number} {number|Einheit|Einheiten} Eisen für seine Flotte. Du hast {delay} {delay|Tag|Tage} Zeit, sie zu senden.",
                recall = "Die Admiralität wartet noch auf die {number} {number|Einheit|Einheiten} Eisen.",
                success = "Die Flotte läuft mit Eisen aus Ironvale aus. Der Kaiser ist zufrieden.",
                title = "Eisen für die Flotte",
            },
            name = "Das Eisental",
            newEmperor = {
                [1] = "Ein Obstkorb",
                [2] = "Eine silberne Uhr",
                [3] = "Eine goldene Kutsche",
                [4] = "Eine Dampfjacht",
                description = "Kaiser Ottokar besteigt den Thron. Mache ihm ein Geschenk, um seine Gunst zu gewinnen: Je kostbarer das Geschenk, desto wärmer sein Wohlwollen.",
                title = "Ein neuer Kaiser",
            },
            roadTax = {
                finish = "Die Straßensteuer wurde nicht bezahlt. Der Kaiser hält weniger von deiner Stadt.",
                firstTime = "Der Kaiser verlangt {number} {number|Münze|Münzen}, um die kaiserlichen Straßen auszubessern. Du hast {delay} {delay|Tag|Tage} Zeit, sie zu senden.",
                recall = "Der Kaiser wartet noch auf die {number} {number|Münze|Münzen} für die kaiserlichen Straßen.",
                success = "Mit deinen Münzen sind die kaiserlichen Straßen ausgebessert. Der Kaiser ist zufrieden.",
                title = "Die Straßensteuer",
            },
            startDiscussion = {
                [1] = "Die Flotte braucht Eisen, Statthalter.",
                [2] = "Dann soll Ironvale es liefern.",
            },
            tips = "Minen brauchen viele Arbeiter: Lass zuerst die Bevölkerung wachsen.",
        },
        [3] = {
            Victory = "Sieg! Verdigris erstrahlt.",
            absintheForCourt = {
                finish = "Der Hof blieb durstig. Der Kaiser hält weniger von deiner Stadt.",
                firstTime = "Der Hof hat Durst: Der Kaiser verlangt {number} {number|Flasche|Flaschen} Absinth binnen {delay} {delay|Tag|Tagen}.",
                recall = "Der Hof wartet noch auf seine {number} {number|Flasche|Flaschen} Absinth.",
                success = "Der Hof trinkt auf Verdigris. Der Kaiser ist zufrieden.",
                title = "Ein durstiger Hof",
            },
            description = "Mache Verdigris zur vornehmsten Stadt des Reiches.",
            endDiscussion = {
                [1] = "Verdigris erstrahlt wie keine andere Stadt.",
            },
            name = "Die grüne Fee",
            observatoryFunds = {
                finish = "Die Sternwarte wurde nicht finanziert. Der Kaiser hält weniger von deiner Stadt.",
                firstTime = "Der Kaiser verlangt {number} {number|Münze|Münzen} für die königliche Sternwarte. Du hast {delay} {delay|Tag|Tage} Zeit, sie zu senden.",
                recall = "Die königliche Sternwarte wartet noch auf deine {number} {number|Münze|Münzen}.",
                success = "Dank dir öffnet die königliche Sternwarte ihre Kuppel. Der Kaiser ist zufrieden.",
                title = "Die königliche Sternwarte",
            },
            startDiscussion = {
                [1] = "Der Hof verlangt nach Eleganz.",
                [2] = "Absinth, Seide und Wissenschaft.",
            },
            steamArrives = {
                description = "Ingenieure bringen die ersten Dampfförderer nach Verdigris.",
                effect = "Dampfförderer und Dampfleitungen können jetzt im Menü Dampf gebaut werden.",
                title = "Das Zeitalter des Dampfes",
            },
            tips = "Patrizier wollen Schmuck und feine Kleider: Nur die Karawanen aus Greenwick bringen sie.",
        },
        [4] = {
            description = "Ein weites Land ohne Regeln. Baue die Stadt deiner Träume.",
            endDiscussion = {
            },
            name = "Freie Stadt",
            startDiscussion = {
            },
            tips = "Handle mit fremden Städten, um zu bekommen, was deinem Land fehlt.",
        },
    },
    months = {
        [1] = "Januar",
        [2] = "Februar",
        [3] = "März",
        [4] = "April",
        [5] = "Mai",
        [6] = "Juni",
        [7] = "Juli",
        [8] = "August",
        [9] = "September",
        [10] = "Oktober",
        [11] = "November",
        [12] = "Dezember",
    },
    date = {
        dayMonth = "{day}. {month@monthsInDate}",
        full = "{day}. {month@monthsInDate} {year}",
    },
    monument = {
        Building_Observatory = {
            [1] = "Astronomen aus dem ganzen Reich zahlen für einen Blick in den Himmel.",
        },
        Building_RoyalGreenHouse = {
            [1] = "Seine Gärtner lehren die Bauern: Jede Ernte fällt reicher aus.",
        },
        Building_WorldExpo = {
            [1] = "Die ganze Welt kommt, um die Stadt zu sehen: Mehr Zuwanderer treffen ein.",
        },
        Building_ZeppelinHangar = {
            [1] = "Zeppelinfahrten über den Dächern begeistern das Volk.",
        },
        effect = "Wirkung",
    },
    monumentEffect = {
        Building_Observatory = {
            [1] = "Einnahmen von {number} {number|Münze|Münzen} pro Quartal",
        },
        Building_RoyalGreenHouse = {
            [1] = "Ernten mal {number}",
        },
        Building_WorldExpo = {
            [1] = "Zuwanderer mal {number}",
        },
        Building_ZeppelinHangar = {
            [1] = "Zufriedenheit +{number}",
        },
    },
    objectives = {
        building = "{value} {name} bauen",
        current = "({current}/{value})",
        done = "Erfüllt:",
        houseLevel = "{value} {name} auf Stufe {level} bringen",
        money = "{value} {value|Münze|Münzen} besitzen",
        more = "… und {count} {count|weiteres|weitere}",
        population = "{value} {value|Einwohner|Einwohner} erreichen",
        progress = "{done} von {total} {total|Ziel|Zielen} erfüllt",
        request = "Wunsch des Kaisers erfüllen: {title}",
    },
    quote = {
        Building_AquaticPlant1x1 = "»Stille Wasser.«",
        Building_ArtistWorkshop = "»Messing ist nur Metall, bis wir es berühren.«",
        Building_AutomatonFactory = "»Sie werden nie müde, sie klagen nie.«",
        Building_Bakery = "»Vor der Sonne auf den Beinen, jeden Tag im Jahr.«",
        Building_Brewery = "»Ein Krug für jeden ehrlichen Arbeiter.«",
        Building_BridgeStart = "»Wo Straßen sich kreuzen, wächst eine Stadt.«",
        Building_BridgeTransi = "»Wo Straßen sich kreuzen, wächst eine Stadt.«",
        Building_Bush1x1 = "»Die Natur behält ihren Winkel.«",
        Building_Cafe = "»Schwarz, mit zwei Stück Zucker.«",
        Building_Capacitor = "»Druck ist Macht.«",
        Building_Commerce = "»Kohle von der Küste, Seide aus dem Süden: Hier unterschreiben.«",
        Building_Copper1x1 = "",
        Building_Copper2x2 = "",
        Building_Distillery = "»Um Mitternacht ruft die grüne Fee.«",
        Building_Exorcist = "»Raus, und bleibt draußen!«",
        Building_Extractor = "»Die Erde atmet Dampf.«",
        Building_FarmBarley = "»Keine Gerste, kein Bier. Kein Bier, kein Frieden.«",
        Building_FarmPotatoe = "»Bescheiden, aber sie macht satt.«",
        Building_FarmPumpkin = "»Orange wie die Herbstsonne.«",
        Building_FarmWheat = "»Das Brot von morgen beginnt mit der Saat von heute.«",
        Building_FishingHut = "»Der Fluss belohnt die Geduldigen.«",
        Building_Gold1x1 = "",
        Building_Gold2x2 = "",
        Building_Granary = "»Ein voller Speicher, eine ruhige Stadt.«",
        Building_Herbalist = "»Für jedes Leiden ein Blatt.«",
        Building_HousePoor = "»Ein Dach, ein Ofen und Brot auf dem Tisch.«",
        Building_HouseRich = "»Man wohnt nicht, man residiert.«",
        Building_InventorWorkshop = "»Gebt mir einen Mäzen, und ich bewege die Welt.«",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "",
        Building_Iron2x2 = "",
        Building_Kiosk = "»Extrablatt! Extrablatt!«",
        Building_Maintenance = "»Vorbeugen ist besser als Einstürzen.«",
        Building_MapBorder = "",
        Building_MapCliff = "",
        Building_Market = "»Frisch von heute Morgen!«",
        Building_MineCopper = "»Jeder Kessel beginnt mit einer Kupferader.«",
        Building_MineGold = "»Achte aufs Glitzern, achte auf deinen Schritt.«",
        Building_MineIron = "»Eisen macht das Reich.«",
        Building_Observatory = "»Die Sterne haben die besten Stunden.«",
        Building_Poacher = "»Keiner hat was gesehen.«",
        Building_PublicBath = "»Vorsicht, Dampf!«",
        Building_Remains = "»Nichts hält ohne Pflege.«",
        Building_RoyalGreenHouse = "»Sommer das ganze Jahr, unter Glas.«",
        Building_Store = "»Nur das Feinste, gnädige Frau.«",
        Building_Taxman = "»Sicher ist nur der Steuereintreiber.«",
        Building_Theater = "»Die ganze Stadt ist eine Bühne.«",
        Building_Townhall = "»Ordnung, Bücher und eine Uhr, die immer richtig geht.«",
        Building_Tree1x1 = "»Schatten für die Müden.«",
        Building_Warehouse = "»Alles hat sein Regal.«",
        Building_Wash = "»Seife, Wasser und Muskelkraft.«",
        Building_Well = "»Tief und kalt.«",
        Building_Windmill = "»Das Rad dreht sich, das Mehl fällt.«",
        Building_WorldExpo = "»Die Zukunft, ausgestellt.«",
        Building_ZeppelinHangar = "»Leichter als Luft, stolzer als Könige.«",
    },
    randomer = {
        available = "Der Läufer ist zu Hause.",
        gone = "Der Läufer ist unterwegs.",
    },
    resourcesMissing = {
        [0] = "Kartoffeln fehlen",
        [1] = "Weizen fehlt",
        [2] = "Gerste fehlt",
        [3] = "Kürbisse fehlen",
        [4] = "Schmuck fehlt",
        [5] = "Holz fehlt",
        [6] = "Stein fehlt",
        [7] = "Eisen fehlt",
        [8] = "Hausrat fehlt",
        [9] = "Kupfer fehlt",
        [10] = "Gold fehlt",
        [11] = "Bier fehlt",
        [12] = "Absinth fehlt",
        [13] = "Brot fehlt",
        [14] = "Fisch fehlt",
        [15] = "Seide fehlt",
        [16] = "Feine Kleider fehlen",
        [17] = "Kohle fehlt",
        [18] = "Dampf fehlt",
        [19] = "Werkzeug fehlt",
        [20] = "Mehl fehlt",
        [21] = "Teleskoplinsen fehlen",
        [22] = "Königsorchideen fehlen",
        [23] = "Kunstuhrwerke fehlen",
        [24] = "Gaszellen fehlen",
    },
    ressources = {
        Absinthe = "Absinth",
        Barley = "Gerste",
        Beer = "Bier",
        Bread = "Brot",
        Clockwork = "Kunstuhrwerk",
        Coal = "Kohle",
        Copper = "Kupfer",
        ElegantOutfits = "Feine Kleider",
        Fish = "Fisch",
        Flour = "Mehl",
        Gasbag = "Gaszelle",
        Gold = "Gold",
        Iron = "Eisen",
        Jewels = "Schmuck",
        Lens = "Teleskoplinse",
        Orchid = "Königsorchidee",
        Potato = "Kartoffeln",
        Pumpkin = "Kürbisse",
        Silk = "Seide",
        Steam = "Dampf",
        Stone = "Stein",
        Tools = "Werkzeug",
        Utensils = "Hausrat",
        Wheat = "Weizen",
        Wood = "Holz",
    },
    running = {
        aboveHalfWorkers = "In Betrieb, zu wenige Arbeiter",
        noRoad = "Kein Straßenanschluss",
        noWorkers = "Keine Arbeiter",
        ok = "Voll besetzt",
        outOfSeason = "Außerhalb der Saison: keine Arbeit bis zur Aussaat",
        underHalfWorkers = "Zu wenige Arbeiter zum Arbeiten",
    },
    steamConnectionMissing = {
        [0] = "Keine Dampfleitung verbindet diese Fabrik mit einem gefüllten Druckspeicher",
    },
    storage = {
        empty = "Leeren",
        nonEmpty = "Auf Lager",
        resDispo = "{colorBasic}Bestand {nbRes}{colorBasic} auf {nbSlotTaken}/{nbSlotMax} {nbSlotMax|Platz|Plätzen}{padding}, frei: {allSpace}",
    },
    unit = {
        unitDescription = {
            Unit_CaravanExport = "Bringt die Waren der Stadt in eine fremde Stadt.",
            Unit_CaravanImport = "Bringt die in einer fremden Stadt gekauften Waren.",
            Unit_Carrier = "Trägt Waren von den Werkstätten in die Lager.",
            Unit_EmigrantPoor = "Ein Arbeiter, der die Stadt für immer verlässt.",
            Unit_EmigrantRich = "Ein Patrizier, der die Stadt für immer verlässt.",
            Unit_Follower = "Folgt seinem Meister durch die Straßen.",
            Unit_GetterFood = "Holt Nahrung aus den Kornspeichern für die Märkte.",
            Unit_GetterOther = "Holt Bier, Absinth und feine Waren für die Märkte.",
            Unit_GetterUtensil = "Holt Hausrat aus den Lagerhäusern für die Märkte.",
            Unit_MigrantPoor = "Ein Arbeiter auf der Suche nach einem Haus in der Stadt.",
            Unit_MigrantRich = "Ein Patrizier, der in ein Herrenhaus ziehen will.",
            Unit_Poacher = "Sammelt Fisch zwischen den Wasserpflanzen.",
            Unit_RandomerCafe = "Bringt Kaffee zu den Häusern.",
            Unit_RandomerEmporium = "Bringt die feinen Waren des Kaufhauses zu den Herrenhäusern.",
            Unit_RandomerExorcist = "Vertreibt die Geister aus den Häusern.",
            Unit_RandomerHerbalist = "Bringt Heilmittel zu den Häusern.",
            Unit_RandomerKiosk = "Bringt die Neuigkeiten des Tages zu den Häusern.",
            Unit_RandomerMaintenance = "Repariert jedes Gebäude, an dem er vorbeikommt.",
            Unit_RandomerMarket = "Bringt Nahrung und Waren des Markts zu den Häusern.",
            Unit_RandomerPublicBath = "Bringt den Komfort des Badehauses zu den Häusern.",
            Unit_RandomerTaxman = "Treibt die Steuern der Häuser ein.",
            Unit_RandomerTheater = "Bringt die Stücke des Theaters zu den Häusern.",
            Unit_RandomerWash = "Bringt die Wäsche der Häuser ins Waschhaus.",
            Unit_RandomerWell = "Bringt frisches Brunnenwasser zu den Häusern.",
            Unit_Rebel = "Ein wütender Bürger, der den Statthalter loswerden will.",
        },
        unitName = {
            Unit_CaravanExport = "Exportkarawane",
            Unit_CaravanImport = "Importkarawane",
            Unit_Carrier = "Träger",
            Unit_EmigrantPoor = "Abziehender Arbeiter",
            Unit_EmigrantRich = "Abziehender Patrizier",
            Unit_Follower = "Lehrling",
            Unit_GetterFood = "Nahrungsholer",
            Unit_GetterOther = "Warenholer",
            Unit_GetterUtensil = "Hausratholer",
            Unit_MigrantPoor = "Siedler",
            Unit_MigrantRich = "Patrizier",
            Unit_Poacher = "Wilderer",
            Unit_RandomerCafe = "Kellner",
            Unit_RandomerEmporium = "Kaufhaushändler",
            Unit_RandomerExorcist = "Exorzist",
            Unit_RandomerHerbalist = "Kräuterhändler",
            Unit_RandomerKiosk = "Zeitungsjunge",
            Unit_RandomerMaintenance = "Architekt",
            Unit_RandomerMarket = "Markthändler",
            Unit_RandomerPublicBath = "Bademeister",
            Unit_RandomerTaxman = "Steuereintreiber",
            Unit_RandomerTheater = "Schauspieler",
            Unit_RandomerWash = "Wäscherin",
            Unit_RandomerWell = "Wasserträger",
            Unit_Rebel = "Rebell",
        },
        unitQuote = {
            Unit_CaravanExport = {
                [0] = "Unsere Waren bringen einen guten Preis.",
                [1] = "Verkauft ins Ausland, was euer Volk nicht kaufen kann.",
                [2] = "Der Preis muss auch eure Steuern bezahlen.",
            },
            Unit_CaravanImport = {
                [0] = "Waren aus der Ferne, wie bestellt.",
                [1] = "Eure Stadt kauft, aber arbeitet sie auch?",
                [2] = "Zoll, Maut und Steuern: Der Weg ist teuer.",
            },
            Unit_Carrier = {
                [0] = "Eine Last pro Gang, und kein Gang umsonst.",
                [1] = "Keine Arbeit, kein Lohn, und mein Karren steht still.",
                [2] = "Mein halber Lohn geht ans Steueramt.",
            },
            Unit_EmigrantPoor = {
                [0] = "Diese Stadt hat mir nichts mehr zu bieten.",
                [1] = "Keine Arbeit hier: Ich versuche mein Glück woanders.",
                [2] = "Diese Steuern kann ich nicht mehr zahlen.",
            },
            Unit_EmigrantRich = {
                [0] = "Diese Stadt ist mir nicht vornehm genug.",
                [1] = "Eine Stadt ohne Arbeit ist eine Stadt ohne Zukunft.",
                [2] = "Ich bringe mein Vermögen dorthin, wo es nicht besteuert wird.",
            },
            Unit_Follower = {
                [0] = "Wartet auf mich, Meister!",
                [1] = "Gibt es später Arbeit für mich?",
                [2] = "Der Meister sagt, die Steuern sind zu hoch.",
            },
            Unit_GetterFood = {
                [0] = "Kartoffeln, Brot und Fisch, frisch aus dem Kornspeicher.",
                [1] = "Volle Speicher, leere Taschen: Die halbe Straße hat keine Arbeit.",
                [2] = "Essen ist teuer, wenn die Steuern hoch sind.",
            },
            Unit_GetterOther = {
                [0] = "Vorsicht mit dem Absinth, der ist für die Patrizier.",
                [1] = "Wer kauft Bier, wenn es keine Arbeit gibt?",
                [2] = "Der Steuereintreiber trinkt mehr, als ich trage.",
            },
            Unit_GetterUtensil = {
                [0] = "Töpfe, Pfannen und Kellen für jede Küche.",
                [1] = "Ohne Lohn braucht keiner einen neuen Topf.",
                [2] = "Jetzt zahlt sogar eine Kelle Steuern.",
            },
            Unit_MigrantPoor = {
                [0] = "Ich habe gehört, in dieser Stadt gibt es Arbeit.",
                [1] = "Es heißt, hier gibt es keine Arbeit. Hoffentlich irren sie sich.",
                [2] = "Hoffentlich sind die Steuern niedriger als daheim.",
            },
            Unit_MigrantRich = {
                [0] = "Ich erwarte ein Haus, das meinem Stand gebührt.",
                [1] = "So viele müßige Hände auf den Straßen!",
                [2] = "Diese Steuern würden einen Herzog ruinieren.",
            },
            Unit_Poacher = {
                [0] = "Keiner hat was gesehen.",
                [1] = "Wenn es keine Arbeit gibt, gibt es den Fluss.",
                [2] = "Der Fluss zahlt keine Steuern.",
            },
            Unit_RandomerCafe = {
                [0] = "Schwarz, stark und heiß.",
                [1] = "Sie trinken auf Pump, mangels Arbeit.",
                [2] = "Mit diesen Steuern kostet ein Kaffee mehr.",
            },
            Unit_RandomerEmporium = {
                [0] = "Seide, Schmuck und die feinsten Kleider.",
                [1] = "Selbst die Patrizier sorgen sich um ihre Arbeiter.",
                [2] = "Die Patrizier klagen über die Steuern.",
            },
            Unit_RandomerExorcist = {
                [0] = "Weicht, ihr Geister!",
                [1] = "Müßige Seelen ziehen Geister an.",
                [2] = "Geister zahlen keine Steuern, die Glücklichen.",
            },
            Unit_RandomerHerbalist = {
                [0] = "Für jedes Leiden ein Kraut.",
                [1] = "Gegen Müßiggang hilft leider kein Mittel.",
                [2] = "Kein Kraut heilt das Steuerfieber.",
            },
            Unit_RandomerKiosk = {
                [0] = "Extrablatt! Lest alles darüber!",
                [1] = "Extrablatt! Müßige Hände füllen die Straßen!",
                [2] = "Extrablatt! Die Steuern steigen schon wieder!",
            },
            Unit_RandomerMaintenance = {
                [0] = "Wer rechtzeitig flickt, spart sich den Neubau.",
                [1] = "Viele Hände, aber keine zum Bauen.",
                [2] = "Jetzt werden sogar Reparaturen besteuert.",
            },
            Unit_RandomerMarket = {
                [0] = "Frisch von heute Morgen, gnädige Frau!",
                [1] = "Meine Kunden haben keine Arbeit und kein Geld.",
                [2] = "Bei diesen Steuern zählen sie jeden Krümel.",
            },
            Unit_RandomerPublicBath = {
                [0] = "Dampf für Leib und Seele.",
                [1] = "Die Bäder sind voller Müßiggänger.",
                [2] = "Selbst der Dampf scheint besteuert.",
            },
            Unit_RandomerTaxman = {
                [0] = "Jede Münze gezählt.",
                [1] = "Keine Arbeit, keine Steuern: Mein Beutel ist leicht.",
                [2] = "Mein Beutel wird schwerer, die Blicke auch.",
            },
            Unit_RandomerTheater = {
                [0] = "Die ganze Stadt ist eine Bühne!",
                [1] = "Heute Abend: die Tragödie der Müßigen.",
                [2] = "Heute Abend: die Komödie vom Steuereintreiber.",
            },
            Unit_RandomerWash = {
                [0] = "Saubere Laken für saubere Straßen.",
                [1] = "Ohne Arbeit macht sich keiner schmutzig.",
                [2] = "Ich wasche alles weg, nur nicht die Steuern.",
            },
            Unit_RandomerWell = {
                [0] = "Frisches Wasser, tief und kalt!",
                [1] = "Wasser ist wenigstens umsonst.",
                [2] = "Sagt dem Eintreiber nichts vom Wasser.",
            },
            Unit_Rebel = {
                [0] = "Nieder mit dem Statthalter!",
                [1] = "Arbeit für alle oder für keinen!",
                [2] = "Eure Steuern füttern den Kaiser, nicht uns!",
            },
        },
    },
    warehouse = {
        all = "Alle",
        order = "AUFTRAG",
        resources = "WAREN",
        stock = "LAGER",
        stockMax = "MAX.",
    },
    world = {
        Brassford = "Brassford",
        Coalhaven = "Coalhaven",
        Copperby = "Copperby",
        Gearhaven = "Gearhaven",
        Greenwick = "Greenwick",
        Ironvale = "Ironvale",
        Lumenport = "Lumenport",
        Rustmoor = "Rustmoor",
        Verdigris = "Verdigris",
        description = {
            Brassford = "Deine junge Stadt am Fluss.",
            Coalhaven = "Ein verrußter Hafen an der Kohleküste. Verkauft Brennstoff und Bauholz, kauft Eisen.",
            Copperby = "Eine Bergbaustadt, die Kupfer fördert und für ihre Bergleute backt.",
            Gearhaven = "Deine Stadt, frei, nach deinem Willen zu wachsen.",
            Greenwick = "Eine reiche Stadt der Schneider und Juweliere, weit hinter den Hügeln, wo Räuber die Straßen unsicher machen.",
            Ironvale = "Deine Schmiedestadt im Eisental.",
            Lumenport = "Ein heller Hafen voller Glashütten und Seidenspinnereien, dessen Kais verkaufen, was seine Schiffe bringen; er kauft starke Getränke.",
            Rustmoor = "Eine Stadt alter Gießereien im Moor, die Bier und feine Seide liebt. Ihre Straßen sind unsicher.",
            Verdigris = "Deine Stadt inmitten grüner Hügel.",
        },
    },
}
texts.Spanish = {
    BotBar = {
        Administration = "Administración",
        Building_AquaticPlant1x1 = "Plantas acuáticas",
        Building_ArtistWorkshop = "Taller de artistas",
        Building_AutomatonFactory = "Fábrica de autómatas",
        Building_Bakery = "Panadería",
        Building_Brewery = "Cervecería",
        Building_BridgeStart = "Puente",
        Building_BridgeTransi = "Puente",
        Building_Bush1x1 = "Arbusto",
        Building_Cafe = "Café",
        Building_Capacitor = "Acumulador",
        Building_Commerce = "Puesto comercial",
        Building_Copper1x1 = "Veta de cobre",
        Building_Copper2x2 = "Veta de cobre",
        Building_Distillery = "Destilería",
        Building_Exorcist = "Exorcista",
        Building_Extractor = "Extractor de vapor",
        Building_FarmBarley = "Granja de cebada",
        Building_FarmPotatoe = "Granja de patatas",
        Building_FarmPumpkin = "Granja de calabazas",
        Building_FarmWheat = "Granja de trigo",
        Building_FishingHut = "Cabaña de pesca",
        Building_Gold1x1 = "Veta de oro",
        Building_Gold2x2 = "Veta de oro",
        Building_Granary = "Granero",
        Building_Herbalist = "Herbolario",
        Building_HousePoor = "Casa obrera",
        Building_HouseRich = "Mansión",
        Building_InventorWorkshop = "Taller del inventor",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "Veta de hierro",
        Building_Iron2x2 = "Veta de hierro",
        Building_Kiosk = "Quiosco",
        Building_Maintenance = "Arquitecto",
        Building_MapBorder = "Límite",
        Building_MapCliff = "Acantilado",
        Building_Market = "Mercado",
        Building_MineCopper = "Mina de cobre",
        Building_MineGold = "Mina de oro",
        Building_MineIron = "Mina de hierro",
        Building_Observatory = "Observatorio",
        Building_Pipeline = "Tubería de vapor",
        Building_Poacher = "Choza del furtivo",
        Building_PublicBath = "Baños públicos",
        Building_Remains = "Ruinas",
        Building_Road = "Camino",
        Building_RoadBlock = "Barrera",
        Building_RoyalGreenHouse = "Invernadero real",
        Building_Store = "Emporio",
        Building_Taxman = "Oficina fiscal",
        Building_Theater = "Teatro",
        Building_Townhall = "Ayuntamiento",
        Building_Tree1x1 = "Árbol",
        Building_Warehouse = "Almacén",
        Building_Wash = "Lavadero",
        Building_Well = "Pozo",
        Building_Windmill = "Molino",
        Building_WorldExpo = "Exposición universal",
        Building_ZeppelinHangar = "Hangar de zepelines",
        Decoration = "Decoración",
        Food = "Alimentos",
        House = "Viviendas",
        Industry = "Industria",
        Monument = "Maravillas",
        Service = "Servicios",
        Steam = "Vapor",
        Storage = "Almacenes y comercio",
        Tile = "Transeúntes",
    },
    Building_HousePoor = {
        [0] = {
            [1] = "Necesita alimentos",
            [2] = "Necesita dos tipos de alimento",
            [3] = "Necesita tres tipos de alimento",
        },
        [1] = {
            [0] = "Necesita un pozo",
            [1] = "Necesita un lavadero",
            [2] = "Necesita un teatro",
            [3] = "Necesita un herbolario",
            [4] = "Necesita un quiosco",
        },
        [2] = {
            [8] = "Necesita utensilios",
        },
        [4] = {
            [5] = "Necesita un barrio más cuidado",
            [10] = "Necesita un barrio más cuidado",
        },
        [5] = {
            [1] = "Necesita algo de beber",
            [2] = "Necesita dos tipos de bebida",
        },
        Inhabitant = "Habitantes",
        haunted = "¡Encantada!",
        level = {
            ["1"] = "Nivel 1",
            ["10"] = "Nivel 10",
        },
        tax = "El recaudador ya ha pasado.",
        unTax = "Aún no ha pasado ningún recaudador.",
    },
    Building_HouseRich = {
        [0] = {
            [1] = "Necesita alimentos",
            [2] = "Necesita dos tipos de alimento",
            [3] = "Necesita tres tipos de alimento",
        },
        [1] = {
            [9] = "Necesita un café",
            [10] = "Necesita unos baños públicos",
        },
        [2] = {
            [4] = "Necesita joyas",
            [16] = "Necesita trajes elegantes",
        },
        [4] = {
            [10] = "Necesita un barrio más bello",
        },
        Inhabitant = "Notables",
        haunted = "¡Encantada!",
        level = {
            ["1"] = "Nivel 1",
            ["5"] = "Nivel 5",
        },
        tax = "El recaudador ya ha pasado.",
        unTax = "Aún no ha pasado ningún recaudador.",
    },
    Credits = {
        Caravaneer = {
            Name = "El caravanero",
            Role = "Lleva los bienes de la ciudad a mercados lejanos",
        },
        Collector = {
            Name = "El recolector",
            Role = "Recoge lo que da la tierra",
        },
        Engineer = {
            Name = "El ingeniero",
            Role = "Tiende las tuberías y alimenta las calderas",
        },
        Governor = {
            Name = "El gobernador",
            Role = "Responde ante el emperador de cada calle",
        },
        Porter = {
            Name = "El porteador",
            Role = "Lleva los bienes de puerta en puerta",
        },
        Seller = {
            Name = "El vendedor",
            Role = "Lleva a las casas la mercancía del mercado",
        },
        Settler = {
            Name = "El colono",
            Role = "Llega por el camino con esperanza y un hatillo",
        },
    },
    Farm = {
        Harvest = "Cosecha:",
        Sowing = "Siembra:",
    },
    Hud = {
        DistributionEmpty = "Distribución: esta capa no tiene nada que mostrar.",
        Trade = "Mapa del mundo: ciudades extranjeras, rutas comerciales y caravanas",
    },
    Inventor = {
        AddSponsor = "Conceder un mecenas: un notable de la ciudad apoya al inventor.",
        Building_Observatory = "el observatorio",
        Building_RoyalGreenHouse = "el invernadero real",
        Building_WorldExpo = "la exposición universal",
        Building_ZeppelinHangar = "el hangar de zepelines",
        LaterSponsor = "Concede primero los mecenas anteriores.",
        MeceneMade = "El inventor ha fabricado {resourceSpecial} para {buildingID}: esperan su transporte.",
        MeceneNotWorking = "El inventor espera una maravilla a la que servir.",
        MeceneWonderFull = "El inventor está parado: volverá a fabricar {resourceSpecial} cuando {buildingID} pueda recibir un lote entero.",
        MeceneWorking = "El inventor fabrica {resourceSpecial} para {buildingID}.",
        NoMecene = "No hay maravilla para la que inventar: construye una primero.",
        NoSponsorFree = "Ningún rico está libre para ser mecenas: más notables en mansiones traen más mecenas.",
        NotEnoughMecene = "El inventor necesita más mecenas para poder trabajar.",
        RemoveSponsor = "Retirar este mecenas.",
        Sponsors = "Mecenas",
    },
    Menu = {
        Advices = "Consejos",
        AlphaCompression = "Transparencia comprimida",
        Apply = "Aplicar",
        AutomatonsMade = "Autómatas fabricados hoy: {nbAutomaton} de {maxAutomaton}",
        Buy = "Compra",
        Campaign = "Campaña",
        CampaignText = "Construye las ciudades de la era del vapor, misión tras misión.",
        Caravan = "Caravanas en camino",
        ConfirmNoTip = "Dejar la ciudad como está (Escape)",
        ConfirmYesTip = "Continuar: lo no guardado se perderá (Intro)",
        Continue = "Seguir jugando",
        Credit = "Créditos",
        Delete = "Borrar",
        DeleteDefinitely = "Se perderá esta partida. ¿Continuar?",
        Description = "Descripción",
        Easy = "Fácil",
        Export = "Exportaciones",
        Fullscreen = "Pantalla completa",
        GameSaved = "Partida guardada",
        Hard = "Difícil",
        Import = "Importaciones",
        Language = "Idioma",
        Load = "Cargar",
        LoadFailed = "No se puede leer esta partida: está dañada o no es de este juego.",
        MapUnreadable = "No se puede leer el mapa «{map}», así que no se puede jugar esta misión.",
        LoadInterrupted = "No se pudo terminar de cargar esta partida: inténtalo de nuevo.",
        LoadLeftOut = "Se omitieron edificios o transeúntes dañados de esta partida",
        LoadMissionState = "No se puede leer esta partida: su progreso de misión está dañado.",
        LoadThatSave = "¿Cargar esta partida?",
        LoadTooNew = "No se puede leer esta partida: la creó una versión más reciente del juego.",
        LoadTradeLeftOut = "Se omitieron caravanas u órdenes comerciales de esta partida con ciudades o bienes desconocidos",
        Loading = "Cargar partida",
        MenuTitle = "Menú",
        MusicVolume = "Música",
        NewSave = "Nuevo guardado",
        Next = "Siguiente",
        No = "No",
        Normal = "Normal",
        OK = "OK",
        Objectives = "Objetivos",
        Options = "Opciones",
        Overwrite = "Sustituir",
        Pay = "Pagar",
        PayTribute = "Pagar el tributo",
        Play = "Jugar",
        Production = "Producción",
        ProfileFailed = "No se pudo escribir el perfil.",
        Quit = "Salir",
        Raw = "Materias primas",
        Rebellion = "¡Rebelión! No se construye hasta que acabe.",
        Resolution = "Resolución",
        Restart = "Reiniciar",
        RestartGame = "Reinicia el juego para aplicarlo todo.",
        Return = "Volver",
        Sandbox = "Modo libre",
        SandboxText = "Construye a tu gusto, sin objetivos.",
        Save = "Guardar",
        SaveFailed = "No se pudo guardar la partida.",
        SaveNameRefused = "El nombre de la partida debe ser simple: sin barras, sin punto inicial, sin \"..\", 64 caracteres como máximo.",
        SavePopulation = "{value} hab.",
        Saving = "Guardar partida",
        Score = "Puntos",
        Sells = "Vende",
        SoundVolume = "Sonidos",
        Tutorial = "Tutorial",
        TutorialText = "Aprende a fundar y hacer crecer una ciudad.",
        UnsavedLoad = "Se perderá el progreso no guardado. ¿Cargar el guardado rápido?",
        UnsavedQuit = "Se perderá el progreso no guardado. ¿Salir?",
        UnsavedRestart = "Se perderá el progreso no guardado. ¿Reiniciar?",
        Victory = "Victoria",
        Vsync = "Sincronización vertical",
        Wait = "Esperar",
        Yes = "Sí",
        objectivesTop = "Objetivos",
    },
    Monument = {
        InConstruction = "En construcción: {percentageFinish} %",
    },
    PopUp = {
        CollapseWarning = "Un edificio se deteriora y puede quedar en ruinas: envía un arquitecto a repararlo.",
        LabourMissingBuild = "Faltan trabajadores para este edificio.",
        NoMoney = "Falta dinero.",
        NoTownhall = "Construye antes un ayuntamiento.",
        NoTownhallSeason = "Sin ayuntamiento: esta estación no se recaudaron impuestos. Construye un ayuntamiento.",
        Rebellion = "¡El pueblo se alza en rebelión!",
    },
    Score = {
        BestScore = "Mejor puntuación",
        BuildingScore = "Puntos por edificios",
        MoneyScore = "Puntos por tesoro",
        Multiplicator = "Bonus de dificultad",
        PopulationScore = "Puntos por población",
        TimeScore = "Puntos por tiempo",
        TotalScore = "Total",
    },
    Stat = {
        CityStat = {
            Actual = "Ahora",
            And = "{nbRich} en casas ricas",
            CityStore = "Alimentos en reserva para {nbMonth} {nbMonth|mes|meses}",
            FiveYear = "Hace cinco años",
            InhabitantCame = "{nbInhabitant} {nbInhabitant|recién llegado|recién llegados} la última estación",
            InhabitantCity = "La ciudad tiene {nbInhabitants} {nbInhabitants|habitante|habitantes}",
            InhabitantPlace = "Hay sitio para {nbInhabitant} {nbInhabitant|habitante|habitantes} más",
            Name = "Ciudad",
            PopulationEvolution = "Población en cinco años",
            RichRepartition = "Ricos por nivel de casa",
            With = "{nbWorker} en casas obreras",
            WorkersRepartition = "Casas obreras por nivel",
        },
        Income = "Ingresos",
        Money = {
            ["0"] = "bajo",
            ["1"] = "normal",
            ["2"] = "alto",
            Balance = "Saldo",
            Construction = "Construcción",
            Expense = "Gastos",
            Exportation = "Exportaciones",
            Gifts = "Regalos al emperador",
            Importation = "Importaciones",
            LastYear = "Año pasado",
            Name = "Dinero",
            Other = "Otros",
            Perceptor = "Oficinas fiscales: {nbPercepteur}; sus recaudadores llegan a {coverage} {coverage|casa|casas}",
            Request = "Peticiones del emperador",
            Salary = "Salarios",
            Tax = "Impuestos",
            TaxInhabitants = "Casas que pagaron impuestos la última estación: {nbInhabitant}",
            TaxRate = "Tipo impositivo: {level}",
            ThisYear = "Este año",
            TotalExpense = "Gastos totales",
            TotalIncome = "Ingresos totales",
            TotalTreasury = "Tesoro",
        },
        Monument = {
            ArtistWorkshop = "Talleres de artistas en la ciudad: {nbWorkshop}",
            Finished = "Terminada",
            InConstruction = "En construcción: {percentageFinish} %",
            InventorBuilt = "La ciudad tiene un taller del inventor.",
            InventorState = "Mecenas: {nbMecene}; el inventor fabrica {resourceSpecial}.",
            Name = "Maravillas",
            NoInventor = "La ciudad no tiene taller del inventor.",
            NotBuilt = "Sin construir",
            ResClockwork = "maravillas mecánicas",
            ResGasbag = "bolsas de gas",
            ResLens = "lentes astronómicas",
            ResOrchid = "orquídeas reales",
        },
        Politic = {
            CommerceRoad = "Socios comerciales",
            CommercialRepresent = "Mecenas de las ciudades socias",
            EmperorHate = "está enfadado con la ciudad.",
            EmperorLike = "piensa bien de la ciudad.",
            EmperorLove = "está encantado con la ciudad.",
            EmperorText = "Emperador {nameEmperor}",
            Name = "Política",
            NoRequest = "Por ahora el emperador no pide nada.",
            NoTribute = "No se debe tributo.",
            Representative = "Habitantes ricos: {nbRich}; mecenas posibles: {nbRepresentative}",
            Request = "El emperador espera:",
            SendRequest = "{nbRequest}",
            TributeOf = "Tributo de",
            TributeToPay = "Tributo debido:",
        },
        Resources = {
            Balance = "Balanza comercial de este año",
            BalanceNeg = "En déficit",
            BalanceNeutral = "Equilibrada",
            BalancePos = "En superávit",
            CommerceRoad = "Rutas comerciales abiertas: {nbRoad}",
            Exportation = "Vendido",
            GoToCommerce = "Puesto comercial",
            GoToRegionMap = "Mapa del mundo",
            Importation = "Comprado",
            Name = "Recursos",
            ProductionLastYear = "El año pasado",
            ProductionYear = "Producido este año",
            QtyStocked = "En reserva",
            ResourceExported = "Bienes vendidos este año: {resExported}",
            ResourceImported = "Bienes comprados este año: {resImported}",
            Resources = "Recurso",
            Storage = "{id@BotBar}: {nbBuilding}, con {nbStorage}",
        },
        Services = {
            Admin = "Administración",
            BasePhrase = "{nbBuilding} {nbBuilding|edificio|edificios}, {inhabitants} {inhabitants|casa atendida|casas atendidas}.",
            ExorcistPhrase = "{nbBuilding} {nbBuilding|edificio|edificios}, {nbHouse} {nbHouse|casa aún protegida|casas aún protegidas} de fantasmas.",
            Few = "[colour='FFE89A64']Cobertura escasa",
            MaintenancePhrase = "{nbBuilding} {nbBuilding|edificio|edificios}, {nbBuildingCollapse} en riesgo de derrumbe, {collapseDay} {collapseDay|día|días} sin derrumbes.",
            Medium = "[colour='FFE89A64']Cobertura aceptable",
            Name = "Servicios",
            Perfect = "[colour='FFA9BA6A']Cobertura total",
            Rich = "Casas ricas",
            Ridiculous = "[colour='FFEE7F72']Cobertura muy escasa",
            VeryGood = "[colour='FFA9BA6A']Buena cobertura",
            Workers = "Casas obreras",
        },
        Steam = {
            CapacitorIsNotPresent = "La ciudad no tiene acumulador.",
            CapacitorNotWorks = "El acumulador no funciona.",
            CapacitorWorks = "El acumulador funciona.",
            CityHave = "Vapor consumido en la ciudad, por tipo de edificio:",
            Consumption = "{id@BotBar}: {nbBuilding}, {nbBuilding|consume|consumen} {nbSteam} de vapor al mes",
            Extractors = "{nbExtractor} {nbExtractor|extractor|extractores} de vapor; el acumulador da {steamProduction} de vapor al mes.",
            Name = "Vapor",
            NoConsumption = "{id@BotBar}: {nbBuilding} (este edificio no consume vapor)",
        },
        Workers = {
            ActualLabor = "Plantilla",
            Administration = "Administración",
            Automaton = "{nbAutomaton} {nbAutomaton|autómata|autómatas}, para {nbLabor} {nbLabor|puesto|puestos} de autómata",
            Distribution = "Distribución",
            Food = "Alimentos",
            Industry = "Industria",
            Labor = "{nbWorkers} con empleo, para {nbLabor} {nbLabor|puesto|puestos}",
            Name = "Empleo",
            NeededLabor = "Puestos",
            NoLabor = "Nadie en paro; {nbWorkers|falta|faltan} {nbWorkers} {nbWorkers|trabajador|trabajadores}",
            Priority = "Prioridad",
            SalaryHigh = "Salarios altos",
            SalaryLow = "Salarios bajos",
            SalaryMiddle = "Salarios justos",
            SalarySeason = "Salario por trabajador y estación",
            Sector = "Sector",
            Services = "Servicios",
            Unemployement = "Paro: {nbUnemployement} %",
            Wonders = "Maravillas",
            Workers = "{nbWorkers} {nbWorkers|habitante|habitantes} en edad de trabajar",
        },
    },
    Tooltip = {
        Adviser = "Estadísticas de la ciudad",
        AdviserClosed = "Estadísticas de la ciudad: disponibles cuando un ayuntamiento funcione este mes",
        Cancel = "Cancelar",
        CategoryFarm = "Granjas",
        CategoryFlower = "Flores",
        CategoryFountain = "Fuentes",
        CategoryHalloween = "Decoración de Halloween",
        CategoryMine = "Minas",
        CategoryPark = "Parques",
        CategoryVarious = "Estatuas y ornamentos",
        CheatOk = "Aplicar el código",
        ChooseMission = "Elegir esta misión",
        ChooseSave = "Elegir esta partida",
        City = "Ver el comercio de esta ciudad",
        CitySponsor = "Pedir a un notable que sea mecenas de esta ciudad",
        Close = "Cerrar",
        CompressAlpha = "Comprimir la transparencia de las imágenes: menos memoria de vídeo, bordes algo más toscos",
        Continue = "Seguir construyendo esta ciudad tras la victoria",
        ContinueAfterTutorial = "El tutorial termina con su victoria: sigue jugando en una misión de campaña o en el modo libre",
        Delete = "Demoler: arrastra sobre edificios y caminos para despejarlos, con coste",
        DeleteSave = "Borrar esta partida",
        DisableBuilding = "Parar o reanudar este edificio: un edificio parado libera a sus trabajadores",
        DisableFilter = "Quitar el filtro del mapa",
        Export = "Bienes que vende este puesto comercial",
        Filter = "Filtros del mapa",
        Fullscreen = "Jugar a pantalla completa",
        Gift = "Ofrecer este regalo al emperador",
        Import = "Bienes que compra este puesto comercial",
        LimitReached = "La ciudad ya tiene el máximo permitido: demuele uno para construir otro",
        LoadSave = "Cargar esta partida",
        Messages = "Releer la petición del emperador (se ilumina si hay una pendiente)",
        NewSave = "Guardar con este nombre",
        NextWalker = "Siguiente transeúnte en este camino",
        NotInMission = "No disponible en esta misión",
        OpenRoad = "Abrir una ruta comercial con esta ciudad",
        Option = "Menú: guardar, cargar, opciones, salir",
        OrderLess = "Pedir menos de estos bienes",
        OrderMore = "Pedir más de estos bienes",
        OverwriteSave = "Sustituir esta partida",
        Patron = "Conceder o retirar un mecenas (hace falta un rico libre para concederlo)",
        Pause = "Pausar o reanudar el tiempo",
        PayTribute = "Enviar el tributo al emperador desde las reservas",
        PreviousWalker = "Transeúnte anterior en este camino",
        PriorityDown = "Bajar la prioridad de esta categoría para los trabajadores",
        PriorityUp = "Subir la prioridad de esta categoría para los trabajadores",
        RequestNotCovered = "Disponible cuando la ciudad tenga lo que pide el emperador",
        RotateLeft = "Girar la vista a la izquierda",
        RotateRight = "Girar la vista a la derecha",
        SendRequest = "Enviar al emperador lo que pide",
        SpeedDown = "Ralentizar el tiempo",
        SpeedUp = "Acelerar el tiempo",
        TaxDown = "Bajar el impuesto",
        TaxUp = "Subir el impuesto",
        TributeNotCovered = "Disponible cuando las reservas cubran todo el tributo",
        VSync = "Esperar al refresco de la pantalla: sin cortes de imagen",
        WagesDown = "Bajar los salarios",
        WagesUp = "Subir los salarios",
        WonderUnfinished = "Disponible cuando se termine la maravilla en construcción",
    },
    TopBar = {
        Automaton = "Autómatas",
        AutomatonLeft = "Autómatas libres",
        HappinessDisabled = "La felicidad no cuenta en esta misión",
        HappinessLevelHouse = "Vivienda: ",
        HappinessModif = "Eventos: ",
        HappinessMonu = "Maravillas: ",
        HappinessPay = "Salarios: ",
        HappinessStep = "Muy pocos trabajadores para que cuente su ánimo",
        HappinessTax = "Impuestos: ",
        HappinessTotal = "Felicidad: ",
        HappinessUnemp = "Paro: ",
        HappinessVarAlcohol = "Bebida: ",
        HappinessVarFood = "Alimentos: ",
        LabourShortage = "{nbMissing} {nbMissing|puesto sin cubrir|puestos sin cubrir}",
        Rich = "Notables",
        Unemployment = "Paro",
        Workers = "En casas obreras",
    },
    punctuation = {
        colon = ": ",
    },
    compass = {
        [1] = "N",
        [2] = "E",
        [3] = "S",
        [4] = "O",
    },
    commerce = {
        buyOrder = "Compra anual",
        caravanNoGoods = "La caravana hacia {city} no encontró sus bienes en el puesto comercial: no ha partido.",
        caravanRefunded = "Una caravana no pudo descargar en el puesto comercial: sus bienes volvieron y se reembolsa su coste.",
        caravanSentOn = "Una caravana perdió su puesto comercial: siguió hasta su ciudad con sus bienes.",
        export = "Exportar",
        exportUpTo = "Hasta",
        exportedPerYear = "Exportado",
        import = "Importar",
        importUpTo = "Hasta",
        importedPerYear = "Importado",
        noSponsorFree = "Habrá un mecenas libre cuando vivan más ricos en la ciudad.",
        noTradeRoad = "No hay rutas comerciales abiertas:\nabre una en el mapa del mundo.",
        notEnoughMoney = "Falta dinero para abrir la ruta comercial",
        notEnoughMoneyTip = "Disponible cuando el tesoro tenga {cost} {cost|moneda|monedas}.",
        price = "Precio",
        resources = "Bienes",
        roadClosed = "Abrir la ruta comercial:",
        roadOpened = "Ruta comercial abierta",
        roadOpenedTip = "Ya hay caravanas recorriendo esta ruta.",
        sellOrder = "Venta anual",
    },
    commonEvents = {
        defeat = "Tu tesoro está vacío y el emperador ha perdido la paciencia. Te retira la ciudad.",
        loan = "El emperador te presta dinero para cubrir tus deudas. No lo hará dos veces.",
        loanEffect = "Gasta con cuidado: una segunda deuda pone fin a la misión.",
        loanTitle = "Préstamo imperial",
        timeOver = "Se agotó el plazo concedido por el emperador.",
    },
    counted = {
        Building_FarmPotatoe = "granja de patatas|granjas de patatas",
        Building_Granary = "granero|graneros",
        Building_HousePoor = "casa obrera|casas obreras",
        Building_HouseRich = "mansión|mansiones",
        Building_Maintenance = "taller de arquitecto|talleres de arquitecto",
        Building_Market = "mercado|mercados",
        Building_MineIron = "mina de hierro|minas de hierro",
        Building_Taxman = "oficina fiscal|oficinas fiscales",
        Building_Townhall = "ayuntamiento|ayuntamientos",
        Building_Well = "pozo|pozos",
    },
    description = {
        Building_AquaticPlant1x1 = "Juncos y nenúfares.",
        Building_ArtistWorkshop = "Sus artistas adornan las maravillas de la ciudad.",
        Building_AutomatonFactory = "Fabrica autómatas de vapor que trabajan sin salario.",
        Building_Bakery = "Convierte el trigo en pan para las mesas de la ciudad.",
        Building_Brewery = "Elabora cerveza con cebada.",
        Building_BridgeStart = "Lleva el camino por encima del agua.",
        Building_BridgeTransi = "Lleva el camino por encima del agua.",
        Building_Bush1x1 = "Un arbusto silvestre.",
        Building_Cafe = "Su camarero lleva café a las casas de alrededor.",
        Building_Capacitor = "Almacena el vapor de los extractores para las máquinas.",
        Building_Commerce = "Comercia con las ciudades extranjeras de rutas abiertas: reúne los bienes que vendes y recibe las caravanas que traen lo que compras.",
        Building_Copper1x1 = "Una veta de cobre.",
        Building_Copper2x2 = "Una veta de cobre.",
        Building_Distillery = "Destila la absenta verde que adoran los notables.",
        Building_Exorcist = "Su exorcista expulsa a los fantasmas de las casas.",
        Building_Extractor = "Extrae vapor de las profundidades de la tierra.",
        Building_FarmBarley = "Cultiva cebada para las cervecerías.",
        Building_FarmPotatoe = "Las patatas alimentan a las casas obreras a través del granero.",
        Building_FarmPumpkin = "Las calabazas maduran tarde y se conservan todo el invierno.",
        Building_FarmWheat = "Siembra trigo en primavera y recoge la cosecha antes del otoño.",
        Building_FishingHut = "Los pescadores traen la pesca del río.",
        Building_Gold1x1 = "El oro reluce en la roca.",
        Building_Gold2x2 = "El oro reluce en la roca.",
        Building_Granary = "Guarda los alimentos de la ciudad y los entrega a los mercados.",
        Building_Herbalist = "Su herbolario lleva remedios a las casas.",
        Building_HousePoor = "Aquí viven los obreros. Aliméntalos, atiéndelos y mejorarán su hogar.",
        Building_HouseRich = "Los notables de la ciudad. Pagan impuestos altos y esperan refinamiento.",
        Building_InventorWorkshop = "Con el apoyo de ricos mecenas, el inventor fabrica lo que solo una maravilla necesita.",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "El mineral de hierro aflora.",
        Building_Iron2x2 = "El mineral de hierro aflora.",
        Building_Kiosk = "Su voceador lleva las noticias a las casas.",
        Building_Maintenance = "Su arquitecto evita que los edificios se vengan abajo.",
        Building_MapBorder = "El límite de las tierras del gobernador.",
        Building_MapCliff = "Un acantilado.",
        Building_Market = "Recoge alimentos y bienes de los almacenes; su vendedor los lleva a las casas.",
        Building_MineCopper = "Extrae cobre para tuberías y calderas.",
        Building_MineGold = "Extrae oro, el orgullo del tesoro.",
        Building_MineIron = "Extrae mineral de hierro de las colinas.",
        Building_Observatory = "Un gran telescopio bajo una cúpula de latón, erigido por autómatas.",
        Building_Pipeline = "Este camino también lleva una tubería de vapor hasta las máquinas.",
        Building_Poacher = "Su furtivo pesca entre las plantas acuáticas.",
        Building_PublicBath = "Su bañero lleva el baño a las casas de alrededor.",
        Building_Remains = "Lo que queda de un edificio derrumbado. Despéjalo para volver a construir.",
        Building_RoadBlock = "Los transeúntes con un recado pasan; los que deambulan se dan la vuelta aquí.",
        Building_RoyalGreenHouse = "Un palacio de cristal donde crecen las plantas más raras del imperio.",
        Building_Store = "Recoge bienes finos y bebidas de los almacenes; su vendedor los lleva a las casas ricas.",
        Building_Taxman = "Su recaudador recorre las calles y cobra los impuestos de las casas.",
        Building_Theater = "Sus actores actúan para las casas de alrededor.",
        Building_Townhall = "La sede de la ciudad: paga a los trabajadores y recauda los impuestos.",
        Building_Tree1x1 = "Un árbol. Hace la calle más agradable.",
        Building_Warehouse = "Guarda los bienes y materias primas de la ciudad.",
        Building_Wash = "Su lavandera mantiene limpia la ropa de las casas.",
        Building_Well = "Su aguador lleva agua a las casas.",
        Building_Windmill = "Muele el trigo en harina para las panaderías.",
        Building_WorldExpo = "Los pabellones donde la ciudad muestra al mundo sus maravillas.",
        Building_ZeppelinHangar = "El hangar y el mástil de amarre de los zepelines.",
    },
    filter = {
        [0] = "Aceptar",
        [1] = "Rechazar",
        [2] = "Vaciar",
        [3] = "Obtener",
        [4] = "Conservar",
    },
    filterMap = {
        decoration = "Belleza",
        distribution = "Distribución",
        ghost = "Casas encantadas",
        maintenance = "Mantenimiento",
        money = "Recaudación",
        monument = "Maravillas",
        resources = "Recursos",
        road = "Caminos",
        services = "Servicios",
        steam = "Red de vapor",
    },
    globals = {
        automaton = "Autómatas",
        close = "Clic derecho para cerrar",
        employees = "Empleados",
        stock = "Reservas",
    },
    level = {
        Building_HousePoor = {
            [0] = "Chabola",
            [1] = "Casita",
            [2] = "Casa adosada",
            [3] = "Casa de ladrillo",
            [4] = "Villa obrera",
            [5] = "Casa del capataz",
        },
        Building_HouseRich = {
            [0] = "Casa burguesa",
            [1] = "Casa solariega",
            [2] = "Mansión",
            [3] = "Palacio",
        },
    },
    merveilles = {
        automatonActual = "Autómatas trabajando: {nbAutomaton}",
        automatonOnSite = "Autómatas necesarios en la obra: {nbAutomaton}",
        automatonWaiting = "Todos los materiales están aquí: la obra espera a sus autómatas.",
        automatonWorking = "Todos los materiales están aquí: los autómatas construyen.",
        construction = "En construcción",
        neededResources = "Materiales de esta fase",
        step = "Fase de construcción",
    },
    missions = {
        [1] = {
            Victory = "¡Victoria! Brassford se alza.",
            description = "Funda Brassford y aprende lo básico de la construcción.",
            endDiscussion = {
                [1] = "¡Brassford está viva!",
                [2] = "El emperador está satisfecho con tu trabajo.",
            },
            hints = {
                [1] = "Los colonos llegan por el camino corto del borde superior izquierdo del mapa. Prolóngalo y construye casas obreras (Viviendas) a su lado.",
                [2] = "Las casas solo crecen si están alimentadas. Una granja de patatas (Alimentos, luego Granjas) produce comida.",
                [3] = "Los porteadores de la granja llevan la cosecha a un granero (Almacenes y comercio).",
                [4] = "Un mercado (Almacenes y comercio) recoge alimentos del granero; su vendedor alimenta las casas, que crecen hasta 12 personas.",
                [5] = "Un pozo (Servicios) y su aguador permiten que las casas alimentadas crezcan hasta 16 personas.",
                [6] = "Los edificios se arruinan en menos de un año. Un arquitecto (Administración) repara todo a su paso; el filtro de mantenimiento muestra el desgaste.",
                [7] = "Los impuestos pagan los salarios. Sin ayuntamiento (Administración) no se recauda nada.",
                [8] = "La oficina fiscal (Administración) envía a su recaudador a cobrar los impuestos de las casas cada estación.",
                [9] = "Las casas alimentadas y con agua se llenan a medida que llegan colonos; construye más casas si la ciudad se estanca.",
            },
            name = "Los primeros ladrillos",
            startDiscussion = {
                [1] = "Bienvenido, gobernador. Este valle es tuyo.",
                [2] = "Primero los caminos, luego las casas.",
                [3] = "No me decepciones.",
            },
            tips = "Las casas necesitan un camino para atraer colonos, comida para crecer y un arquitecto para mantenerse en pie.",
            tutotext = {
                [1] = "Los colonos llegan por donde empieza el camino corto, a mitad del borde superior izquierdo del mapa. Todo edificio necesita un camino: elige la herramienta de camino en la barra inferior y arrastra desde el final de ese camino para prolongarlo.",
                [2] = "Los colonos van desde el inicio del camino, a campo abierto, hasta cualquier casa junto a un camino. Construye seis casas obreras (Viviendas) a lo largo de tu camino.",
                [3] = "Las casas solo crecen si están alimentadas. Construye una granja de patatas (Alimentos, luego Granjas), un granero (Almacenes y comercio) para su cosecha y un mercado (Almacenes y comercio) cuyo vendedor lleve la comida a las casas.",
                [4] = "Una casa alimentada sube al nivel 1 y aloja a 12 personas; con agua de un pozo llega al nivel 2 y aloja a 16. Construye un pozo (Servicios) cerca de las casas.",
                [5] = "Los edificios se deterioran: sin reparaciones quedan en ruinas en menos de un año, y antes te avisa un mensaje. Construye un taller de arquitecto (Administración); su arquitecto repara cada edificio por el que pasa. El filtro de mantenimiento de la barra inferior muestra el desgaste.",
                [6] = "Los salarios de los trabajadores se pagan cada estación con los impuestos. Los impuestos requieren un ayuntamiento (Administración) y una oficina fiscal (Administración) cuyo recaudador visite las casas: sin ayuntamiento no se recauda nada.",
                [7] = "Tu ciudad funciona. Alcanza 60 habitantes: más casas alimentadas atraen más colonos.",
            },
            tutotitle = {
                [1] = "Caminos",
                [2] = "Casas",
                [3] = "Alimentos",
                [4] = "Crecimiento",
                [5] = "Mantenimiento",
                [6] = "Impuestos",
                [7] = "¡Bravo!",
            },
        },
        [2] = {
            Victory = "¡Victoria! Ironvale forja para el imperio.",
            description = "Convierte Ironvale en la forja del imperio.",
            endDiscussion = {
                [1] = "Las forjas rugen día y noche.",
                [2] = "El imperio te lo agradece.",
            },
            harvestFestival = {
                description = "Termina el verano y las calles se llenan de música: Ironvale celebra su fiesta de la cosecha.",
                effect = "El pueblo estará más contento los próximos dos meses.",
                title = "Fiesta de la cosecha",
            },
            ironForFleet = {
                finish = "La flota zarpó sin tu hierro. El emperador tiene peor opinión de tu ciudad.",
                firstTime = "El emperador pide {number} {number|unidad|unidades} de hierro para su flota. Tienes {delay} {delay|día|días} para {number|enviarla|enviarlas}.",
                recall = "El almirantazgo aún espera {number|la|las} {number} {number|unidad|unidades} de hierro.",
                success = "La flota zarpa con el hierro de Ironvale. El emperador está satisfecho.",
                title = "Hierro para la flota",
            },
            name = "El valle del hierro",
            newEmperor = {
                [1] = "Una cesta de fruta",
                [2] = "Un reloj de plata",
                [3] = "Un carruaje de oro",
                [4] = "Un yate de vapor",
                description = "El emperador Ottokar sube al trono. Ofrécele un regalo para ganarte su favor: cuanto más caro el regalo, mayor su aprecio.",
                title = "Un nuevo emperador",
            },
            roadTax = {
                finish = "El peaje imperial no se pagó. El emperador tiene peor opinión de tu ciudad.",
                firstTime = "El emperador pide {number} {number|moneda|monedas} para reparar los caminos imperiales. Tienes {delay} {delay|día|días} para {number|enviarla|enviarlas}.",
                recall = "El emperador aún espera {number|la|las} {number} {number|moneda|monedas} para los caminos imperiales.",
                success = "Los caminos imperiales se reparan con tus monedas. El emperador está satisfecho.",
                title = "El peaje imperial",
            },
            startDiscussion = {
                [1] = "La flota necesita hierro, gobernador.",
                [2] = "Entonces Ironvale se lo dará.",
            },
            tips = "Las minas necesitan muchos trabajadores: haz crecer antes la población.",
        },
        [3] = {
            Victory = "¡Victoria! Verdigris resplandece.",
            absintheForCourt = {
                finish = "La corte se quedó con sed. El emperador tiene peor opinión de tu ciudad.",
                firstTime = "La corte tiene sed: el emperador pide {number} {number|botella|botellas} de absenta en {delay} {delay|día|días}.",
                recall = "La corte aún espera {number|su|sus} {number} {number|botella|botellas} de absenta.",
                success = "La corte brinda por Verdigris. El emperador está satisfecho.",
                title = "Una corte sedienta",
            },
            description = "Haz de Verdigris la ciudad más refinada del imperio.",
            endDiscussion = {
                [1] = "Verdigris resplandece como ninguna otra ciudad.",
            },
            name = "El hada verde",
            observatoryFunds = {
                finish = "El observatorio no recibió fondos. El emperador tiene peor opinión de tu ciudad.",
                firstTime = "El emperador pide {number} {number|moneda|monedas} para el observatorio real. Tienes {delay} {delay|día|días} para {number|enviarla|enviarlas}.",
                recall = "El observatorio real aún espera {number|tu|tus} {number} {number|moneda|monedas}.",
                success = "Gracias a ti, el observatorio real abre su cúpula. El emperador está satisfecho.",
                title = "El observatorio real",
            },
            startDiscussion = {
                [1] = "La corte quiere refinamiento.",
                [2] = "Absenta, seda y ciencia.",
            },
            steamArrives = {
                description = "Los ingenieros traen los primeros extractores de vapor a Verdigris.",
                effect = "Ya se pueden construir extractores y tuberías desde el menú Vapor.",
                title = "La era del vapor",
            },
            tips = "Los notables quieren joyas y trajes elegantes: solo las caravanas de Greenwick los traen.",
        },
        [4] = {
            description = "Una gran tierra sin reglas. Construye la ciudad de tus sueños.",
            endDiscussion = {
            },
            name = "Ciudad libre",
            startDiscussion = {
            },
            tips = "Comercia con ciudades extranjeras para conseguir lo que le falta a tu tierra.",
        },
    },
    months = {
        [1] = "enero",
        [2] = "febrero",
        [3] = "marzo",
        [4] = "abril",
        [5] = "mayo",
        [6] = "junio",
        [7] = "julio",
        [8] = "agosto",
        [9] = "septiembre",
        [10] = "octubre",
        [11] = "noviembre",
        [12] = "diciembre",
    },
    date = {
        dayMonth = "{day} de {month@monthsInDate}",
        full = "{day} de {month@monthsInDate} de {year}",
    },
    monument = {
        Building_Observatory = {
            [1] = "Astrónomos de todo el imperio pagan por mirar el cielo.",
        },
        Building_RoyalGreenHouse = {
            [1] = "Sus jardineros enseñan a los granjeros: todas las cosechas son más ricas.",
        },
        Building_WorldExpo = {
            [1] = "El mundo entero viene a ver la ciudad: llegan más inmigrantes.",
        },
        Building_ZeppelinHangar = {
            [1] = "Los paseos en zepelín sobre los tejados encantan al pueblo.",
        },
        effect = "Efecto",
    },
    monumentEffect = {
        Building_Observatory = {
            [1] = "Ingresos de {number} {number|moneda|monedas} cada estación",
        },
        Building_RoyalGreenHouse = {
            [1] = "Cosechas multiplicadas por {number}",
        },
        Building_WorldExpo = {
            [1] = "Inmigrantes multiplicados por {number}",
        },
        Building_ZeppelinHangar = {
            [1] = "Felicidad +{number}",
        },
    },
    objectives = {
        building = "Construir {value} {name}",
        current = "({current}/{value})",
        done = "Hecho:",
        houseLevel = "Subir {value} {name} al nivel {level}",
        money = "Tener {value} {value|moneda|monedas}",
        more = "... y {count} más",
        population = "Alcanzar {value} {value|habitante|habitantes}",
        progress = "Cumplidos: {done} de {total} {total|objetivo|objetivos}",
        request = "Satisfacer la petición del emperador: {title}",
    },
    quote = {
        Building_AquaticPlant1x1 = "\"Aguas mansas.\"",
        Building_ArtistWorkshop = "\"El latón es solo metal hasta que lo tocamos.\"",
        Building_AutomatonFactory = "\"Nunca se cansan, nunca se quejan.\"",
        Building_Bakery = "\"En pie antes que el sol, todos los días del año.\"",
        Building_Brewery = "\"Una pinta para cada obrero honrado.\"",
        Building_BridgeStart = "\"Una ciudad crece donde se cruzan los caminos.\"",
        Building_BridgeTransi = "\"Una ciudad crece donde se cruzan los caminos.\"",
        Building_Bush1x1 = "\"La naturaleza guarda su rincón.\"",
        Building_Cafe = "\"Solo, con dos de azúcar.\"",
        Building_Capacitor = "\"La presión es poder.\"",
        Building_Commerce = "\"Carbón de la costa, seda del sur: firme aquí.\"",
        Building_Copper1x1 = "",
        Building_Copper2x2 = "",
        Building_Distillery = "\"El hada verde llama a medianoche.\"",
        Building_Exorcist = "\"¡Fuera, y no volváis!\"",
        Building_Extractor = "\"La tierra respira vapor.\"",
        Building_FarmBarley = "\"Sin cebada no hay cerveza. Sin cerveza no hay paz.\"",
        Building_FarmPotatoe = "\"Humilde, pero llena la barriga.\"",
        Building_FarmPumpkin = "\"Naranja como el sol de otoño.\"",
        Building_FarmWheat = "\"El pan de mañana empieza con la semilla de hoy.\"",
        Building_FishingHut = "\"El río da al paciente.\"",
        Building_Gold1x1 = "",
        Building_Gold2x2 = "",
        Building_Granary = "\"Granero lleno, ciudad tranquila.\"",
        Building_Herbalist = "\"Una hoja para cada mal.\"",
        Building_HousePoor = "\"Un techo, una estufa y pan en la mesa.\"",
        Building_HouseRich = "\"Uno no vive, uno reside.\"",
        Building_InventorWorkshop = "\"Dadme un mecenas y moveré el mundo.\"",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "",
        Building_Iron2x2 = "",
        Building_Kiosk = "\"¡Extra! ¡Extra!\"",
        Building_Maintenance = "\"Más vale prevenir que curar.\"",
        Building_MapBorder = "",
        Building_MapCliff = "",
        Building_Market = "\"¡Fresco de esta mañana!\"",
        Building_MineCopper = "\"Toda caldera empieza en una veta de cobre.\"",
        Building_MineGold = "\"Ojo al brillo, ojo al paso.\"",
        Building_MineIron = "\"El hierro hace el imperio.\"",
        Building_Observatory = "\"Las estrellas guardan las mejores horas.\"",
        Building_Poacher = "\"Nadie ha visto nada.\"",
        Building_PublicBath = "\"Cuidado con el vapor.\"",
        Building_Remains = "\"Nada dura sin cuidados.\"",
        Building_RoyalGreenHouse = "\"Verano todo el año, bajo cristal.\"",
        Building_Store = "\"Solo lo mejor, señora.\"",
        Building_Taxman = "\"No hay nada seguro salvo el recaudador.\"",
        Building_Theater = "\"Toda la ciudad es un escenario.\"",
        Building_Townhall = "\"Orden, libros de cuentas y un reloj que nunca se equivoca.\"",
        Building_Tree1x1 = "\"Sombra para el cansado.\"",
        Building_Warehouse = "\"Cada cosa en su estante.\"",
        Building_Wash = "\"Jabón, agua y mucho brío.\"",
        Building_Well = "\"Hondo y frío.\"",
        Building_Windmill = "\"La rueda gira, la harina cae.\"",
        Building_WorldExpo = "\"El futuro, en exposición.\"",
        Building_ZeppelinHangar = "\"Más ligero que el aire, más orgulloso que los reyes.\"",
    },
    randomer = {
        available = "El transeúnte está en casa.",
        gone = "El transeúnte recorre las calles.",
    },
    resourcesMissing = {
        [0] = "Faltan patatas",
        [1] = "Falta trigo",
        [2] = "Falta cebada",
        [3] = "Faltan calabazas",
        [4] = "Faltan joyas",
        [5] = "Falta madera",
        [6] = "Falta piedra",
        [7] = "Falta hierro",
        [8] = "Faltan utensilios",
        [9] = "Falta cobre",
        [10] = "Falta oro",
        [11] = "Falta cerveza",
        [12] = "Falta absenta",
        [13] = "Falta pan",
        [14] = "Falta pescado",
        [15] = "Falta seda",
        [16] = "Faltan trajes elegantes",
        [17] = "Falta carbón",
        [18] = "Falta vapor",
        [19] = "Faltan herramientas",
        [20] = "Falta harina",
        [21] = "Falta lente",
        [22] = "Falta orquídea",
        [23] = "Falta maravilla mecánica",
        [24] = "Falta bolsa de gas",
    },
    ressources = {
        Absinthe = "Absenta",
        Barley = "Cebada",
        Beer = "Cerveza",
        Bread = "Pan",
        Clockwork = "Maravilla mecánica",
        Coal = "Carbón",
        Copper = "Cobre",
        ElegantOutfits = "Trajes elegantes",
        Fish = "Pescado",
        Flour = "Harina",
        Gasbag = "Bolsa de gas",
        Gold = "Oro",
        Iron = "Hierro",
        Jewels = "Joyas",
        Lens = "Lente astronómica",
        Orchid = "Orquídea real",
        Potato = "Patatas",
        Pumpkin = "Calabazas",
        Silk = "Seda",
        Steam = "Vapor",
        Stone = "Piedra",
        Tools = "Herramientas",
        Utensils = "Utensilios",
        Wheat = "Trigo",
        Wood = "Madera",
    },
    running = {
        aboveHalfWorkers = "Funciona, con poco personal",
        noRoad = "Sin camino",
        noWorkers = "Sin trabajadores",
        ok = "Plantilla completa",
        outOfSeason = "Fuera de temporada: sin trabajo hasta la siembra",
        underHalfWorkers = "Muy poco personal para funcionar",
    },
    steamConnectionMissing = {
        [0] = "Ninguna tubería une esta fábrica a un acumulador cargado",
    },
    storage = {
        empty = "Vacío",
        nonEmpty = "En reserva",
        resDispo = "{colorBasic}Reservas {nbRes}{colorBasic} en {nbSlotTaken}/{nbSlotMax} {nbSlotMax|hueco|huecos}{padding}, sitio para {allSpace}",
    },
    unit = {
        unitDescription = {
            Unit_CaravanExport = "Lleva los bienes de la ciudad a una ciudad extranjera.",
            Unit_CaravanImport = "Trae los bienes comprados en una ciudad extranjera.",
            Unit_Carrier = "Lleva los bienes de los talleres a los almacenes.",
            Unit_EmigrantPoor = "Un obrero que deja la ciudad para siempre.",
            Unit_EmigrantRich = "Un notable que deja la ciudad para siempre.",
            Unit_Follower = "Sigue a su maestro por las calles.",
            Unit_GetterFood = "Recoge alimentos de los graneros para los mercados.",
            Unit_GetterOther = "Recoge cerveza, absenta y bienes finos para los mercados.",
            Unit_GetterUtensil = "Recoge utensilios de los almacenes para los mercados.",
            Unit_MigrantPoor = "Un obrero que busca casa en la ciudad.",
            Unit_MigrantRich = "Un notable que viene a vivir a una mansión.",
            Unit_Poacher = "Pesca entre las plantas acuáticas.",
            Unit_RandomerCafe = "Lleva café a las casas.",
            Unit_RandomerEmporium = "Lleva los bienes finos del emporio a las mansiones.",
            Unit_RandomerExorcist = "Expulsa a los fantasmas de las casas.",
            Unit_RandomerHerbalist = "Lleva remedios a las casas.",
            Unit_RandomerKiosk = "Lleva las noticias del día a las casas.",
            Unit_RandomerMaintenance = "Repara cada edificio por el que pasa.",
            Unit_RandomerMarket = "Lleva los alimentos y bienes del mercado a las casas.",
            Unit_RandomerPublicBath = "Lleva a las casas el confort de los baños públicos.",
            Unit_RandomerTaxman = "Cobra los impuestos de las casas.",
            Unit_RandomerTheater = "Lleva las obras del teatro a las casas.",
            Unit_RandomerWash = "Lleva la ropa sucia de las casas al lavadero.",
            Unit_RandomerWell = "Lleva agua fresca del pozo a las casas.",
            Unit_Rebel = "Un ciudadano furioso que quiere echar al gobernador.",
        },
        unitName = {
            Unit_CaravanExport = "Caravana de exportación",
            Unit_CaravanImport = "Caravana de importación",
            Unit_Carrier = "Porteador",
            Unit_EmigrantPoor = "Obrero que se marcha",
            Unit_EmigrantRich = "Notable que se marcha",
            Unit_Follower = "Aprendiz",
            Unit_GetterFood = "Recadero de alimentos",
            Unit_GetterOther = "Recadero de bienes",
            Unit_GetterUtensil = "Recadero de utensilios",
            Unit_MigrantPoor = "Colono",
            Unit_MigrantRich = "Notable",
            Unit_Poacher = "Furtivo",
            Unit_RandomerCafe = "Camarero",
            Unit_RandomerEmporium = "Vendedor del emporio",
            Unit_RandomerExorcist = "Exorcista",
            Unit_RandomerHerbalist = "Herbolario",
            Unit_RandomerKiosk = "Voceador",
            Unit_RandomerMaintenance = "Arquitecto",
            Unit_RandomerMarket = "Vendedor del mercado",
            Unit_RandomerPublicBath = "Bañero",
            Unit_RandomerTaxman = "Recaudador",
            Unit_RandomerTheater = "Actor",
            Unit_RandomerWash = "Lavandera",
            Unit_RandomerWell = "Aguador",
            Unit_Rebel = "Rebelde",
        },
        unitQuote = {
            Unit_CaravanExport = {
                [0] = "Nuestros bienes se venderán bien.",
                [1] = "Vende fuera lo que tu gente no puede comprar.",
                [2] = "El precio también debe pagar tus impuestos.",
            },
            Unit_CaravanImport = {
                [0] = "Bienes de lejos, según lo pedido.",
                [1] = "Tu ciudad compra, pero ¿trabaja?",
                [2] = "Aduanas, peajes e impuestos: el camino sale caro.",
            },
            Unit_Carrier = {
                [0] = "Una carga por viaje, y ningún viaje en vano.",
                [1] = "Sin trabajo no hay salario, y mi carro está parado.",
                [2] = "La mitad de mi salario se va en impuestos.",
            },
            Unit_EmigrantPoor = {
                [0] = "Esta ciudad ya no tiene nada para mí.",
                [1] = "Aquí no hay trabajo: probaré suerte en otra parte.",
                [2] = "Ya no puedo pagar estos impuestos.",
            },
            Unit_EmigrantRich = {
                [0] = "A esta ciudad le falta refinamiento.",
                [1] = "Una ciudad sin trabajo es una ciudad sin futuro.",
                [2] = "Me llevo mi fortuna adonde no paguen impuestos.",
            },
            Unit_Follower = {
                [0] = "¡Espéreme, maestro!",
                [1] = "¿Habrá trabajo para mí más adelante?",
                [2] = "El maestro dice que los impuestos son muy altos.",
            },
            Unit_GetterFood = {
                [0] = "Patatas, pan y pescado, recién salidos del granero.",
                [1] = "Graneros llenos y bolsillos vacíos: media calle está en paro.",
                [2] = "La comida sale cara cuando los impuestos son altos.",
            },
            Unit_GetterOther = {
                [0] = "Cuidado con la absenta, es para los notables.",
                [1] = "¿Quién compra cerveza si no hay trabajo?",
                [2] = "El recaudador bebe más de lo que yo cargo.",
            },
            Unit_GetterUtensil = {
                [0] = "Ollas, sartenes y cucharones para cada cocina.",
                [1] = "Sin salario nadie necesita una olla nueva.",
                [2] = "Ahora hasta un cucharón paga impuestos.",
            },
            Unit_MigrantPoor = {
                [0] = "Dicen que en esta ciudad hay trabajo.",
                [1] = "Dicen que aquí no hay trabajo. Ojalá se equivoquen.",
                [2] = "Ojalá los impuestos sean más bajos que en mi tierra.",
            },
            Unit_MigrantRich = {
                [0] = "Espero una casa digna de mi rango.",
                [1] = "¡Cuántos brazos ociosos en las calles!",
                [2] = "Estos impuestos arruinarían a un duque.",
            },
            Unit_Poacher = {
                [0] = "Nadie ha visto nada.",
                [1] = "Cuando no hay trabajo, queda el río.",
                [2] = "El río no paga impuestos.",
            },
            Unit_RandomerCafe = {
                [0] = "Solo, fuerte y caliente.",
                [1] = "Beben fiado, por falta de trabajo.",
                [2] = "Con estos impuestos, un café cuesta más.",
            },
            Unit_RandomerEmporium = {
                [0] = "Seda, joyas y los trajes más finos.",
                [1] = "Hasta los notables temen por sus obreros.",
                [2] = "Los notables se quejan de los impuestos.",
            },
            Unit_RandomerExorcist = {
                [0] = "¡Fuera, espíritus!",
                [1] = "Las almas ociosas atraen a los fantasmas.",
                [2] = "Los fantasmas no pagan impuestos, qué suerte.",
            },
            Unit_RandomerHerbalist = {
                [0] = "Una hierba para cada mal.",
                [1] = "No hay remedio contra la ociosidad, ay.",
                [2] = "Ninguna hierba cura la fiebre de los impuestos.",
            },
            Unit_RandomerKiosk = {
                [0] = "¡Extra, extra! ¡Léanlo todo!",
                [1] = "¡Extra! ¡Las calles, llenas de parados!",
                [2] = "¡Extra! ¡Vuelven a subir los impuestos!",
            },
            Unit_RandomerMaintenance = {
                [0] = "Más vale prevenir que curar.",
                [1] = "Muchos brazos, pero ninguno para construir.",
                [2] = "Ahora hasta las reparaciones tributan.",
            },
            Unit_RandomerMarket = {
                [0] = "¡Fresco de esta mañana, señora!",
                [1] = "Mis clientes no tienen trabajo ni monedas.",
                [2] = "Con estos impuestos cuentan cada miga.",
            },
            Unit_RandomerPublicBath = {
                [0] = "Vapor para el cuerpo y el alma.",
                [1] = "Los baños están llenos de ociosos.",
                [2] = "Hasta el vapor parece tributar.",
            },
            Unit_RandomerTaxman = {
                [0] = "Cada moneda, contada.",
                [1] = "Sin trabajo no hay impuestos: mi bolsa pesa poco.",
                [2] = "Mi bolsa pesa cada vez más, y las miradas también.",
            },
            Unit_RandomerTheater = {
                [0] = "¡Toda la ciudad es un escenario!",
                [1] = "Esta noche: la tragedia de los parados.",
                [2] = "Esta noche: la comedia del recaudador.",
            },
            Unit_RandomerWash = {
                [0] = "Sábanas limpias para calles limpias.",
                [1] = "Sin trabajo nadie se ensucia.",
                [2] = "Lo lavo todo, menos los impuestos.",
            },
            Unit_RandomerWell = {
                [0] = "¡Agua fresca, honda y fría!",
                [1] = "Al menos el agua es gratis.",
                [2] = "No le cuentes lo del agua al recaudador.",
            },
            Unit_Rebel = {
                [0] = "¡Abajo el gobernador!",
                [1] = "¡Trabajo para todos, o nada para nadie!",
                [2] = "¡Tus impuestos alimentan al emperador, no a nosotros!",
            },
        },
    },
    warehouse = {
        all = "Todo",
        order = "ORDEN",
        resources = "RECURSOS",
        stock = "EXIST.",
        stockMax = "MÁX.",
    },
    world = {
        Brassford = "Brassford",
        Coalhaven = "Coalhaven",
        Copperby = "Copperby",
        Gearhaven = "Gearhaven",
        Greenwick = "Greenwick",
        Ironvale = "Ironvale",
        Lumenport = "Lumenport",
        Rustmoor = "Rustmoor",
        Verdigris = "Verdigris",
        description = {
            Brassford = "Tu joven ciudad junto al río.",
            Coalhaven = "Un puerto humeante en la costa del carbón. Vende combustible y madera y compra hierro.",
            Copperby = "Una ciudad minera que extrae cobre y hornea pan para sus mineros.",
            Gearhaven = "Tu ciudad, libre para crecer como quieras.",
            Greenwick = "Una rica ciudad de sastres y joyeros, tras las colinas lejanas, con caminos plagados de bandidos.",
            Ironvale = "Tu ciudad de forjas en el valle del hierro.",
            Lumenport = "Un puerto luminoso de vidrierías e hilanderías de seda, cuyos muelles venden lo que traen sus barcos; compra licores fuertes.",
            Rustmoor = "Una ciudad de viejas fundiciones en el páramo, amante de la cerveza y la seda fina. Sus caminos son inseguros.",
            Verdigris = "Tu ciudad entre las verdes colinas.",
        },
    },
}
texts.Russian = {
    BotBar = {
        Administration = "Управление",
        Building_AquaticPlant1x1 = "Водные растения",
        Building_ArtistWorkshop = "Мастерская художника",
        Building_AutomatonFactory = "Фабрика автоматонов",
        Building_Bakery = "Пекарня",
        Building_Brewery = "Пивоварня",
        Building_BridgeStart = "Мост",
        Building_BridgeTransi = "Мост",
        Building_Bush1x1 = "Куст",
        Building_Cafe = "Кафе",
        Building_Capacitor = "Накопитель",
        Building_Commerce = "Фактория",
        Building_Copper1x1 = "Медная руда",
        Building_Copper2x2 = "Медная руда",
        Building_Distillery = "Винокурня",
        Building_Exorcist = "Экзорцист",
        Building_Extractor = "Паровая скважина",
        Building_FarmBarley = "Ячменная ферма",
        Building_FarmPotatoe = "Картофельная ферма",
        Building_FarmPumpkin = "Тыквенная ферма",
        Building_FarmWheat = "Пшеничная ферма",
        Building_FishingHut = "Рыбацкая хижина",
        Building_Gold1x1 = "Золотая руда",
        Building_Gold2x2 = "Золотая руда",
        Building_Granary = "Амбар",
        Building_Herbalist = "Травник",
        Building_HousePoor = "Дом рабочих",
        Building_HouseRich = "Особняк",
        Building_InventorWorkshop = "Мастерская изобретателя",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "Железная руда",
        Building_Iron2x2 = "Железная руда",
        Building_Kiosk = "Киоск",
        Building_Maintenance = "Архитектор",
        Building_MapBorder = "Граница",
        Building_MapCliff = "Обрыв",
        Building_Market = "Рынок",
        Building_MineCopper = "Медный рудник",
        Building_MineGold = "Золотой рудник",
        Building_MineIron = "Железный рудник",
        Building_Observatory = "Обсерватория",
        Building_Pipeline = "Паропровод",
        Building_Poacher = "Хижина браконьера",
        Building_PublicBath = "Баня",
        Building_Remains = "Руины",
        Building_Road = "Дорога",
        Building_RoadBlock = "Шлагбаум",
        Building_RoyalGreenHouse = "Королевская оранжерея",
        Building_Store = "Пассаж",
        Building_Taxman = "Налоговая контора",
        Building_Theater = "Театр",
        Building_Townhall = "Ратуша",
        Building_Tree1x1 = "Дерево",
        Building_Warehouse = "Склад",
        Building_Wash = "Прачечная",
        Building_Well = "Колодец",
        Building_Windmill = "Мельница",
        Building_WorldExpo = "Всемирная выставка",
        Building_ZeppelinHangar = "Эллинг цеппелинов",
        Decoration = "Украшения",
        Food = "Еда",
        House = "Жильё",
        Industry = "Индустрия",
        Monument = "Чудеса",
        Service = "Услуги",
        Steam = "Пар",
        Storage = "Склады и торговля",
        Tile = "Прохожие",
    },
    Building_HousePoor = {
        [0] = {
            [1] = "Нужна еда",
            [2] = "Нужны два вида еды",
            [3] = "Нужны три вида еды",
        },
        [1] = {
            [0] = "Нужен колодец",
            [1] = "Нужна прачечная",
            [2] = "Нужен театр",
            [3] = "Нужен травник",
            [4] = "Нужен киоск",
        },
        [2] = {
            [8] = "Нужна утварь",
        },
        [4] = {
            [5] = "Нужно окружение получше",
            [10] = "Нужно окружение получше",
        },
        [5] = {
            [1] = "Нужна выпивка",
            [2] = "Нужны два вида напитков",
        },
        Inhabitant = "Жители",
        haunted = "Призраки!",
        level = {
            ["1"] = "Уровень 1",
            ["10"] = "Уровень 10",
        },
        tax = "Налоги собраны.",
        unTax = "Налоги ещё не собраны.",
    },
    Building_HouseRich = {
        [0] = {
            [1] = "Нужна еда",
            [2] = "Нужны два вида еды",
            [3] = "Нужны три вида еды",
        },
        [1] = {
            [9] = "Нужно кафе",
            [10] = "Нужна баня",
        },
        [2] = {
            [4] = "Нужны драгоценности",
            [16] = "Нужны модные наряды",
        },
        [4] = {
            [10] = "Нужно красивое окружение",
        },
        Inhabitant = "Аристократы",
        haunted = "Призраки!",
        level = {
            ["1"] = "Уровень 1",
            ["5"] = "Уровень 5",
        },
        tax = "Налоги собраны.",
        unTax = "Налоги ещё не собраны.",
    },
    Credits = {
        Caravaneer = {
            Name = "Караванщик",
            Role = "Везёт товары города на дальние рынки",
        },
        Collector = {
            Name = "Собиратель",
            Role = "Собирает то, что даёт земля",
        },
        Engineer = {
            Name = "Инженер",
            Role = "Тянет трубы и кормит котлы",
        },
        Governor = {
            Name = "Губернатор",
            Role = "Отвечает перед императором за каждую улицу",
        },
        Porter = {
            Name = "Носильщик",
            Role = "Носит товары от двери к двери",
        },
        Seller = {
            Name = "Торговец",
            Role = "Разносит товары рынка по домам",
        },
        Settler = {
            Name = "Переселенец",
            Role = "Приходит по дороге с надеждой и котомкой",
        },
    },
    Farm = {
        Harvest = "Урожай:",
        Sowing = "Сев:",
    },
    Hud = {
        DistributionEmpty = "Снабжение: этому фильтру нечего показать.",
        Trade = "Карта мира: чужие города, торговые пути и караваны",
    },
    Inventor = {
        AddSponsor = "Назначить мецената: аристократ города поддержит изобретателя.",
        Building_Observatory = "обсерватория",
        Building_RoyalGreenHouse = "королевская оранжерея",
        Building_WorldExpo = "всемирная выставка",
        Building_ZeppelinHangar = "эллинг цеппелинов",
        LaterSponsor = "Сначала назначьте предыдущих меценатов.",
        MeceneMade = "Изобретатель изготовил {resourceSpecial}. Они ждут отправки на стройку: {buildingID}.",
        MeceneNotWorking = "Изобретатель ждёт, какому чуду служить.",
        MeceneWonderFull = "Изобретатель простаивает: он снова возьмётся за {resourceSpecial}, когда стройка сможет принять целую партию ({buildingID}).",
        MeceneWorking = "Изобретатель делает {resourceSpecial} для стройки: {buildingID}.",
        NoMecene = "Изобретать не для чего: сначала постройте чудо.",
        NoSponsorFree = "Нет свободных богатых жителей для меценатства: чем больше аристократов в особняках, тем больше меценатов.",
        NotEnoughMecene = "Изобретателю нужно больше меценатов, чтобы начать работу.",
        RemoveSponsor = "Отозвать мецената.",
        Sponsors = "Меценаты",
    },
    Menu = {
        Advices = "Советы",
        AlphaCompression = "Сжатая прозрачность",
        Apply = "Применить",
        AutomatonsMade = "Автоматонов сделано сегодня: {nbAutomaton} из {maxAutomaton}",
        Buy = "Покупает",
        Campaign = "Кампания",
        CampaignText = "Стройте города века пара, миссию за миссией.",
        Caravan = "Караваны в пути",
        ConfirmNoTip = "Оставить город как есть (Escape)",
        ConfirmYesTip = "Продолжить: всё несохранённое пропадёт (Enter)",
        Continue = "Продолжить",
        Credit = "Авторы",
        Delete = "Удалить",
        DeleteDefinitely = "Это сохранение будет утеряно. Продолжить?",
        Description = "Описание",
        Easy = "Лёгкая",
        Export = "Экспорт",
        Fullscreen = "Полный экран",
        GameSaved = "Игра сохранена",
        Hard = "Сложная",
        Import = "Импорт",
        Language = "Язык",
        Load = "Загрузить",
        LoadFailed = "Не удаётся прочитать сохранение: оно повреждено или создано не этой игрой.",
        MapUnreadable = "Не удаётся прочитать карту «{map}», поэтому в эту миссию нельзя сыграть.",
        LoadInterrupted = "Игре не удалось до конца загрузить это сохранение: попробуйте ещё раз.",
        LoadLeftOut = "Повреждённые здания и прохожие из этого сохранения пропущены",
        LoadMissionState = "Не удаётся прочитать сохранение: прогресс миссии повреждён.",
        LoadThatSave = "Загрузить это сохранение?",
        LoadTooNew = "Не удаётся прочитать сохранение: оно создано более новой версией игры.",
        LoadTradeLeftOut = "Караваны и торговые заказы этого сохранения с неизвестными городами или товарами пропущены",
        Loading = "Загрузка игры",
        MenuTitle = "Меню",
        MusicVolume = "Музыка",
        NewSave = "Новое сохранение",
        Next = "Далее",
        No = "Нет",
        Normal = "Обычная",
        OK = "ОК",
        Objectives = "Цели",
        Options = "Настройки",
        Overwrite = "Заменить",
        Pay = "Оплатить",
        PayTribute = "Уплатить дань",
        Play = "Играть",
        Production = "Производство",
        ProfileFailed = "Не удалось записать профиль.",
        Quit = "Выход",
        Raw = "Сырьё",
        Rebellion = "Бунт! Пока он не утихнет, строить нельзя.",
        Resolution = "Разрешение",
        Restart = "Заново",
        RestartGame = "Перезапустите игру для применения.",
        Return = "Назад",
        Sandbox = "Песочница",
        SandboxText = "Стройте свободно, без целей.",
        Save = "Сохранить",
        SaveFailed = "Не удалось сохранить игру.",
        SaveNameRefused = "Имя сохранения — простое имя: без косых черт, без точки в начале, без \"..\", не длиннее 64 символов.",
        SavePopulation = "{value} жит.",
        Saving = "Сохранение игры",
        Score = "Счёт",
        Sells = "Продаёт",
        SoundVolume = "Звуки",
        Tutorial = "Обучение",
        TutorialText = "Научитесь основывать и растить город.",
        UnsavedLoad = "Несохранённый прогресс пропадёт. Загрузить быстрое сохранение?",
        UnsavedQuit = "Несохранённый прогресс пропадёт. Выйти?",
        UnsavedRestart = "Несохранённый прогресс пропадёт. Начать заново?",
        Victory = "Победа",
        Vsync = "Верт. синхронизация",
        Wait = "Ждать",
        Yes = "Да",
        objectivesTop = "Цели",
    },
    Monument = {
        InConstruction = "Строится: {percentageFinish}%",
    },
    PopUp = {
        CollapseWarning = "Здание ветшает и может обрушиться: пошлите архитектора на ремонт.",
        LabourMissingBuild = "Для этого здания не хватает рабочих.",
        NoMoney = "Не хватает денег.",
        NoTownhall = "Сначала постройте ратушу.",
        NoTownhallSeason = "Нет ратуши: в этом сезоне налоги не собраны. Постройте ратушу.",
        Rebellion = "Народ поднял бунт!",
    },
    Score = {
        BestScore = "Лучший счёт",
        BuildingScore = "Очки за здания",
        MoneyScore = "Очки за казну",
        Multiplicator = "Бонус сложности",
        PopulationScore = "Очки за население",
        TimeScore = "Очки за время",
        TotalScore = "Итого",
    },
    Stat = {
        CityStat = {
            Actual = "Сейчас",
            And = "В домах богачей: {nbRich}",
            CityStore = "Еды в запасе на {nbMonth} {nbMonth|месяц|месяца|месяцев}",
            FiveYear = "Пять лет назад",
            InhabitantCame = "{nbInhabitant} {nbInhabitant|новосёл|новосёла|новосёлов} за прошлый сезон",
            InhabitantCity = "В городе {nbInhabitants} {nbInhabitants|житель|жителя|жителей}",
            InhabitantPlace = "Есть место ещё для {nbInhabitant} {nbInhabitant|жителя|жителей|жителей}",
            Name = "Город",
            PopulationEvolution = "Население за пять лет",
            RichRepartition = "Богачи по уровню домов",
            With = "В домах рабочих: {nbWorker}",
            WorkersRepartition = "Дома рабочих по уровням",
        },
        Income = "Доходы",
        Money = {
            ["0"] = "низкий",
            ["1"] = "обычный",
            ["2"] = "высокий",
            Balance = "Баланс",
            Construction = "Строительство",
            Expense = "Расходы",
            Exportation = "Экспорт",
            Gifts = "Дары императору",
            Importation = "Импорт",
            LastYear = "Пред. год",
            Name = "Деньги",
            Other = "Прочее",
            Perceptor = "Налоговых контор: {nbPercepteur}; домов в обходе сборщиков: {coverage}",
            Request = "Поручения императора",
            Salary = "Жалованье",
            Tax = "Налоги",
            TaxInhabitants = "Домов, уплативших налоги в прошлом сезоне: {nbInhabitant}",
            TaxRate = "Уровень налогов: {level}",
            ThisYear = "Этот год",
            TotalExpense = "Всего расходов",
            TotalIncome = "Всего доходов",
            TotalTreasury = "Казна",
        },
        Monument = {
            ArtistWorkshop = "Мастерских художников в городе: {nbWorkshop}",
            Finished = "Завершено",
            InConstruction = "Строится: {percentageFinish}%",
            InventorBuilt = "В городе есть мастерская изобретателя.",
            InventorState = "Меценатов: {nbMecene}; изобретатель делает {resourceSpecial}.",
            Name = "Чудеса",
            NoInventor = "В городе нет мастерской изобретателя.",
            NotBuilt = "Не построено",
            ResClockwork = "заводные диковины",
            ResGasbag = "газовые оболочки",
            ResLens = "астрономические линзы",
            ResOrchid = "королевские орхидеи",
        },
        Politic = {
            CommerceRoad = "Торговые партнёры",
            CommercialRepresent = "Меценаты городов-партнёров",
            EmperorHate = "гневается на город.",
            EmperorLike = "благосклонен к городу.",
            EmperorLove = "в восторге от города.",
            EmperorText = "Император {nameEmperor}",
            Name = "Политика",
            NoRequest = "Сейчас император ничего не просит.",
            NoTribute = "Дань не причитается.",
            Representative = "Богатых жителей: {nbRich}; меценатов они могут дать: {nbRepresentative}",
            Request = "Император ждёт:",
            SendRequest = "{nbRequest}",
            TributeOf = "Дань:",
            TributeToPay = "Дань к уплате:",
        },
        Resources = {
            Balance = "Торговый баланс за год",
            BalanceNeg = "Дефицит",
            BalanceNeutral = "Равновесие",
            BalancePos = "Профицит",
            CommerceRoad = "Открыто торговых путей: {nbRoad}",
            Exportation = "Продано",
            GoToCommerce = "Фактория",
            GoToRegionMap = "Карта мира",
            Importation = "Куплено",
            Name = "Ресурсы",
            ProductionLastYear = "В прошлом году",
            ProductionYear = "Сделано в этом году",
            QtyStocked = "На складе",
            ResourceExported = "Товаров продано за год: {resExported}",
            ResourceImported = "Товаров куплено за год: {resImported}",
            Resources = "Ресурс",
            Storage = "{id@BotBar}: {nbBuilding}, запас: {nbStorage}",
        },
        Services = {
            Admin = "Управление",
            BasePhrase = "Зданий: {nbBuilding}, обслужено домов: {inhabitants}.",
            ExorcistPhrase = "Зданий: {nbBuilding}, домов под защитой от призраков: {nbHouse}.",
            Few = "[colour='FFE89A64']Слабый охват",
            MaintenancePhrase = "Зданий: {nbBuilding}, под угрозой обрушения: {nbBuildingCollapse}, дней без обрушений: {collapseDay}.",
            Medium = "[colour='FFE89A64']Средний охват",
            Name = "Услуги",
            Perfect = "[colour='FFA9BA6A']Полный охват",
            Rich = "Дома богачей",
            Ridiculous = "[colour='FFEE7F72']Очень слабый охват",
            VeryGood = "[colour='FFA9BA6A']Хороший охват",
            Workers = "Дома рабочих",
        },
        Steam = {
            CapacitorIsNotPresent = "В городе нет накопителя.",
            CapacitorNotWorks = "Накопитель не работает.",
            CapacitorWorks = "Накопитель работает.",
            CityHave = "Расход пара в городе по типам зданий:",
            Consumption = "{id@BotBar}: {nbBuilding}, расход пара в месяц: {nbSteam}",
            Extractors = "Паровых скважин: {nbExtractor}; накопитель даёт пара в месяц: {steamProduction}.",
            Name = "Пар",
            NoConsumption = "{id@BotBar}: {nbBuilding} (это здание не расходует пар)",
        },
        Workers = {
            ActualLabor = "Работают",
            Administration = "Управление",
            Automaton = "Автоматонов: {nbAutomaton}, мест для автоматонов: {nbLabor}",
            Distribution = "Снабжение",
            Food = "Еда",
            Industry = "Индустрия",
            Labor = "Из них занято: {nbWorkers}, рабочих мест: {nbLabor}",
            Name = "Рабочие",
            NeededLabor = "Нужно",
            NoLabor = "Безработных нет; не хватает {nbWorkers} {nbWorkers|рабочего|рабочих|рабочих}",
            Priority = "Приоритет",
            SalaryHigh = "Высокое жалованье",
            SalaryLow = "Низкое жалованье",
            SalaryMiddle = "Обычное жалованье",
            SalarySeason = "Жалованье рабочего за сезон",
            Sector = "Отрасль",
            Services = "Услуги",
            Unemployement = "Безработица: {nbUnemployement} %",
            Wonders = "Чудеса",
            Workers = "{nbWorkers} {nbWorkers|житель|жителя|жителей} трудоспособного возраста",
        },
    },
    Tooltip = {
        Adviser = "Статистика города",
        AdviserClosed = "Статистика города: доступна, когда в этом месяце работает ратуша",
        Cancel = "Отмена",
        CategoryFarm = "Фермы",
        CategoryFlower = "Цветы",
        CategoryFountain = "Фонтаны",
        CategoryHalloween = "Украшения к Хэллоуину",
        CategoryMine = "Рудники",
        CategoryPark = "Парки",
        CategoryVarious = "Статуи и орнаменты",
        CheatOk = "Применить код",
        ChooseMission = "Выбрать эту миссию",
        ChooseSave = "Выбрать это сохранение",
        City = "Показать торговлю этого города",
        CitySponsor = "Попросить аристократа стать меценатом этого города",
        Close = "Закрыть",
        CompressAlpha = "Сжимать прозрачность изображений: меньше видеопамяти, чуть грубее края",
        Continue = "Продолжить строить этот город после победы",
        ContinueAfterTutorial = "Обучение заканчивается победой: продолжайте в миссии кампании или в песочнице",
        Delete = "Снос: проведите по зданиям и дорогам, чтобы снести их за плату",
        DeleteSave = "Удалить это сохранение",
        DisableBuilding = "Остановить или запустить здание: остановленное здание отпускает рабочих",
        DisableFilter = "Убрать фильтр карты",
        Export = "Товары, которые продаёт эта фактория",
        Filter = "Фильтры карты",
        Fullscreen = "Играть на весь экран",
        Gift = "Преподнести этот дар императору",
        Import = "Товары, которые покупает эта фактория",
        LimitReached = "Больше таких зданий строить нельзя: снесите одно, чтобы построить другое",
        LoadSave = "Загрузить это сохранение",
        Messages = "Перечитать поручение императора (горит, пока поручение ждёт)",
        NewSave = "Сохранить под этим именем",
        NextWalker = "Следующий прохожий на этой дороге",
        NotInMission = "Недоступно в этой миссии",
        OpenRoad = "Открыть торговый путь в этот город",
        Option = "Меню: сохранение, загрузка, настройки, выход",
        OrderLess = "Заказывать меньше этого товара",
        OrderMore = "Заказывать больше этого товара",
        OverwriteSave = "Заменить это сохранение",
        Patron = "Назначить или отозвать мецената (для назначения нужен свободный богатый житель)",
        Pause = "Пауза / продолжить",
        PayTribute = "Отправить императору дань из запасов города",
        PreviousWalker = "Предыдущий прохожий на этой дороге",
        PriorityDown = "Понизить приоритет этой отрасли для рабочих",
        PriorityUp = "Повысить приоритет этой отрасли для рабочих",
        RequestNotCovered = "Доступно, когда в городе будет то, что просит император",
        RotateLeft = "Повернуть вид влево",
        RotateRight = "Повернуть вид вправо",
        SendRequest = "Отправить императору то, что он просит",
        SpeedDown = "Замедлить время",
        SpeedUp = "Ускорить время",
        TaxDown = "Понизить налог",
        TaxUp = "Повысить налог",
        TributeNotCovered = "Доступно, когда на складах наберётся вся дань",
        VSync = "Ждать обновления экрана: без разрывов картинки",
        WagesDown = "Понизить жалованье",
        WagesUp = "Повысить жалованье",
        WonderUnfinished = "Доступно, когда строящееся чудо будет завершено",
    },
    TopBar = {
        Automaton = "Автоматоны",
        AutomatonLeft = "Свободные автоматоны",
        HappinessDisabled = "В этой миссии счастье не учитывается",
        HappinessLevelHouse = "Жильё: ",
        HappinessModif = "События: ",
        HappinessMonu = "Чудеса: ",
        HappinessPay = "Жалованье: ",
        HappinessStep = "Рабочих слишком мало, их настроение не учитывается",
        HappinessTax = "Налоги: ",
        HappinessTotal = "Счастье: ",
        HappinessUnemp = "Безработица: ",
        HappinessVarAlcohol = "Напитки: ",
        HappinessVarFood = "Еда: ",
        LabourShortage = "Не хватает {nbMissing} {nbMissing|рабочего|рабочих|рабочих}",
        Rich = "Аристократы",
        Unemployment = "Безработица",
        Workers = "В домах рабочих",
    },
    punctuation = {
        colon = ": ",
    },
    compass = {
        [1] = "С",
        [2] = "В",
        [3] = "Ю",
        [4] = "З",
    },
    commerce = {
        buyOrder = "Закупка в год",
        caravanNoGoods = "Караван в {city} не нашёл своих товаров в фактории и не отправился.",
        caravanRefunded = "Каравану не удалось разгрузиться в фактории: товары вернулись, стоимость возмещена.",
        caravanSentOn = "Караван лишился фактории и отправился со своими товарами в свой город.",
        export = "Экспорт",
        exportUpTo = "Вывоз до",
        exportedPerYear = "Вывезено",
        import = "Импорт",
        importUpTo = "Ввоз до",
        importedPerYear = "Ввезено",
        noSponsorFree = "Меценат освободится, когда в городе будет больше богатых жителей.",
        noTradeRoad = "Нет открытых торговых путей:\nоткройте путь на карте мира.",
        notEnoughMoney = "Не хватает денег, чтобы открыть торговый путь",
        notEnoughMoneyTip = "Доступно, когда в казне будет {cost} {cost|монета|монеты|монет}.",
        price = "Цена",
        resources = "Груз",
        roadClosed = "Открыть торговый путь:",
        roadOpened = "Торговый путь открыт",
        roadOpenedTip = "По этому пути уже ходят караваны.",
        sellOrder = "Продажа в год",
    },
    commonEvents = {
        defeat = "Казна пуста, и терпение императора лопнуло. Город у вас отнимают.",
        loan = "Император ссужает вам деньги, чтобы покрыть долги. Второй раз он этого не сделает.",
        loanEffect = "Тратьте с умом: второй долг положит конец миссии.",
        loanTitle = "Императорский заём",
        timeOver = "Время, отпущенное императором, истекло.",
    },
    counted = {
        Building_FarmPotatoe = "картофельную ферму|картофельные фермы|картофельных ферм",
        Building_Granary = "амбар|амбара|амбаров",
        Building_HousePoor = "дом рабочих|дома рабочих|домов рабочих",
        Building_HouseRich = "особняк|особняка|особняков",
        Building_Maintenance = "мастерскую архитектора|мастерские архитектора|мастерских архитектора",
        Building_Market = "рынок|рынка|рынков",
        Building_MineIron = "железный рудник|железных рудника|железных рудников",
        Building_Taxman = "налоговую контору|налоговые конторы|налоговых контор",
        Building_Townhall = "ратушу|ратуши|ратуш",
        Building_Well = "колодец|колодца|колодцев",
    },
    description = {
        Building_AquaticPlant1x1 = "Тростник и кувшинки.",
        Building_ArtistWorkshop = "Его художники украшают чудеса города.",
        Building_AutomatonFactory = "Собирает паровых автоматонов, которые работают без жалованья.",
        Building_Bakery = "Печёт из пшеницы хлеб к столу горожан.",
        Building_Brewery = "Варит пиво из ячменя.",
        Building_BridgeStart = "Переносит дорогу через воду.",
        Building_BridgeTransi = "Переносит дорогу через воду.",
        Building_Bush1x1 = "Дикий куст.",
        Building_Cafe = "Официант разносит кофе по окрестным домам.",
        Building_Capacitor = "Копит пар скважин для машин.",
        Building_Commerce = "Торгует с чужими городами, куда открыты пути: собирает товары на продажу и принимает караваны с купленным.",
        Building_Copper1x1 = "Медная жила.",
        Building_Copper2x2 = "Медная жила.",
        Building_Distillery = "Гонит зелёный абсент, любимый напиток аристократов.",
        Building_Exorcist = "Экзорцист изгоняет призраков из домов.",
        Building_Extractor = "Добывает пар из земных глубин.",
        Building_FarmBarley = "Выращивает ячмень для пивоварен.",
        Building_FarmPotatoe = "Картофель через амбар кормит дома рабочих.",
        Building_FarmPumpkin = "Тыквы поспевают под конец года и хранятся всю зиму.",
        Building_FarmWheat = "Сеет пшеницу весной и собирает урожай до осени.",
        Building_FishingHut = "Рыбаки привозят речной улов.",
        Building_Gold1x1 = "В скале блестит золото.",
        Building_Gold2x2 = "В скале блестит золото.",
        Building_Granary = "Хранит еду города и передаёт её рынкам.",
        Building_Herbalist = "Травник разносит лекарства по домам.",
        Building_HousePoor = "Здесь живут рабочие. Накормите их, обеспечьте услугами — и они построят дом получше.",
        Building_HouseRich = "Аристократы города. Платят высокие налоги и ждут изящества.",
        Building_InventorWorkshop = "На деньги богатых меценатов изобретатель делает то, что нужно только чуду.",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "Железная руда у самой поверхности.",
        Building_Iron2x2 = "Железная руда у самой поверхности.",
        Building_Kiosk = "Газетчик разносит новости по домам.",
        Building_Maintenance = "Архитектор не даёт зданиям развалиться.",
        Building_MapBorder = "Край земель губернатора.",
        Building_MapCliff = "Отвесный обрыв.",
        Building_Market = "Берёт еду и товары со складов; торговец разносит их по домам.",
        Building_MineCopper = "Добывает медь для труб и котлов.",
        Building_MineGold = "Добывает золото — гордость казны.",
        Building_MineIron = "Добывает железную руду из холмов.",
        Building_Observatory = "Огромный телескоп под латунным куполом, возведённый автоматонами.",
        Building_Pipeline = "Вдоль этой дороги идёт паропровод к машинам.",
        Building_Poacher = "Браконьер ловит рыбу среди водных растений.",
        Building_PublicBath = "Банщик приносит удовольствия бани в окрестные дома.",
        Building_Remains = "Остатки рухнувшего здания. Расчистите, чтобы строить снова.",
        Building_RoadBlock = "Прохожие по делу проходят, а праздно гуляющие здесь поворачивают назад.",
        Building_RoyalGreenHouse = "Стеклянный дворец, где растут редчайшие растения империи.",
        Building_Store = "Берёт дорогие товары и напитки со складов; приказчик разносит их по домам богачей.",
        Building_Taxman = "Сборщик обходит улицы и собирает налоги с домов.",
        Building_Theater = "Актёры играют для окрестных домов.",
        Building_Townhall = "Сердце города: платит жалованье рабочим и собирает налоги.",
        Building_Tree1x1 = "Дерево. С ним на улице приятнее жить.",
        Building_Warehouse = "Хранит товары и сырьё города.",
        Building_Wash = "Прачка следит за чистотой белья в домах.",
        Building_Well = "Водонос разносит воду по домам.",
        Building_Windmill = "Мелет пшеницу в муку для пекарен.",
        Building_WorldExpo = "Павильоны, где город показывает миру свои чудеса.",
        Building_ZeppelinHangar = "Эллинг и причальная мачта городских цеппелинов.",
    },
    filter = {
        [0] = "Принимать",
        [1] = "Отклонять",
        [2] = "Вывозить",
        [3] = "Забирать",
        [4] = "Копить",
    },
    filterMap = {
        decoration = "Красота",
        distribution = "Снабжение",
        ghost = "Дома с призраками",
        maintenance = "Износ",
        money = "Сбор налогов",
        monument = "Чудеса",
        resources = "Ресурсы",
        road = "Дороги",
        services = "Услуги",
        steam = "Сеть паропроводов",
    },
    globals = {
        automaton = "Автоматоны",
        close = "Правый щелчок — закрыть",
        employees = "Работники",
        stock = "Запас",
    },
    level = {
        Building_HousePoor = {
            [0] = "Лачуга",
            [1] = "Домик",
            [2] = "Рядовой дом",
            [3] = "Кирпичный дом",
            [4] = "Добротный дом",
            [5] = "Дом мастера",
        },
        Building_HouseRich = {
            [0] = "Городской дом",
            [1] = "Усадьба",
            [2] = "Особняк",
            [3] = "Дворец",
        },
    },
    merveilles = {
        automatonActual = "Автоматонов за работой: {nbAutomaton}",
        automatonOnSite = "Нужно автоматонов на стройке: {nbAutomaton}",
        automatonWaiting = "Все материалы на месте: стройка ждёт автоматонов.",
        automatonWorking = "Все материалы на месте: автоматоны строят.",
        construction = "Строится",
        neededResources = "Материалы этого этапа",
        step = "Этап строительства",
    },
    missions = {
        [1] = {
            Victory = "Победа! Брассфорд стоит.",
            description = "Оснуйте Брассфорд и освойте азы градостроительства.",
            endDiscussion = {
                [1] = "Брассфорд живёт!",
                [2] = "Император доволен вашей работой.",
            },
            hints = {
                [1] = "Переселенцы приходят с начала короткой дороги на верхнем левом краю карты. Продлите её и стройте рядом дома рабочих (Жильё).",
                [2] = "Дома растут, только если их кормить. Еду выращивает картофельная ферма (Еда, затем Фермы).",
                [3] = "Носильщики фермы отвозят урожай в амбар (Склады и торговля).",
                [4] = "Рынок (Склады и торговля) берёт еду из амбара; торговец кормит дома, и в них живёт до 12 человек.",
                [5] = "Колодец (Услуги) и водонос позволяют сытым домам вырасти до 16 человек.",
                [6] = "Здания ветшают и за год рушатся. Архитектор (Управление) чинит всё на своём пути. Состояние зданий — в фильтре «Износ».",
                [7] = "Налоги идут на жалованье. Без ратуши (Управление) налоги не собираются.",
                [8] = "Налоговая контора (Управление) каждый сезон посылает сборщика за налогами с домов.",
                [9] = "Сытые дома с водой заполняются переселенцами; если город застыл, стройте ещё дома.",
            },
            name = "Первые кирпичи",
            startDiscussion = {
                [1] = "Добро пожаловать, губернатор. Стройте — долина ваша.",
                [2] = "Сначала дороги, потом дома.",
                [3] = "Не разочаруйте меня.",
            },
            tips = "Домам нужны дорога, чтобы привлечь переселенцев, еда, чтобы расти, и архитектор, чтобы устоять.",
            tutotext = {
                [1] = "Переселенцы приходят туда, где начинается короткая дорога, посередине верхнего левого края карты. Каждому зданию нужна дорога: выберите дорогу на нижней панели и протяните её от конца имеющейся.",
                [2] = "Переселенцы идут от начала дороги по открытой местности к любому дому у дороги. Постройте вдоль дороги шесть домов рабочих (Жильё).",
                [3] = "Дома растут, только если их кормить. Постройте картофельную ферму (Еда, затем Фермы), амбар (Склады и торговля) для урожая и рынок (Склады и торговля), чей торговец разнесёт еду по домам.",
                [4] = "Сытый дом дорастает до уровня 1 и вмещает 12 человек; с водой из колодца он достигает уровня 2 и вмещает 16. Постройте колодец (Услуги) рядом с домами.",
                [5] = "Здания ветшают: без ремонта они за год превращаются в руины, но сначала вас предупредят. Постройте мастерскую архитектора (Управление): её архитектор чинит каждое здание, мимо которого проходит. Фильтр «Износ» на нижней панели показывает состояние зданий.",
                [6] = "Жалованье рабочим платится каждый сезон из налогов. Для налогов нужны ратуша (Управление) и налоговая контора (Управление), чей сборщик обходит дома: без ратуши ничего не собирается.",
                [7] = "Ваш город работает. Наберите 60 жителей: чем больше сытых домов, тем больше переселенцев.",
            },
            tutotitle = {
                [1] = "Дороги",
                [2] = "Дома",
                [3] = "Еда",
                [4] = "Рост",
                [5] = "Ремонт",
                [6] = "Налоги",
                [7] = "Отлично",
            },
        },
        [2] = {
            Victory = "Победа! Айронвейл куёт для империи.",
            description = "Превратите Айронвейл в кузницу империи.",
            endDiscussion = {
                [1] = "Кузницы гремят днём и ночью.",
                [2] = "Империя благодарит вас.",
            },
            harvestFestival = {
                description = "Лето кончается, и улицы наполняются музыкой: в Айронвейле праздник урожая.",
                effect = "Следующие два месяца народ счастливее.",
                title = "Праздник урожая",
            },
            ironForFleet = {
                finish = "Флот отплыл без вашего железа. Император стал хуже думать о вашем городе.",
                firstTime = "Император просит для флота {number} {number|единицу|единицы|единиц} железа. Срок отправки: {delay} {delay|день|дня|дней}.",
                recall = "Адмиралтейство всё ещё ждёт {number} {number|единицу|единицы|единиц} железа.",
                success = "Флот отплывает с железом Айронвейла. Император доволен.",
                title = "Железо для флота",
            },
            name = "Железная долина",
            newEmperor = {
                [1] = "Корзина фруктов",
                [2] = "Серебряные часы",
                [3] = "Золотая карета",
                [4] = "Паровая яхта",
                description = "На трон восходит император Оттокар. Преподнесите ему дар, чтобы снискать милость: чем дороже дар, тем теплее его расположение.",
                title = "Новый император",
            },
            roadTax = {
                finish = "Дорожный сбор не уплачен. Император стал хуже думать о вашем городе.",
                firstTime = "Император просит {number} {number|монету|монеты|монет} на ремонт имперских дорог. Срок отправки: {delay} {delay|день|дня|дней}.",
                recall = "Император всё ещё ждёт {number} {number|монету|монеты|монет} на имперские дороги.",
                success = "Имперские дороги отремонтированы на ваши монеты. Император доволен.",
                title = "Дорожный сбор",
            },
            startDiscussion = {
                [1] = "Флоту нужно железо, губернатор.",
                [2] = "Значит, Айронвейл его даст.",
            },
            tips = "Рудникам нужно много рабочих: сначала нарастите население.",
        },
        [3] = {
            Victory = "Победа! Вердигрис сияет.",
            absintheForCourt = {
                finish = "Двор остался без выпивки. Император стал хуже думать о вашем городе.",
                firstTime = "Двор томится жаждой: император просит {number} {number|бутылку|бутылки|бутылок} абсента. Срок: {delay} {delay|день|дня|дней}.",
                recall = "Двор всё ещё ждёт {number} {number|бутылку|бутылки|бутылок} абсента.",
                success = "Двор пьёт за Вердигрис. Император доволен.",
                title = "Двор томится жаждой",
            },
            description = "Сделайте Вердигрис самым изысканным городом империи.",
            endDiscussion = {
                [1] = "Вердигрис сияет, как ни один другой город.",
            },
            name = "Зелёная фея",
            observatoryFunds = {
                finish = "Обсерватория не получила денег. Император стал хуже думать о вашем городе.",
                firstTime = "Император просит {number} {number|монету|монеты|монет} на королевскую обсерваторию. Срок отправки: {delay} {delay|день|дня|дней}.",
                recall = "Королевская обсерватория всё ещё ждёт от вас {number} {number|монету|монеты|монет}.",
                success = "Благодаря вам королевская обсерватория открывает свой купол. Император доволен.",
                title = "Королевская обсерватория",
            },
            startDiscussion = {
                [1] = "Двор жаждет изящества.",
                [2] = "Абсент, шёлк и наука.",
            },
            steamArrives = {
                description = "Инженеры привозят в Вердигрис первые паровые скважины.",
                effect = "Теперь в меню «Пар» можно строить скважины и паропроводы.",
                title = "Век пара",
            },
            tips = "Аристократам нужны драгоценности и модные наряды: их привозят только караваны из Гринвика.",
        },
        [4] = {
            description = "Большая земля без правил. Постройте город своей мечты.",
            endDiscussion = {
            },
            name = "Вольный город",
            startDiscussion = {
            },
            tips = "Торгуйте с чужими городами, чтобы получить то, чего нет на вашей земле.",
        },
    },
    months = {
        [1] = "Январь",
        [2] = "Февраль",
        [3] = "Март",
        [4] = "Апрель",
        [5] = "Май",
        [6] = "Июнь",
        [7] = "Июль",
        [8] = "Август",
        [9] = "Сентябрь",
        [10] = "Октябрь",
        [11] = "Ноябрь",
        [12] = "Декабрь",
    },
    date = {
        dayMonth = "{day} {month@monthsInDate}",
        full = "{day} {month@monthsInDate} {year}",
    },
    monthsInDate = {
        [1] = "января",
        [2] = "февраля",
        [3] = "марта",
        [4] = "апреля",
        [5] = "мая",
        [6] = "июня",
        [7] = "июля",
        [8] = "августа",
        [9] = "сентября",
        [10] = "октября",
        [11] = "ноября",
        [12] = "декабря",
    },
    monument = {
        Building_Observatory = {
            [1] = "Астрономы со всей империи платят, чтобы взглянуть на небо.",
        },
        Building_RoyalGreenHouse = {
            [1] = "Садовники учат фермеров: каждый урожай богаче.",
        },
        Building_WorldExpo = {
            [1] = "Весь мир приезжает посмотреть на город: переселенцев больше.",
        },
        Building_ZeppelinHangar = {
            [1] = "Полёты на цеппелине над крышами радуют народ.",
        },
        effect = "Эффект",
    },
    monumentEffect = {
        Building_Observatory = {
            [1] = "Доход {number} {number|монета|монеты|монет} за сезон",
        },
        Building_RoyalGreenHouse = {
            [1] = "Урожаи ×{number}",
        },
        Building_WorldExpo = {
            [1] = "Переселенцы ×{number}",
        },
        Building_ZeppelinHangar = {
            [1] = "Счастье +{number}",
        },
    },
    objectives = {
        building = "Постройте {value} {name}",
        current = "({current}/{value})",
        done = "Выполнено:",
        houseLevel = "Улучшите {value} {name} до уровня {level}",
        money = "Накопите {value} {value|монету|монеты|монет}",
        more = "... и ещё {count}",
        population = "Наберите {value} {value|жителя|жителей|жителей}",
        progress = "Выполнено: {done} из {total} {total|цели|целей|целей}",
        request = "Выполните поручение императора: {title}",
    },
    quote = {
        Building_AquaticPlant1x1 = "«Тихие воды».",
        Building_ArtistWorkshop = "«Латунь — лишь металл, пока её не коснётся рука мастера».",
        Building_AutomatonFactory = "«Не устают и не жалуются».",
        Building_Bakery = "«Встаём до солнца, каждый день в году».",
        Building_Brewery = "«Пинта каждому честному работяге».",
        Building_BridgeStart = "«Город растёт там, где сходятся дороги».",
        Building_BridgeTransi = "«Город растёт там, где сходятся дороги».",
        Building_Bush1x1 = "«Природа своё возьмёт».",
        Building_Cafe = "«Чёрный, два сахара».",
        Building_Capacitor = "«Давление — это сила».",
        Building_Commerce = "«Уголь с побережья, шёлк с юга: распишитесь здесь».",
        Building_Copper1x1 = "",
        Building_Copper2x2 = "",
        Building_Distillery = "«Зелёная фея зовёт в полночь».",
        Building_Exorcist = "«Вон отсюда, и не возвращаться!»",
        Building_Extractor = "«Земля дышит паром».",
        Building_FarmBarley = "«Нет ячменя — нет пива. Нет пива — нет покоя».",
        Building_FarmPotatoe = "«Скромно, зато сытно».",
        Building_FarmPumpkin = "«Рыжая, как осеннее солнце».",
        Building_FarmWheat = "«Завтрашний хлеб начинается с сегодняшнего зерна».",
        Building_FishingHut = "«Река одаривает терпеливых».",
        Building_Gold1x1 = "",
        Building_Gold2x2 = "",
        Building_Granary = "«Полный амбар — спокойный город».",
        Building_Herbalist = "«От каждой хвори — свой листок».",
        Building_HousePoor = "«Крыша, печка и хлеб на столе».",
        Building_HouseRich = "«Мы не живём, мы пребываем».",
        Building_InventorWorkshop = "«Дайте мне мецената, и я переверну мир».",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "",
        Building_Iron2x2 = "",
        Building_Kiosk = "«Экстренный выпуск!»",
        Building_Maintenance = "«Вовремя залатаешь — меньше потеряешь».",
        Building_MapBorder = "",
        Building_MapCliff = "",
        Building_Market = "«Всё свежее, с утра!»",
        Building_MineCopper = "«Всякий котёл начинается с медной жилы».",
        Building_MineGold = "«Блеск манит — смотри под ноги».",
        Building_MineIron = "«Железо создаёт империю».",
        Building_Observatory = "«Лучшие часы — у звёзд».",
        Building_Poacher = "«Никто ничего не видел».",
        Building_PublicBath = "«Осторожно, пар».",
        Building_Remains = "«Без заботы ничто не вечно».",
        Building_RoyalGreenHouse = "«Лето круглый год, под стеклом».",
        Building_Store = "«Только лучшее, мадам».",
        Building_Taxman = "«Нет ничего вернее сборщика налогов».",
        Building_Theater = "«Весь город — театр».",
        Building_Townhall = "«Порядок, гроссбухи и часы, что всегда идут верно».",
        Building_Tree1x1 = "«Тень для усталых».",
        Building_Warehouse = "«Всему своя полка».",
        Building_Wash = "«Мыло, вода и крепкие руки».",
        Building_Well = "«Глубокий и холодный».",
        Building_Windmill = "«Колесо крутится, мука сыплется».",
        Building_WorldExpo = "«Будущее — на витрине».",
        Building_ZeppelinHangar = "«Легче воздуха, гордее королей».",
    },
    randomer = {
        available = "Прохожий дома.",
        gone = "Прохожий вышел на улицы.",
    },
    resourcesMissing = {
        [0] = "Нет картофеля",
        [1] = "Нет пшеницы",
        [2] = "Нет ячменя",
        [3] = "Нет тыкв",
        [4] = "Нет драгоценностей",
        [5] = "Нет древесины",
        [6] = "Нет камня",
        [7] = "Нет железа",
        [8] = "Нет утвари",
        [9] = "Нет меди",
        [10] = "Нет золота",
        [11] = "Нет пива",
        [12] = "Нет абсента",
        [13] = "Нет хлеба",
        [14] = "Нет рыбы",
        [15] = "Нет шёлка",
        [16] = "Нет модных нарядов",
        [17] = "Нет угля",
        [18] = "Нет пара",
        [19] = "Нет инструментов",
        [20] = "Нет муки",
        [21] = "Нет линз",
        [22] = "Нет орхидей",
        [23] = "Нет заводных диковин",
        [24] = "Нет газовых оболочек",
    },
    ressources = {
        Absinthe = "Абсент",
        Barley = "Ячмень",
        Beer = "Пиво",
        Bread = "Хлеб",
        Clockwork = "Заводная диковина",
        Coal = "Уголь",
        Copper = "Медь",
        ElegantOutfits = "Модные наряды",
        Fish = "Рыба",
        Flour = "Мука",
        Gasbag = "Газовая оболочка",
        Gold = "Золото",
        Iron = "Железо",
        Jewels = "Драгоценности",
        Lens = "Астрономическая линза",
        Orchid = "Королевская орхидея",
        Potato = "Картофель",
        Pumpkin = "Тыквы",
        Silk = "Шёлк",
        Steam = "Пар",
        Stone = "Камень",
        Tools = "Инструменты",
        Utensils = "Утварь",
        Wheat = "Пшеница",
        Wood = "Древесина",
    },
    running = {
        aboveHalfWorkers = "Работает, не хватает рук",
        noRoad = "Нет выхода к дороге",
        noWorkers = "Нет рабочих",
        ok = "Полный штат",
        outOfSeason = "Не сезон: работы нет до сева",
        underHalfWorkers = "Слишком мало рук для работы",
    },
    steamConnectionMissing = {
        [0] = "Нет паропровода от этой фабрики к заряженному накопителю",
    },
    storage = {
        empty = "Пусто",
        nonEmpty = "На складе",
        resDispo = "{colorBasic}Запас {nbRes}{colorBasic}, ячейки: {nbSlotTaken}/{nbSlotMax}{padding}, свободно: {allSpace}",
    },
    unit = {
        unitDescription = {
            Unit_CaravanExport = "Везёт товары города в чужой город.",
            Unit_CaravanImport = "Везёт товары, купленные в чужом городе.",
            Unit_Carrier = "Носит товары из мастерских на склады.",
            Unit_EmigrantPoor = "Рабочий, покидающий город навсегда.",
            Unit_EmigrantRich = "Аристократ, покидающий город навсегда.",
            Unit_Follower = "Ходит по улицам за своим мастером.",
            Unit_GetterFood = "Носит еду из амбаров на рынки.",
            Unit_GetterOther = "Носит на рынки пиво, абсент и дорогие товары.",
            Unit_GetterUtensil = "Носит утварь со складов на рынки.",
            Unit_MigrantPoor = "Рабочий, который ищет в городе дом.",
            Unit_MigrantRich = "Аристократ, который едет жить в особняк.",
            Unit_Poacher = "Ловит рыбу среди водных растений.",
            Unit_RandomerCafe = "Разносит кофе по домам.",
            Unit_RandomerEmporium = "Разносит дорогие товары пассажа по особнякам.",
            Unit_RandomerExorcist = "Изгоняет призраков из домов.",
            Unit_RandomerHerbalist = "Разносит лекарства по домам.",
            Unit_RandomerKiosk = "Разносит по домам свежие новости.",
            Unit_RandomerMaintenance = "Чинит каждое здание, мимо которого проходит.",
            Unit_RandomerMarket = "Разносит еду и товары рынка по домам.",
            Unit_RandomerPublicBath = "Несёт в дома удовольствия бани.",
            Unit_RandomerTaxman = "Собирает налоги с домов.",
            Unit_RandomerTheater = "Приносит в дома театральные представления.",
            Unit_RandomerWash = "Относит бельё из домов в прачечную.",
            Unit_RandomerWell = "Разносит по домам свежую воду из колодца.",
            Unit_Rebel = "Разгневанный горожанин, который хочет прогнать губернатора.",
        },
        unitName = {
            Unit_CaravanExport = "Караван с экспортом",
            Unit_CaravanImport = "Караван с импортом",
            Unit_Carrier = "Носильщик",
            Unit_EmigrantPoor = "Уходящий рабочий",
            Unit_EmigrantRich = "Уходящий аристократ",
            Unit_Follower = "Подмастерье",
            Unit_GetterFood = "Доставщик еды",
            Unit_GetterOther = "Доставщик товаров",
            Unit_GetterUtensil = "Доставщик утвари",
            Unit_MigrantPoor = "Переселенец",
            Unit_MigrantRich = "Аристократ",
            Unit_Poacher = "Браконьер",
            Unit_RandomerCafe = "Официант",
            Unit_RandomerEmporium = "Приказчик пассажа",
            Unit_RandomerExorcist = "Экзорцист",
            Unit_RandomerHerbalist = "Травник",
            Unit_RandomerKiosk = "Газетчик",
            Unit_RandomerMaintenance = "Архитектор",
            Unit_RandomerMarket = "Торговец с рынка",
            Unit_RandomerPublicBath = "Банщик",
            Unit_RandomerTaxman = "Сборщик налогов",
            Unit_RandomerTheater = "Актёр",
            Unit_RandomerWash = "Прачка",
            Unit_RandomerWell = "Водонос",
            Unit_Rebel = "Бунтарь",
        },
        unitQuote = {
            Unit_CaravanExport = {
                [0] = "Наш товар уйдёт за хорошую цену.",
                [1] = "Продайте на чужбине то, что не по карману вашим людям.",
                [2] = "Цена должна покрыть и ваши налоги.",
            },
            Unit_CaravanImport = {
                [0] = "Товар издалека, как заказывали.",
                [1] = "Ваш город покупает, а работает ли он?",
                [2] = "Таможни, пошлины и налоги: дорога обходится дорого.",
            },
            Unit_Carrier = {
                [0] = "Каждая ходка с грузом, ни одной впустую.",
                [1] = "Нет работы — нет жалованья, и тележка стоит.",
                [2] = "Половина жалованья уходит в налоговую контору.",
            },
            Unit_EmigrantPoor = {
                [0] = "Этому городу нечего мне больше дать.",
                [1] = "Здесь нет работы: попытаю счастья в другом месте.",
                [2] = "Я больше не могу платить такие налоги.",
            },
            Unit_EmigrantRich = {
                [0] = "Этот город недостаточно изящен для меня.",
                [1] = "Город без работы — город без будущего.",
                [2] = "Увезу своё состояние туда, где его не обложат налогом.",
            },
            Unit_Follower = {
                [0] = "Подождите меня, мастер!",
                [1] = "А для меня потом найдётся работа?",
                [2] = "Мастер говорит, что налоги слишком высокие.",
            },
            Unit_GetterFood = {
                [0] = "Картофель, хлеб и рыба, свежие из амбара.",
                [1] = "Полные амбары и пустые карманы: пол-улицы без работы.",
                [2] = "Еда дорога, когда налоги высоки.",
            },
            Unit_GetterOther = {
                [0] = "Осторожно с абсентом, он для аристократов.",
                [1] = "Кто купит пиво, когда нет работы?",
                [2] = "Сборщик налогов пьёт больше, чем я ношу.",
            },
            Unit_GetterUtensil = {
                [0] = "Кастрюли, сковороды и половники для каждой кухни.",
                [1] = "Без жалованья никому не нужна новая кастрюля.",
                [2] = "Теперь даже половник платит налог.",
            },
            Unit_MigrantPoor = {
                [0] = "Говорят, в этом городе есть работа.",
                [1] = "Говорят, здесь нет работы. Надеюсь, врут.",
                [2] = "Надеюсь, налоги тут ниже, чем дома.",
            },
            Unit_MigrantRich = {
                [0] = "Я жду дома, достойного моего положения.",
                [1] = "Сколько же праздных рук на улицах!",
                [2] = "Такие налоги разорили бы и герцога.",
            },
            Unit_Poacher = {
                [0] = "Никто ничего не видел.",
                [1] = "Нет работы — есть река.",
                [2] = "Река налогов не платит.",
            },
            Unit_RandomerCafe = {
                [0] = "Чёрный, крепкий и горячий.",
                [1] = "Пьют в долг — работы-то нет.",
                [2] = "С такими налогами и кофе дороже.",
            },
            Unit_RandomerEmporium = {
                [0] = "Шёлк, драгоценности и лучшие наряды.",
                [1] = "Даже аристократы тревожатся за своих рабочих.",
                [2] = "Аристократы жалуются на налоги.",
            },
            Unit_RandomerExorcist = {
                [0] = "Прочь, духи!",
                [1] = "Праздные души притягивают призраков.",
                [2] = "Призраки налогов не платят, везёт же им.",
            },
            Unit_RandomerHerbalist = {
                [0] = "От каждой хвори — своя травка.",
                [1] = "Увы, от безделья лекарства нет.",
                [2] = "Никакая трава не лечит налоговую лихорадку.",
            },
            Unit_RandomerKiosk = {
                [0] = "Экстренный выпуск! Читайте все!",
                [1] = "Экстренный выпуск! Улицы полны безработных!",
                [2] = "Экстренный выпуск! Налоги снова растут!",
            },
            Unit_RandomerMaintenance = {
                [0] = "Вовремя залатаешь — меньше потеряешь.",
                [1] = "Рук много, а строить некому.",
                [2] = "Теперь даже ремонт облагают налогом.",
            },
            Unit_RandomerMarket = {
                [0] = "Всё свежее, с утра, мадам!",
                [1] = "У моих покупателей ни работы, ни монет.",
                [2] = "С такими налогами считают каждую крошку.",
            },
            Unit_RandomerPublicBath = {
                [0] = "Пар для тела и души.",
                [1] = "Бани полны бездельников.",
                [2] = "Кажется, даже пар обложили налогом.",
            },
            Unit_RandomerTaxman = {
                [0] = "Каждая монета на счету.",
                [1] = "Нет работы — нет налогов: сума лёгкая.",
                [2] = "Сума всё тяжелее, а взгляды всё мрачнее.",
            },
            Unit_RandomerTheater = {
                [0] = "Весь город — театр!",
                [1] = "Сегодня на сцене: трагедия безработных.",
                [2] = "Сегодня на сцене: комедия о сборщике налогов.",
            },
            Unit_RandomerWash = {
                [0] = "Чистые простыни для чистых улиц.",
                [1] = "Без работы никто не пачкается.",
                [2] = "Отстираю всё, кроме налогов.",
            },
            Unit_RandomerWell = {
                [0] = "Свежая вода, холодная, из глубины!",
                [1] = "Хоть вода бесплатная.",
                [2] = "Только не говорите сборщику про воду.",
            },
            Unit_Rebel = {
                [0] = "Долой губернатора!",
                [1] = "Работу всем — или никому ничего!",
                [2] = "Ваши налоги кормят императора, а не нас!",
            },
        },
    },
    warehouse = {
        all = "Все",
        order = "ПРИКАЗ",
        resources = "РЕСУРСЫ",
        stock = "ЗАПАС",
        stockMax = "МАКС.",
    },
    world = {
        Brassford = "Брассфорд",
        Coalhaven = "Коулхейвен",
        Copperby = "Копперби",
        Gearhaven = "Gearhaven",
        Greenwick = "Гринвик",
        Ironvale = "Айронвейл",
        Lumenport = "Люменпорт",
        Rustmoor = "Растмур",
        Verdigris = "Вердигрис",
        description = {
            Brassford = "Ваш молодой городок на реке.",
            Coalhaven = "Дымный порт на угольном побережье. Продаёт топливо и лес, покупает железо.",
            Copperby = "Горняцкий город: добывает медь и печёт хлеб для своих горняков.",
            Gearhaven = "Ваш город: растите его, как пожелаете.",
            Greenwick = "Богатый город портных и ювелиров далеко за холмами; на его дорогах хозяйничают разбойники.",
            Ironvale = "Ваш город кузниц в железной долине.",
            Lumenport = "Светлая гавань стекольных заводов и шёлкопрядилен: на её набережных продают то, что привозят корабли; покупает крепкие напитки.",
            Rustmoor = "Город старых литейных на пустоши; любит пиво и тонкий шёлк. Его дороги опасны.",
            Verdigris = "Ваш городок среди зелёных холмов.",
        },
    },
}
texts.Chinese = {
    BotBar = {
        Administration = "行政",
        Building_AquaticPlant1x1 = "水生植物",
        Building_ArtistWorkshop = "艺术家工坊",
        Building_AutomatonFactory = "自动人偶工厂",
        Building_Bakery = "面包房",
        Building_Brewery = "啤酒厂",
        Building_BridgeStart = "桥梁",
        Building_BridgeTransi = "桥梁",
        Building_Bush1x1 = "灌木",
        Building_Cafe = "咖啡馆",
        Building_Capacitor = "蓄汽器",
        Building_Commerce = "贸易站",
        Building_Copper1x1 = "铜矿脉",
        Building_Copper2x2 = "铜矿脉",
        Building_Distillery = "蒸馏酒厂",
        Building_Exorcist = "驱魔所",
        Building_Extractor = "蒸汽抽取器",
        Building_FarmBarley = "大麦农场",
        Building_FarmPotatoe = "土豆农场",
        Building_FarmPumpkin = "南瓜农场",
        Building_FarmWheat = "小麦农场",
        Building_FishingHut = "渔屋",
        Building_Gold1x1 = "金矿脉",
        Building_Gold2x2 = "金矿脉",
        Building_Granary = "粮仓",
        Building_Herbalist = "草药铺",
        Building_HousePoor = "工人住宅",
        Building_HouseRich = "宅邸",
        Building_InventorWorkshop = "发明家工坊",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "铁矿脉",
        Building_Iron2x2 = "铁矿脉",
        Building_Kiosk = "报亭",
        Building_Maintenance = "建筑师工坊",
        Building_MapBorder = "边界",
        Building_MapCliff = "悬崖",
        Building_Market = "市场",
        Building_MineCopper = "铜矿场",
        Building_MineGold = "金矿场",
        Building_MineIron = "铁矿场",
        Building_Observatory = "天文台",
        Building_Pipeline = "蒸汽管道",
        Building_Poacher = "偷猎者小屋",
        Building_PublicBath = "公共浴场",
        Building_Remains = "废墟",
        Building_Road = "道路",
        Building_RoadBlock = "路障",
        Building_RoyalGreenHouse = "皇家温室",
        Building_Store = "百货商店",
        Building_Taxman = "税务所",
        Building_Theater = "剧院",
        Building_Townhall = "市政厅",
        Building_Tree1x1 = "树木",
        Building_Warehouse = "仓库",
        Building_Wash = "洗衣房",
        Building_Well = "水井",
        Building_Windmill = "磨坊",
        Building_WorldExpo = "世界博览会",
        Building_ZeppelinHangar = "飞艇机库",
        Decoration = "装饰",
        Food = "食物",
        House = "住房",
        Industry = "工业",
        Monument = "奇观",
        Service = "服务",
        Steam = "蒸汽",
        Storage = "仓储与贸易",
        Tile = "行人",
    },
    Building_HousePoor = {
        [0] = {
            [1] = "需要食物",
            [2] = "需要两种食物",
            [3] = "需要三种食物",
        },
        [1] = {
            [0] = "需要水井",
            [1] = "需要洗衣房",
            [2] = "需要剧院",
            [3] = "需要草药铺",
            [4] = "需要报亭",
        },
        [2] = {
            [8] = "需要厨具",
        },
        [4] = {
            [5] = "需要更好的街区环境",
            [10] = "需要更好的街区环境",
        },
        [5] = {
            [1] = "需要饮品",
            [2] = "需要两种饮品",
        },
        Inhabitant = "居民",
        haunted = "闹鬼了！",
        level = {
            ["1"] = "1 级",
            ["10"] = "10 级",
        },
        tax = "税吏已来收过税。",
        unTax = "税吏尚未来过。",
    },
    Building_HouseRich = {
        [0] = {
            [1] = "需要食物",
            [2] = "需要两种食物",
            [3] = "需要三种食物",
        },
        [1] = {
            [9] = "需要咖啡馆",
            [10] = "需要公共浴场",
        },
        [2] = {
            [4] = "需要珠宝",
            [16] = "需要华服",
        },
        [4] = {
            [10] = "需要优美的街区环境",
        },
        Inhabitant = "显贵",
        haunted = "闹鬼了！",
        level = {
            ["1"] = "1 级",
            ["5"] = "5 级",
        },
        tax = "税吏已来收过税。",
        unTax = "税吏尚未来过。",
    },
    Credits = {
        Caravaneer = {
            Name = "商队首领",
            Role = "把城市的货物运往远方的市场",
        },
        Collector = {
            Name = "采集者",
            Role = "收集大地的馈赠",
        },
        Engineer = {
            Name = "工程师",
            Role = "铺设管道，照看锅炉",
        },
        Governor = {
            Name = "总督",
            Role = "为每一条街道向皇帝负责",
        },
        Porter = {
            Name = "搬运工",
            Role = "挨家挨户运送货物",
        },
        Seller = {
            Name = "商贩",
            Role = "把市场的货物送到各家各户",
        },
        Settler = {
            Name = "移民",
            Role = "背着行囊、怀着希望沿路而来",
        },
    },
    Farm = {
        Harvest = "收获：",
        Sowing = "播种：",
    },
    Hud = {
        DistributionEmpty = "分配：此视图暂无可显示的内容。",
        Trade = "世界地图：外国城市、商路与商队",
    },
    Inventor = {
        AddSponsor = "指派赞助人：由城中一位显贵资助发明家。",
        Building_Observatory = "天文台",
        Building_RoyalGreenHouse = "皇家温室",
        Building_WorldExpo = "世界博览会",
        Building_ZeppelinHangar = "飞艇机库",
        LaterSponsor = "请先指派排在前面的赞助人。",
        MeceneMade = "发明家已制成{resourceSpecial}，正等待运往{buildingID}。",
        MeceneNotWorking = "发明家正在等待可效力的奇观。",
        MeceneWonderFull = "发明家暂时空闲：待{buildingID}能接收一整批时，他会再制作{resourceSpecial}。",
        MeceneWorking = "发明家正在为{buildingID}制作{resourceSpecial}。",
        NoMecene = "没有可供发明的奇观：请先建造一座奇观。",
        NoSponsorFree = "没有空闲的富人可当赞助人：住在宅邸里的显贵越多，赞助人就越多。",
        NotEnoughMecene = "发明家需要更多赞助人才能开工。",
        RemoveSponsor = "撤回这位赞助人。",
        Sponsors = "赞助人",
    },
    Menu = {
        Advices = "建议",
        AlphaCompression = "压缩透明度",
        Apply = "应用",
        AutomatonsMade = "今日已造自动人偶：{nbAutomaton}/{maxAutomaton}",
        Buy = "购入",
        Campaign = "战役",
        CampaignText = "逐个完成任务，建设蒸汽时代的城市。",
        Caravan = "在途商队",
        ConfirmNoTip = "保持城市现状（Esc）",
        ConfirmYesTip = "继续：未保存的进度将丢失（Enter）",
        Continue = "继续游戏",
        Credit = "制作人员",
        Delete = "删除",
        DeleteDefinitely = "此存档将被删除。是否继续？",
        Description = "说明",
        Easy = "简单",
        Export = "出口",
        Fullscreen = "全屏",
        GameSaved = "游戏已保存",
        Hard = "困难",
        Import = "进口",
        Language = "语言",
        Load = "读取",
        LoadFailed = "无法读取此存档：存档已损坏，或并非本游戏的存档。",
        MapUnreadable = "无法读取地图“{map}”，因此无法进行此任务。",
        LoadInterrupted = "未能完成读取此存档，请重试。",
        LoadLeftOut = "此存档中已损坏的建筑或行人已被略去",
        LoadMissionState = "无法读取此存档：其任务进度已损坏。",
        LoadThatSave = "读取此存档？",
        LoadTooNew = "无法读取此存档：它由更新版本的游戏创建。",
        LoadTradeLeftOut = "此存档中涉及未知城市或货物的商队或贸易订单已被略去",
        Loading = "读取游戏",
        MusicVolume = "音乐",
        NewSave = "新存档",
        Next = "下一步",
        No = "否",
        Normal = "普通",
        OK = "确定",
        Objectives = "目标",
        Options = "选项",
        Overwrite = "覆盖",
        Pay = "支付",
        PayTribute = "缴纳贡品",
        Play = "开始游戏",
        Production = "生产",
        ProfileFailed = "无法写入玩家档案。",
        Quit = "退出",
        Raw = "原材料",
        Rebellion = "叛乱！平息之前无法建造任何东西。",
        Resolution = "分辨率",
        Restart = "重新开始",
        RestartGame = "重启游戏以应用全部更改。",
        Return = "返回",
        Sandbox = "沙盒",
        SandboxText = "自由建造，没有目标限制。",
        Save = "保存",
        SaveFailed = "无法保存游戏。",
        SaveNameRefused = "存档名须为普通名称：不得含斜杠，不得以点开头，不得含“..”，最多 64 个字符。",
        Saving = "保存游戏",
        Score = "得分",
        Sells = "售出",
        SoundVolume = "音效",
        Tutorial = "教程",
        TutorialText = "学习如何建立并发展一座城市。",
        UnsavedLoad = "未保存的进度将丢失。读取快速存档？",
        UnsavedQuit = "未保存的进度将丢失。退出？",
        UnsavedRestart = "未保存的进度将丢失。重新开始？",
        Victory = "胜利",
        Vsync = "垂直同步",
        Wait = "等待",
        Yes = "是",
        objectivesTop = "目标",
        MenuTitle = "菜单",
        SavePopulation = "{value} 人",
    },
    Monument = {
        InConstruction = "建造中：{percentageFinish}%",
    },
    PopUp = {
        CollapseWarning = "有建筑正在老化，可能沦为废墟：请派建筑师去修缮。",
        LabourMissingBuild = "此建筑的工人不足。",
        NoMoney = "资金不足。",
        NoTownhall = "请先建造市政厅。",
        NoTownhallSeason = "没有市政厅：本季未征收任何税款。请建造市政厅。",
        Rebellion = "民众起来叛乱了！",
    },
    Score = {
        BestScore = "最高分",
        BuildingScore = "建筑得分",
        MoneyScore = "金库得分",
        Multiplicator = "难度加成",
        PopulationScore = "人口得分",
        TimeScore = "时间得分",
        TotalScore = "总计",
    },
    Stat = {
        CityStat = {
            Actual = "当前",
            And = "其中 {nbRich} 人住在富人住宅",
            CityStore = "库存食物可供 {nbMonth} 个月",
            FiveYear = "五年前",
            InhabitantCame = "上季新来 {nbInhabitant} 人",
            InhabitantCity = "城市共有 {nbInhabitants} 名居民",
            InhabitantPlace = "还可容纳 {nbInhabitant} 名居民",
            Name = "城市",
            PopulationEvolution = "五年人口变化",
            RichRepartition = "富人住宅等级分布",
            With = "其中 {nbWorker} 人住在工人住宅",
            WorkersRepartition = "工人住宅等级分布",
        },
        Income = "收入",
        Money = {
            ["0"] = "低",
            ["1"] = "中",
            ["2"] = "高",
            Balance = "结余",
            Construction = "建造",
            Expense = "支出",
            Exportation = "出口",
            Gifts = "献给皇帝的礼物",
            Importation = "进口",
            LastYear = "去年",
            Name = "财政",
            Other = "其他",
            Perceptor = "税务所：{nbPercepteur} 座；税吏覆盖 {coverage} 户",
            Request = "皇帝的要求",
            Salary = "工资",
            Tax = "税收",
            TaxInhabitants = "上季已纳税的住户：{nbInhabitant}",
            TaxRate = "税率：{level}",
            ThisYear = "今年",
            TotalExpense = "总支出",
            TotalIncome = "总收入",
            TotalTreasury = "金库",
        },
        Monument = {
            ArtistWorkshop = "城中艺术家工坊：{nbWorkshop} 座",
            Finished = "已完工",
            InConstruction = "建造中：{percentageFinish}%",
            InventorBuilt = "城中有一座发明家工坊。",
            InventorState = "赞助人：{nbMecene} 位；发明家正在制作{resourceSpecial}。",
            Name = "奇观",
            NoInventor = "城中没有发明家工坊。",
            NotBuilt = "未建造",
            ResClockwork = "发条奇珍",
            ResGasbag = "气囊",
            ResLens = "天文透镜",
            ResOrchid = "皇家兰花",
        },
        Politic = {
            CommerceRoad = "贸易伙伴",
            CommercialRepresent = "伙伴城市的赞助人",
            EmperorHate = "对本城十分恼怒。",
            EmperorLike = "对本城颇有好感。",
            EmperorLove = "对本城非常满意。",
            EmperorText = "{nameEmperor}皇帝",
            Name = "政治",
            NoRequest = "皇帝目前没有任何要求。",
            NoTribute = "目前无须纳贡。",
            Representative = "富人：{nbRich} 名；可出任赞助人：{nbRepresentative} 名",
            Request = "皇帝正在等待：",
            SendRequest = "{nbRequest}",
            TributeOf = "贡品：",
            TributeToPay = "应缴贡品：",
        },
        Resources = {
            Balance = "今年贸易差额",
            BalanceNeg = "逆差",
            BalanceNeutral = "持平",
            BalancePos = "顺差",
            CommerceRoad = "已开通商路：{nbRoad} 条",
            Exportation = "售出",
            GoToCommerce = "贸易站",
            GoToRegionMap = "世界地图",
            Importation = "购入",
            Name = "资源",
            ProductionLastYear = "去年产量",
            ProductionYear = "今年产量",
            QtyStocked = "库存",
            ResourceExported = "今年售出货物：{resExported}",
            ResourceImported = "今年购入货物：{resImported}",
            Resources = "资源",
            Storage = "{id@BotBar}：{nbBuilding} 座，存有 {nbStorage}",
        },
        Services = {
            Admin = "行政",
            BasePhrase = "{nbBuilding} 座建筑，服务 {inhabitants} 户。",
            ExorcistPhrase = "{nbBuilding} 座建筑，{nbHouse} 户仍受驱鬼庇护。",
            Few = "[colour='FFE89A64']覆盖较差",
            MaintenancePhrase = "{nbBuilding} 座建筑，{nbBuildingCollapse} 座有倒塌风险，已连续 {collapseDay} 天无倒塌。",
            Medium = "[colour='FFE89A64']覆盖一般",
            Name = "服务",
            Perfect = "[colour='FFA9BA6A']全面覆盖",
            Rich = "富人住宅",
            Ridiculous = "[colour='FFEE7F72']覆盖极差",
            VeryGood = "[colour='FFA9BA6A']覆盖良好",
            Workers = "工人住宅",
        },
        Steam = {
            CapacitorIsNotPresent = "城中没有蓄汽器。",
            CapacitorNotWorks = "蓄汽器未在运转。",
            CapacitorWorks = "蓄汽器正在运转。",
            CityHave = "城中各类建筑的蒸汽消耗：",
            Consumption = "{id@BotBar}：{nbBuilding} 座，每月消耗 {nbSteam} 蒸汽",
            Extractors = "蒸汽抽取器 {nbExtractor} 座；蓄汽器每月供应 {steamProduction} 蒸汽。",
            Name = "蒸汽",
            NoConsumption = "{id@BotBar}：{nbBuilding} 座（此建筑不消耗蒸汽）",
        },
        Workers = {
            ActualLabor = "在岗",
            Administration = "行政",
            Automaton = "自动人偶 {nbAutomaton} 台，人偶岗位 {nbLabor} 个",
            Distribution = "分配",
            Food = "食物",
            Industry = "工业",
            Labor = "其中 {nbWorkers} 人就业，岗位共 {nbLabor} 个",
            Name = "工人",
            NeededLabor = "所需",
            NoLabor = "无人失业；尚缺 {nbWorkers} 名人手",
            Priority = "优先级",
            SalaryHigh = "高工资",
            SalaryLow = "低工资",
            SalaryMiddle = "合理工资",
            SalarySeason = "每名工人每季工资",
            Sector = "行业",
            Services = "服务",
            Unemployement = "失业率：{nbUnemployement} %",
            Wonders = "奇观",
            Workers = "适龄劳动居民 {nbWorkers} 人",
        },
    },
    Tooltip = {
        Adviser = "城市统计",
        AdviserClosed = "城市统计：本月有市政厅运转后开放",
        Cancel = "取消",
        CategoryFarm = "农场",
        CategoryFlower = "花卉",
        CategoryFountain = "喷泉",
        CategoryHalloween = "万圣节装饰",
        CategoryMine = "矿场",
        CategoryPark = "公园",
        CategoryVarious = "雕像与装饰物",
        CheatOk = "使用代码",
        ChooseMission = "选择此任务",
        ChooseSave = "选择此存档",
        City = "查看此城市的贸易",
        CitySponsor = "请本城一位显贵担任该城市的赞助人",
        Close = "关闭",
        CompressAlpha = "压缩图像透明度：占用显存更少，边缘略显粗糙",
        Continue = "胜利后继续建设这座城市",
        ContinueAfterTutorial = "教程在胜利后结束：请在战役任务或沙盒模式中继续游戏",
        Delete = "拆除：在建筑和道路上拖动即可清除，需支付费用",
        DeleteSave = "删除此存档",
        DisableBuilding = "停用或重启此建筑：停用的建筑会释放其工人",
        DisableFilter = "移除地图筛选",
        Export = "此贸易站出售的货物",
        Filter = "地图筛选",
        Fullscreen = "以全屏模式游戏",
        Gift = "将此礼物献给皇帝",
        Import = "此贸易站购入的货物",
        LimitReached = "已达到本城可建数量上限：拆除一座才能再建",
        LoadSave = "读取此存档",
        Messages = "重新查看皇帝的要求（有待办要求时亮起）",
        NewSave = "以此名称保存",
        NextWalker = "此路上的下一位行人",
        NotInMission = "本任务中不可用",
        OpenRoad = "开通通往此城市的商路",
        Option = "菜单：保存、读取、选项、退出",
        OrderLess = "减少此货物的订购量",
        OrderMore = "增加此货物的订购量",
        OverwriteSave = "覆盖此存档",
        Patron = "指派或撤回赞助人（指派需有一名空闲的富人）",
        Pause = "暂停或继续时间",
        PayTribute = "从城市库存中缴纳皇帝的贡品",
        PreviousWalker = "此路上的上一位行人",
        PriorityDown = "降低此类别的用工优先级",
        PriorityUp = "提高此类别的用工优先级",
        RequestNotCovered = "城中备齐皇帝所要之物后开放",
        RotateLeft = "向左旋转视角",
        RotateRight = "向右旋转视角",
        SendRequest = "向皇帝送上他要求的东西",
        SpeedDown = "减慢时间",
        SpeedUp = "加快时间",
        TaxDown = "降低税率",
        TaxUp = "提高税率",
        TributeNotCovered = "城市库存足以缴纳全部贡品后开放",
        VSync = "等待屏幕刷新：避免画面撕裂",
        WagesDown = "降低工资",
        WagesUp = "提高工资",
        WonderUnfinished = "正在建造的奇观完工后开放",
    },
    TopBar = {
        Automaton = "自动人偶",
        AutomatonLeft = "空闲自动人偶",
        HappinessDisabled = "本任务不计算幸福度",
        HappinessLevelHouse = "住房: ",
        HappinessModif = "事件: ",
        HappinessMonu = "奇观: ",
        HappinessPay = "工资: ",
        HappinessStep = "工人太少，暂不计算其情绪",
        HappinessTax = "税收: ",
        HappinessTotal = "幸福度: ",
        HappinessUnemp = "失业: ",
        HappinessVarAlcohol = "饮品: ",
        HappinessVarFood = "食物: ",
        LabourShortage = "{nbMissing} 名工人空缺",
        Rich = "显贵",
        Unemployment = "失业",
        Workers = "工人住宅居民",
    },
    punctuation = {
        colon = "：",
    },
    compass = {
        [1] = "北",
        [2] = "东",
        [3] = "南",
        [4] = "西",
    },
    commerce = {
        buyOrder = "年度购入",
        caravanNoGoods = "前往{city}的商队在贸易站找不到要运的货物，没有出发。",
        caravanRefunded = "一支商队无法在贸易站卸货：货物已退回，费用已退还。",
        caravanSentOn = "一支商队失去了它的贸易站：已带着货物继续前往目的城市。",
        export = "出口",
        exportUpTo = "最多售出",
        exportedPerYear = "年出口量",
        import = "进口",
        importUpTo = "最多购入",
        importedPerYear = "年进口量",
        noSponsorFree = "城中富人增多后，才会有空闲的赞助人。",
        noTradeRoad = "没有已开通的商路：请在世界地图上开通。",
        notEnoughMoney = "资金不足，无法开通商路",
        notEnoughMoneyTip = "金库存有 {cost} 金币后开放。",
        price = "价格",
        resources = "货物",
        roadClosed = "开通商路：",
        roadOpened = "商路已开通",
        roadOpenedTip = "已有商队在这条商路上往来。",
        sellOrder = "年度售出",
    },
    commonEvents = {
        defeat = "你的金库已空，皇帝失去了耐心。这座城市被收回了。",
        loan = "皇帝借钱给你偿还债务。他不会再借第二次。",
        loanEffect = "花钱要谨慎：再次负债，任务即告失败。",
        loanTitle = "皇帝的借款",
        timeOver = "皇帝给予的期限已到。",
    },
    counted = {
        Building_FarmPotatoe = "土豆农场|土豆农场",
        Building_Granary = "粮仓|粮仓",
        Building_HousePoor = "工人住宅|工人住宅",
        Building_HouseRich = "宅邸|宅邸",
        Building_Maintenance = "建筑师工坊|建筑师工坊",
        Building_Market = "市场|市场",
        Building_MineIron = "铁矿场|铁矿场",
        Building_Taxman = "税务所|税务所",
        Building_Townhall = "市政厅|市政厅",
        Building_Well = "水井|水井",
    },
    description = {
        Building_AquaticPlant1x1 = "芦苇与睡莲。",
        Building_ArtistWorkshop = "这里的艺术家为城市的奇观增光添彩。",
        Building_AutomatonFactory = "制造无需工资的蒸汽自动人偶。",
        Building_Bakery = "把小麦做成面包，端上城市的餐桌。",
        Building_Brewery = "用大麦酿造啤酒。",
        Building_BridgeStart = "让道路跨越水面。",
        Building_BridgeTransi = "让道路跨越水面。",
        Building_Bush1x1 = "一丛野生灌木。",
        Building_Cafe = "侍者把咖啡送到附近的住户。",
        Building_Capacitor = "储存抽取器产出的蒸汽，供机器使用。",
        Building_Commerce = "与已开通商路的外国城市进行贸易：集中你要出售的货物，并接收运来你所购货物的商队。",
        Building_Copper1x1 = "一条铜矿脉。",
        Building_Copper2x2 = "一条铜矿脉。",
        Building_Distillery = "蒸馏显贵们钟爱的绿色苦艾酒。",
        Building_Exorcist = "驱魔师把鬼魂赶出住宅。",
        Building_Extractor = "从地底深处抽取蒸汽。",
        Building_FarmBarley = "为啤酒厂种植大麦。",
        Building_FarmPotatoe = "土豆经由粮仓供养工人住宅。",
        Building_FarmPumpkin = "南瓜在年末成熟，可以储存整个冬天。",
        Building_FarmWheat = "春季播种小麦，入秋前收割。",
        Building_FishingHut = "渔夫从河里带回渔获。",
        Building_Gold1x1 = "岩石中闪烁着金光。",
        Building_Gold2x2 = "岩石中闪烁着金光。",
        Building_Granary = "储存城市的食物，并供应给市场。",
        Building_Herbalist = "草药师把药剂送到各家各户。",
        Building_HousePoor = "工人住在这里。让他们吃饱、享受服务，他们就会建起更好的家。",
        Building_HouseRich = "城中的显贵。他们缴纳高额税款，也追求精致生活。",
        Building_InventorWorkshop = "在富有赞助人的支持下，发明家制作只有奇观才需要的物品。",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "铁矿石露出了地表。",
        Building_Iron2x2 = "铁矿石露出了地表。",
        Building_Kiosk = "报童把新闻送到各家各户。",
        Building_Maintenance = "建筑师让建筑免于倒塌。",
        Building_MapBorder = "总督领地的边缘。",
        Building_MapCliff = "一道陡峭的悬崖。",
        Building_Market = "从仓库取来食物和货物，由小贩送到各家各户。",
        Building_MineCopper = "开采铜，用于管道与锅炉。",
        Building_MineGold = "开采黄金，金库的骄傲。",
        Building_MineIron = "从山中开采铁矿石。",
        Building_Observatory = "黄铜穹顶下的巨型望远镜，由自动人偶建成。",
        Building_Pipeline = "这条道路下还铺有通往机器的蒸汽管道。",
        Building_Poacher = "偷猎者在水生植物间捕鱼。",
        Building_PublicBath = "浴场侍者把沐浴服务带给附近的住户。",
        Building_Remains = "倒塌建筑的残骸。清理后才能重新建造。",
        Building_RoadBlock = "有差事的行人可以通过，闲逛的行人在此折返。",
        Building_RoyalGreenHouse = "一座玻璃宫殿，帝国最珍稀的植物在此生长。",
        Building_Store = "从仓库取来高档商品和饮品，由小贩送到富人住宅。",
        Building_Taxman = "税吏走街串巷，向住户收税。",
        Building_Theater = "演员为附近的住户演出。",
        Building_Townhall = "城市的行政中心：发放工人工资并征收税款。",
        Building_Tree1x1 = "一棵树，让街道更宜居。",
        Building_Warehouse = "储存城市的货物与原材料。",
        Building_Wash = "洗衣妇让住户的衣物床单保持洁净。",
        Building_Well = "挑水夫把水送到各家各户。",
        Building_Windmill = "把小麦磨成面粉，供应面包房。",
        Building_WorldExpo = "城市向世界展示其奇珍的展馆。",
        Building_ZeppelinHangar = "城市飞艇的机库与系留塔。",
    },
    filter = {
        [0] = "接收",
        [1] = "拒收",
        [2] = "清空",
        [3] = "调入",
        [4] = "保留",
    },
    filterMap = {
        decoration = "美观",
        distribution = "分配",
        ghost = "闹鬼住宅",
        maintenance = "维护",
        money = "征税",
        monument = "奇观",
        resources = "资源",
        road = "道路",
        services = "服务",
        steam = "蒸汽网络",
    },
    globals = {
        automaton = "自动人偶",
        close = "右键点击关闭",
        employees = "雇员",
        stock = "库存",
    },
    level = {
        Building_HousePoor = {
            [0] = "棚屋",
            [1] = "村舍",
            [2] = "排屋",
            [3] = "砖房",
            [4] = "工人别墅",
            [5] = "工头宅",
        },
        Building_HouseRich = {
            [0] = "公馆",
            [1] = "庄园",
            [2] = "宅邸",
            [3] = "宫殿",
        },
    },
    merveilles = {
        automatonActual = "工作中的自动人偶：{nbAutomaton}",
        automatonOnSite = "工地所需自动人偶：{nbAutomaton}",
        automatonWaiting = "材料已全部到位：工地正在等待自动人偶。",
        automatonWorking = "材料已全部到位：自动人偶正在施工。",
        construction = "建造中",
        neededResources = "本阶段所需材料",
        step = "建造阶段",
    },
    missions = {
        [1] = {
            Victory = "胜利！布拉斯福德屹立不倒。",
            description = "建立布拉斯福德，学习城市建设的基础。",
            endDiscussion = {
                [1] = "布拉斯福德生机勃勃！",
                [2] = "皇帝对你的工作很满意。",
            },
            hints = {
                [1] = "移民会从地图左上边缘那段短路的起点走进来。把路继续铺下去，并在路旁建造工人住宅（住房）。",
                [2] = "住宅只有在得到食物供应后才会升级。土豆农场（食物 > 农场）负责生产食物。",
                [3] = "农场的搬运工会把收成运到粮仓（仓储与贸易）。",
                [4] = "市场（仓储与贸易）从粮仓取来食物；小贩为住宅送去食物，住宅可增至 12 人。",
                [5] = "有了水井（服务）和挑水夫，有食物的住宅可增至 16 人。",
                [6] = "建筑会老化，一年内就会沦为废墟。建筑师（行政）会修缮沿途经过的建筑。维护筛选可显示老化程度。",
                [7] = "工资靠税收支付。没有市政厅（行政）就无法征税。",
                [8] = "税务所（行政）每季派出税吏向住户收税。",
                [9] = "有食物和水的住宅会随移民到来而住满；如果城市停止发展，就多建些住宅。",
            },
            name = "第一批砖瓦",
            startDiscussion = {
                [1] = "欢迎你，总督。这片山谷交由你来建设。",
                [2] = "先修路，再盖房。",
                [3] = "别让我失望。",
            },
            tips = "住宅需要道路来吸引移民，需要食物来升级，需要建筑师来维持不倒。",
            tutotext = {
                [1] = "移民会从地图左上边缘中段那条短路的起点到来。每座建筑都需要道路：在底栏选择道路工具，从那条路的尽头拖动，把路继续铺下去。",
                [2] = "移民会从道路起点穿过空地，走向任何一座路旁的住宅。沿着你的道路建造六座工人住宅（住房）。",
                [3] = "住宅只有在得到食物供应后才会升级。建造一座土豆农场（食物 > 农场）、一座存放收成的粮仓（仓储与贸易），以及一座市场（仓储与贸易），由小贩把食物送到各家各户。",
                [4] = "有食物的住宅会升到 1 级，可住 12 人；再有水井供水，就能升到 2 级，可住 16 人。在住宅附近建造一口水井（服务）。",
                [5] = "建筑会老化：若不修缮，一年内就会沦为废墟，届时会先有通知提醒你。建造一座建筑师工坊（行政），建筑师会修缮沿途经过的每座建筑。底栏的维护筛选可显示老化程度。",
                [6] = "工人的工资每季从税收中支付。征税需要市政厅（行政）和税务所（行政），由税吏走访住户：没有市政厅就收不到任何税。",
                [7] = "你的城市运转起来了。让居民达到 60 人：有食物的住宅越多，来的移民就越多。",
            },
            tutotitle = {
                [1] = "道路",
                [2] = "住宅",
                [3] = "食物",
                [4] = "发展",
                [5] = "维护",
                [6] = "税收",
                [7] = "干得好",
            },
        },
        [2] = {
            Victory = "胜利！艾恩维尔为帝国锻造钢铁。",
            description = "把艾恩维尔打造成帝国的熔炉。",
            endDiscussion = {
                [1] = "熔炉日夜轰鸣。",
                [2] = "帝国感谢你。",
            },
            harvestFestival = {
                description = "夏日将尽，街头乐声四起：艾恩维尔迎来了丰收节。",
                effect = "接下来两个月，民众更加幸福。",
                title = "丰收节",
            },
            ironForFleet = {
                finish = "舰队没等到你的铁就出航了。皇帝对你的城市评价降低了。",
                firstTime = "皇帝要求为他的舰队提供 {number} 单位铁。你有 {delay} 天时间送达。",
                recall = "海军部仍在等待那 {number} 单位铁。",
                success = "舰队载着艾恩维尔的铁扬帆出航。皇帝很满意。",
                title = "舰队用铁",
            },
            name = "铁之谷",
            newEmperor = {
                [1] = "一篮水果",
                [2] = "一座银钟",
                [3] = "一辆黄金马车",
                [4] = "一艘蒸汽游艇",
                description = "奥托卡尔皇帝登基了。献上礼物以博取他的欢心：礼物越贵重，他就越器重你。",
                title = "新皇登基",
            },
            roadTax = {
                finish = "道路税未能缴纳。皇帝对你的城市评价降低了。",
                firstTime = "皇帝要求 {number} 金币用于修缮帝国道路。你有 {delay} 天时间送达。",
                recall = "皇帝仍在等待修缮帝国道路的 {number} 金币。",
                success = "你的金币修好了帝国道路。皇帝很满意。",
                title = "道路税",
            },
            startDiscussion = {
                [1] = "总督，舰队需要铁。",
                [2] = "那就由艾恩维尔来提供。",
            },
            tips = "矿场需要大量工人：先让人口增长起来。",
        },
        [3] = {
            Victory = "胜利！维尔迪格里光彩夺目。",
            absintheForCourt = {
                finish = "宫廷依然口渴难耐。皇帝对你的城市评价降低了。",
                firstTime = "宫廷口渴了：皇帝要求在 {delay} 天内送来 {number} 瓶苦艾酒。",
                recall = "宫廷仍在等待那 {number} 瓶苦艾酒。",
                success = "宫廷为维尔迪格里举杯。皇帝很满意。",
                title = "口渴的宫廷",
            },
            description = "让维尔迪格里成为帝国最精致的城市。",
            endDiscussion = {
                [1] = "维尔迪格里的光彩无城能及。",
            },
            name = "绿仙子",
            observatoryFunds = {
                finish = "天文台未获资助。皇帝对你的城市评价降低了。",
                firstTime = "皇帝要求 {number} 金币用于皇家天文台。你有 {delay} 天时间送达。",
                recall = "皇家天文台仍在等待你的 {number} 金币。",
                success = "多亏了你，皇家天文台打开了穹顶。皇帝很满意。",
                title = "皇家天文台",
            },
            startDiscussion = {
                [1] = "宫廷追求精致。",
                [2] = "苦艾酒、丝绸与科学。",
            },
            steamArrives = {
                description = "工程师们把第一批蒸汽抽取器带到了维尔迪格里。",
                effect = "现在可以在“蒸汽”菜单中建造抽取器和管道了。",
                title = "蒸汽时代",
            },
            tips = "显贵们想要珠宝和华服：只有格林威克的商队才运得来。",
        },
        [4] = {
            description = "一片没有规则的广阔土地。建造你梦想中的城市吧。",
            endDiscussion = {
            },
            name = "自由之城",
            startDiscussion = {
            },
            tips = "与外国城市贸易，获取本地缺少的物资。",
        },
    },
    months = {
        [1] = "一月",
        [2] = "二月",
        [3] = "三月",
        [4] = "四月",
        [5] = "五月",
        [6] = "六月",
        [7] = "七月",
        [8] = "八月",
        [9] = "九月",
        [10] = "十月",
        [11] = "十一月",
        [12] = "十二月",
    },
    date = {
        dayMonth = "{month}月{day}日",
        full = "{year}年{month}月{day}日",
    },
    monument = {
        Building_Observatory = {
            [1] = "全帝国的天文学家都付费前来观测星空。",
        },
        Building_RoyalGreenHouse = {
            [1] = "园丁们传授农民技艺：每次收成都更丰厚。",
        },
        Building_WorldExpo = {
            [1] = "全世界都来参观这座城市：到来的移民更多了。",
        },
        Building_ZeppelinHangar = {
            [1] = "乘飞艇掠过屋顶让民众欢欣不已。",
        },
        effect = "效果",
    },
    monumentEffect = {
        Building_Observatory = {
            [1] = "每季收入 {number} 金币",
        },
        Building_RoyalGreenHouse = {
            [1] = "收成 ×{number}",
        },
        Building_WorldExpo = {
            [1] = "移民 ×{number}",
        },
        Building_ZeppelinHangar = {
            [1] = "幸福度 +{number}",
        },
    },
    objectives = {
        building = "建造 {value} 座{name}",
        current = "({current}/{value})",
        done = "已完成：",
        houseLevel = "将 {value} 座{name}提升到 {level} 级",
        money = "持有 {value} {value|金币|金币}",
        more = "……还有 {count} 项",
        population = "居民达到 {value} {value|人|人}",
        progress = "已完成 {done}/{total} {total|项目标|项目标}",
        request = "满足皇帝的要求：{title}",
    },
    quote = {
        Building_AquaticPlant1x1 = "“静水流深。”",
        Building_ArtistWorkshop = "“黄铜不过是金属，直到经我们之手。”",
        Building_AutomatonFactory = "“它们从不疲倦，从不抱怨。”",
        Building_Bakery = "“一年到头，天天起得比太阳早。”",
        Building_Brewery = "“每个老实干活的人都该有一杯。”",
        Building_BridgeStart = "“道路交汇处，城市兴起时。”",
        Building_BridgeTransi = "“道路交汇处，城市兴起时。”",
        Building_Bush1x1 = "“大自然自有一隅。”",
        Building_Cafe = "“黑咖啡，加两块糖。”",
        Building_Capacitor = "“压力就是力量。”",
        Building_Commerce = "“海岸的煤，南方的丝：请在这里签字。”",
        Building_Copper1x1 = "",
        Building_Copper2x2 = "",
        Building_Distillery = "“午夜时分，绿仙子在召唤。”",
        Building_Exorcist = "“滚出去，别再回来！”",
        Building_Extractor = "“大地在吞吐蒸汽。”",
        Building_FarmBarley = "“没有大麦就没有啤酒，没有啤酒就没有太平。”",
        Building_FarmPotatoe = "“虽不起眼，却能填饱肚子。”",
        Building_FarmPumpkin = "“橙得像秋日的太阳。”",
        Building_FarmWheat = "“明日的面包，始于今日的种子。”",
        Building_FishingHut = "“河流只馈赠有耐心的人。”",
        Building_Gold1x1 = "",
        Building_Gold2x2 = "",
        Building_Granary = "“粮仓满，城安宁。”",
        Building_Herbalist = "“百病自有百草医。”",
        Building_HousePoor = "“头上有屋顶，屋里有炉子，桌上有面包。”",
        Building_HouseRich = "“我们可不是住，我们是下榻。”",
        Building_InventorWorkshop = "“给我一位赞助人，我就能撬动世界。”",
        Building_Invisible1x1 = "",
        Building_Iron1x1 = "",
        Building_Iron2x2 = "",
        Building_Kiosk = "“号外！号外！”",
        Building_Maintenance = "“小洞不补，大洞吃苦。”",
        Building_MapBorder = "",
        Building_MapCliff = "",
        Building_Market = "“今早刚到，新鲜着呢！”",
        Building_MineCopper = "“每一台锅炉都始于一条铜矿脉。”",
        Building_MineGold = "“留神金光，更要留神脚下。”",
        Building_MineIron = "“钢铁铸就帝国。”",
        Building_Observatory = "“最好的时辰属于群星。”",
        Building_Poacher = "“谁也没看见。”",
        Building_PublicBath = "“小心蒸汽。”",
        Building_Remains = "“不加爱护，万物难存。”",
        Building_RoyalGreenHouse = "“玻璃之下，四季皆夏。”",
        Building_Store = "“只卖最好的，夫人。”",
        Building_Taxman = "“世上唯有税吏躲不掉。”",
        Building_Theater = "“全城皆舞台。”",
        Building_Townhall = "“秩序、账簿，和一座永远准时的钟。”",
        Building_Tree1x1 = "“为疲惫的人遮阴。”",
        Building_Warehouse = "“万物各有其架。”",
        Building_Wash = "“肥皂、清水，外加一把力气。”",
        Building_Well = "“又深又凉。”",
        Building_Windmill = "“风轮转，面粉落。”",
        Building_WorldExpo = "“未来，尽在展中。”",
        Building_ZeppelinHangar = "“比空气更轻，比国王更傲。”",
    },
    randomer = {
        available = "该行人在家中。",
        gone = "该行人正在街上。",
    },
    resourcesMissing = {
        [0] = "缺少土豆",
        [1] = "缺少小麦",
        [2] = "缺少大麦",
        [3] = "缺少南瓜",
        [4] = "缺少珠宝",
        [5] = "缺少木材",
        [6] = "缺少石材",
        [7] = "缺少铁",
        [8] = "缺少厨具",
        [9] = "缺少铜",
        [10] = "缺少黄金",
        [11] = "缺少啤酒",
        [12] = "缺少苦艾酒",
        [13] = "缺少面包",
        [14] = "缺少鱼",
        [15] = "缺少丝绸",
        [16] = "缺少华服",
        [17] = "缺少煤炭",
        [18] = "缺少蒸汽",
        [19] = "缺少工具",
        [20] = "缺少面粉",
        [21] = "缺少天文透镜",
        [22] = "缺少皇家兰花",
        [23] = "缺少发条奇珍",
        [24] = "缺少气囊",
    },
    ressources = {
        Absinthe = "苦艾酒",
        Barley = "大麦",
        Beer = "啤酒",
        Bread = "面包",
        Clockwork = "发条奇珍",
        Coal = "煤炭",
        Copper = "铜",
        ElegantOutfits = "华服",
        Fish = "鱼",
        Flour = "面粉",
        Gasbag = "气囊",
        Gold = "黄金",
        Iron = "铁",
        Jewels = "珠宝",
        Lens = "天文透镜",
        Orchid = "皇家兰花",
        Potato = "土豆",
        Pumpkin = "南瓜",
        Silk = "丝绸",
        Steam = "蒸汽",
        Stone = "石材",
        Tools = "工具",
        Utensils = "厨具",
        Wheat = "小麦",
        Wood = "木材",
    },
    running = {
        aboveHalfWorkers = "运转中，人手不足",
        noRoad = "未连通道路",
        noWorkers = "没有工人",
        ok = "人员齐备",
        outOfSeason = "非农时：播种前停工",
        underHalfWorkers = "人手太少，无法运转",
    },
    steamConnectionMissing = {
        [0] = "没有管道将此工厂连接到已蓄汽的蓄汽器",
    },
    storage = {
        empty = "空",
        nonEmpty = "有存货",
        resDispo = "{colorBasic}库存 {nbRes}{colorBasic}，占用 {nbSlotTaken}/{nbSlotMax} 格{padding}，尚可容纳 {allSpace}",
    },
    unit = {
        unitDescription = {
            Unit_CaravanExport = "把本城的货物运往外国城市。",
            Unit_CaravanImport = "运回从外国城市购入的货物。",
            Unit_Carrier = "把货物从工作场所运到仓储建筑。",
            Unit_EmigrantPoor = "一名永远离开本城的工人。",
            Unit_EmigrantRich = "一位永远离开本城的显贵。",
            Unit_Follower = "跟随师傅穿街走巷。",
            Unit_GetterFood = "为市场从粮仓取来食物。",
            Unit_GetterOther = "为市场取来啤酒、苦艾酒和高档商品。",
            Unit_GetterUtensil = "为市场从仓库取来厨具。",
            Unit_MigrantPoor = "一名在城中寻找住处的工人。",
            Unit_MigrantRich = "一位前来入住宅邸的显贵。",
            Unit_Poacher = "在水生植物间捕鱼。",
            Unit_RandomerCafe = "把咖啡送到各家各户。",
            Unit_RandomerEmporium = "把百货商店的高档商品送到宅邸。",
            Unit_RandomerExorcist = "把鬼魂赶出住宅。",
            Unit_RandomerHerbalist = "把药剂送到各家各户。",
            Unit_RandomerKiosk = "把当日新闻送到各家各户。",
            Unit_RandomerMaintenance = "修缮沿途经过的每座建筑。",
            Unit_RandomerMarket = "把市场的食物和货物送到各家各户。",
            Unit_RandomerPublicBath = "把公共浴场的舒适送到各家各户。",
            Unit_RandomerTaxman = "向住户收税。",
            Unit_RandomerTheater = "把剧院的戏剧带给各家各户。",
            Unit_RandomerWash = "把住户的脏衣物送到洗衣房。",
            Unit_RandomerWell = "把井里的清水送到各家各户。",
            Unit_Rebel = "一名愤怒的市民，想把总督赶下台。",
        },
        unitName = {
            Unit_CaravanExport = "出口商队",
            Unit_CaravanImport = "进口商队",
            Unit_Carrier = "搬运工",
            Unit_EmigrantPoor = "离城工人",
            Unit_EmigrantRich = "离城显贵",
            Unit_Follower = "学徒",
            Unit_GetterFood = "食物采办",
            Unit_GetterOther = "货物采办",
            Unit_GetterUtensil = "厨具采办",
            Unit_MigrantPoor = "移民",
            Unit_MigrantRich = "显贵",
            Unit_Poacher = "偷猎者",
            Unit_RandomerCafe = "侍者",
            Unit_RandomerEmporium = "百货商店小贩",
            Unit_RandomerExorcist = "驱魔师",
            Unit_RandomerHerbalist = "草药师",
            Unit_RandomerKiosk = "报童",
            Unit_RandomerMaintenance = "建筑师",
            Unit_RandomerMarket = "市场小贩",
            Unit_RandomerPublicBath = "浴场侍者",
            Unit_RandomerTaxman = "税吏",
            Unit_RandomerTheater = "演员",
            Unit_RandomerWash = "洗衣妇",
            Unit_RandomerWell = "挑水夫",
            Unit_Rebel = "叛乱者",
        },
        unitQuote = {
            Unit_CaravanExport = {
                [0] = "我们的货能卖个好价钱。",
                [1] = "百姓买不起的，就卖到外面去。",
                [2] = "这价钱还得够付你们的税。",
            },
            Unit_CaravanImport = {
                [0] = "远方的货物，按订单送到。",
                [1] = "你们城里光会买，可有人干活吗？",
                [2] = "关税、过路费、各种税：这一路可真贵。",
            },
            Unit_Carrier = {
                [0] = "一趟一车货，一趟不白跑。",
                [1] = "没活干就没工钱，我的车也闲着。",
                [2] = "我一半的工资都进了税务所。",
            },
            Unit_EmigrantPoor = {
                [0] = "这座城市再没有什么值得我留下。",
                [1] = "这里没活干：我去别处碰碰运气。",
                [2] = "这税我再也交不起了。",
            },
            Unit_EmigrantRich = {
                [0] = "这座城市配不上我的品味。",
                [1] = "没有工作的城市，就没有未来。",
                [2] = "我要带着家产去不收税的地方。",
            },
            Unit_Follower = {
                [0] = "师傅，等等我！",
                [1] = "以后会有我的活干吗？",
                [2] = "师傅说税太高了。",
            },
            Unit_GetterFood = {
                [0] = "土豆、面包和鱼，刚从粮仓取来。",
                [1] = "粮仓满满，口袋空空：半条街的人都没活干。",
                [2] = "税一高，吃的就贵。",
            },
            Unit_GetterOther = {
                [0] = "小心那苦艾酒，是给显贵们的。",
                [1] = "没活干，谁还买啤酒？",
                [2] = "税吏喝的比我运的还多。",
            },
            Unit_GetterUtensil = {
                [0] = "锅碗瓢勺，家家厨房都用得上。",
                [1] = "没有工钱，谁还要买新锅。",
                [2] = "如今连一把汤勺都要交税。",
            },
            Unit_MigrantPoor = {
                [0] = "听说这座城市有活干。",
                [1] = "听说这里没活干。希望他们说错了。",
                [2] = "希望这里的税比老家低。",
            },
            Unit_MigrantRich = {
                [0] = "我要一座配得上我身份的住宅。",
                [1] = "街上有这么多闲人！",
                [2] = "这样的税能让公爵都破产。",
            },
            Unit_Poacher = {
                [0] = "谁也没看见。",
                [1] = "没活干的时候，还有这条河。",
                [2] = "河流可不交税。",
            },
            Unit_RandomerCafe = {
                [0] = "又黑、又浓、又烫。",
                [1] = "没活干，他们只能赊账喝。",
                [2] = "税这么高，咖啡也跟着涨价。",
            },
            Unit_RandomerEmporium = {
                [0] = "丝绸、珠宝和最上等的华服。",
                [1] = "连显贵们都在为工人担忧。",
                [2] = "显贵们都在抱怨税收。",
            },
            Unit_RandomerExorcist = {
                [0] = "鬼魂，退散！",
                [1] = "游手好闲的人最招鬼。",
                [2] = "鬼魂不用交税，真走运。",
            },
            Unit_RandomerHerbalist = {
                [0] = "百病自有百草医。",
                [1] = "唉，失业可没有药医。",
                [2] = "没有哪种草药能治好苛税之病。",
            },
            Unit_RandomerKiosk = {
                [0] = "号外，号外！快来看啊！",
                [1] = "号外！街上满是失业的人！",
                [2] = "号外！税又涨了！",
            },
            Unit_RandomerMaintenance = {
                [0] = "小洞不补，大洞吃苦。",
                [1] = "人手很多，却没人干活。",
                [2] = "如今连修缮都要交税。",
            },
            Unit_RandomerMarket = {
                [0] = "今早刚到，新鲜着呢，夫人！",
                [1] = "我的顾客没工作，也没钱。",
                [2] = "税这么重，他们连面包屑都要数着吃。",
            },
            Unit_RandomerPublicBath = {
                [0] = "蒸汽浴，洗身又洗心。",
                [1] = "浴场里挤满了无所事事的人。",
                [2] = "连蒸汽好像都要交税。",
            },
            Unit_RandomerTaxman = {
                [0] = "每一枚金币都数清楚了。",
                [1] = "没有工作就没有税：我的钱袋轻飘飘。",
                [2] = "我的钱袋越来越沉，人们的脸色也越来越沉。",
            },
            Unit_RandomerTheater = {
                [0] = "全城皆舞台！",
                [1] = "今晚上演：《失业者的悲剧》。",
                [2] = "今晚上演：《税吏的喜剧》。",
            },
            Unit_RandomerWash = {
                [0] = "床单干净，街道才干净。",
                [1] = "没活干，谁也弄不脏衣服。",
                [2] = "我什么都洗得掉，就是洗不掉税。",
            },
            Unit_RandomerWell = {
                [0] = "清水来了，又深又凉！",
                [1] = "至少水是不要钱的。",
                [2] = "可别让税吏知道这水的事。",
            },
            Unit_Rebel = {
                [0] = "打倒总督！",
                [1] = "要么人人有活干，要么谁也别想好过！",
                [2] = "你们的税喂饱的是皇帝，不是我们！",
            },
        },
    },
    warehouse = {
        all = "全部",
        order = "指令",
        resources = "资源",
        stock = "库存",
        stockMax = "上限",
    },
    world = {
        Brassford = "布拉斯福德",
        Coalhaven = "科尔黑文",
        Copperby = "科珀比",
        Gearhaven = "Gearhaven",
        Greenwick = "格林威克",
        Ironvale = "艾恩维尔",
        Lumenport = "卢门波特",
        Rustmoor = "拉斯特穆尔",
        Verdigris = "维尔迪格里",
        description = {
            Brassford = "你那座河畔的年轻城镇。",
            Coalhaven = "煤炭海岸上一座烟雾缭绕的港口。出售燃料和木材，收购铁。",
            Copperby = "一座开采铜矿的矿业小镇，也为矿工烘焙面包。",
            Gearhaven = "你的城市，随你心意自由发展。",
            Greenwick = "远在群山另一边的富裕城镇，裁缝与珠宝匠云集，沿途常有土匪出没。",
            Ironvale = "你在铁之谷中的熔炉之城。",
            Lumenport = "一座遍布玻璃作坊与丝绸厂的明亮港口，码头上出售船只运来的货物；收购烈酒。",
            Rustmoor = "荒原上一座满是老铸造厂的城市，喜爱啤酒和精美丝绸。通往那里的道路并不太平。",
            Verdigris = "你那座绿色丘陵间的城镇。",
        },
    },
}

-- Adds the texts of from that into lacks.
local function mergeTexts(into, from)
    for key, value in pairs(from) do
        if type(value) == "table" then
            into[key] = into[key] or {}
            mergeTexts(into[key], value)
        elseif into[key] == nil then
            into[key] = value
        end
    end
end

-- The workplace pages.
for language, t in pairs({
    English = {
        running = { ok = "Fully staffed", aboveHalfWorkers = "Working, short of hands",
            underHalfWorkers = "Too few hands to work", noWorkers = "No workers", noRoad = "No road access",
            outOfSeason = "Out of season: no work until sowing" },
        Farm = { Sowing = "Sowing:", Harvest = "Harvest:" },
        storage = { resDispo = "{colorBasic}Stock {nbRes}{colorBasic} in {nbSlotTaken}/{nbSlotMax} {nbSlotMax|slot|slots}{padding}, room for {allSpace}",
            nonEmpty = "In stock", empty = "Empty" },
        randomer = { available = "The walker is at home.", gone = "The walker is out in the streets." },
        resourcesMissing = { [0] = "Potatoes missing", "Wheat missing", "Barley missing", "Pumpkins missing",
            "Jewels missing", "Wood missing", "Stone missing", "Iron missing", "Utensils missing", "Copper missing",
            "Gold missing", "Beer missing", "Absinthe missing", "Bread missing", "Fish missing", "Silk missing",
            "Elegant outfits missing", "Coal missing", "Steam missing", "Tools missing", "Flour missing" },
        steamConnectionMissing = { [0] = "No pipeline joins this factory to a charged capacitor" },
        Stat = { Workers = { SalarySeason = "Wages per worker and season", SalaryLow = "Low wages",
            SalaryMiddle = "Fair wages", SalaryHigh = "High wages" } },
        BotBar = { Building_Windmill = "Mill", Building_Well = "Well", Building_Wash = "Wash house",
            Building_Theater = "Theatre", Building_Herbalist = "Herbalist", Building_Kiosk = "Kiosk",
            Building_Cafe = "Café", Building_Exorcist = "Exorcist", Building_Maintenance = "Architect",
            Building_Store = "Emporium", Building_Poacher = "Poacher's hut", Building_ArtistWorkshop = "Artist's workshop" },
        ressources = { Flour = "Flour" },
        description = {
            Building_Townhall = "The seat of the city: it pays the workers and collects the taxes.",
            Building_Taxman = "Its collector walks the streets and takes the houses' taxes.",
            Building_Granary = "Keeps the city's food and hands it to the markets.",
            Building_Warehouse = "Keeps the city's goods and raw materials.",
            Building_Market = "Fetches food and goods from the stores; its seller brings them to the houses.",
            Building_Commerce = "Trades with the foreign cities whose roads are open: it gathers the goods you sell and receives the caravans that bring what you buy.",
            Building_Windmill = "Grinds wheat into flour for the bakeries.",
            Building_Well = "Its water carrier brings water to the houses.",
            Building_Maintenance = "Its architect keeps the buildings from falling apart.",
            Building_Poacher = "Its poacher fishes among the water plants.",
            Building_Store = "Fetches fine goods and drinks from the warehouses; its seller brings them to the rich houses.",
            Building_Wash = "Its washerwoman keeps the houses' linen clean.",
            Building_Herbalist = "Its herbalist brings remedies to the houses.",
            Building_Kiosk = "Its newspaper seller brings the news to the houses.",
            Building_Exorcist = "Its exorcist drives the ghosts out of the houses.",
            Building_Theater = "Its actors play for the houses around it.",
            Building_Cafe = "Its waiter brings coffee to the houses around it.",
            Building_PublicBath = "Its attendant brings the bath to the houses around it.",
            Building_ArtistWorkshop = "Its artists adorn the city's wonders.",
        },
        quote = {
            Building_Townhall = "\"Order, ledgers and a clock that is always right.\"",
            Building_Taxman = "\"Nothing is certain but the tax collector.\"",
            Building_Granary = "\"A full granary is a quiet city.\"",
            Building_Warehouse = "\"Everything has its shelf.\"",
            Building_Market = "\"Fresh this morning!\"",
            Building_Commerce = "\"Coal from the coast, silk from the south: sign here.\"",
            Building_Windmill = "\"The wheel turns, the flour falls.\"",
            Building_Well = "\"Deep and cold.\"",
            Building_Maintenance = "\"A stitch in time.\"",
            Building_Poacher = "\"Nobody saw anything.\"",
            Building_Store = "\"Only the finest, madam.\"",
            Building_Wash = "\"Soap, water and elbow grease.\"",
            Building_Herbalist = "\"A leaf for every ill.\"",
            Building_Kiosk = "\"Extra! Extra!\"",
            Building_Exorcist = "\"Out, and stay out!\"",
            Building_Theater = "\"All the city's a stage.\"",
            Building_Cafe = "\"Black, with two sugars.\"",
            Building_PublicBath = "\"Mind the steam.\"",
            Building_ArtistWorkshop = "\"Brass is only metal until we touch it.\"",
        },
    },
    French = {
        running = { ok = "Effectif complet", aboveHalfWorkers = "En activité, manque de bras",
            underHalfWorkers = "Trop peu de bras pour travailler", noWorkers = "Aucun ouvrier",
            outOfSeason = "Hors saison : pas de travail avant les semailles",
            noRoad = "Pas d'accès routier" },
        Farm = { Sowing = "Semailles :", Harvest = "Récolte :" },
        storage = { resDispo = "{colorBasic}Stock {nbRes}{colorBasic} dans {nbSlotTaken}/{nbSlotMax} {nbSlotMax|emplacement|emplacements}{padding}, place pour {allSpace}",
            nonEmpty = "En stock", empty = "Vide" },
        randomer = { available = "Le marcheur est au bâtiment.", gone = "Le marcheur parcourt les rues." },
        resourcesMissing = { [0] = "Manque de pommes de terre", "Manque de blé", "Manque d'orge", "Manque de citrouilles",
            "Manque de bijoux", "Manque de bois", "Manque de pierre", "Manque de fer", "Manque d'ustensiles",
            "Manque de cuivre", "Manque d'or", "Manque de bière", "Manque d'absinthe", "Manque de pain",
            "Manque de poisson", "Manque de soie", "Manque de tenues élégantes", "Manque de charbon",
            "Manque de vapeur", "Manque d'outils", "Manque de farine" },
        steamConnectionMissing = { [0] = "Aucune canalisation vers un condensateur chargé" },
        Stat = { Workers = { SalarySeason = "Salaire par ouvrier et par saison", SalaryLow = "Salaires bas",
            SalaryMiddle = "Salaires corrects", SalaryHigh = "Salaires élevés" } },
        BotBar = { Building_Windmill = "Moulin", Building_Well = "Puits", Building_Wash = "Lavoir",
            Building_Theater = "Théâtre", Building_Herbalist = "Herboriste", Building_Kiosk = "Kiosque",
            Building_Cafe = "Café", Building_Exorcist = "Exorciste", Building_Maintenance = "Architecte",
            Building_Store = "Grand magasin", Building_Poacher = "Cabane du braconnier", Building_ArtistWorkshop = "Atelier d'artiste" },
        ressources = { Flour = "Farine" },
        description = {
            Building_Townhall = "Le siège de la ville : il paie les ouvriers et perçoit les impôts.",
            Building_Taxman = "Son percepteur parcourt les rues et prend l'impôt des maisons.",
            Building_Granary = "Garde la nourriture de la ville et la remet aux marchés.",
            Building_Warehouse = "Garde les marchandises et les matières premières de la ville.",
            Building_Market = "Va chercher vivres et marchandises aux entrepôts ; son vendeur les porte aux maisons.",
            Building_Commerce = "Commerce avec les villes étrangères dont la route est ouverte : il rassemble ce que vous vendez et reçoit les caravanes de ce que vous achetez.",
            Building_Windmill = "Moud le blé en farine pour les boulangeries.",
            Building_Well = "Son porteur d'eau apporte l'eau aux maisons.",
            Building_Maintenance = "Son architecte empêche les bâtiments de tomber en ruine.",
            Building_Poacher = "Son braconnier pêche parmi les plantes d'eau.",
            Building_Store = "Va chercher produits fins et boissons aux entrepôts ; son vendeur les porte aux maisons riches.",
            Building_Wash = "Sa lavandière garde propre le linge des maisons.",
            Building_Herbalist = "Son herboriste porte des remèdes aux maisons.",
            Building_Kiosk = "Son crieur de journaux porte les nouvelles aux maisons.",
            Building_Exorcist = "Son exorciste chasse les fantômes des maisons.",
            Building_Theater = "Ses comédiens jouent pour les maisons alentour.",
            Building_Cafe = "Son garçon porte le café aux maisons alentour.",
            Building_PublicBath = "Son baigneur porte les bienfaits du bain aux maisons alentour.",
            Building_ArtistWorkshop = "Ses artistes ornent les merveilles de la ville.",
        },
        quote = {
            Building_Townhall = "« De l'ordre, des registres et une horloge toujours juste. »",
            Building_Taxman = "« Rien n'est certain, sauf le percepteur. »",
            Building_Granary = "« Grenier plein, ville tranquille. »",
            Building_Warehouse = "« Chaque chose a son étagère. »",
            Building_Market = "« Tout frais de ce matin ! »",
            Building_Commerce = "« Du charbon de la côte, de la soie du sud : signez ici. »",
            Building_Windmill = "« La roue tourne, la farine tombe. »",
            Building_Well = "« Profond et froid. »",
            Building_Maintenance = "« Un point à temps en vaut cent. »",
            Building_Poacher = "« Personne n'a rien vu. »",
            Building_Store = "« Rien que le meilleur, madame. »",
            Building_Wash = "« Du savon, de l'eau et de l'huile de coude. »",
            Building_Herbalist = "« Une feuille pour chaque mal. »",
            Building_Kiosk = "« Demandez le journal ! »",
            Building_Exorcist = "« Dehors, et n'y revenez pas ! »",
            Building_Theater = "« La ville entière est un théâtre. »",
            Building_Cafe = "« Un noir, deux sucres. »",
            Building_PublicBath = "« Attention à la vapeur. »",
            Building_ArtistWorkshop = "« Le laiton n'est que du métal avant que nous y touchions. »",
        },
    },
}) do
    mergeTexts(texts[language], t)
end

-- The walkers as the road window introduces them, the orders of the storages and the answers
-- to the emperor.
for language, t in pairs({
    English = {
        Menu = { Pay = "Pay", Wait = "Wait" },
        commonEvents = { loanTitle = "The emperor's loan", loanEffect = "Spend with care: a second debt ends the mission." },
        -- The orders of a storage or market row: short, for a narrow box.
        filter = { [0] = "Accept", "Refuse", "Empty", "Get", "Keep" },
        -- The storage and market tables: "All" heads the row for every good, the titles the columns.
        warehouse = { all = "All", resources = "RESSOURCES", stock = "STOCK", order = "ORDER", stockMax = "STOCK Max." },
        BotBar = { Tile = "Walkers" },
        description = { Building_RoadBlock = "Walkers on an errand pass; the ones who wander turn back here.",
            Building_Pipeline = "This road also carries a steam pipeline to the machines." },
        unit = {
            unitName = {
                Unit_Carrier = "Carrier",
                Unit_GetterFood = "Food fetcher",
                Unit_GetterOther = "Goods fetcher",
                Unit_GetterUtensil = "Utensil fetcher",
                Unit_RandomerMarket = "Market seller",
                Unit_RandomerEmporium = "Emporium seller",
                Unit_MigrantPoor = "Settler",
                Unit_MigrantRich = "Notable",
                Unit_EmigrantPoor = "Departing worker",
                Unit_EmigrantRich = "Departing notable",
                Unit_CaravanImport = "Importing caravan",
                Unit_CaravanExport = "Exporting caravan",
                Unit_Rebel = "Rebel",
                Unit_RandomerWell = "Water carrier",
                Unit_RandomerWash = "Washerwoman",
                Unit_RandomerTheater = "Actor",
                Unit_RandomerHerbalist = "Herbalist",
                Unit_RandomerKiosk = "Newsboy",
                Unit_RandomerMaintenance = "Architect",
                Unit_RandomerExorcist = "Exorcist",
                Unit_RandomerCafe = "Waiter",
                Unit_RandomerPublicBath = "Bath attendant",
                Unit_RandomerTaxman = "Tax collector",
                Unit_Follower = "Apprentice",
                Unit_Poacher = "Poacher",
            },
            unitDescription = {
                Unit_Carrier = "Carries goods from the workplaces to the storages.",
                Unit_GetterFood = "Fetches food from the granaries for the markets.",
                Unit_GetterOther = "Fetches beer, absinthe and fine goods for the markets.",
                Unit_GetterUtensil = "Fetches utensils from the warehouses for the markets.",
                Unit_RandomerMarket = "Brings the market's food and goods to the houses.",
                Unit_RandomerEmporium = "Brings the emporium's fine goods to the mansions.",
                Unit_MigrantPoor = "A worker looking for a house in the city.",
                Unit_MigrantRich = "A notable coming to live in a mansion.",
                Unit_EmigrantPoor = "A worker leaving the city for good.",
                Unit_EmigrantRich = "A notable leaving the city for good.",
                Unit_CaravanImport = "Brings the goods bought from a foreign city.",
                Unit_CaravanExport = "Takes the city's goods to a foreign city.",
                Unit_Rebel = "An angry citizen who wants the governor gone.",
                Unit_RandomerWell = "Brings fresh water from the well to the houses.",
                Unit_RandomerWash = "Takes the laundry of the houses to the wash house.",
                Unit_RandomerTheater = "Brings the theatre's plays to the houses.",
                Unit_RandomerHerbalist = "Brings remedies to the houses.",
                Unit_RandomerKiosk = "Brings the news of the day to the houses.",
                Unit_RandomerMaintenance = "Repairs every building he walks by.",
                Unit_RandomerExorcist = "Drives the ghosts out of the houses.",
                Unit_RandomerCafe = "Brings coffee to the houses.",
                Unit_RandomerPublicBath = "Brings the comfort of the public bath to the houses.",
                Unit_RandomerTaxman = "Collects the taxes of the houses.",
                Unit_Follower = "Follows his master through the streets.",
                Unit_Poacher = "Gathers fish among the water plants.",
            },
            -- One saying when all is well, one when work is short, one when the taxes are high.
            unitQuote = {
                Unit_Carrier = { [0] = "A load a trip, and no trip wasted.", "No work, no wages, and my cart stands idle.", "Half my wages go to the tax office." },
                Unit_GetterFood = { [0] = "Potatoes, bread and fish, fresh from the granary.", "Full granaries and empty pockets: half the street has no work.", "Food is dear when the taxes are high." },
                Unit_GetterOther = { [0] = "Careful with the absinthe, it is for the notables.", "Who buys beer when there is no work?", "The tax man drinks more than I carry." },
                Unit_GetterUtensil = { [0] = "Pots, pans and ladles for every kitchen.", "Nobody needs a new pot without wages.", "Even a ladle pays its tax now." },
                Unit_RandomerMarket = { [0] = "Fresh this morning, madam!", "My customers have no work and no coins.", "With these taxes they count every crumb." },
                Unit_RandomerEmporium = { [0] = "Silk, jewels and the finest outfits.", "Even the notables fear for their workers.", "The notables complain of the taxes." },
                Unit_MigrantPoor = { [0] = "I heard there is work in this city.", "They say there is no work here. I hope they are wrong.", "I hope the taxes are lower than back home." },
                Unit_MigrantRich = { [0] = "I expect a house worthy of my rank.", "So many idle hands in the streets!", "These taxes would ruin a duke." },
                Unit_EmigrantPoor = { [0] = "This city has nothing left for me.", "No work here: I try my luck elsewhere.", "I cannot pay these taxes any more." },
                Unit_EmigrantRich = { [0] = "This city is not refined enough for me.", "A city without work is a city without future.", "I take my fortune where it is not taxed." },
                Unit_CaravanImport = { [0] = "Goods from afar, as ordered.", "Your city buys, but does it work?", "Customs, tolls and taxes: the road is dear." },
                Unit_CaravanExport = { [0] = "Our goods will fetch a good price.", "Sell abroad what your people cannot buy.", "The price must pay for your taxes too." },
                Unit_Rebel = { [0] = "Down with the governor!", "Work for everyone, or nothing for anyone!", "Your taxes feed the emperor, not us!" },
                Unit_RandomerWell = { [0] = "Fresh water, deep and cold!", "Water is free, at least.", "Do not tell the collector about the water." },
                Unit_RandomerWash = { [0] = "Clean sheets for clean streets.", "Without work nobody gets dirty.", "I wash everything, except the taxes away." },
                Unit_RandomerTheater = { [0] = "All the city is a stage!", "Tonight's play: the tragedy of the idle.", "Tonight's play: the tax collector's comedy." },
                Unit_RandomerHerbalist = { [0] = "A herb for every ill.", "No remedy against idleness, alas.", "No herb cures the tax fever." },
                Unit_RandomerKiosk = { [0] = "Extra, extra! Read all about it!", "Extra! Idle hands fill the streets!", "Extra! Taxes rise again!" },
                Unit_RandomerMaintenance = { [0] = "A stitch in time saves nine.", "Many hands, but none to build.", "Even repairs are taxed now." },
                Unit_RandomerExorcist = { [0] = "Begone, spirits!", "Idle souls attract the ghosts.", "Ghosts pay no taxes, lucky them." },
                Unit_RandomerCafe = { [0] = "Black, strong and hot.", "They drink on credit, for lack of work.", "A coffee costs more with these taxes." },
                Unit_RandomerPublicBath = { [0] = "Steam for body and soul.", "The baths are full of idle men.", "Even the steam seems taxed." },
                Unit_RandomerTaxman = { [0] = "Every coin counted.", "No work, no taxes: my bag is light.", "My bag grows heavier, and so do the looks." },
                Unit_Follower = { [0] = "Wait for me, master!", "Will there be work for me later?", "Master says the taxes are too high." },
                Unit_Poacher = { [0] = "Nobody saw anything.", "When there is no work, there is the river.", "The river pays no taxes." },
            },
        },
    },
    French = {
        Menu = { Pay = "Payer", Wait = "Attendre" },
        commonEvents = { loanTitle = "Le prêt de l'empereur", loanEffect = "Dépensez avec prudence : une seconde dette met fin à la mission." },
        filter = { [0] = "Prendre", "Refuser", "Vider", "Obtenir", "Garder" },
        warehouse = { all = "Tout", resources = "RESSOURCES", stock = "STOCK", order = "CONSIGNE", stockMax = "STOCK Max." },
        BotBar = { Tile = "Passants" },
        description = { Building_RoadBlock = "Les porteurs en course passent ; les marcheurs qui flânent font demi-tour ici.",
            Building_Pipeline = "Cette route porte aussi une conduite de vapeur vers les machines." },
        unit = {
            unitName = {
                Unit_Carrier = "Porteur",
                Unit_GetterFood = "Pourvoyeur de vivres",
                Unit_GetterOther = "Pourvoyeur de marchandises",
                Unit_GetterUtensil = "Pourvoyeur d'ustensiles",
                Unit_RandomerMarket = "Vendeur du marché",
                Unit_RandomerEmporium = "Vendeur du grand magasin",
                Unit_MigrantPoor = "Colon",
                Unit_MigrantRich = "Notable",
                Unit_EmigrantPoor = "Ouvrier sur le départ",
                Unit_EmigrantRich = "Notable sur le départ",
                Unit_CaravanImport = "Caravane d'importation",
                Unit_CaravanExport = "Caravane d'exportation",
                Unit_Rebel = "Rebelle",
                Unit_RandomerWell = "Porteur d'eau",
                Unit_RandomerWash = "Lavandière",
                Unit_RandomerTheater = "Comédien",
                Unit_RandomerHerbalist = "Herboriste",
                Unit_RandomerKiosk = "Crieur de journaux",
                Unit_RandomerMaintenance = "Architecte",
                Unit_RandomerExorcist = "Exorciste",
                Unit_RandomerCafe = "Garçon de café",
                Unit_RandomerPublicBath = "Garçon de bains",
                Unit_RandomerTaxman = "Percepteur",
                Unit_Follower = "Apprenti",
                Unit_Poacher = "Braconnier",
            },
            unitDescription = {
                Unit_Carrier = "Porte les marchandises des ateliers aux entrepôts.",
                Unit_GetterFood = "Va chercher les vivres aux greniers pour les marchés.",
                Unit_GetterOther = "Va chercher bière, absinthe et articles fins pour les marchés.",
                Unit_GetterUtensil = "Va chercher les ustensiles aux entrepôts pour les marchés.",
                Unit_RandomerMarket = "Porte les vivres et les marchandises du marché aux maisons.",
                Unit_RandomerEmporium = "Porte les articles fins du grand magasin aux demeures.",
                Unit_MigrantPoor = "Un ouvrier qui cherche une maison en ville.",
                Unit_MigrantRich = "Un notable qui vient vivre dans une demeure.",
                Unit_EmigrantPoor = "Un ouvrier qui quitte la ville pour de bon.",
                Unit_EmigrantRich = "Un notable qui quitte la ville pour de bon.",
                Unit_CaravanImport = "Apporte les marchandises achetées à une ville étrangère.",
                Unit_CaravanExport = "Emporte les marchandises de la ville vers une ville étrangère.",
                Unit_Rebel = "Un citoyen en colère qui veut chasser le gouverneur.",
                Unit_RandomerWell = "Apporte l'eau fraîche du puits aux maisons.",
                Unit_RandomerWash = "Porte le linge des maisons au lavoir.",
                Unit_RandomerTheater = "Porte les pièces du théâtre aux maisons.",
                Unit_RandomerHerbalist = "Porte les remèdes aux maisons.",
                Unit_RandomerKiosk = "Porte les nouvelles du jour aux maisons.",
                Unit_RandomerMaintenance = "Répare chaque bâtiment qu'il longe.",
                Unit_RandomerExorcist = "Chasse les fantômes des maisons.",
                Unit_RandomerCafe = "Porte le café aux maisons.",
                Unit_RandomerPublicBath = "Porte le confort des bains publics aux maisons.",
                Unit_RandomerTaxman = "Perçoit l'impôt des maisons.",
                Unit_Follower = "Suit son maître dans les rues.",
                Unit_Poacher = "Ramasse le poisson parmi les plantes d'eau.",
            },
            -- One saying when all is well, one when work is short, one when the taxes are high.
            unitQuote = {
                Unit_Carrier = { [0] = "Une charge par voyage, et pas un voyage perdu.", "Pas de travail, pas de salaire, et ma charrette reste au repos.", "La moitié de ma paie part à la perception." },
                Unit_GetterFood = { [0] = "Pommes de terre, pain et poisson, tout frais du grenier.", "Greniers pleins et poches vides : la moitié de la rue est sans travail.", "Les vivres sont chers quand les impôts sont lourds." },
                Unit_GetterOther = { [0] = "Doucement avec l'absinthe, elle est pour les notables.", "Qui achète de la bière quand il n'y a pas de travail ?", "Le percepteur boit plus que je ne porte." },
                Unit_GetterUtensil = { [0] = "Des marmites, des poêles et des louches pour chaque cuisine.", "Personne n'achète de marmite sans salaire.", "Même une louche paie son impôt." },
                Unit_RandomerMarket = { [0] = "Tout frais de ce matin, madame !", "Mes clients n'ont ni travail ni sous.", "Avec ces impôts, ils comptent chaque miette." },
                Unit_RandomerEmporium = { [0] = "Soie, bijoux et tenues de premier choix.", "Même les notables s'inquiètent pour leurs ouvriers.", "Les notables se plaignent des impôts." },
                Unit_MigrantPoor = { [0] = "On m'a dit qu'il y avait du travail ici.", "On dit qu'il n'y a pas de travail ici. J'espère qu'on se trompe.", "J'espère que les impôts sont plus bas qu'au pays." },
                Unit_MigrantRich = { [0] = "J'attends une maison digne de mon rang.", "Que de bras inoccupés dans les rues !", "Ces impôts ruineraient un duc." },
                Unit_EmigrantPoor = { [0] = "Cette ville n'a plus rien pour moi.", "Pas de travail ici : je tente ma chance ailleurs.", "Je ne peux plus payer ces impôts." },
                Unit_EmigrantRich = { [0] = "Cette ville manque de raffinement.", "Une ville sans travail est une ville sans avenir.", "J'emporte ma fortune là où on ne la taxe pas." },
                Unit_CaravanImport = { [0] = "Des marchandises de loin, comme commandé.", "Votre ville achète, mais travaille-t-elle ?", "Douanes, péages et impôts : la route coûte cher." },
                Unit_CaravanExport = { [0] = "Nos marchandises se vendront bien.", "Vendez au loin ce que vos gens ne peuvent acheter.", "Le prix doit aussi payer vos impôts." },
                Unit_Rebel = { [0] = "À bas le gouverneur !", "Du travail pour tous, ou rien pour personne !", "Vos impôts nourrissent l'empereur, pas nous !" },
                Unit_RandomerWell = { [0] = "De l'eau fraîche, profonde et froide !", "L'eau est gratuite, au moins.", "Ne parlez pas de l'eau au percepteur." },
                Unit_RandomerWash = { [0] = "Draps propres pour rues propres.", "Sans travail, personne ne se salit.", "Je lave tout, sauf les impôts." },
                Unit_RandomerTheater = { [0] = "Toute la ville est une scène !", "Ce soir : la tragédie des désœuvrés.", "Ce soir : la comédie du percepteur." },
                Unit_RandomerHerbalist = { [0] = "Une herbe pour chaque mal.", "Pas de remède contre l'oisiveté, hélas.", "Aucune herbe ne guérit la fièvre des impôts." },
                Unit_RandomerKiosk = { [0] = "Demandez le journal !", "Édition spéciale : les rues pleines de chômeurs !", "Édition spéciale : les impôts montent encore !" },
                Unit_RandomerMaintenance = { [0] = "Un point à temps en vaut cent.", "Tant de bras, et aucun pour bâtir.", "Même les réparations sont taxées." },
                Unit_RandomerExorcist = { [0] = "Arrière, esprits !", "Les âmes oisives attirent les fantômes.", "Les fantômes ne paient pas d'impôts, les veinards." },
                Unit_RandomerCafe = { [0] = "Noir, fort et chaud.", "Ils boivent à crédit, faute de travail.", "Un café coûte plus cher avec ces impôts." },
                Unit_RandomerPublicBath = { [0] = "De la vapeur pour le corps et l'âme.", "Les bains sont pleins de désœuvrés.", "Même la vapeur semble taxée." },
                Unit_RandomerTaxman = { [0] = "Chaque pièce comptée.", "Pas de travail, pas d'impôts : ma sacoche est légère.", "Ma sacoche s'alourdit, et les regards aussi." },
                Unit_Follower = { [0] = "Attendez-moi, maître !", "Y aura-t-il du travail pour moi plus tard ?", "Le maître dit que les impôts sont trop lourds." },
                Unit_Poacher = { [0] = "Personne n'a rien vu.", "Quand il n'y a pas de travail, il y a la rivière.", "La rivière ne paie pas d'impôts." },
            },
        },
    },
}) do
    mergeTexts(texts[language], t)
end

-- A unit's sayings are the same for each of its looks.
for _, t in pairs(texts) do
    local quotes = t.unit and t.unit.unitQuote or {}
    for typeName, sayings in pairs(quotes) do
        local looks = {}
        for look = 0, 7 do looks[look] = sayings end
        quotes[typeName] = looks
    end
end

-- A month takes the form of its name in a date unless the language gives another one.
for _, t in pairs(texts) do
    t.monthsInDate = t.monthsInDate or t.months
end

-- The emperor's loan, told in every mission.
for _, t in pairs(texts) do
    for _, mission in ipairs(t.missions or {}) do
        mission.loan = mission.loan or { title = t.commonEvents.loanTitle, description = t.commonEvents.loan,
            effect = t.commonEvents.loanEffect }
    end
end

-- The road window's portrait of each walker (an image of the "Portraits" set, or "None").
local unitPortraits = {
    Unit_Carrier = "Portraits/Porter",
    Unit_GetterFood = "Portraits/Porter",
    Unit_GetterOther = "Portraits/Porter",
    Unit_GetterUtensil = "Portraits/Porter",
    Unit_RandomerMarket = "Portraits/Seller",
    Unit_RandomerEmporium = "Portraits/Seller",
    Unit_MigrantPoor = "Portraits/Settler",
    Unit_MigrantRich = "Portraits/Governor",
    Unit_EmigrantPoor = "Portraits/Settler",
    Unit_EmigrantRich = "Portraits/Governor",
    Unit_CaravanImport = "Portraits/Caravaneer",
    Unit_CaravanExport = "Portraits/Caravaneer",
    Unit_Rebel = "Portraits/Rebel",
    Unit_RandomerWell = "Portraits/Servant",
    Unit_RandomerWash = "Portraits/Servant",
    Unit_RandomerTheater = "Portraits/Servant",
    Unit_RandomerHerbalist = "Portraits/Servant",
    Unit_RandomerKiosk = "Portraits/Servant",
    Unit_RandomerMaintenance = "Portraits/Engineer",
    Unit_RandomerExorcist = "Portraits/Servant",
    Unit_RandomerCafe = "Portraits/Servant",
    Unit_RandomerPublicBath = "Portraits/Servant",
    Unit_RandomerTaxman = "Portraits/Collector",
    Unit_Follower = "None",
    Unit_Poacher = "Portraits/Settler",
}
constants.persoGUI = {}
for typeName, image in pairs(unitPortraits) do
    local looks = {}
    for look = 0, 7 do looks[look] = image end
    constants.persoGUI[typeName] = looks
end

-- The wonders, their unique resources and the inventor's workshop. Each group is added to
-- the language's texts, key by key.
for language, groups in pairs({
    English = {
        ressources = { Lens = "Astronomical lens", Orchid = "Royal orchid", Clockwork = "Clockwork marvel",
            Gasbag = "Gasbag" },
        resourcesMissing = { [21] = "Lens missing", [22] = "Orchid missing", [23] = "Clockwork missing",
            [24] = "Gasbag missing" },
        merveilles = { construction = "Under construction", automatonOnSite = "Automatons needed on the site: {nbAutomaton}",
            automatonActual = "Automatons at work: {nbAutomaton}", step = "Construction step",
            automatonWorking = "Every material is here: the automatons are building.",
            automatonWaiting = "Every material is here: the site waits for its automatons.",
            neededResources = "Materials of this step" },
        monument = { effect = "Effect",
            Building_Observatory = { [1] = "Astronomers from the whole empire pay to look at the sky." },
            Building_RoyalGreenHouse = { [1] = "Its gardeners teach the farmers: every harvest is richer." },
            Building_WorldExpo = { [1] = "The whole world comes to see the city: more migrants arrive." },
            Building_ZeppelinHangar = { [1] = "Zeppelin rides over the roofs delight the people." } },
        monumentEffect = {
            Building_Observatory = { [1] = "Income of {number} {number|coin|coins} each season" },
            Building_RoyalGreenHouse = { [1] = "Harvests multiplied by {number}" },
            Building_WorldExpo = { [1] = "Migrants multiplied by {number}" },
            Building_ZeppelinHangar = { [1] = "Happiness +{number}" } },
        Inventor = { Sponsors = "Sponsors", NoMecene = "No wonder to invent for: build a wonder first.",
            NotEnoughMecene = "The inventor needs more sponsors before he can work.",
            MeceneWorking = "The inventor makes {resourceSpecial} for the {buildingID}.",
            MeceneMade = "The inventor has made {resourceSpecial}: they wait to be carried to the {buildingID}.",
            MeceneWonderFull = "The inventor stands idle: he makes {resourceSpecial} again once the {buildingID} can take a whole lot.",
            MeceneNotWorking = "The inventor waits for a wonder to serve.",
            Building_Observatory = "observatory", Building_RoyalGreenHouse = "royal greenhouse",
            Building_WorldExpo = "world exhibition", Building_ZeppelinHangar = "zeppelin hangar",
            AddSponsor = "Grant a sponsor: a notable of the city backs the inventor.",
            NoSponsorFree = "No rich inhabitant is free to sponsor: more notables living in mansions bring more sponsors.",
            LaterSponsor = "Grant the sponsors before this one first.",
            RemoveSponsor = "Withdraw this sponsor." },
        Stat = { Monument = { ResLens = "astronomical lenses", ResOrchid = "royal orchids",
            ResClockwork = "clockwork marvels", ResGasbag = "gasbags" } },
        description = {
            Building_Observatory = "A great telescope under a brass dome, raised by automatons.",
            Building_RoyalGreenHouse = "A palace of glass where the rarest plants of the empire grow.",
            Building_WorldExpo = "The halls where the city shows its marvels to the world.",
            Building_ZeppelinHangar = "The hangar and mooring mast of the city's zeppelins.",
            Building_InventorWorkshop = "Backed by rich sponsors, the inventor makes what only a wonder needs.",
        },
        quote = {
            Building_Observatory = "\"The stars keep the best hours.\"",
            Building_RoyalGreenHouse = "\"Summer all year round, under glass.\"",
            Building_WorldExpo = "\"The future, on show.\"",
            Building_ZeppelinHangar = "\"Lighter than air, prouder than kings.\"",
            Building_InventorWorkshop = "\"Give me a patron and I will move the world.\"",
        },
    },
    French = {
        ressources = { Lens = "Lentille astronomique", Orchid = "Orchidée royale", Clockwork = "Merveille d'horlogerie",
            Gasbag = "Ballonnet" },
        resourcesMissing = { [21] = "Manque de lentilles", [22] = "Manque d'orchidées",
            [23] = "Manque de merveilles d'horlogerie", [24] = "Manque de ballonnets" },
        merveilles = { construction = "En construction", automatonOnSite = "Automates nécessaires sur le chantier : {nbAutomaton}",
            automatonActual = "Automates au travail : {nbAutomaton}", step = "Étape de construction",
            automatonWorking = "Tous les matériaux sont là : les automates construisent.",
            automatonWaiting = "Tous les matériaux sont là : le chantier attend ses automates.",
            neededResources = "Matériaux de cette étape" },
        monument = { effect = "Effet",
            Building_Observatory = { [1] = "Les astronomes de tout l'empire paient pour observer le ciel." },
            Building_RoyalGreenHouse = { [1] = "Ses jardiniers instruisent les fermiers : chaque récolte est plus riche." },
            Building_WorldExpo = { [1] = "Le monde entier vient voir la ville : davantage de migrants arrivent." },
            Building_ZeppelinHangar = { [1] = "Les promenades en zeppelin au-dessus des toits ravissent le peuple." } },
        monumentEffect = {
            Building_Observatory = { [1] = "Revenu de {number} {number|pièce|pièces} par saison" },
            Building_RoyalGreenHouse = { [1] = "Récoltes multipliées par {number}" },
            Building_WorldExpo = { [1] = "Migrants multipliés par {number}" },
            Building_ZeppelinHangar = { [1] = "Bonheur +{number}" } },
        Inventor = { Sponsors = "Mécènes", NoMecene = "Aucune merveille pour laquelle inventer : bâtissez d'abord une merveille.",
            NotEnoughMecene = "L'inventeur a besoin de plus de mécènes pour travailler.",
            MeceneWorking = "L'inventeur fabrique {resourceSpecial} pour : {buildingID}.",
            MeceneMade = "L'inventeur a fabriqué {resourceSpecial}, en attente de livraison vers {buildingID}.",
            MeceneWonderFull = "L'inventeur est à l'arrêt : il fabriquera {resourceSpecial} dès que {buildingID} pourra en recevoir un lot entier.",
            MeceneNotWorking = "L'inventeur attend une merveille à servir.",
            Building_Observatory = "l'observatoire", Building_RoyalGreenHouse = "la serre royale",
            Building_WorldExpo = "l'exposition universelle", Building_ZeppelinHangar = "le hangar à zeppelins",
            AddSponsor = "Accorder un mécène : un notable de la ville soutient l'inventeur.",
            NoSponsorFree = "Aucun habitant riche n'est libre de parrainer : davantage de notables dans les demeures amènent davantage de mécènes.",
            LaterSponsor = "Accordez d'abord les mécènes précédents.",
            RemoveSponsor = "Retirer ce mécène." },
        Stat = { Monument = { ResLens = "des lentilles astronomiques", ResOrchid = "des orchidées royales",
            ResClockwork = "des merveilles d'horlogerie", ResGasbag = "des ballonnets" } },
        description = {
            Building_Observatory = "Un grand télescope sous un dôme de laiton, élevé par des automates.",
            Building_RoyalGreenHouse = "Un palais de verre où poussent les plantes les plus rares de l'empire.",
            Building_WorldExpo = "Les halls où la ville montre ses merveilles au monde.",
            Building_ZeppelinHangar = "Le hangar et le mât d'amarrage des zeppelins de la ville.",
            Building_InventorWorkshop = "Soutenu par de riches mécènes, l'inventeur fabrique ce dont seule une merveille a besoin.",
        },
        quote = {
            Building_Observatory = "« Les étoiles gardent les plus belles heures. »",
            Building_RoyalGreenHouse = "« L'été toute l'année, sous verre. »",
            Building_WorldExpo = "« L'avenir, en vitrine. »",
            Building_ZeppelinHangar = "« Plus léger que l'air, plus fier que les rois. »",
            Building_InventorWorkshop = "« Donnez-moi un mécène et je soulèverai le monde. »",
        },
    },
}) do
    mergeTexts(texts[language], groups)
end

-- The statistics screen: the tab captions and the city tab.
for language, groups in pairs({
    English = {
        Stat = {
            CityStat = { Name = "City", RichRepartition = "Rich by house level",
                WorkersRepartition = "Workers' houses by level", PopulationEvolution = "Population over five years",
                FiveYear = "Five years ago", Actual = "Now",
                InhabitantCity = "The city has {nbInhabitants} {nbInhabitants|inhabitant|inhabitants}",
                With = "{nbWorker} in workers' houses", And = "{nbRich} in rich houses",
                InhabitantPlace = "There is room for {nbInhabitant} more {nbInhabitant|inhabitant|inhabitants}",
                InhabitantCame = "{nbInhabitant} {nbInhabitant|newcomer|newcomers} last season",
                CityStore = "Food in stock for {nbMonth} {nbMonth|month|months}" },
            Money = { Name = "Money" }, Politic = { Name = "Politics" }, Resources = { Name = "Resources" },
            Services = { Name = "Services" }, Steam = { Name = "Steam" }, Workers = { Name = "Workers" },
        },
        Building_HousePoor = { level = { ["1"] = "Level 1", ["10"] = "Level 10" } },
        Building_HouseRich = { level = { ["1"] = "Level 1", ["5"] = "Level 5" } },
    },
    French = {
        Stat = {
            CityStat = { Name = "Ville", RichRepartition = "Riches par niveau",
                WorkersRepartition = "Foyers ouvriers par niveau", PopulationEvolution = "Population sur cinq ans",
                FiveYear = "Il y a cinq ans", Actual = "Aujourd'hui",
                InhabitantCity = "La ville compte {nbInhabitants} {nbInhabitants|habitant|habitants}",
                With = "{nbWorker} dans les maisons ouvrières", And = "{nbRich} dans les maisons riches",
                InhabitantPlace = "Il reste de la place pour {nbInhabitant} {nbInhabitant|habitant|habitants}",
                InhabitantCame = "{nbInhabitant} {nbInhabitant|nouveau venu|nouveaux venus} la saison dernière",
                CityStore = "Nourriture en réserve pour {nbMonth} mois" },
            Money = { Name = "Finances" }, Politic = { Name = "Politique" }, Resources = { Name = "Ressources" },
            Services = { Name = "Services" }, Steam = { Name = "Vapeur" }, Workers = { Name = "Ouvriers" },
        },
        Building_HousePoor = { level = { ["1"] = "Niveau 1", ["10"] = "Niveau 10" } },
        Building_HouseRich = { level = { ["1"] = "Niveau 1", ["5"] = "Niveau 5" } },
    },
}) do
    mergeTexts(texts[language], groups)
end

-- The statistics screen's tabs. A service's grade
-- holds from its threshold, a share of the houses that need the service and have it.
constants["1Percentage"], constants["2Percentage"] = 0.25, 0.5
constants["3Percentage"], constants["4Percentage"] = 0.75, 1.0
for language, groups in pairs({
    English = {
        Stat = {
            Resources = { Resources = "Resource", QtyStocked = "In stock", ProductionYear = "Made this year",
                ProductionLastYear = "Made last year", GoToRegionMap = "World map", GoToCommerce = "Trading post",
                Storage = "{id@BotBar}: {nbBuilding}, holding {nbStorage}",
                Importation = "Bought", Exportation = "Sold",
                CommerceRoad = "Open trade roads: {nbRoad}",
                ResourceImported = "Goods bought this year: {resImported}",
                ResourceExported = "Goods sold this year: {resExported}",
                Balance = "Trade balance this year", BalanceNeg = "In deficit", BalancePos = "In surplus",
                BalanceNeutral = "Even" },
            Services = { Workers = "Workers' houses", Rich = "Rich houses", Admin = "Administration",
                BasePhrase = "{nbBuilding} {nbBuilding|building|buildings}, {inhabitants} {inhabitants|house|houses} served.",
                ExorcistPhrase = "{nbBuilding} {nbBuilding|building|buildings}, {nbHouse} {nbHouse|house|houses} still warded against ghosts.",
                MaintenancePhrase = "{nbBuilding} {nbBuilding|building|buildings}, {nbBuildingCollapse} {nbBuildingCollapse|building|buildings} at risk of collapse, {collapseDay} {collapseDay|day|days} without a collapse.",
                Ridiculous = "[colour='FFEE7F72']Very poor coverage", Few = "[colour='FFE89A64']Poor coverage",
                Medium = "[colour='FFE89A64']Fair coverage", VeryGood = "[colour='FFA9BA6A']Good coverage",
                Perfect = "[colour='FFA9BA6A']Full coverage" },
            Steam = { CapacitorIsNotPresent = "The city has no capacitor.",
                CapacitorWorks = "The capacitor is working.", CapacitorNotWorks = "The capacitor is not working.",
                Extractors = "{nbExtractor} steam {nbExtractor|extractor|extractors}; the capacitor yields {steamProduction} steam a month.",
                CityHave = "Steam burnt in the city, by kind of building:",
                Consumption = "{id@BotBar}: {nbBuilding}, burning {nbSteam} steam a month",
                NoConsumption = "{id@BotBar}: {nbBuilding} (this building burns no steam)" },
            Workers = { Priority = "Priority", Sector = "Sector", ActualLabor = "Staff", NeededLabor = "Needed",
                Workers = "{nbWorkers} {nbWorkers|inhabitant|inhabitants} of working age",
                Labor = "{nbWorkers} of them employed, for {nbLabor} {nbLabor|job|jobs}",
                Unemployement = "Unemployment: {nbUnemployement} %",
                NoLabor = "No one out of work; {nbWorkers} {nbWorkers|hand|hands} missing",
                Automaton = "{nbAutomaton} {nbAutomaton|automaton|automatons}, for {nbLabor} automaton {nbLabor|job|jobs}",
                Food = "Food", Distribution = "Distribution", Services = "Services", Industry = "Industry",
                Administration = "Administration", Wonders = "Wonders" },
            Income = "Income",
            Money = { Tax = "Taxes", Exportation = "Exports", Other = "Other", TotalIncome = "Total income",
                Expense = "Expenses", Construction = "Construction", Salary = "Wages", Importation = "Imports",
                Gifts = "Gifts to the emperor", Request = "Emperor's requests", TotalExpense = "Total expenses",
                Balance = "Balance", TotalTreasury = "Treasury", ThisYear = "This year", LastYear = "Last year",
                TaxRate = "Tax rate: {level}", ["0"] = "low", ["1"] = "normal", ["2"] = "high",
                Perceptor = "Tax offices: {nbPercepteur}; their collectors reach {coverage} {coverage|house|houses}",
                TaxInhabitants = "Houses that paid their taxes last season: {nbInhabitant}" },
            Politic = { EmperorText = "Emperor {nameEmperor}", EmperorHate = "is angry with the city.",
                EmperorLike = "thinks well of the city.", EmperorLove = "is delighted with the city.",
                CommerceRoad = "Trade partners", Request = "The emperor is waiting for:",
                NoRequest = "The emperor asks for nothing at present.", SendRequest = "{nbRequest}",
                NoTribute = "No tribute is due.", TributeToPay = "Tribute due:", TributeOf = "Tribute of",
                CommercialRepresent = "Patrons of the partner cities",
                Representative = "Rich inhabitants: {nbRich}; patrons they may give: {nbRepresentative}" },
            Monument = { Name = "Wonders", NotBuilt = "Not built", Finished = "Finished",
                InConstruction = "Under construction: {percentageFinish}%",
                NoInventor = "The city has no inventor's workshop.",
                InventorBuilt = "The city has an inventor's workshop.",
                InventorState = "Sponsors: {nbMecene}; the inventor makes {resourceSpecial}.",
                ArtistWorkshop = "Artist's workshops in the city: {nbWorkshop}" },
        },
    },
    French = {
        Stat = {
            Resources = { Resources = "Ressource", QtyStocked = "En stock", ProductionYear = "Produit cette année",
                ProductionLastYear = "Produit l'an dernier", GoToRegionMap = "Carte du monde",
                GoToCommerce = "Comptoir", Storage = "{id@BotBar} : {nbBuilding}, contenant {nbStorage}",
                Importation = "Achats", Exportation = "Ventes",
                CommerceRoad = "Routes commerciales ouvertes : {nbRoad}",
                ResourceImported = "Marchandises achetées cette année : {resImported}",
                ResourceExported = "Marchandises vendues cette année : {resExported}",
                Balance = "Balance commerciale de l'année", BalanceNeg = "Déficitaire", BalancePos = "Excédentaire",
                BalanceNeutral = "À l'équilibre" },
            Services = { Workers = "Maisons ouvrières", Rich = "Maisons riches", Admin = "Administration",
                BasePhrase = "{nbBuilding} {nbBuilding|bâtiment|bâtiments}, {inhabitants} {inhabitants|maison desservie|maisons desservies}.",
                ExorcistPhrase = "{nbBuilding} {nbBuilding|bâtiment|bâtiments}, {nbHouse} {nbHouse|maison encore protégée|maisons encore protégées} des fantômes.",
                MaintenancePhrase = "{nbBuilding} {nbBuilding|bâtiment|bâtiments}, {nbBuildingCollapse} {nbBuildingCollapse|bâtiment menacé|bâtiments menacés} d'effondrement, {collapseDay} {collapseDay|jour|jours} sans effondrement.",
                Ridiculous = "[colour='FFEE7F72']Couverture très faible", Few = "[colour='FFE89A64']Couverture faible",
                Medium = "[colour='FFE89A64']Couverture moyenne", VeryGood = "[colour='FFA9BA6A']Bonne couverture",
                Perfect = "[colour='FFA9BA6A']Couverture complète" },
            Steam = { CapacitorIsNotPresent = "La ville n'a pas de condensateur.",
                CapacitorWorks = "Le condensateur fonctionne.", CapacitorNotWorks = "Le condensateur ne fonctionne pas.",
                Extractors = "{nbExtractor} {nbExtractor|extracteur|extracteurs} de vapeur ; le condensateur fournit {steamProduction} de vapeur par mois.",
                CityHave = "Vapeur consommée en ville, par type de bâtiment :",
                Consumption = "{id@BotBar} : {nbBuilding}, consommant {nbSteam} de vapeur par mois",
                NoConsumption = "{id@BotBar} : {nbBuilding} (ce bâtiment ne consomme pas de vapeur)" },
            Workers = { Priority = "Priorité", Sector = "Secteur", ActualLabor = "Effectif", NeededLabor = "Besoin",
                Workers = "{nbWorkers} {nbWorkers|habitant|habitants} en âge de travailler",
                Labor = "dont {nbWorkers} {nbWorkers|employé|employés}, pour {nbLabor} {nbLabor|poste|postes}",
                Unemployement = "Chômage : {nbUnemployement} %",
                NoLabor = "Personne sans travail ; il manque {nbWorkers} bras",
                Automaton = "{nbAutomaton} {nbAutomaton|automate|automates}, pour {nbLabor} {nbLabor|poste|postes} d'automates",
                Food = "Alimentation", Distribution = "Distribution", Services = "Services", Industry = "Industrie",
                Administration = "Administration", Wonders = "Merveilles" },
            Income = "Recettes",
            Money = { Tax = "Impôts", Exportation = "Exportations", Other = "Autres", TotalIncome = "Total des recettes",
                Expense = "Dépenses", Construction = "Construction", Salary = "Salaires", Importation = "Importations",
                Gifts = "Cadeaux à l'empereur", Request = "Demandes de l'empereur", TotalExpense = "Total des dépenses",
                Balance = "Solde", TotalTreasury = "Trésorerie", ThisYear = "Cette année", LastYear = "L'an dernier",
                TaxRate = "Taux d'imposition : {level}", ["0"] = "bas", ["1"] = "normal", ["2"] = "élevé",
                Perceptor = "Perceptions : {nbPercepteur} ; leurs percepteurs atteignent {coverage} {coverage|maison|maisons}",
                TaxInhabitants = "Maisons qui ont payé l'impôt la saison dernière : {nbInhabitant}" },
            Politic = { EmperorText = "L'empereur {nameEmperor}", EmperorHate = "est en colère contre la ville.",
                EmperorLike = "pense du bien de la ville.", EmperorLove = "est ravi de la ville.",
                CommerceRoad = "Partenaires commerciaux", Request = "L'empereur attend :",
                NoRequest = "L'empereur ne demande rien pour l'instant.", SendRequest = "{nbRequest}",
                NoTribute = "Aucun tribut n'est dû.", TributeToPay = "Tribut dû :", TributeOf = "Tribut de",
                CommercialRepresent = "Mécènes des villes partenaires",
                Representative = "Habitants riches : {nbRich} ; mécènes possibles : {nbRepresentative}" },
            Monument = { Name = "Merveilles", NotBuilt = "Pas construit", Finished = "Achevé",
                InConstruction = "En construction : {percentageFinish} %",
                NoInventor = "La ville n'a pas d'atelier d'inventeur.",
                InventorBuilt = "La ville a un atelier d'inventeur.",
                InventorState = "Mécènes : {nbMecene} ; l'inventeur fabrique {resourceSpecial}.",
                ArtistWorkshop = "Ateliers d'artiste dans la ville : {nbWorkshop}" },
        },
    },
}) do
    mergeTexts(texts[language], groups)
end

-- The cast of the credits: each portrait's name and part in the city.
for language, groups in pairs({
    English = {
        Credits = {
            Engineer = { Name = "The Engineer", Role = "Lays the pipes and keeps the boilers fed" },
            Governor = { Name = "The Governor", Role = "Answers to the emperor for every street" },
            Porter = { Name = "The Porter", Role = "Carries the goods from door to door" },
            Seller = { Name = "The Seller", Role = "Brings the market's wares to the houses" },
            Settler = { Name = "The Settler", Role = "Walks in from the road with hope and a bag" },
            Caravaneer = { Name = "The Caravaneer", Role = "Takes the city's goods to far markets" },
            Collector = { Name = "The Collector", Role = "Gathers what the land gives" },
        },
    },
    French = {
        Credits = {
            Engineer = { Name = "L'Ingénieur", Role = "Pose les conduites et nourrit les chaudières" },
            Governor = { Name = "Le Gouverneur", Role = "Répond de chaque rue devant l'empereur" },
            Porter = { Name = "Le Porteur", Role = "Porte les marchandises de porte en porte" },
            Seller = { Name = "Le Vendeur", Role = "Apporte aux maisons les produits du marché" },
            Settler = { Name = "Le Colon", Role = "Arrive par la route, plein d'espoir et un sac à l'épaule" },
            Caravaneer = { Name = "Le Caravanier", Role = "Mène les marchandises de la ville vers les marchés lointains" },
            Collector = { Name = "Le Cueilleur", Role = "Récolte ce que donne la terre" },
        },
    },
}) do
    mergeTexts(texts[language], groups)
end

-- Languages without their own texts read the English ones.
local language = "English"

local function lookup(root, keys)
    local node = root
    for i = 1, #keys do
        if type(node) ~= "table" then return nil end
        local key = keys[i]
        local value = node[key]
        if value == nil then
            local n = tonumber(key)
            if n then value = node[n] end
        end
        node = value
    end
    return node
end

local function translate(keys)
    local value = lookup(texts[language] or texts.English, keys)
    if value == nil and language ~= "English" then value = lookup(texts.English, keys) end
    return value
end

local function joinedKeys(keys)
    local parts = {}
    for i = 1, #keys do parts[i] = tostring(keys[i]) end
    return table.concat(parts, ".")
end

-- Which of a counted word's forms a number takes ("one|other", or "one|few|many" in
-- Russian): French keeps the first for 0 and 1, Russian chooses by the last digits, Chinese
-- has one form, the other languages take the first for 1 alone.
local function pluralIndex(count)
    count = math.abs(count)
    if language == "French" then return count < 2 and 1 or 2 end
    if language == "Chinese" then return 1 end
    if language == "Russian" then
        local ten, hundred = count % 10, count % 100
        if ten == 1 and hundred ~= 11 then return 1 end
        if ten >= 2 and ten <= 4 and (hundred < 12 or hundred > 14) then return 2 end
        return 3
    end
    return count == 1 and 1 or 2
end

local function splitForms(text)
    local forms = {}
    for form in string.gmatch(text .. "|", "([^|]*)|") do forms[#forms + 1] = form end
    return forms
end

local function pluralForm(count, forms)
    return forms[math.min(pluralIndex(count), #forms)]
end

-- "{name}" in a text is replaced by the value of the parameter of that name.
local function substitute(text, names, values)
    local params = {}
    for i = 1, #names do params[tostring(names[i])] = tostring(values[i] or "") end
    -- "{name@Group}" shows the parameter's value through that group of texts (a type name
    -- as its building's name), the value itself when the group has no text for it.
    text = string.gsub(text, "{(%w+)@(%w+)}", function(name, group)
        if params[name] == nil then return nil end
        local shown = translate({ group, params[name] })
        return type(shown) == "string" and shown or params[name]
    end)
    -- "{name|one|other}" takes the form that agrees with the number in the parameter. The
    -- statistics colour their figures, and a share "covered/counted" counts its whole.
    text = string.gsub(text, "{(%w+)|([^}]*)}", function(name, forms)
        local figure = string.gsub(params[name] or "", "%[[^%]]*%]", "")
        local count = tonumber(figure) or tonumber(string.match(figure, "^%s*%d+%s*/%s*(%d+)%s*$"))
        if count == nil then return nil end
        return pluralForm(count, splitForms(forms))
    end)
    return (string.gsub(text, "{(%w+)}", function(name) return params[name] end))
end

local function text(...)
    local value = translate({ ... })
    if type(value) == "string" then return value end
    return joinedKeys({ ... })
end

---------------------------------------------------------------------------------------
-- Mission state, saved by Write and restored by Read
---------------------------------------------------------------------------------------

local STATE_VERSION = 1

local function freshState(missionIndex)
    return {
        version = STATE_VERSION,
        mission = missionIndex or 0,
        difficulty = S and S.difficulty or 1,
        days = 0,
        playTime = 0,
        met = {},          -- objective index -> true once met
        events = {},       -- event index -> true once shown
        requests = {},     -- request index -> "running", "reminded", "failed", "succeeded", "paid"
        tutoPart = 0,
        tributesPaid = 0,
        tributeShown = 0,  -- the last tribute announced to the player
        loans = 0,
        rebellions = 0,
        won = false,
        lost = false,
        objectivesText = "",
    }
end

S = freshState(0)

local function currentMission()
    return missions[S.mission]
end

local function difficultyFactor()
    return ({ 0.75, 1.0, 1.5 })[S.difficulty + 1] or 1.0
end

-- Serialisation as data: numbers, strings, booleans and tables of them.
local function escapeString(s)
    return '"' .. string.gsub(s, '[%c\\"\128-\255]', function(c)
        return string.format("\\%03d", string.byte(c))
    end) .. '"'
end

local function serialise(value, out)
    local t = type(value)
    if t == "number" then
        if value ~= value or value == math.huge or value == -math.huge then value = 0 end
        out[#out + 1] = string.format("%.17g", value)
    elseif t == "string" then
        out[#out + 1] = escapeString(value)
    elseif t == "boolean" then
        out[#out + 1] = value and "true" or "false"
    elseif t == "table" then
        out[#out + 1] = "{"
        local keys = {}
        for k in pairs(value) do
            if type(k) == "string" or type(k) == "number" then keys[#keys + 1] = k end
        end
        table.sort(keys, function(a, b)
            if type(a) == type(b) then return a < b end
            return type(a) == "number"
        end)
        for _, k in ipairs(keys) do
            local v = value[k]
            local tv = type(v)
            if tv == "number" or tv == "string" or tv == "boolean" or tv == "table" then
                out[#out + 1] = "["
                serialise(k, out)
                out[#out + 1] = "]="
                serialise(v, out)
                out[#out + 1] = ","
            end
        end
        out[#out + 1] = "}"
    end
end

local MAX_DEPTH = 16
-- The longest text a saved state holds (its objectives, a request's step): far above any the
-- game writes, and short enough that a hostile one never stalls the load.
local MAX_STRING_LENGTH = 16384

-- Parses the text of serialise. Answers the value, or nil and a message.
local function parse(textToParse)
    local pos = 1
    local function fail(message) error({ message = message .. " at " .. pos }, 0) end
    local function skip() pos = string.find(textToParse, "[^ \t\r\n]", pos) or (#textToParse + 1) end
    local function expect(s)
        skip()
        if string.sub(textToParse, pos, pos + #s - 1) ~= s then fail("expected " .. s) end
        pos = pos + #s
    end
    local value
    local function str()
        pos = pos + 1
        local parts = {}
        while true do
            local c = string.sub(textToParse, pos, pos)
            if c == "" then fail("unfinished string") end
            if c == '"' then pos = pos + 1; break end
            if #parts >= MAX_STRING_LENGTH then fail("string too long") end
            if c == "\\" then
                local digits = string.match(textToParse, "^%d%d%d", pos + 1)
                if not digits or tonumber(digits) > 255 then fail("bad escape") end
                parts[#parts + 1] = string.char(tonumber(digits))
                pos = pos + 4
            else
                parts[#parts + 1] = c
                pos = pos + 1
            end
        end
        return table.concat(parts)
    end
    value = function(depth)
        if depth > MAX_DEPTH then fail("too deep") end
        skip()
        local c = string.sub(textToParse, pos, pos)
        if c == '"' then return str() end
        if c == "{" then
            pos = pos + 1
            local t = {}
            while true do
                skip()
                if string.sub(textToParse, pos, pos) == "}" then pos = pos + 1; return t end
                expect("[")
                local k = value(depth + 1)
                if type(k) ~= "string" and type(k) ~= "number" then fail("bad key") end
                expect("]")
                expect("=")
                t[k] = value(depth + 1)
                expect(",")
            end
        end
        if string.sub(textToParse, pos, pos + 3) == "true" then pos = pos + 4; return true end
        if string.sub(textToParse, pos, pos + 4) == "false" then pos = pos + 5; return false end
        local numberText = string.match(textToParse, "^-?[%d%.]+[eE]?[-+]?%d*", pos)
        local n = numberText and tonumber(numberText)
        if not n then fail("unexpected character") end
        pos = pos + #numberText
        return n
    end
    local ok, result = pcall(function()
        local v = value(1)
        skip()
        if pos <= #textToParse then fail("trailing text") end
        return v
    end)
    if ok then return result end
    if type(result) == "table" then return nil, result.message end
    return nil, tostring(result)
end

-- Copies from the saved state only the fields the fresh state has, with the same types.
local function adopt(fresh, saved)
    for key, default in pairs(fresh) do
        local value = saved[key]
        if type(value) == type(default) then fresh[key] = value end
    end
    return fresh
end

---------------------------------------------------------------------------------------
-- Mission rules
---------------------------------------------------------------------------------------

local function population()
    return number(engine("C_GetInhabitant", "Building_HousePoor")) + number(engine("C_GetInhabitant", "Building_HouseRich"))
end

-- The current value of an objective and whether it is met.
local function objectiveProgress(objective, index)
    local kind = objective.kind
    local current
    if kind == "population" then
        current = population()
    elseif kind == "money" then
        current = number(engine("C_GetMoney"))
    elseif kind == "building" then
        current = number(engine("C_GetBuildingNumber", objective.typeName))
    elseif kind == "houseLevel" then
        current = number(engine("C_GetHouseLevelNb", objective.typeName, objective.level))
    elseif kind == "request" then
        return S.requests[objective.index] == "paid" and 1 or 0, S.requests[objective.index] == "paid"
    else
        return 0, false
    end
    return current, current >= objective.value
end

-- What an objective asks, in the player's language, the counted word agreeing with its number.
local function objectiveText(objective, missionNumber)
    local name, title = "", ""
    if objective.typeName then
        local forms = text("counted", objective.typeName)
        -- A type without its forms shows its key path, which a test looks for.
        name = string.find(forms, "|", 1, true) and pluralForm(objective.value or 0, splitForms(forms)) or forms
    end
    if objective.kind == "request" then
        local request = missions[missionNumber].requests[objective.index]
        title = text("missions", missionNumber, request.key, "title")
    end
    return substitute(text("objectives", objective.kind), { "value", "name", "level", "title" },
        { tostring(objective.value or ""), name, tostring(objective.level or ""), title })
end

-- The objectives panel's line: the objective, then how far the city is. A met objective's
-- mark comes first, so that the wrapping of a long line never leaves it alone on a line.
local function objectiveLine(objective, current, met)
    if met then return "- " .. text("objectives", "done") .. " " .. objectiveText(objective, S.mission) end
    local progress = objective.kind == "request" and "" or
        " " .. substitute(text("objectives", "current"), { "current", "value" }, { tostring(current), tostring(objective.value) })
    return "- " .. objectiveText(objective, S.mission) .. progress
end

-- The briefing lists each mission's objectives in the words of the objectives panel.
for _, lang in ipairs({ "English", "French", "German", "Spanish", "Russian", "Chinese" }) do
    local current = language
    language = lang
    for n, mission in ipairs(missions) do
        local lines = {}
        for i, objective in ipairs(mission.objectives or {}) do lines[i] = objectiveText(objective, n) end
        texts[lang].missions[n].objectives = lines
    end
    language = current
end

-- Checks every objective, opens the tutorial parts they unlock, shows the objectives and
-- answers whether all are met.
-- The top bar has room for a few lines: a long list shows what is done as a count and
-- the objectives still open, the next one with its hint.
local SHOWN_OBJECTIVES = 3

-- The objectives panel's text for the city as it stands, from the mission's own objectives and
-- those already met.
local function objectivesShown(mission, progress)
    local lines, all, done, open = {}, true, 0, 0
    local objectives = mission.objectives or {}
    local long = #objectives > SHOWN_OBJECTIVES + 1
    for i, objective in ipairs(objectives) do
        local current = progress[i]
        if S.met[i] then
            done = done + 1
            if not long then
                lines[#lines + 1] = objectiveLine(objective, current, true)
            end
        else
            open = open + 1
            if not long or open <= SHOWN_OBJECTIVES then lines[#lines + 1] = objectiveLine(objective, current, false) end
            local hint = all and translate({ "missions", S.mission, "hints", i })
            if type(hint) == "string" then lines[#lines + 1] = "   " .. hint end
            all = false
        end
    end
    if long and done > 0 then
        table.insert(lines, 1, substitute(text("objectives", "progress"), { "done", "total" }, { done, #objectives }))
    end
    if long and open > SHOWN_OBJECTIVES then
        lines[#lines + 1] = substitute(text("objectives", "more"), { "count" }, { open - SHOWN_OBJECTIVES })
    end
    return table.concat(lines, "\n"), all
end

local function objectivesProgress(mission)
    local progress = {}
    for i, objective in ipairs(mission.objectives or {}) do progress[i] = objectiveProgress(objective, i) end
    return progress
end

local function updateObjectives(mission)
    local progress = {}
    for i, objective in ipairs(mission.objectives or {}) do
        local current, met = objectiveProgress(objective, i)
        progress[i] = current
        if met and not S.met[i] then
            S.met[i] = true
            if objective.tuto and objective.tuto > S.tutoPart then
                S.tutoPart = objective.tuto
                engine("C_SetTextWindowFromInt", "TutoWindow", S.mission, objective.tuto)
            end
        end
    end
    local shown, all = objectivesShown(mission, progress)
    if shown ~= S.objectivesText then
        S.objectivesText = shown
        engine("C_SetObjectives", shown)
    end
    return all and #(mission.objectives or {}) > 0
end

local function requestCall(index, step)
    local mission = currentMission()
    local r = mission and mission.requests and mission.requests[index]
    if not r then return end
    if r.kind == "money" then
        engine("C_RequestMoney", math.floor(r.amount * difficultyFactor()), r.delay, S.mission, index, step, r.key)
    else
        engine("C_RequestRes", r.res, r.quantity * difficultyFactor(), r.delay, S.mission, index, step, r.key)
    end
end

local function runRequests(mission, today)
    for i, r in ipairs(mission.requests or {}) do
        if S.requests[i] == nil and today >= r.date then
            S.requests[i] = "running"
            requestCall(i, 0)
        end
    end
end

local function runEvents(mission, today)
    for i, event in ipairs(mission.events or {}) do
        if not S.events[i] and today >= event.date then
            S.events[i] = true
            if event.emperor then
                local e = event.emperor
                engine("C_NewEmperor", e.rep, S.mission, e.key, e.gifts or {}, e.name)
            else
                engine("C_SetTextWindowFromString", event.window, S.mission, event.key)
            end
            if event.happiness then
                engine("C_AddHappinessModif", event.happiness[1], event.happiness[2])
            end
        end
    end
end

-- The world's price of 100 units of each resource when bought from abroad (import) and sold
-- abroad (export); each city's attitude and its own factors raise or lower them.
local worldPrices = {
    [RES.Potato] = 60, [RES.Wheat] = 60, [RES.Barley] = 70, [RES.Pumpkin] = 70, [RES.Jewels] = 900,
    [RES.Wood] = 80, [RES.Stone] = 90, [RES.Iron] = 200, [RES.Utensils] = 300, [RES.Copper] = 250,
    [RES.Gold] = 800, [RES.Beer] = 250, [RES.Absinthe] = 400, [RES.Bread] = 150, [RES.Fish] = 120,
    [RES.Silk] = 600, [RES.ElegantOutfits] = 700, [RES.Coal] = 100, [RES.Steam] = 50, [RES.Tools] = 350,
    [RES.Flour] = 110,
}

local function priceTable(prices)
    local t = {}
    for res = 0, #resName do
        local base = prices[res] or 100
        t[#t + 1] = { res, { base * 1.2, base * 0.8 } }
    end
    return t
end

-- An order list {{resource, yearly limit}, ...} as an inventory of the engine: {{resources}, {sizes}, false}.
local function orderInventory(orders)
    local types, sizes = {}, {}
    for _, entry in ipairs(orders or {}) do
        types[#types + 1] = entry[1]
        sizes[#sizes + 1] = entry[2]
    end
    return { types, sizes, false }
end

-- The foreign cities of the mission's world map, the player's own among them.
local function setUpWorld(mission)
    engine("C_SetWorldPriceGeneral", priceTable(worldPrices))
    for _, c in ipairs(mission.cities or {}) do
        local index = engine("C_AddCity", c.active, c.zone, c.distance, c.name, orderInventory(c.imports),
            orderInventory(c.exports), c.prices or {})
        engine("C_SetCityRoadOpening", index, c.open and true or false)
        engine("C_SetCityCostToOpen", index, constants.CommerceRoad)
        engine("C_SetCityRiskAttack", index, c.risk or 0)
        engine("C_SetCityAttitude", index, c.attitude or constants.attitudeDefault)
    end
end

-- Announces the tribute after the last one paid, once. The top bar and the Politic tab
-- forget a tribute when it is paid, so the next one waits for the next day step.
local function announceTribute(mission)
    local index = S.tributesPaid + 1
    local tribute = mission.tributes and mission.tributes[index]
    if not tribute or S.tributeShown >= index then return end
    S.tributeShown = index
    engine("C_SetTributInfos", index, tribute.resources, tribute.quantities)
end

local function startMission(mission)
    setUpWorld(mission)
    if mission.emperor then
        engine("C_SetEmperorName", mission.emperor.name)
        engine("C_SetEmperorRep", mission.emperor.rep)
    end
    engine("C_SetMigrantPerSeason", mission.migrantsPerSeason or constants.migrantMMaxPerSeason)
    engine("C_SetMigrantModificator", mission.migrantFactor or 1.0)
    -- A mission may hold back the city's hardships (happiness, decay, haunting) and
    -- some workplaces; each is on unless the mission says otherwise.
    engine("C_ActiveHappiness", mission.happiness ~= false)
    engine("C_ActiveMaintenance", mission.maintenance ~= false)
    engine("C_ActiveGhost", mission.ghosts ~= false)
    if mission.inactiveTypes then engine("C_SetInactiveIDs", mission.inactiveTypes) end
    engine("C_SetCanLoan", true)
    for _, name in ipairs(mission.disabledGui or {}) do engine("C_ActiveGUI", name, false) end
    announceTribute(mission)
    if mission.firstTuto then
        S.tutoPart = mission.firstTuto
        engine("C_SetTextWindowFromInt", "TutoWindow", S.mission, mission.firstTuto)
    end
end

---------------------------------------------------------------------------------------
-- Entry functions called by the engine
---------------------------------------------------------------------------------------

function InitGame(lang)
    language = texts[lang] and lang or "English"
    S = freshState(0)
    return language
end

function InitScene(missionIndex, newGame)
    if newGame then
        S = freshState(missionIndex)
        local mission = currentMission()
        if mission then startMission(mission) end
    else
        S.mission = missionIndex
    end
end

function GetObjConstants(typeName, key)
    local descriptor = objConstants[typeName]
    if descriptor == nil then return nil end
    return descriptor[key]
end

function GetConstants(name, ...)
    if name == "month" then
        local i = tonumber((...))
        local months = translate({ "months" })
        return months and i and months[i] or nil
    end
    local value = constants[name]
    for i = 1, select("#", ...) do
        if type(value) ~= "table" then return nil end
        local key = select(i, ...)
        value = value[key] ~= nil and value[key] or value[tonumber(key) or key]
    end
    return value
end

function DailyUpdate(today)
    local mission = currentMission()
    if not mission or S.won or S.lost then return end
    S.days = S.days + 1
    announceTribute(mission)
    runEvents(mission, today)
    runRequests(mission, today)
    if updateObjectives(mission) and mission.type ~= "sandbox" then
        S.won = true
        engine("C_SetTextWindowFromString", "WinWindow", S.mission, "")
        return
    end
    if mission.type == "campaign" and mission.endDate and today > mission.endDate then
        S.lost = true
        engine("C_SetTextWindowFromString", "DefeatWindow", S.mission, "timeOver")
    end
end

function Update(seconds)
    if type(seconds) == "number" and seconds > 0 then S.playTime = S.playTime + seconds end
end

-- code: the text of Write, or nil. A text that is not a valid state of this mission leaves
-- the mission's fresh state. Answers whether the saved state was taken.
function Read(code, missionIndex, startState)
    local fresh = freshState(missionIndex)
    local taken = false
    if type(code) == "string" and code ~= "" then
        local saved, message = parse(code)
        if type(saved) ~= "table" then
            print("Script: the saved mission state is unreadable (" .. tostring(message) .. ")")
        elseif saved.version ~= STATE_VERSION then
            print("Script: the saved mission state has an unknown version")
        else
            fresh = adopt(fresh, saved)
            fresh.mission = missionIndex
            taken = true
        end
    end
    S = fresh
    if startState and currentMission() and not taken then startMission(currentMission()) end
    -- The loaded city's objectives show at once, not at their next change, in the words and
    -- markup of this game: the saved text is the file's and never reaches the screen (it is
    -- kept as it was until the objectives next change, so a save loaded and saved stays the same).
    if taken and currentMission() then
        local shown = objectivesShown(currentMission(), objectivesProgress(currentMission()))
        if shown ~= "" then engine("C_SetObjectives", shown) end
    end
    return taken
end

function Write()
    local out = {}
    serialise(S, out)
    return table.concat(out)
end

function LoadMission(missionIndex)
    S = freshState(missionIndex)
    local mission = currentMission()
    return mission and mission.map
end

function GetNbMissions()
    return #missions
end

function PopUp(name, tile)
    if name == "Rebellion" then S.rebellions = S.rebellions + 1 end
    -- The notice is shown as it is given: the player reads it in the game's language.
    engine("C_PopUp", text("PopUp", name), tile or int2(-1, -1))
    if name == "NoMoney" or name == "LabourMissingBuild" then engine("C_PlaySound", "PopUp") end
end

-- The engine reports a negative treasury: one loan per mission, then defeat.
function TextWindow(window, category, key)
    if window == "EventWindowTEMP" then
        S.loans = S.loans + 1
        engine("C_SetTextWindowFromString", "EventWindow", S.mission, key)
        engine("C_SetCanLoan", false)
    elseif window == "DefeatWindow" then
        S.lost = true
        engine("C_SetTextWindowFromString", "DefeatWindow", S.mission, key)
    else
        engine("C_SetTextWindowFromString", window, S.mission, key)
    end
end

function SetDifficulty(difficulty)
    local d = tonumber(difficulty) or 1
    if d < 0 then d = 0 elseif d > 2 then d = 2 end
    S.difficulty = d
end

function GetMissionIndex()
    return S.mission
end

-- missionIndex -1 is the running mission; further arguments index into the value.
function GetMissionInfos(missionIndex, key, ...)
    local n = missionIndex == -1 and S.mission or tonumber(missionIndex)
    local mission = missions[n]
    if not mission then return nil end
    local value
    if key == "index" then value = n else value = mission[key] end
    for i = 1, select("#", ...) do
        if type(value) ~= "table" then return nil end
        local k = select(i, ...)
        local v = value[k]
        if v == nil then v = value[tonumber(k) or k] end
        value = v
    end
    return value
end

-- States from the emperor: 1 thirty days left, 2 failed, 3 succeeded, 5 paid by the player.
function Request(index, state)
    if S.requests[index] == nil then return end
    if state == 0 then
        -- The player reopens the running request (the top bar's messages button).
        requestCall(index, 1)
    elseif state == 1 then
        S.requests[index] = "reminded"
        requestCall(index, 1)
    elseif state == 2 then
        S.requests[index] = "failed"
        requestCall(index, 2)
    elseif state == 3 then
        S.requests[index] = "succeeded"
        requestCall(index, 3)
    elseif state == 5 then
        S.requests[index] = "paid"
        requestCall(index, 5)
    end
end

-- The player sends tribute number `index`: the engine takes the goods (the top bar or the
-- Politic tab, once); the script records the payment, the people celebrate, and the next
-- tribute is announced at the next day step, after the engine has cleared this one.
function ValidateCondition(index)
    local mission = currentMission()
    local tribute = mission and mission.tributes and mission.tributes[index]
    if not tribute or index ~= S.tributesPaid + 1 then return false end
    S.tributesPaid = index
    engine("C_AddHappinessModif", 60, 5)
    return true
end

-- Every key path asked for that the texts lack, once each, in the order asked: the tests
-- that open every window read it, so that no window shows a raw key.
MissingTexts = {}
local missingSeen = {}

local function recordMissing(keys)
    local path = joinedKeys(keys)
    if missingSeen[path] then return path end
    missingSeen[path] = true
    MissingTexts[#MissingTexts + 1] = path
    return path
end

-- keys: a list of keys; names and values: optional parallel lists of parameters. A text
-- the script lacks is answered by its joined key path, so it shows instead of failing.
function GetTrad(keys, names, values)
    if type(keys) ~= "table" then keys = { keys } end
    local value = translate(keys)
    if type(value) ~= "string" and type(value) ~= "number" then return recordMissing(keys) end
    value = tostring(value)
    if type(names) == "table" and type(values) == "table" then value = substitute(value, names, values) end
    return value
end

-- A group of texts (a table); an empty table when the group does not exist.
function GetTradTable(...)
    local value = translate({ ... })
    if value == nil then recordMissing({ ... }) end
    if type(value) ~= "table" then return {} end
    return copyTable(value)
end
