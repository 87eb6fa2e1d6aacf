-- Object descriptors (GetObjConstants): the buildings of the construction bar, the roads and
-- the scenery of the maps, with their sizes, costs, staff and slots.

local RES = Logic.RES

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
declare("Building_Store", "Market", 2, 2, { cost = 250, construction = "none", nbWorkers = 4 })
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
declare("Building_Fishery", "ResProdBuilding", 2, 2, { cost = 200, construction = "none", nbWorkers = 4,
    resType = RES.Fish })

-- Industry and steam.
-- A mine stands over its ore: rule 6 asks for a deposit of the ground its ore gives (below)
-- under the footprint, the other tiles free or the bare rock of the hill it cuts into.
declare("Building_MineIron", "ResProdBuilding", 3, 3, { cost = 500, construction = "none", nbWorkers = 8, resType = RES.Iron,
    blocker = { 6, { 13 }, {} } })
declare("Building_MineCopper", "ResProdBuilding", 3, 3, { cost = 500, construction = "none", nbWorkers = 8, resType = RES.Copper,
    blocker = { 6, { 14 }, {} } })
declare("Building_MineGold", "ResProdBuilding", 3, 3, { cost = 700, construction = "none", nbWorkers = 8, resType = RES.Gold,
    blocker = { 6, { 15 }, {} } })
declare("Building_Abbey", "ResProdBuilding", 2, 2, { cost = 300, construction = "none", nbWorkers = 5, resType = RES.Beer })
declare("Building_Distillery", "ResProdBuilding", 2, 2, { cost = 450, construction = "none", nbWorkers = 5, resType = RES.Absinthe })
-- The city's own goods: utensils from iron, jewels from gold, silk, and outfits from silk.
declare("Building_Hardware", "ResProdBuilding", 2, 2, { cost = 350, construction = "none", nbWorkers = 4, resType = RES.Utensils })
declare("Building_Jewelery", "ResProdBuilding", 2, 2, { cost = 500, construction = "none", nbWorkers = 3, resType = RES.Jewels })
declare("Building_SilkwormsRanch", "ResProdBuilding", 3, 3, { cost = 300, construction = "none", nbWorkers = 5, resType = RES.Silk })
declare("Building_Tailor", "ResProdBuilding", 2, 2, { cost = 400, construction = "none", nbWorkers = 4,
    resType = RES.ElegantOutfits })
-- Pumpkins under glass, in every season.
declare("Building_Greenhouse", "ResProdBuilding", 3, 3, { cost = 350, construction = "none", nbWorkers = 4, resType = RES.Pumpkin })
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
declare("Building_Emporium", "Market", 2, 2, { cost = 300, construction = "none", nbWorkers = 4 })
declare("Building_Poacher", "CollectorBuilding", 2, 2, { cost = 180, construction = "none", nbWorkers = 3, resType = RES.Fish })
declare("Building_ArtistWorkshop", "WorkingPlace", 2, 2, { cost = 500, construction = "none", nbWorkers = 3 })
declare("Building_BridgeTransi", "Building", 1, 1, { cost = 60, construction = "none", destructible = true,
    blockerType = 0, collapse = false, remains = false })

-- Scenery: placed by the map, never from the construction bar. Ore deposits block the
-- ground and mark it as their ore's (tile types 13 iron, 14 copper, 15 gold), which only
-- their mine may cover; trees, bushes and water plants may be cleared by a placement.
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
for ore, ground in pairs({ Iron = 13, Copper = 14, Gold = 15 }) do
    scenery("Building_" .. ore .. "1x1", 1, 1, { destructible = false, tileType = ground })
    scenery("Building_" .. ore .. "2x2", 2, 2, { destructible = false, tileType = ground })
end

-- Storage keeps eight slots of 100 with the player's orders; other buildings a few plain
-- slots for their inputs and outputs.
for _, store in ipairs({ "Building_Granary", "Building_Warehouse" }) do
    objConstants[store].inventory = { 8, 100, true }
end
-- A market keeps one slot per good it sells: a slot's fill decides whether that good is short.
objConstants.Building_Store.inventory = { { RES.Potato, RES.Pumpkin, RES.Bread, RES.Fish, RES.Beer, RES.Absinthe,
    RES.Utensils }, { 400, 400, 400, 400, 400, 400, 400 }, false }
objConstants.Building_Emporium.inventory = { { RES.Jewels, RES.ElegantOutfits, RES.Silk, RES.Beer, RES.Absinthe,
    RES.Utensils }, { 400, 400, 400, 400, 400, 400 }, false }
for _, producer in ipairs({ "Building_FarmWheat", "Building_FarmBarley", "Building_FarmPotatoe",
        "Building_FarmPumpkin", "Building_Bakery", "Building_Fishery", "Building_MineIron",
        "Building_MineCopper", "Building_MineGold", "Building_Abbey", "Building_Distillery",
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

-- For the files after this one.
Logic.declare = declare
Logic.objConstants = objConstants
