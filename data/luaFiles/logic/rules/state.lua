-- The mission state S, saved by Write and restored by Read: its fresh form and its text.

local missions = Logic.missions

local STATE_VERSION = 1

local function freshState(missionIndex)
    return {
        version = STATE_VERSION,
        mission = missionIndex or 0,
        difficulty = S and S.difficulty or 1,
        days = 0,
        playTime = 0,
        met = {},          -- objective index -> true once met
        events = {},       -- event index -> true once shown
        requests = {},     -- request index -> "running", "reminded", "failed", "succeeded", "paid"
        tutoPart = 0,
        tributesPaid = 0,
        tributeShown = 0,  -- the last tribute announced to the player
        loans = 0,
        rebellions = 0,
        won = false,
        lost = false,
        objectivesText = "",
    }
end

S = freshState(0)

local function currentMission()
    return missions[S.mission]
end

local function difficultyFactor()
    return ({ 0.75, 1.0, 1.5 })[S.difficulty + 1] or 1.0
end

-- Serialisation as data: numbers, strings, booleans and tables of them.
local function escapeString(s)
    return '"' .. string.gsub(s, '[%c\\"\128-\255]', function(c)
        return string.format("\\%03d", string.byte(c))
    end) .. '"'
end

local function serialise(value, out)
    local t = type(value)
    if t == "number" then
        if value ~= value or value == math.huge or value == -math.huge then value = 0 end
        out[#out + 1] = string.format("%.17g", value)
    elseif t == "string" then
        out[#out + 1] = escapeString(value)
    elseif t == "boolean" then
        out[#out + 1] = value and "true" or "false"
    elseif t == "table" then
        out[#out + 1] = "{"
        local keys = {}
        for k in pairs(value) do
            if type(k) == "string" or type(k) == "number" then keys[#keys + 1] = k end
        end
        table.sort(keys, function(a, b)
            if type(a) == type(b) then return a < b end
            return type(a) == "number"
        end)
        for _, k in ipairs(keys) do
            local v = value[k]
            local tv = type(v)
            if tv == "number" or tv == "string" or tv == "boolean" or tv == "table" then
                out[#out + 1] = "["
                serialise(k, out)
                out[#out + 1] = "]="
                serialise(v, out)
                out[#out + 1] = ","
            end
        end
        out[#out + 1] = "}"
    end
end

local MAX_DEPTH = 16
-- The longest text a saved state holds (its objectives, a request's step): far above any the
-- game writes, and short enough that a hostile one never stalls the load.
local MAX_STRING_LENGTH = 16384

-- Parses the text of serialise. Answers the value, or nil and a message.
local function parse(textToParse)
    local pos = 1
    local function fail(message) error({ message = message .. " at " .. pos }, 0) end
    local function skip() pos = string.find(textToParse, "[^ \t\r\n]", pos) or (#textToParse + 1) end
    local function expect(s)
        skip()
        if string.sub(textToParse, pos, pos + #s - 1) ~= s then fail("expected " .. s) end
        pos = pos + #s
    end
    local value
    local function str()
        pos = pos + 1
        local parts = {}
        while true do
            local c = string.sub(textToParse, pos, pos)
            if c == "" then fail("unfinished string") end
            if c == '"' then pos = pos + 1; break end
            if #parts >= MAX_STRING_LENGTH then fail("string too long") end
            if c == "\\" then
                local digits = string.match(textToParse, "^%d%d%d", pos + 1)
                if not digits or tonumber(digits) > 255 then fail("bad escape") end
                parts[#parts + 1] = string.char(tonumber(digits))
                pos = pos + 4
            else
                parts[#parts + 1] = c
                pos = pos + 1
            end
        end
        return table.concat(parts)
    end
    value = function(depth)
        if depth > MAX_DEPTH then fail("too deep") end
        skip()
        local c = string.sub(textToParse, pos, pos)
        if c == '"' then return str() end
        if c == "{" then
            pos = pos + 1
            local t = {}
            while true do
                skip()
                if string.sub(textToParse, pos, pos) == "}" then pos = pos + 1; return t end
                expect("[")
                local k = value(depth + 1)
                if type(k) ~= "string" and type(k) ~= "number" then fail("bad key") end
                expect("]")
                expect("=")
                t[k] = value(depth + 1)
                expect(",")
            end
        end
        if string.sub(textToParse, pos, pos + 3) == "true" then pos = pos + 4; return true end
        if string.sub(textToParse, pos, pos + 4) == "false" then pos = pos + 5; return false end
        local numberText = string.match(textToParse, "^-?[%d%.]+[eE]?[-+]?%d*", pos)
        local n = numberText and tonumber(numberText)
        if not n then fail("unexpected character") end
        pos = pos + #numberText
        return n
    end
    local ok, result = pcall(function()
        local v = value(1)
        skip()
        if pos <= #textToParse then fail("trailing text") end
        return v
    end)
    if ok then return result end
    if type(result) == "table" then return nil, result.message end
    return nil, tostring(result)
end

-- Copies from the saved state only the fields the fresh state has, with the same types.
local function adopt(fresh, saved)
    for key, default in pairs(fresh) do
        local value = saved[key]
        if type(value) == type(default) then fresh[key] = value end
    end
    return fresh
end

-- For the files after this one.
Logic.currentMission = currentMission
Logic.difficultyFactor = difficultyFactor
Logic.STATE_VERSION = STATE_VERSION
Logic.adopt = adopt
Logic.freshState = freshState
Logic.parse = parse
Logic.serialise = serialise
