-- The workplaces' cycles, products, inputs and outlets; the steam network, the wonders and
-- the service buildings.

local RES, declare, houses = Logic.RES, Logic.declare, Logic.houses
local objConstants = Logic.objConstants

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
-- Wheat goes to the mill before the granary; barley to the abbey's brewers.
objConstants.Building_FarmWheat.receiver = { "Building_Windmill", "Building_Granary" }
objConstants.Building_FarmBarley.receiver = { "Building_Abbey", "Building_Granary" }
declare("Building_Windmill", "ResProdBuilding", 2, 2, { cost = 200, construction = "none", nbWorkers = 3,
    resType = RES.Flour, inventory = { 3, 200, false } })
workplace("Building_Windmill", { daysToProd = 10, productionSize = 200, resNeeded = { { RES.Wheat, 200 } },
    receiver = { "Building_Bakery", "Building_Warehouse" } })
workplace("Building_Bakery", { daysToProd = 10, productionSize = 200, resNeeded = { { RES.Flour, 100 } },
    receiver = toGranary, inventory = { 3, 200, false } })
workplace("Building_Fishery", { daysToProd = 12, productionSize = 200, receiver = toGranary })
for _, mine in ipairs({ "Building_MineIron", "Building_MineCopper", "Building_MineGold" }) do
    workplace(mine, { daysToProd = 20, productionSize = 200, receiver = toWarehouse })
end
workplace("Building_Abbey", { daysToProd = 15, productionSize = 200, resNeeded = { { RES.Barley, 100 } },
    receiver = toWarehouse, inventory = { 3, 200, false } })
workplace("Building_Distillery", { daysToProd = 20, productionSize = 100, resNeeded = { { RES.Pumpkin, 100 } },
    receiver = toWarehouse, inventory = { 3, 200, false } })
workplace("Building_Hardware", { daysToProd = 15, productionSize = 200, resNeeded = { { RES.Iron, 100 } },
    receiver = toWarehouse, inventory = { 3, 200, false } })
workplace("Building_Jewelery", { daysToProd = 20, productionSize = 100, resNeeded = { { RES.Gold, 100 } },
    receiver = toWarehouse, inventory = { 3, 200, false } })
workplace("Building_SilkwormsRanch", { daysToProd = 20, productionSize = 200, receiver = { "Building_Tailor",
    "Building_Warehouse" }, inventory = { 2, 200, false } })
workplace("Building_Tailor", { daysToProd = 15, productionSize = 100, resNeeded = { { RES.Silk, 100 } },
    receiver = toWarehouse, inventory = { 3, 200, false } })
workplace("Building_Greenhouse", { daysToProd = 15, productionSize = 200, receiver = toGranary,
    inventory = { 2, 200, false } })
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
    Building_Store = "Unit_RandomerMarket", Building_Emporium = "Unit_RandomerEmporium",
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
