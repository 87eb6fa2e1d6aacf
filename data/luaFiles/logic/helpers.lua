-- The game-logic script: the rules, missions, descriptor values and texts of the game.
--
-- The build compiles the files named in load_order.txt, in that order, into the one script
-- the engine loads ("luaFiles/logic/main.luac"); each file runs once, after those before it.
-- A file's own locals stay in it: what later files use it hands on through the table Logic,
-- and they take it from there at their top. The engine calls the entry functions of
-- rules/entry.lua. The script calls back through the engine's C_* functions and builds
-- values with the classes int2, float2, float3, int3 and Date.
--
-- Rules of the house:
--   * int2 "+" and "-" give new values, but prefer int2(a.x + b.x, a.y + b.y) in data
--     tables so the intent stays visible.
--   * The mission state S is plain data (numbers, strings, booleans, tables): Write turns
--     it into text and Read parses that text back. Saves are shared between players, so
--     Read never runs code from them.

-- Helpers shared by every file.

-- What each file hands on to the files after it.
Logic = {}

-- Calls an engine function. One the engine lacks is an error, which the engine logs with
-- the script's place.
local function engine(name, ...)
    local f = _G[name]
    if type(f) ~= "function" then error("the engine has no function " .. name, 2) end
    return f(...)
end

local function number(value)
    if type(value) == "number" then return value end
    return 0
end

local function copyTable(t)
    if type(t) ~= "table" then return t end
    local c = {}
    for k, v in pairs(t) do c[k] = copyTable(v) end
    return c
end

-- Day number of a date in the 360-day calendar.
local function dayNumber(date)
    return date.m_iDay + 30 * date.m_iMonth + 360 * date.m_iYear - 31
end

-- Adds the texts of from that into lacks.
local function mergeTexts(into, from)
    for key, value in pairs(from) do
        if type(value) == "table" then
            into[key] = into[key] or {}
            mergeTexts(into[key], value)
        elseif into[key] == nil then
            into[key] = value
        end
    end
end

-- For the files after this one.
Logic.mergeTexts = mergeTexts
Logic.engine = engine
Logic.number = number
Logic.copyTable = copyTable
