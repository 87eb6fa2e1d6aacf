-- Mission rules: the objectives and their panel, the briefing's lines, the emperor's
-- requests and the mission events.

local currentLanguage, currentMission = Logic.currentLanguage, Logic.currentMission
local difficultyFactor, engine, missions = Logic.difficultyFactor, Logic.engine, Logic.missions
local number, pluralForm, setLanguage = Logic.number, Logic.pluralForm, Logic.setLanguage
local splitForms, substitute, text = Logic.splitForms, Logic.substitute, Logic.text
local texts, translate = Logic.texts, Logic.translate

local function population()
    return number(engine("C_GetInhabitant", "Building_HousePoor")) + number(engine("C_GetInhabitant", "Building_HouseRich"))
end

-- The current value of an objective and whether it is met.
local function objectiveProgress(objective, index)
    local kind = objective.kind
    local current
    if kind == "population" then
        current = population()
    elseif kind == "money" then
        current = number(engine("C_GetMoney"))
    elseif kind == "building" then
        current = number(engine("C_GetBuildingNumber", objective.typeName))
    elseif kind == "houseLevel" then
        current = number(engine("C_GetHouseLevelNb", objective.typeName, objective.level))
    elseif kind == "request" then
        return S.requests[objective.index] == "paid" and 1 or 0, S.requests[objective.index] == "paid"
    else
        return 0, false
    end
    return current, current >= objective.value
end

-- What an objective asks, in the player's language, the counted word agreeing with its number.
-- textKey: the objectives text to fill, the objective's kind unless given.
local function objectiveText(objective, missionNumber, textKey)
    local name, title = "", ""
    if objective.typeName then
        local forms = text("counted", objective.typeName)
        -- A type without its forms shows its key path, which a test looks for.
        name = string.find(forms, "|", 1, true) and pluralForm(objective.value or 0, splitForms(forms)) or forms
    end
    if objective.kind == "request" then
        local request = missions[missionNumber].requests[objective.index]
        title = text("missions", missionNumber, request.key, "title")
    end
    return substitute(text("objectives", textKey or objective.kind), { "value", "name", "level", "title" },
        { tostring(objective.value or ""), name, tostring(objective.level or ""), title })
end

-- The objectives panel's line: the objective, then how far the city is. A met objective's
-- mark comes first, so that the wrapping of a long line never leaves it alone on a line.
local function objectiveFailed(objective)
    return objective.kind == "request" and S.requests[objective.index] == "failed"
end

local function objectiveLine(objective, current, met)
    if met then return "- " .. text("objectives", "done") .. " " .. objectiveText(objective, S.mission) end
    if objectiveFailed(objective) then return "- " .. text("objectives", "failed") .. " " .. objectiveText(objective, S.mission) end
    -- A request the emperor has not made yet is not waiting for the city.
    if objective.kind == "request" and S.requests[objective.index] == nil then
        return "- " .. objectiveText(objective, S.mission, "requestComing")
    end
    local progress = objective.kind == "request" and "" or
        " " .. substitute(text("objectives", "current"), { "current", "value" }, { tostring(current), tostring(objective.value) })
    return "- " .. objectiveText(objective, S.mission) .. progress
end

-- The briefing lists each mission's objectives in the words of the objectives panel.
for _, lang in ipairs({ "English", "French", "German", "Spanish", "Russian", "Chinese" }) do
    local current = currentLanguage()
    setLanguage(lang)
    for n, mission in ipairs(missions) do
        local lines = {}
        for i, objective in ipairs(mission.objectives or {}) do lines[i] = objectiveText(objective, n) end
        texts[lang].missions[n].objectives = lines
    end
    setLanguage(current)
end

-- Checks every objective, opens the tutorial parts they unlock, shows the objectives and
-- answers whether all are met.
-- The top bar has room for a few lines: a long list shows what is done as a count and
-- the objectives still open, the next one with its hint.
local SHOWN_OBJECTIVES = 3

