-- The world map: the prices abroad, the foreign cities and their roads, the tribute and the
-- start of a mission.

local RES, constants, engine, resName = Logic.RES, Logic.constants, Logic.engine, Logic.resName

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

-- For the files after this one.
Logic.announceTribute = announceTribute
Logic.startMission = startMission
