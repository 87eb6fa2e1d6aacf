-- Texts (GetTrad, GetTradTable): the lookup of a key path in the player's language, counted
-- words and parameters. Each language's texts are in a file of their own beside this one.

local texts = {}

-- Languages without their own texts read the English ones.
local language = "English"

-- InitGame chooses the language; the briefing writes each language's lines in its own.
local function setLanguage(lang)
    language = texts[lang] and lang or "English"
    return language
end

local function currentLanguage() return language end

local function lookup(root, keys)
    local node = root
    for i = 1, #keys do
        if type(node) ~= "table" then return nil end
        local key = keys[i]
        local value = node[key]
        if value == nil then
            local n = tonumber(key)
            if n then value = node[n] end
        end
        node = value
    end
    return node
end

local function translate(keys)
    local value = lookup(texts[language] or texts.English, keys)
    if value == nil and language ~= "English" then value = lookup(texts.English, keys) end
    return value
end

local function joinedKeys(keys)
    local parts = {}
    for i = 1, #keys do parts[i] = tostring(keys[i]) end
    return table.concat(parts, ".")
end

-- Which of a counted word's forms a number takes ("one|other", or "one|few|many" in
-- Russian): French keeps the first for 0 and 1, Russian chooses by the last digits, Chinese
-- has one form, the other languages take the first for 1 alone.
local function pluralIndex(count)
    count = math.abs(count)
    if language == "French" then return count < 2 and 1 or 2 end
    if language == "Chinese" then return 1 end
    if language == "Russian" then
        local ten, hundred = count % 10, count % 100
        if ten == 1 and hundred ~= 11 then return 1 end
        if ten >= 2 and ten <= 4 and (hundred < 12 or hundred > 14) then return 2 end
        return 3
    end
    return count == 1 and 1 or 2
end

local function splitForms(text)
    local forms = {}
    for form in string.gmatch(text .. "|", "([^|]*)|") do forms[#forms + 1] = form end
    return forms
end

local function pluralForm(count, forms)
    return forms[math.min(pluralIndex(count), #forms)]
end

-- "{name}" in a text is replaced by the value of the parameter of that name.
local function substitute(text, names, values)
    local params = {}
    for i = 1, #names do params[tostring(names[i])] = tostring(values[i] or "") end
    -- "{name@Group}" shows the parameter's value through that group of texts (a type name
    -- as its building's name), the value itself when the group has no text for it.
    text = string.gsub(text, "{(%w+)@(%w+)}", function(name, group)
        if params[name] == nil then return nil end
        local shown = translate({ group, params[name] })
        return type(shown) == "string" and shown or params[name]
    end)
    -- "{name|one|other}" takes the form that agrees with the number in the parameter. The
    -- statistics colour their figures, and a share "covered/counted" counts its whole.
    text = string.gsub(text, "{(%w+)|([^}]*)}", function(name, forms)
        local figure = string.gsub(params[name] or "", "%[[^%]]*%]", "")
        local count = tonumber(figure) or tonumber(string.match(figure, "^%s*%d+%s*/%s*(%d+)%s*$"))
        if count == nil then return nil end
        return pluralForm(count, splitForms(forms))
    end)
    return (string.gsub(text, "{(%w+)}", function(name) return params[name] end))
end

local function text(...)
    local value = translate({ ... })
    if type(value) == "string" then return value end
    return joinedKeys({ ... })
end

-- For the files after this one.
Logic.texts = texts
Logic.currentLanguage = currentLanguage
Logic.pluralForm = pluralForm
Logic.setLanguage = setLanguage
Logic.splitForms = splitForms
Logic.substitute = substitute
Logic.text = text
Logic.translate = translate
Logic.joinedKeys = joinedKeys
