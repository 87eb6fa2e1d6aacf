-- The walkers' descriptors: their kinds, speeds, ranges and what they carry or serve, and
-- each one's portrait in the road window.

local RES, constants, declare = Logic.RES, Logic.constants, Logic.declare
local objConstants, resName = Logic.objConstants, Logic.resName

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
-- The architect keeps a round rather than random steps: every road tile up to 20 steps from
-- his workshop, out and back along each street, the same way each time, so that what stands
-- within 2 tiles of it is visited every round. Of a denser network he takes the 160 nearest
-- tiles: at most about 320 steps (120 days), well inside the 400 days a building stands
-- without a visit before it may fall (CollapseFloor).
objConstants.Unit_RandomerMaintenance.round = true
objConstants.Unit_RandomerMaintenance.roundTiles = 160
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
for _, market in ipairs({ "Building_Store", "Building_Emporium" }) do
    local percent, minQty = {}, {}
    for index = 0, #resName do
        percent[#percent + 1] = { index, 0.5 }
        minQty[#minQty + 1] = { index, 100 }
    end
    objConstants[market].percent = percent
    objConstants[market].minQtyToGet = minQty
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

-- For the files after this one.
Logic.houses = houses
