-- Mission 1, Tutorial: its world, objectives, requests and events.

local missions = Logic.missions

missions[1] = {
    type = "tutorial", name = "tutorial", map = "tutorial.tmx", size = "64x64",
    -- Winter: a newcomer reads the pages and lays out the town before the farm's sowing day
    -- (1 March), so that its first harvest is a full one.
    startDate = Date(1, 1, 1850), endDate = Date(1, 1, 1853),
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
        { kind = "building", typeName = "Building_Store", value = 1, tuto = 3 },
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
}