-- The objectives panel's text for the city as it stands, from the mission's own objectives and
-- those already met.
local function objectivesShown(mission, progress)
    local lines, all, done, open, failed = {}, true, 0, 0, false
    local objectives = mission.objectives or {}
    local long = #objectives > SHOWN_OBJECTIVES + 1
    for i, objective in ipairs(objectives) do
        local current = progress[i]
        if S.met[i] then
            done = done + 1
            if not long then
                lines[#lines + 1] = objectiveLine(objective, current, true)
            end
        else
            open = open + 1
            if not long or open <= SHOWN_OBJECTIVES then lines[#lines + 1] = objectiveLine(objective, current, false) end
            failed = failed or objectiveFailed(objective)
            local hint = all and not objectiveFailed(objective) and translate({ "missions", S.mission, "hints", i })
            if type(hint) == "string" then lines[#lines + 1] = "   " .. hint end
            all = false
        end
    end
    if long and done > 0 then
        table.insert(lines, 1, substitute(text("objectives", "progress"), { "done", "total" }, { done, #objectives }))
    end
    if long and open > SHOWN_OBJECTIVES then
        lines[#lines + 1] = substitute(text("objectives", "more"), { "count" }, { open - SHOWN_OBJECTIVES })
    end
    -- Every objective must be met to win: a failed one ends the hope of it, which the panel says.
    if failed then lines[#lines + 1] = text("objectives", "cannotWin") end
    return table.concat(lines, "\n"), all
end

local function objectivesProgress(mission)
    local progress = {}
    for i, objective in ipairs(mission.objectives or {}) do progress[i] = objectiveProgress(objective, i) end
    return progress
end

-- S.tutoPart is the last tutorial part opened. The objectives met take the tutorial on to the
-- furthest part they open, and every part on the way opens in order, the window keeping each
-- after the one before: several objectives met at once (the game paused) skip no page.
local function openTutorialParts(reached)
    for part = S.tutoPart + 1, reached do
        engine("C_SetTextWindowFromInt", "TutoWindow", S.mission, part)
    end
    S.tutoPart = math.max(S.tutoPart, reached)
end

local function updateObjectives(mission)
    local progress = {}
    local reached = S.tutoPart
    for i, objective in ipairs(mission.objectives or {}) do
        local current, met = objectiveProgress(objective, i)
        progress[i] = current
        if met and not S.met[i] then
            S.met[i] = true
            if objective.tuto then reached = math.max(reached, objective.tuto) end
        end
    end
    openTutorialParts(reached)
    local shown, all = objectivesShown(mission, progress)
    if shown ~= S.objectivesText then
        S.objectivesText = shown
        engine("C_SetObjectives", shown)
    end
    return all and #(mission.objectives or {}) > 0
end

local function requestCall(index, step)
    local mission = currentMission()
    local r = mission and mission.requests and mission.requests[index]
    if not r then return end
    if r.kind == "money" then
        engine("C_RequestMoney", math.floor(r.amount * difficultyFactor()), r.delay, S.mission, index, step, r.key)
    else
        engine("C_RequestRes", r.res, r.quantity * difficultyFactor(), r.delay, S.mission, index, step, r.key)
    end
end

local function runRequests(mission, today)
    for i, r in ipairs(mission.requests or {}) do
        if S.requests[i] == nil and today >= r.date then
            S.requests[i] = "running"
            requestCall(i, 0)
        end
    end
end

local function runEvents(mission, today)
    for i, event in ipairs(mission.events or {}) do
        if not S.events[i] and today >= event.date then
            S.events[i] = true
            if event.emperor then
                local e = event.emperor
                engine("C_NewEmperor", e.rep, S.mission, e.key, e.gifts or {}, e.name)
            else
                engine("C_SetTextWindowFromString", event.window, S.mission, event.key)
            end
            if event.happiness then
                engine("C_AddHappinessModif", event.happiness[1], event.happiness[2])
            end
        end
    end
end

-- For the files after this one.
Logic.objectivesProgress = objectivesProgress
Logic.objectivesShown = objectivesShown
Logic.requestCall = requestCall
Logic.runEvents = runEvents
Logic.runRequests = runRequests
Logic.updateObjectives = updateObjectives
