-- Texts every language derives from its own: a walker's sayings for each look, the months
-- in a date, the emperor's loan.

local texts = Logic.texts

-- A unit's sayings are the same for each of its looks.
for _, t in pairs(texts) do
    local quotes = t.unit and t.unit.unitQuote or {}
    for typeName, sayings in pairs(quotes) do
        local looks = {}
        for look = 0, 7 do looks[look] = sayings end
        quotes[typeName] = looks
    end
end

-- A month takes the form of its name in a date unless the language gives another one.
for _, t in pairs(texts) do
    t.monthsInDate = t.monthsInDate or t.months
end

-- The emperor's loan, told in every mission.
for _, t in pairs(texts) do
    for _, mission in ipairs(t.missions or {}) do
        mission.loan = mission.loan or { title = t.commonEvents.loanTitle, description = t.commonEvents.loan,
            effect = t.commonEvents.loanEffect }
    end
end
