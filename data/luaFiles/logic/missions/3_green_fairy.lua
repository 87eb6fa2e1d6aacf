-- Mission 3, Green fairy: its world, objectives, requests and events.

local RES, missions = Logic.RES, Logic.missions

missions[3] = {
    type = "campaign", name = "greenFairy", map = "campaign_2.tmx", size = "128x128",
    startDate = Date(1, 1, 1856), endDate = Date(1, 1, 1861),
    money = 15000, area = 2, actualCity = "Verdigris", monument = "Building_Observatory",
    -- As the briefing tells, the mansions' finery comes by caravan from Greenwick alone.
    disabledGui = { "Building_RoyalGreenHouse", "Building_WorldExpo", "Building_ZeppelinHangar",
        "Building_Jewelery", "Building_SilkwormsRanch", "Building_Tailor" },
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
        -- No workshop of the valley makes jewels or outfits: Greenwick's tailors and jewellers are the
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
}
