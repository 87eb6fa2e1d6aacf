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
        LoadFailed = "This save cannot be read: it is damaged or not a save of this game.",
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
        Unemployment = "Unemployment", LabourShortage = " workers missing", HappinessDisabled = "Happiness does not count in this mission",
        HappinessStep = "Too few workers for their mood to count", HappinessVarFood = "Food: ", HappinessVarAlcohol = "Drink: ",
        HappinessTax = "Taxes: ", HappinessPay = "Wages: ", HappinessLevelHouse = "Housing: ",
        HappinessUnemp = "Unemployment: ", HappinessMonu = "Wonders: ", HappinessModif = "Events: ",
        HappinessTotal = "Happiness: ",
    },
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
        notEnoughMoneyTip = "Opens once the treasury holds {cost} coins.",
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
                firstTime = "The emperor asks for {number} coins to repair the imperial roads. You have {delay} days to send them.",
                recall = "The emperor still awaits the {number} coins for the imperial roads.",
                finish = "The road tax was not paid. The emperor thinks less of your city.",
                success = "The imperial roads are repaired with your coins. The emperor is pleased.",
            },
            ironForFleet = {
                title = "Iron for the fleet",
                firstTime = "The emperor asks for {number} units of iron for his fleet. You have {delay} days to send them.",
                recall = "The admiralty still awaits the {number} units of iron.",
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
                firstTime = "The court is thirsty: the emperor asks for {number} bottles of absinthe within {delay} days.",
                recall = "The court still awaits its {number} bottles of absinthe.",
                finish = "The court stayed thirsty. The emperor thinks less of your city.",
                success = "The court drinks to Verdigris. The emperor is pleased.",
            },
            observatoryFunds = {
                title = "The royal observatory",
                firstTime = "The emperor asks for {number} coins for the royal observatory. You have {delay} days to send them.",
                recall = "The royal observatory still awaits your {number} coins.",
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
        LoadFailed = "Cette sauvegarde est illisible : elle est abîmée ou ne vient pas de ce jeu.",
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
        Unemployment = "Chômage", LabourShortage = " ouvriers manquants", HappinessDisabled = "Le bonheur ne compte pas dans cette mission",
        HappinessStep = "Trop peu d'ouvriers pour que leur humeur compte", HappinessVarFood = "Nourriture : ", HappinessVarAlcohol = "Boisson : ",
        HappinessTax = "Impôts : ", HappinessPay = "Salaires : ", HappinessLevelHouse = "Logement : ",
        HappinessUnemp = "Chômage : ", HappinessMonu = "Merveilles : ", HappinessModif = "Événements : ",
        HappinessTotal = "Bonheur : ",
    },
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
        notEnoughMoneyTip = "S'ouvre dès que le trésor compte {cost} pièces.",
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
                firstTime = "L'empereur demande {number} pièces pour réparer les routes impériales. Vous avez {delay} jours pour les envoyer.",
                recall = "L'empereur attend toujours les {number} pièces pour les routes impériales.",
                finish = "La taxe routière n'a pas été payée. L'empereur estime moins votre ville.",
                success = "Vos pièces ont réparé les routes impériales. L'empereur est satisfait.",
            },
            ironForFleet = {
                title = "Du fer pour la flotte",
                firstTime = "L'empereur demande {number} unités de fer pour sa flotte. Vous avez {delay} jours pour les envoyer.",
                recall = "L'amirauté attend toujours les {number} unités de fer.",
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
                firstTime = "La cour a soif : l'empereur demande {number} bouteilles d'absinthe d'ici {delay} jours.",
                recall = "La cour attend toujours ses {number} bouteilles d'absinthe.",
                finish = "La cour est restée sur sa soif. L'empereur estime moins votre ville.",
                success = "La cour boit à la santé de Verdigris. L'empereur est satisfait.",
            },
            observatoryFunds = {
                title = "L'observatoire royal",
                firstTime = "L'empereur demande {number} pièces pour l'observatoire royal. Vous avez {delay} jours pour les envoyer.",
                recall = "L'observatoire royal attend toujours vos {number} pièces.",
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
        storage = { resDispo = "{colorBasic}Stock {nbRes}{colorBasic} in {nbSlotTaken}/{nbSlotMax} slots{padding}, room for {allSpace}",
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
        storage = { resDispo = "{colorBasic}Stock {nbRes}{colorBasic} dans {nbSlotTaken}/{nbSlotMax} emplacements{padding}, place pour {allSpace}",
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
        warehouse = { all = "All" },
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
        warehouse = { all = "Tout" },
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
            Building_Observatory = { [1] = "Income of {number} coins each season" },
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
            Building_Observatory = { [1] = "Revenu de {number} pièces par saison" },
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
                InhabitantCity = "The city has {nbInhabitants} inhabitants",
                With = "{nbWorker} in workers' houses", And = "{nbRich} in rich houses",
                InhabitantPlace = "There is room for {nbInhabitant} more inhabitants",
                InhabitantCame = "{nbInhabitant} newcomers last season",
                CityStore = "Food in stock for {nbMonth} months" },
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
                InhabitantCity = "La ville compte {nbInhabitants} habitants",
                With = "{nbWorker} dans les maisons ouvrières", And = "{nbRich} dans les maisons riches",
                InhabitantPlace = "Il reste de la place pour {nbInhabitant} habitants",
                InhabitantCame = "{nbInhabitant} nouveaux venus la saison dernière",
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
                BasePhrase = "{nbBuilding} buildings, {inhabitants} houses served.",
                ExorcistPhrase = "{nbBuilding} buildings, {nbHouse} houses still warded against ghosts.",
                MaintenancePhrase = "{nbBuilding} buildings, {nbBuildingCollapse} buildings at risk of collapse, {collapseDay} days without a collapse.",
                Ridiculous = "[colour='FFEE7F72']Very poor coverage", Few = "[colour='FFE89A64']Poor coverage",
                Medium = "[colour='FFE89A64']Fair coverage", VeryGood = "[colour='FFA9BA6A']Good coverage",
                Perfect = "[colour='FFA9BA6A']Full coverage" },
            Steam = { CapacitorIsNotPresent = "The city has no capacitor.",
                CapacitorWorks = "The capacitor is working.", CapacitorNotWorks = "The capacitor is not working.",
                Extractors = "{nbExtractor} steam extractors; the capacitor yields {steamProduction} steam a month.",
                CityHave = "Steam burnt in the city, by kind of building:",
                Consumption = "{id@BotBar}: {nbBuilding}, burning {nbSteam} steam a month",
                NoConsumption = "{id@BotBar}: {nbBuilding} (this building burns no steam)" },
            Workers = { Priority = "Priority", Sector = "Sector", ActualLabor = "Staff", NeededLabor = "Needed",
                Workers = "{nbWorkers} inhabitants of working age",
                Labor = "{nbWorkers} of them employed, for {nbLabor} jobs",
                Unemployement = "Unemployment: {nbUnemployement} %",
                NoLabor = "No one out of work; {nbWorkers} hands missing",
                Automaton = "{nbAutomaton} automatons, for {nbLabor} automaton jobs",
                Food = "Food", Distribution = "Distribution", Services = "Services", Industry = "Industry",
                Administration = "Administration", Wonders = "Wonders" },
            Income = "Income",
            Money = { Tax = "Taxes", Exportation = "Exports", Other = "Other", TotalIncome = "Total income",
                Expense = "Expenses", Construction = "Construction", Salary = "Wages", Importation = "Imports",
                Gifts = "Gifts to the emperor", Request = "Emperor's requests", TotalExpense = "Total expenses",
                Balance = "Balance", TotalTreasury = "Treasury", ThisYear = "This year", LastYear = "Last year",
                TaxRate = "Tax rate: {level}", ["0"] = "low", ["1"] = "normal", ["2"] = "high",
                Perceptor = "Tax offices: {nbPercepteur}; their collectors reach {coverage} houses",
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
                BasePhrase = "{nbBuilding} bâtiments, {inhabitants} maisons desservies.",
                ExorcistPhrase = "{nbBuilding} bâtiments, {nbHouse} maisons encore protégées des fantômes.",
                MaintenancePhrase = "{nbBuilding} bâtiments, {nbBuildingCollapse} bâtiments menacés d'effondrement, {collapseDay} jours sans effondrement.",
                Ridiculous = "[colour='FFEE7F72']Couverture très faible", Few = "[colour='FFE89A64']Couverture faible",
                Medium = "[colour='FFE89A64']Couverture moyenne", VeryGood = "[colour='FFA9BA6A']Bonne couverture",
                Perfect = "[colour='FFA9BA6A']Couverture complète" },
            Steam = { CapacitorIsNotPresent = "La ville n'a pas de condensateur.",
                CapacitorWorks = "Le condensateur fonctionne.", CapacitorNotWorks = "Le condensateur ne fonctionne pas.",
                Extractors = "{nbExtractor} extracteurs de vapeur ; le condensateur fournit {steamProduction} de vapeur par mois.",
                CityHave = "Vapeur consommée en ville, par type de bâtiment :",
                Consumption = "{id@BotBar} : {nbBuilding}, consommant {nbSteam} de vapeur par mois",
                NoConsumption = "{id@BotBar} : {nbBuilding} (ce bâtiment ne consomme pas de vapeur)" },
            Workers = { Priority = "Priorité", Sector = "Secteur", ActualLabor = "Effectif", NeededLabor = "Besoin",
                Workers = "{nbWorkers} habitants en âge de travailler",
                Labor = "dont {nbWorkers} employés, pour {nbLabor} postes",
                Unemployement = "Chômage : {nbUnemployement} %",
                NoLabor = "Personne sans travail ; il manque {nbWorkers} bras",
                Automaton = "{nbAutomaton} automates, pour {nbLabor} postes d'automates",
                Food = "Alimentation", Distribution = "Distribution", Services = "Services", Industry = "Industrie",
                Administration = "Administration", Wonders = "Merveilles" },
            Income = "Recettes",
            Money = { Tax = "Impôts", Exportation = "Exportations", Other = "Autres", TotalIncome = "Total des recettes",
                Expense = "Dépenses", Construction = "Construction", Salary = "Salaires", Importation = "Importations",
                Gifts = "Cadeaux à l'empereur", Request = "Demandes de l'empereur", TotalExpense = "Total des dépenses",
                Balance = "Solde", TotalTreasury = "Trésorerie", ThisYear = "Cette année", LastYear = "L'an dernier",
                TaxRate = "Taux d'imposition : {level}", ["0"] = "bas", ["1"] = "normal", ["2"] = "élevé",
                Perceptor = "Perceptions : {nbPercepteur} ; leurs percepteurs atteignent {coverage} maisons",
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

-- Which form of a counted word a number takes: French keeps the singular for 0 and 1,
-- the other languages for 1 alone.
local function pluralForm(count, one, other)
    if language == "French" then return math.abs(count) < 2 and one or other end
    return count == 1 and one or other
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
    -- "{name|one|other}" takes the form that agrees with the number in the parameter.
    text = string.gsub(text, "{(%w+)|([^|}]*)|([^}]*)}", function(name, one, other)
        local count = tonumber(params[name])
        if count == nil then return nil end
        return pluralForm(count, one, other)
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
        local one, other = string.match(forms, "^(.-)|(.*)$")
        -- A type without its two forms shows its key path, which a test looks for.
        name = one and pluralForm(objective.value or 0, one, other) or forms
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
for _, lang in ipairs({ "English", "French" }) do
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
