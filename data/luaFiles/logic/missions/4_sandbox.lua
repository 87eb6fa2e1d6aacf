-- Mission 4, the sandbox: its world, objectives, requests and events.

local RES, missions = Logic.RES, Logic.missions

missions[4] = {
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
}
