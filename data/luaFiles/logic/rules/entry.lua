-- Entry functions called by the engine.

local STATE_VERSION, adopt = Logic.STATE_VERSION, Logic.adopt
local announceTribute, constants = Logic.announceTribute, Logic.constants
local copyTable, currentMission, engine = Logic.copyTable, Logic.currentMission, Logic.engine
local freshState, joinedKeys, missions = Logic.freshState, Logic.joinedKeys, Logic.missions
local objConstants, objectivesProgress = Logic.objConstants, Logic.objectivesProgress
local objectivesShown, parse, requestCall = Logic.objectivesShown, Logic.parse, Logic.requestCall
local runEvents, runRequests, serialise = Logic.runEvents, Logic.runRequests, Logic.serialise
local setLanguage, startMission = Logic.setLanguage, Logic.startMission
local substitute, text, translate = Logic.substitute, Logic.text, Logic.translate
local updateObjectives = Logic.updateObjectives

function InitGame(lang)
    local chosen = setLanguage(lang)
    S = freshState(0)
    return chosen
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

function PopUp(name, tile, building, count)
    if name == "Rebellion" then S.rebellions = S.rebellions + 1 end
    -- The notice is shown as it is given: the player reads it in the game's language. A
    -- notice about a building names it, and how many others are in the same case.
    local shown = text("PopUp", name)
    if building then shown = Logic.substitute(shown, { "building", "count" }, { building, count or 0 }) end
    engine("C_PopUp", shown, tile or int2(-1, -1))
    if name == "NoMoney" or name == "LabourMissingBuild" then engine("C_PlaySound", "PopUp") end
    -- The town hall's fall stops the taxes and the statistics: it is heard as well as read.
    if name == "CollapseTownhall" then engine("C_PlaySound", "Destruction") end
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
        -- The player reopens the running request (the top bar's messages button); one that
        -- has ended is told once and never comes back.
        if S.requests[index] == "running" or S.requests[index] == "reminded" then requestCall(index, 1) end
    elseif state == 1 then
        S.requests[index] = "reminded"
        requestCall(index, 1)
    elseif state == 2 then
        S.requests[index] = "failed"
        requestCall(index, 2)
        -- The objectives panel tells the failure with the news, not at the next day.
        if currentMission() and not S.won then updateObjectives(currentMission()) end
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
