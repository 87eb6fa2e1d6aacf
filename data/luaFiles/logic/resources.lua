-- Resources and constants (GetConstants): the resource list and the engine's settings.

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
    -- CollapseWarning (267 days after a visit), and the collapse roll starts at
    -- CollapseFloor (400 days), which leaves over four months to send an architect. Nothing
    -- built in a town's first year can fall within it, even where its first architect's
    -- round does not reach or his workshop waits for hands.
    needArchitectDec = 0.15, CollapseWarning = 60, CollapseFloor = 40, CollapseRiskMax = 15,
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
                        { "Building_Windmill", 2 }, { "Building_Bakery", 2 }, { "Building_Fishery", 2 },
                        { "Building_Poacher", 2 }, { "Building_Greenhouse", 2 } }, 0 },
            { "Distribution", { { "Building_Granary", 1 }, { "Building_Warehouse", 1 },
                                { "Building_Store", 2 }, { "Building_Emporium", 2 }, { "Building_Commerce", 3 } }, 1 },
            -- The public bath takes workers until the automaton factory makes automata.
            { "Services", { { "Building_Well", 1 }, { "Building_Wash", 1 }, { "Building_Maintenance", 1 },
                            { "Building_Herbalist", 2 }, { "Building_Kiosk", 2 }, { "Building_Exorcist", 2 },
                            { "Building_Theater", 3 }, { "Building_Cafe", 3 }, { "Building_PublicBath", 3 } }, 2 },
            { "Industry", { { "Building_MineIron", 1 }, { "Building_MineCopper", 1 },
                            { "Building_MineGold", 1 }, { "Building_Abbey", 2 },
                            { "Building_Distillery", 2 }, { "Building_AutomatonFactory", 2 },
                            { "Building_Extractor", 2 }, { "Building_Capacitor", 2 },
                            { "Building_Hardware", 2 }, { "Building_Jewelery", 2 },
                            { "Building_SilkwormsRanch", 2 }, { "Building_Tailor", 2 },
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

-- The statistics screen's service grades: each holds from its threshold, a share of the
-- houses that need the service and have it.
constants["1Percentage"], constants["2Percentage"] = 0.25, 0.5
constants["3Percentage"], constants["4Percentage"] = 0.75, 1.0

-- For the files after this one.
Logic.RES = RES
Logic.constants = constants
Logic.resName = resName
