-- Mission 2, Iron valley: its world, objectives, requests and events.

local RES, missions = Logic.RES, Logic.missions

missions[2] = {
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
}
