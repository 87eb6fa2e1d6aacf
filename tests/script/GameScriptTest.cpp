// The real compiled game script, loaded by the LuaManager from the laid-out game.
#include "ScriptTestSupport.h"

#include "scene/EmperorManager.h"
#include "scene/MoneyManager.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "support/GameHarness.h"
#include "util/GameStop.h"

#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <utility>

namespace fs = std::filesystem;

namespace {

// Replaces the engine functions the script calls with recorders: every call appends
// "name,arg,arg..." to the script global `calls`; getters answer from the table `fake`.
const char* kRecorders = R"(
calls = {}
fake = {}
local function record(name, ...)
    local t = { name }
    for i = 1, select('#', ...) do t[#t + 1] = tostring((select(i, ...))) end
    calls[#calls + 1] = table.concat(t, ",")
end
for _, name in ipairs({ 'C_SetObjectives', 'C_SetTextWindowFromInt', 'C_SetTextWindowFromString',
        'C_PopUp', 'C_ActiveGUI', 'C_PlaySound', 'C_SetTributInfos', 'C_NewEmperor',
        'C_SetEmperorRep', 'C_SetEmperorName', 'C_RequestMoney', 'C_RequestRes',
        'C_AddHappinessModif', 'C_SetMigrantPerSeason', 'C_SetCanLoan', 'C_DeleteRes',
        'C_SetWorldPriceGeneral', 'C_SetCityRoadOpening', 'C_SetCityCostToOpen', 'C_SetCityRiskAttack', 'C_SetCityAttitude',
        'C_SetMigrantModificator', 'C_ActiveHappiness', 'C_ActiveMaintenance', 'C_ActiveGhost', 'C_SetInactiveIDs' }) do
    _G[name] = function(...) record(name, ...) end
end
local cities = 0
function C_AddCity(active, zone, distance, name) record('C_AddCity', name); cities = cities + 1; return cities - 1 end
function C_GetInhabitant(t) return (fake.inhabitants or {})[t] or 0 end
function C_GetMoney() return fake.money or 0 end
function C_GetBuildingNumber(t) return (fake.buildings or {})[t] or 0 end
function C_GetHouseLevelNb(t, level) return (fake.houseLevels or {})[t] or 0 end
)";

// Gives each test its own Lua state and a manager that has loaded the compiled script with the
// English texts. The engine functions are not replaced here: a test that starts a scene or steps a
// day calls useRecorders() first.
class GameScript : public ::testing::Test {
protected:
    void SetUp() override {
        m_previous = fs::current_path();
        // The script is found by a path relative to the working directory, so the directory has to
        // change before the manager is built.
        fs::current_path(GEARHAVEN_RUN_DIR);
        m_lua = std::make_unique<LuaManager>(m_state.L());
        m_lua->initGame("English");
    }
    void TearDown() override {
        // The manager is released while the Lua state it was built on still lives. The old
        // directory then comes back, as the next test in the same process would otherwise start in
        // the game's folder.
        m_lua.reset();
        fs::current_path(m_previous);
    }
    // Assigns the recorders as script globals after the script has loaded, and starts with an
    // empty record and an empty fake table. Until a test fills fake, the getters answer 0 for
    // money, inhabitants, buildings and houses.
    void useRecorders() { m_state.run(kRecorders); }
    // Reading empties the record, so each result holds only the calls made since the previous
    // reading. A test with several checks on one step keeps the vector, and a bare calls() throws
    // away the calls of the set-up before the step under test.
    std::vector<std::string> calls() {
        const std::vector<std::string> all = luaTableToStringVector(LuaRef::global(m_state.L(), "calls"), true);
        m_state.run("calls = {}");
        return all;
    }
    // Compares the whole recorded text, name and arguments together. It reads through calls(), so
    // the record is gone afterwards whether or not the call was found: two questions about the
    // same step need one calls() kept in a variable.
    bool called(const std::string& call) {
        for (const std::string& c : calls())
            if (c == call) return true;
        return false;
    }

    // Declared before m_lua, so that it is destroyed after it even if TearDown has not released
    // the manager.
    ScriptState m_state;
    std::unique_ptr<LuaManager> m_lua;
    fs::path m_previous;
};

} // namespace

TEST_F(GameScript, TakesTheNineteenEntryFunctions) {
    // Runs over the enum up to FunctionCount, so an entry function added there is checked without
    // a change here, and functionName tells which one the script does not define.
    for (int f = 0; f < LuaManager::FunctionCount; ++f)
        EXPECT_TRUE(m_lua->getReference(LuaManager::Function(f)).isFunction())
            << LuaManager::functionName(LuaManager::Function(f));
    // Free functions such as getText take no manager as an argument, so the two globals must name
    // this fixture's objects.
    EXPECT_EQ(g_luaManager, m_lua.get());
    EXPECT_EQ(g_luaState, m_state.L());
}

TEST_F(GameScript, InitGameChoosesTheLanguageOfTheTexts) {
    struct Case {
        const char* language;
        const char* play;
        const char* house;
    };
    // The last row is a language without a table: it has to read the English texts instead of
    // failing.
    const Case cases[] = {
        {"English", "Play", "Worker's house"}, {"French", "Jouer", "Maison ouvrière"},
        {"German", "Spielen", "Arbeiterhaus"}, {"Chinese", "开始游戏", "工人住宅"},
        {"Spanish", "Jugar", "Casa obrera"},   {"Russian", "Играть", "Дом рабочих"},
        {"Klingon", "Play", "Worker's house"},
    };
    for (const Case& c : cases) {
        // initGame is called again on the same manager, so each call must replace the texts of the
        // language before it.
        m_lua->initGame(c.language);
        EXPECT_EQ(getText("Menu", "Play"), c.play) << c.language;
        EXPECT_EQ(getText("BotBar", std::string("Building_HousePoor")), c.house) << c.language;
    }
}

// Every language with a table says everything the English says, and nothing the English
// does not: a key one of them lacks would show in English, one the English lacks is never read.
TEST_F(GameScript, EveryLanguageHoldsExactlyTheEnglishKeys) {
    m_lua->initGame("English");
    // The English table is kept under a global of its own, because GetTradTable() answers for the
    // language chosen last and the walk below needs two languages at once.
    ASSERT_EQ(luaL_dostring(m_state.L(), "EnglishTexts = GetTradTable()"), 0);
    for (const char* language : {"French", "German", "Spanish", "Russian", "Chinese"}) {
        m_lua->initGame(language);
        // walk follows the English groups downwards and reports a key the other language lacks, or
        // a group on one side where the other has a text. Its second loop reports the keys only
        // the other language holds. Problems are gathered and then sorted, since pairs() has no
        // fixed order, so one failure lists them all with their path, such as "lacks
        // missions.2.name".
        ASSERT_EQ(luaL_dostring(m_state.L(), R"lua(
            local problems = {}
            local function walk(english, other, path)
                for key, value in pairs(english) do
                    local there = other[key]
                    if there == nil then
                        problems[#problems + 1] = "lacks " .. path .. tostring(key)
                    elseif type(value) == "table" then
                        if type(there) ~= "table" then problems[#problems + 1] = "not a group: " .. path .. tostring(key)
                        else walk(value, there, path .. tostring(key) .. ".") end
                    elseif type(there) == "table" then
                        problems[#problems + 1] = "a group, not a text: " .. path .. tostring(key)
                    end
                end
                for key in pairs(other) do
                    if english[key] == nil then problems[#problems + 1] = "holds " .. path .. tostring(key) end
                end
            end
            walk(EnglishTexts, GetTradTable(), "")
            table.sort(problems)
            KeyProblems = table.concat(problems, "\n")
        )lua"),
                  0)
            << lua_tostring(m_state.L(), -1);
        EXPECT_EQ(LuaRef::global(m_state.L(), "KeyProblems").toString(), "") << language;
    }
}

// A counted word takes the form its number asks for in each language: Russian has three, by
// the last two digits (1 and 21 the first, 2-4 and 22 the second, 5-20 and 25 the third). The
// whole text is compared, so that a form that merely begins like the right one fails.
TEST_F(GameScript, ACountedWordAgreesWithItsNumber) {
    struct Case {
        const char* language;
        int count;
        const char* reads;
    };
    // Zero tells the languages apart: French keeps the singular (0 pièce) where English and
    // Spanish take the plural. 111 and 112 take the third Russian form because they end in 11 and
    // 12, while 104 ends in 04 and takes the second. Chinese has a single form.
    const Case cases[] = {
        {"English", 1, "Hold 1 coin"},          {"English", 0, "Hold 0 coins"},
        {"French", 1, "Posséder 1 pièce"},      {"French", 0, "Posséder 0 pièce"},
        {"French", 2, "Posséder 2 pièces"},     {"German", 1, "1 Münze besitzen"},
        {"German", 2, "2 Münzen besitzen"},     {"Spanish", 1, "Tener 1 moneda"},
        {"Spanish", 0, "Tener 0 monedas"},      {"Russian", 1, "Накопите 1 монету"},
        {"Russian", 3, "Накопите 3 монеты"},    {"Russian", 5, "Накопите 5 монет"},
        {"Russian", 11, "Накопите 11 монет"},   {"Russian", 12, "Накопите 12 монет"},
        {"Russian", 13, "Накопите 13 монет"},   {"Russian", 14, "Накопите 14 монет"},
        {"Russian", 21, "Накопите 21 монету"},  {"Russian", 22, "Накопите 22 монеты"},
        {"Russian", 25, "Накопите 25 монет"},   {"Russian", 111, "Накопите 111 монет"},
        {"Russian", 112, "Накопите 112 монет"}, {"Russian", 104, "Накопите 104 монеты"},
        {"Chinese", 2, "持有 2 金币"},
    };
    for (const Case& c : cases) {
        m_lua->initGame(c.language);
        // The last two lists pair up by position: the parameter "value" receives the count, which
        // is both printed and used to choose the form of the word.
        const std::string shown = getTextWithParams({"objectives", "money"}, {"value"}, {std::to_string(c.count)});
        EXPECT_EQ(shown, c.reads) << c.language << " " << c.count;
    }
}

// The texts said of a number read the form their language gives it; the statistics pass
// coloured figures and shares ("covered/counted", counted by its whole). Each case reads the
// whole text, colours taken out.
TEST_F(GameScript, NumberedTextsReadTheFormOfTheirNumberInEveryLanguage) {
    // The tags around a coloured figure contain digits of their own, as in FFB2AA97. The form has
    // to be chosen by the figure between the tags, so a coloured 21 must read like a plain 21.
    const std::string colour = "[colour='FFB2AA97']", back = "[colour='FFC8B89C']";
    const std::vector<std::string> store{"Stat", "CityStat", "CityStore"}, noLabor{"Stat", "Workers", "NoLabor"},
        shortage{"TopBar", "LabourShortage"}, roadTax{"missions", "2", "roadTax", "firstTime"},
        absinthe{"missions", "3", "absintheForCourt", "firstTime"}, served{"Stat", "Services", "BasePhrase"},
        tip{"commerce", "notEnoughMoneyTip"};
    const std::vector<std::string> month{"nbMonth"}, workers{"nbWorkers"}, missing{"nbMissing"},
        request{"number", "delay"}, service{"nbBuilding", "inhabitants"}, cost{"cost"};
    struct Case {
        const char* language;
        // Keys and names are held by reference, so the lists they refer to are named above and
        // live as long as the table of cases.
        const std::vector<std::string>& keys;
        const std::vector<std::string>& names;
        std::string value;
        const char* reads;
    };
    // A share is counted by its whole: 1/21 reads "buildings" and "houses", 1/1 reads "building"
    // and "house". The number 21 separates the languages again, with the plural Monate in German
    // but the first form in Russian. Some texts bend more than the noun, as "falta 1" and "faltan
    // 21" in Spanish or "fehlt" and "fehlen" in German.
    const Case cases[] = {
        {"English", store, month, "1", "Food in stock for 1 month"},
        {"English", store, month, colour + "21" + back, "Food in stock for 21 months"},
        {"English", roadTax, request, "1",
         "The emperor asks for 1 coin to repair the imperial roads. You have 1 day to send it."},
        {"English", roadTax, request, "12",
         "The emperor asks for 12 coins to repair the imperial roads. You have 12 days to send them."},
        {"English", served, service, colour + "1/21" + back, "1/21 buildings, 1/21 houses served."},
        {"English", served, service, colour + "1/1" + back, "1/1 building, 1/1 house served."},
        {"French", shortage, missing, "0", "0 ouvrier manquant"},
        {"French", shortage, missing, "2", "2 ouvriers manquants"},
        {"French", absinthe, request, "1", "La cour a soif : l'empereur demande 1 bouteille d'absinthe d'ici 1 jour."},
        {"French", absinthe, request, "5",
         "La cour a soif : l'empereur demande 5 bouteilles d'absinthe d'ici 5 jours."},
        {"German", store, month, "1", "Nahrungsvorrat für 1 Monat"},
        {"German", store, month, "21", "Nahrungsvorrat für 21 Monate"},
        {"German", noLabor, workers, colour + "1" + back, "Niemand arbeitslos; 1 Arbeitskraft fehlt"},
        {"German", noLabor, workers, "2", "Niemand arbeitslos; 2 Arbeitskräfte fehlen"},
        {"German", absinthe, request, "1", "Der Hof hat Durst: Der Kaiser verlangt 1 Flasche Absinth binnen 1 Tag."},
        {"German", absinthe, request, "5", "Der Hof hat Durst: Der Kaiser verlangt 5 Flaschen Absinth binnen 5 Tagen."},
        {"Spanish", noLabor, workers, "1", "Nadie en paro; falta 1 trabajador"},
        {"Spanish", noLabor, workers, "21", "Nadie en paro; faltan 21 trabajadores"},
        {"Spanish", tip, cost, "1", "Disponible cuando el tesoro tenga 1 moneda."},
        {"Spanish", tip, cost, "5", "Disponible cuando el tesoro tenga 5 monedas."},
        {"Russian", store, month, "1", "Еды в запасе на 1 месяц"},
        {"Russian", store, month, "2", "Еды в запасе на 2 месяца"},
        {"Russian", store, month, "5", "Еды в запасе на 5 месяцев"},
        {"Russian", store, month, "11", "Еды в запасе на 11 месяцев"},
        {"Russian", store, month, "12", "Еды в запасе на 12 месяцев"},
        {"Russian", store, month, "13", "Еды в запасе на 13 месяцев"},
        {"Russian", store, month, "14", "Еды в запасе на 14 месяцев"},
        {"Russian", store, month, colour + "21" + back, "Еды в запасе на 21 месяц"},
        {"Russian", store, month, "22", "Еды в запасе на 22 месяца"},
        {"Russian", store, month, "25", "Еды в запасе на 25 месяцев"},
        {"Russian", shortage, missing, "21", "Не хватает 21 рабочего"},
        {"Russian", shortage, missing, "2", "Не хватает 2 рабочих"},
        {"Russian", shortage, missing, "11", "Не хватает 11 рабочих"},
        {"Russian", roadTax, request, "1",
         "Император просит 1 монету на ремонт имперских дорог. Срок отправки: 1 день."},
        {"Russian", roadTax, request, "22",
         "Император просит 22 монеты на ремонт имперских дорог. Срок отправки: 22 дня."},
        {"Russian", roadTax, request, "11",
         "Император просит 11 монет на ремонт имперских дорог. Срок отправки: 11 дней."},
        {"Russian", roadTax, request, "12",
         "Император просит 12 монет на ремонт имперских дорог. Срок отправки: 12 дней."},
        {"Russian", roadTax, request, "21",
         "Император просит 21 монету на ремонт имперских дорог. Срок отправки: 21 день."},
        {"Chinese", shortage, missing, "1", "1 名工人空缺"},
        {"Chinese", shortage, missing, "8", "8 名工人空缺"},
    };
    for (const Case& c : cases) {
        m_lua->initGame(c.language);
        // Each parameter of the text gets the same value. With 12, the road tax asks for 12 coins
        // within 12 days, so both words have to agree with their number in one text.
        const std::string shown = getTextWithParams(c.keys, c.names, std::vector<std::string>(c.names.size(), c.value));
        // Only the tags are removed and the figures between them stay, so a coloured case is
        // compared with the same sentence as a plain one.
        const std::string plain = std::regex_replace(shown, std::regex("\\[colour='[0-9A-F]+'\\]"), "");
        EXPECT_EQ(plain, c.reads) << c.language << " " << c.value;
    }
    // The briefing's objectives count their buildings in the three Russian forms.
    m_lua->initGame("Russian");
    // These lines come from the table as finished sentences, with no parameter given here. 6 and
    // 10 take the third form, 1 the first and 2 the second.
    const LuaRef firsts = m_lua->getTradTable("missions", 1, "objectives");
    const LuaRef seconds = m_lua->getTradTable("missions", 2, "objectives");
    const LuaRef thirds = m_lua->getTradTable("missions", 3, "objectives");
    EXPECT_EQ(firsts[1].toString(), "Постройте 6 домов рабочих");
    EXPECT_EQ(firsts[2].toString(), "Постройте 1 картофельную ферму");
    EXPECT_EQ(seconds[2].toString(), "Постройте 2 железных рудника");
    EXPECT_EQ(thirds[2].toString(), "Улучшите 10 особняков до уровня 2");
}

TEST_F(GameScript, TextsByKeyPathWithNumbersAndParameters) {
    m_lua->initGame("French");
    EXPECT_EQ(getTextWithIndex("missions", 2).empty(), false);
    // The path gives the mission as the text "2", where getTextWithIndex takes the number 2. Both
    // have to reach the script's numbered missions.
    EXPECT_EQ(getText(std::vector<std::string>{"missions", "2", "name"}), "La vallée du fer");
    EXPECT_EQ(getTextWithTwoIndices("missions", 1, "tutotitle", 7), "Bravo");
    // The space before the percent sign belongs to the French text and is absent from the English
    // one below. The caller passes the bare number and adds no sign itself.
    EXPECT_EQ(getTextWithParams({"Monument", "InConstruction"}, {"percentageFinish"}, {"42"}),
              "En construction : 42 %");
    m_lua->initGame("English");
    EXPECT_EQ(getTextWithParams({"Monument", "InConstruction"}, {"percentageFinish"}, {"7"}), "Under construction: 7%");
    // Empty parameter lists are allowed and give the text unchanged.
    EXPECT_EQ(getTextWithParams({"Menu", "Play"}, {}, {}), "Play");
}

// A text the script lacks shows its key path instead of ending the game.
TEST_F(GameScript, AMissingTextIsAnsweredWithItsJoinedKeyPath) {
    EXPECT_EQ(getText("Nowhere", "toBeFound"), "Nowhere.toBeFound");
    // A negative index is joined into the path like any other key.
    EXPECT_EQ(getTextWithIndex("missions", -3), "missions.-3");
    // With no key at all there is nothing to join, so the answer is empty.
    EXPECT_EQ(getText(std::vector<std::string>{}), "");
    // A group is not a text.
    EXPECT_EQ(getText("Menu", std::string()), "Menu.");
    // The path stops at the mission's group, which holds the name and other texts, and is answered
    // like a key that does not exist.
    EXPECT_EQ(getText(std::vector<std::string>{"missions", "1"}), "missions.1");
    m_lua->initGame("French");
    // A key absent from both the chosen language and English still comes back as its path, so the
    // fall-back on English has to end there.
    EXPECT_EQ(getText("BotBar", "Building_Unknown"), "BotBar.Building_Unknown");
}

TEST_F(GameScript, TextGroupsComeAsTables) {
    const LuaRef objectives = m_lua->getTradTable("missions", 2, "objectives");
    ASSERT_TRUE(objectives.isTable());
    EXPECT_EQ(objectives.length(), 3);
    EXPECT_EQ(objectives[1].toString(), "Reach 600 inhabitants");
    // A mission that does not exist answers an empty table and not nil, so a caller may ask for
    // the length or loop over it without a check of its own.
    const LuaRef none = m_lua->getTradTable("missions", 99, "objectives");
    EXPECT_TRUE(none.isTable());
    EXPECT_EQ(none.length(), 0);
}

TEST_F(GameScript, ResNameIsTheZeroBasedResourceList) {
    // The last argument tells whether reading starts at index 1. With false it starts at 0 and
    // gives all 25 names, Potato being number 0. With true, further down, index 0 is left out and
    // 24 names remain.
    const auto names = getConstantStringVector(*m_lua, "resName", false);
    ASSERT_EQ(names->size(), 25u);
    // These resources are held to their positions, while the three names in the loop below only
    // have to be somewhere in the list.
    const std::pair<std::size_t, const char*> fixed[] = {{0, "Potato"},    {4, "Jewels"}, {8, "Utensils"},
                                                         {12, "Absinthe"}, {14, "Fish"},  {16, "ElegantOutfits"}};
    for (const auto& [index, name] : fixed) EXPECT_EQ((*names)[index], name);
    for (const char* name : {"Silk", "Beer", "Steam"})
        EXPECT_NE(std::find(names->begin(), names->end(), name), names->end()) << name;
    for (const std::string& name : *names) EXPECT_EQ(name.find('_'), std::string::npos) << name;
    EXPECT_EQ(getConstantStringVector(*m_lua, "resName", true)->size(), 24u);
    // The list of locations must be as long as the list of names, so that one resource number can
    // index both.
    EXPECT_EQ(getConstantStringVector(*m_lua, "resLocation", false)->size(), names->size());
    // Every resource has its name in both languages.
    for (const std::string& name : *names) EXPECT_NE(getText("ressources", name), "ressources." + name);
}

TEST_F(GameScript, ConstantReaders) {
    EXPECT_EQ(getConstantInt(*m_lua, "startingMoney"), 5000);
    // An unknown constant reads as 0 and raises nothing, so a misspelt name cannot be told from a
    // real 0 by its value.
    EXPECT_EQ(getConstantInt(*m_lua, "noSuchConstant"), 0);
    EXPECT_EQ(getConstantFloat(*m_lua, "noSuchConstant"), 0.f);
    EXPECT_FLOAT_EQ(getConstantFloat(*m_lua, "needArchitectDec"), 0.15f);
    // The entries are zero-based positions in resName: 12 is Absinthe, as the test of the resource
    // list fixes it.
    EXPECT_EQ(*getConstantIntList(*m_lua, "alcohol", true), (std::vector<int>{11, 12}));
    EXPECT_EQ(getConstantFloatVector(*m_lua, "attitudeRatio", true)->size(), 5u);
    // A constant that is no table gives an empty list. A wrong element inside a table is treated
    // differently and raises an exception, as ReadersRaiseOnWrongElementsAndSkipBadPairs shows.
    EXPECT_TRUE(getConstantIntList(*m_lua, "startingMoney", true)->empty());
    EXPECT_GE(getConstantFloatVector(*m_lua, "scoreDifficultyMulti", true)->size(), 1u);
    // Constants can depend on the language as well: month 3 is read in English here and month 12
    // in French after the switch. An index past the last month answers nil.
    EXPECT_EQ(m_lua->getConstants("month", 3).toString(), "March");
    m_lua->initGame("French");
    EXPECT_EQ(m_lua->getConstants("month", 12).toString(), "décembre");
    EXPECT_TRUE(m_lua->getConstants("month", 13).isNil());
    // Further arguments go one level down each: entry 2 of categoriesPrio, then element 1 of that
    // entry, which is its name.
    EXPECT_EQ(m_lua->getConstants("categoriesPrio", 2, 1).toString(), "Automatons");
}

TEST_F(GameScript, ObjectDescriptors) {
    const LuaRef size = m_lua->getObjConstants("Building_HousePoor", "size");
    // The size arrives as an int2 object and not as a plain table, so its type is checked before
    // as<int2>() reads it.
    ASSERT_TRUE(size.is<int2>());
    EXPECT_EQ(size.as<int2>(), int2(2, 2));
    // The ask functions write into their last argument only when the script has a value. "path"
    // therefore survives the unknown key, and -1 survives the unknown type further down. A caller
    // sets its default first and needs no result to test.
    std::string construction = "unchanged";
    askObjectDescriptorString(*m_lua, "Building_Road", "construction", construction);
    EXPECT_EQ(construction, "path");
    askObjectDescriptorString(*m_lua, "Building_Road", "noSuchKey", construction);
    EXPECT_EQ(construction, "path");
    float cost = -1.f;
    askObjectDescriptorFloat(*m_lua, "Building_NoSuchType", "cost", cost);
    EXPECT_EQ(cost, -1.f);
    askObjectDescriptorFloat(*m_lua, "Building_Granary", "cost", cost);
    EXPECT_EQ(cost, 400.f);
    for (const char* type :
         {"Building_HousePoor", "Building_Road", "Building_RoadBlock", "Building_AutomatonFactory",
          "Building_PublicBath", "Building_MineCopper", "Building_MineGold", "Building_MineIron", "Building_FarmBarley",
          "Building_FarmPotatoe", "Building_FarmPumpkin", "Building_FarmWheat", "Building_WorldExpo",
          "Building_Observatory", "Building_ZeppelinHangar", "Building_RoyalGreenHouse", "Unit_CaravanImport"}) {
        EXPECT_TRUE(m_lua->getObjConstants(type, "creator").isString()) << type;
        // Only buildings have a name in the build bar, so the caravan is left out. rfind with
        // position 0 answers 0 just when the text starts with "BotBar.", which is how a text that
        // was not found looks.
        if (std::string(type).rfind("Building_", 0) == 0) {
            EXPECT_NE(getText("BotBar", type).rfind("BotBar.", 0), 0u) << type;
        }
    }
}

TEST_F(GameScript, MissionInfosForEveryKindOfMission) {
    const int count = m_lua->getNbMissions();
    ASSERT_GE(count, 4);
    // Counts the missions by type, so that the totals can be checked after the loop whatever order
    // the missions stand in.
    std::map<std::string, int> kinds;
    for (int n = 1; n <= count; ++n) {
        const std::string type = m_lua->getMissionInfos(n, "type").toString();
        ++kinds[type];
        EXPECT_TRUE(m_lua->getMissionInfos(n, "map").isString()) << n;
        EXPECT_TRUE(m_lua->getMissionInfos(n, "size").isString()) << n;
        // Missions are numbered from 1, and each one carries its own number, which must match its
        // place in the list.
        EXPECT_EQ(m_lua->getMissionInfos(n, "index").toInt(), n);
        EXPECT_TRUE(m_lua->getMissionInfos(n, "name").isString()) << n;
        EXPECT_TRUE(m_lua->getMissionInfos(n, "money").isNumber()) << n;
        EXPECT_TRUE(m_lua->getMissionInfos(n, "area").isNumber()) << n;
        EXPECT_TRUE(m_lua->getMissionInfos(n, "actualCity").isString()) << n;
        // Dates come out of the script as Date objects. The start must lie strictly before the
        // end, since a day past the end date loses the mission.
        const Date start = m_lua->getMissionInfos(n, "startDate").as<Date>();
        const Date end = m_lua->getMissionInfos(n, "endDate").as<Date>();
        EXPECT_LT(start, end) << n;
        EXPECT_TRUE(m_lua->getMissionInfos(n, "missionStartInfos").isTable()) << n;
        EXPECT_NE(getText(std::vector<std::string>{"missions", std::to_string(n), "name"}).find("missions."), 0u);
        EXPECT_NE(getText(std::vector<std::string>{"missions", std::to_string(n), "description"}).find("missions."),
                  0u);
    }
    EXPECT_EQ(kinds["tutorial"], 1);
    EXPECT_EQ(kinds["campaign"], 2);
    EXPECT_EQ(kinds["sandbox"], 1);
    // Nested look-ups as the tutorial and the briefing windows make them.
    EXPECT_EQ(m_lua->getMissionInfos(1, "tutoStructure", 1, 1, 1, "type").toString(), "title");
    EXPECT_EQ(m_lua->getMissionInfos(1, "tutoStructure", 1, 2, 3, "image").toString(), "Tutorial/Houses");
    EXPECT_EQ(m_lua->getMissionInfos(2, "missionStartInfos", 1, "type").toString(), "right");
    // An unknown mission, and an unknown step in the middle of a path as on the next line, both
    // answer nil rather than raise, so a look-up may run past the end of a list.
    EXPECT_TRUE(m_lua->getMissionInfos(99, "type").isNil());
    EXPECT_TRUE(m_lua->getMissionInfos(1, "missionStartInfos", 9, "type").isNil());

    // The recorders go in just before the first scene starts, because setting a mission up calls
    // engine functions. The look-ups above need none.
    useRecorders();
    m_lua->initScene(3, true);
    EXPECT_EQ(m_lua->getMissionIndex(), 3);
    // Mission -1 stands for the mission being played. initScene(3, true) made that number 3, so
    // the index reads 3 and the monument is that of mission 3.
    EXPECT_EQ(m_lua->getMissionInfos(-1, "index").toInt(), 3);
    EXPECT_EQ(m_lua->getMissionInfos(-1, "monument").toString(), "Building_Observatory");
}

TEST_F(GameScript, InitSceneSetsTheMissionUp) {
    useRecorders();
    m_lua->initScene(1, true);
    // Kept in a variable because several checks follow and calls() hands the record out only once.
    const std::vector<std::string> tutorial = calls();
    // The recorder joins the name and its arguments with commas, numbers and booleans turned to
    // text, so this reads as the tutorial window of mission 1 at part 1.
    EXPECT_NE(std::find(tutorial.begin(), tutorial.end(), "C_SetTextWindowFromInt,TutoWindow,1,1"), tutorial.end());
    EXPECT_NE(std::find(tutorial.begin(), tutorial.end(), "C_ActiveGUI,Steam,false"), tutorial.end());
    for (const char* setting : {"C_SetMigrantPerSeason,20", "C_SetMigrantModificator,1", "C_ActiveHappiness,true",
                                "C_ActiveMaintenance,true", "C_ActiveGhost,true"})
        EXPECT_NE(std::find(tutorial.begin(), tutorial.end(), setting), tutorial.end()) << setting;
    m_lua->initScene(2, true);
    const std::vector<std::string> campaign = calls();
    EXPECT_NE(std::find(campaign.begin(), campaign.end(), "C_AddCity,Coalhaven"), campaign.end());
    EXPECT_NE(std::find(campaign.begin(), campaign.end(), "C_SetCityCostToOpen,1,1500"), campaign.end());
    EXPECT_NE(std::find(campaign.begin(), campaign.end(), "C_SetEmperorName,Leopold"), campaign.end());
    // A loaded game keeps its world: nothing is set up again.
    m_lua->initScene(2, false);
    EXPECT_TRUE(calls().empty());
}

TEST_F(GameScript, TutorialObjectivesOpenTheNextPartsAndWin) {
    useRecorders();
    m_lua->initScene(1, true);
    // Drops the calls made by the scene's set-up, so that the checks below see only what the days
    // cause.
    calls();
    // The script asks the engine for building counts, and the recorder answers them from this
    // table. Types not listed count 0, so the six houses are all the city has.
    m_state.run("fake.buildings = { Building_HousePoor = 6 }");
    m_lua->dailyUpdate(Date(2, 3, 1850));
    EXPECT_TRUE(called("C_SetTextWindowFromInt,TutoWindow,1,2"));
    m_lua->dailyUpdate(Date(3, 3, 1850)); // no second opening of the same part
    EXPECT_FALSE(called("C_SetTextWindowFromInt,TutoWindow,1,2"));
    // The table is replaced as a whole, so the houses have to be listed again. This one day meets
    // all that was still open, which must both open the remaining parts and win.
    m_state.run(
        "fake.buildings = { Building_HousePoor = 7, Building_FarmPotatoe = 1, Building_Granary = 1,"
        "  Building_Store = 1, Building_Well = 1, Building_Maintenance = 1, Building_Townhall = 1,"
        "  Building_Taxman = 1 }"
        "fake.inhabitants = { Building_HousePoor = 61 }");
    m_lua->dailyUpdate(Date(4, 3, 1850));
    const std::vector<std::string> last = calls();
    // The text ends in a comma because the last argument is an empty string: the record joins the
    // name, WinWindow, 1 and that empty text.
    EXPECT_NE(std::find(last.begin(), last.end(), "C_SetTextWindowFromString,WinWindow,1,"), last.end());
    // The objectives met on that day open each of their parts, in order, none twice.
    std::vector<std::string> opened;
    for (const std::string& c : last)
        if (c.rfind("C_SetTextWindowFromInt,TutoWindow,", 0) == 0) opened.push_back(c);
    // Part 2 was opened by the houses two days earlier, so the list begins at 3. An exact
    // comparison catches a part skipped, repeated or out of order alike.
    EXPECT_EQ(opened, (std::vector<std::string>{
                          "C_SetTextWindowFromInt,TutoWindow,1,3", "C_SetTextWindowFromInt,TutoWindow,1,4",
                          "C_SetTextWindowFromInt,TutoWindow,1,5", "C_SetTextWindowFromInt,TutoWindow,1,6"}));
    m_lua->dailyUpdate(Date(5, 3, 1850)); // won: nothing more happens
    EXPECT_TRUE(calls().empty());
}

// A tutorial saved at its second part, the houses built: the store and the tax office met on
// one day take the tutorial through every part between, in order, and the well met later opens
// none again.
TEST_F(GameScript, ASavedTutorialGoesOnThroughEveryPartPassed) {
    useRecorders();
    m_lua->initScene(1, true);
    // read puts a saved state in place of the fresh one: the first objective met and part 2 on
    // screen. The saved text carries the whole progress, so the script has to go on from it
    // without having seen the earlier days.
    ASSERT_TRUE(m_lua->read("{[\"version\"]=1,[\"mission\"]=1,[\"met\"]={[1]=true,},[\"tutoPart\"]=2,}", 1, false));
    calls();
    m_state.run("fake.buildings = { Building_HousePoor = 6, Building_Store = 1, Building_Taxman = 1 }");
    m_lua->dailyUpdate(Date(2, 3, 1850));
    std::vector<std::string> opened;
    // Keeps what follows the last comma, which is the part number:
    // "C_SetTextWindowFromInt,TutoWindow,1,3" gives "3".
    for (const std::string& c : calls())
        if (c.rfind("C_SetTextWindowFromInt,TutoWindow,", 0) == 0) opened.push_back(c.substr(c.rfind(',') + 1));
    EXPECT_EQ(opened, (std::vector<std::string>{"3", "4", "5", "6"}));
    // The state remembers the furthest part opened. The well, met a day later, belongs to a part
    // already passed, and with 6 stored it must not bring the window back.
    EXPECT_EQ(m_state.eval("S.tutoPart").toInt(), 6);
    m_state.run(
        "fake.buildings = { Building_HousePoor = 6, Building_Store = 1, Building_Taxman = 1, Building_Well = 1 }");
    m_lua->dailyUpdate(Date(3, 3, 1850));
    for (const std::string& c : calls()) EXPECT_EQ(c.find("TutoWindow"), std::string::npos) << c;
}

// The tutorial asks for what keeps a city standing and paying (an architect, a town hall with
// its tax office) and says, under the next objective, what it is for.
TEST_F(GameScript, TheTutorialExplainsItsNextStepInBothLanguages) {
    useRecorders();
    m_lua->initScene(1, true);
    // Five kinds of building stand, which meets five of the nine objectives and leaves the
    // architect's workshop as the next one.
    m_state.run(
        "fake.buildings = { Building_HousePoor = 6, Building_FarmPotatoe = 1, Building_Granary = 1,"
        "  Building_Store = 1, Building_Well = 1 }");
    m_lua->dailyUpdate(Date(2, 3, 1850));
    // Keeps the last list of objectives sent on that day, since a later one replaces what the
    // player sees.
    std::string shown;
    for (const std::string& c : calls())
        if (c.rfind("C_SetObjectives,", 0) == 0) shown = c;
    // The hint sits on an indented line of its own right under its objective, so the search runs
    // across the line break to prove which objective it belongs to.
    EXPECT_NE(shown.find("Build 1 architect's workshop (0/1)\n   Buildings wear out"), std::string::npos) << shown;
    EXPECT_NE(shown.find("Build 1 town hall (0/1)"), std::string::npos) << shown;
    // Only the next objective carries its hint; what is done shows as a count.
    EXPECT_EQ(shown.find("Without a town hall"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("Market"), std::string::npos) << shown;
    EXPECT_NE(shown.find("5 of 9 objectives done"), std::string::npos) << shown;

    for (const char* language : {"English", "French"}) {
        m_lua->initGame(language);
        const LuaRef hints = m_lua->getTradTable("missions", 1, "hints");
        const LuaRef objectives = m_lua->getTradTable("missions", 1, "objectives");
        ASSERT_TRUE(hints.isTable() && objectives.isTable()) << language;
        // There must be one hint for each objective: both groups hold 9, the total that the line
        // "5 of 9 objectives done" shows.
        EXPECT_EQ(hints.length(), 9) << language;
        EXPECT_EQ(objectives.length(), 9) << language; // the briefing lists each objective
        EXPECT_EQ(m_lua->getTradTable("missions", 1, "tutotext").length(), 7) << language;
        for (const char* key : {"NoTownhallSeason", "CollapseWarning"})
            EXPECT_NE(getText("PopUp", key), std::string("PopUp.") + key) << language << " " << key;
    }
    // The loop ended with French chosen, and this check and the notice below depend on that.
    EXPECT_NE(getText("PopUp", "NoTownhallSeason").find("hôtel de ville"), std::string::npos);
    // A notice reaches the top bar as its text, in the player's language.
    m_lua->popUp("NoTownhallSeason");
    // popUp was called without a place on the map, and the engine then receives int2(-1,-1).
    EXPECT_TRUE(called("C_PopUp," + getText("PopUp", "NoTownhallSeason") + ",int2(-1,-1)"));
}

TEST_F(GameScript, CampaignRequestsFollowTheEmperorAndTheEndDateDefeats) {
    useRecorders();
    // Chosen before the scene starts. The sum of 2250 expected below is the one asked at
    // difficulty 2.
    m_lua->setDifficulty(2);
    m_lua->initScene(2, true);
    calls();
    m_lua->dailyUpdate(Date(30, 5, 1852));
    // Asking also clears the record, so a request found after the next step must have been made on
    // 1 June and not on 30 May.
    EXPECT_FALSE(called("C_RequestMoney,2250,120,2,1,0,roadTax"));
    m_lua->dailyUpdate(Date(1, 6, 1852));
    EXPECT_TRUE(called("C_RequestMoney,2250,120,2,1,0,roadTax"));
    // The first argument picks the request and the second returns as the last number before its
    // name: 1 is recorded as "1,1,roadTax" and 5 as "1,5,roadTax".
    m_lua->request(1, 1);
    EXPECT_TRUE(called("C_RequestMoney,2250,120,2,1,1,roadTax"));
    // The messages button reopens the running request as a reminder.
    m_lua->request(1, 0);
    // The call was made with 0 but is recorded with 1, which is how the reminder differs from the
    // first asking on 1 June.
    EXPECT_TRUE(called("C_RequestMoney,2250,120,2,1,1,roadTax"));
    // 5 pays the request: WriteThenReadRestoresTheScriptState finds it stored as "paid" after the
    // same call.
    m_lua->request(1, 5);
    EXPECT_TRUE(called("C_RequestMoney,2250,120,2,1,5,roadTax"));
    // The days between are not played. dailyUpdate works from the date it is given, so a test may
    // jump straight to the date it needs.
    m_lua->dailyUpdate(Date(1, 9, 1852));
    const std::vector<std::string> festival = calls();
    EXPECT_NE(std::find(festival.begin(), festival.end(), "C_SetTextWindowFromString,EventWindow,2,harvestFestival"),
              festival.end());
    EXPECT_NE(std::find(festival.begin(), festival.end(), "C_AddHappinessModif,60,5"), festival.end());
    m_lua->dailyUpdate(Date(2, 1, 1856));
    EXPECT_TRUE(called("C_SetTextWindowFromString,DefeatWindow,2,timeOver"));
    // The festival's words fit a city without granaries, and tell the 60 days of its happiness.
    const std::pair<const char*, const char*> words[] = {{"English", "two months"}, {"French", "deux mois"}};
    for (const auto& [language, duration] : words) {
        m_lua->initGame(language);
        const std::string description = getText({"missions", "2", "harvestFestival", "description"});
        // The word stems are searched, not whole words: "granar" covers both granary and
        // granaries, and both stems are tried in each language.
        EXPECT_EQ(description.find("granar"), std::string::npos) << description;
        EXPECT_EQ(description.find("grenier"), std::string::npos) << description;
        const std::string effect = getText({"missions", "2", "harvestFestival", "effect"});
        EXPECT_NE(effect.find(duration), std::string::npos) << effect;
    }
}

TEST_F(GameScript, WriteThenReadRestoresTheScriptState) {
    useRecorders();
    m_lua->setDifficulty(0);
    m_lua->initScene(2, true);
    // The steps from here to the notice fill the state with different kinds of value before it is
    // saved: a request made and then paid, a festival held and a play time with a fraction.
    m_lua->dailyUpdate(Date(1, 6, 1852));
    m_lua->request(1, 5);
    m_lua->dailyUpdate(Date(1, 9, 1852));
    m_lua->update(12.5);
    m_lua->popUp("Rebellion", int2(4, 5));
    EXPECT_TRUE(called("C_PopUp,The people rise in rebellion!,int2(4,5)"));
    const std::string saved = m_lua->write();

    m_lua->initScene(4, true);
    // Shows that the other mission really changed the state. Without this check the equality after
    // read could hold because nothing had moved.
    EXPECT_NE(m_lua->write(), saved);
    m_lua->read(saved.c_str(), 2, false);
    EXPECT_EQ(m_lua->getMissionIndex(), 2);
    // Saving again must give the very same text, so write has to put the fields in a fixed order:
    // Lua's pairs() promises none.
    EXPECT_EQ(m_lua->write(), saved);
    EXPECT_EQ(m_state.eval("S.requests[1]").toString(), "paid");
    EXPECT_EQ(m_state.eval("S.playTime").toDouble(), 12.5);
    EXPECT_EQ(m_state.eval("S.difficulty").toInt(), 0);
    // The request already paid is not asked again after the load.
    calls();
    // 2 June comes after the date on which the request is made, so a state that had lost the
    // payment would ask for the money again here.
    m_lua->dailyUpdate(Date(2, 6, 1852));
    for (const std::string& c : calls()) EXPECT_EQ(c.find("C_RequestMoney"), std::string::npos) << c;
}

TEST_F(GameScript, WriteKeepsStringsExactly) {
    // The text is escaped twice. C++ turns the four backslashes into two, which Lua reads as one,
    // while \\0 and \\255 reach Lua as escapes for a zero byte and for byte 255.
    m_state.run("S.objectivesText = 'quote \" backslash \\\\ line\\nend \\0 \\255 é'");
    const std::string expected = m_state.eval("S.objectivesText").toString();
    const std::string saved = m_lua->write();
    // read takes a C string, so write has to escape the zero byte: a raw one would end the saved
    // text in the middle.
    m_lua->read(saved.c_str(), 0, false);
    EXPECT_EQ(m_state.eval("S.objectivesText").toString(), expected);
}

// Saves are shared between players: Read parses data and never runs code from it.
TEST_F(GameScript, ReadRunsNoCodeAndRefusesBrokenStates) {
    useRecorders();
    // The texts cover a call in place of the table, code after a complete table, a call as a
    // field's value, a version other than 1, deep nesting that is never closed and an empty save.
    const char* hostile[] = {
        "(function() MARK = 1 end)()",
        "{[\"version\"]=1,} MARK = 1",
        "{[\"version\"]=1,[\"days\"]=MARK(),}",
        "{[\"version\"]=2,[\"days\"]=5,}",
        "{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{{",
        "",
    };
    for (const char* code : hostile) {
        m_lua->read(code, 3, false);
        // MARK is a global that only the code inside these texts would set, so nil proves that
        // none of it ran. The state must be fresh as well, with days at 0 and not the 5 of the
        // text with version 2.
        EXPECT_TRUE(m_state.eval("MARK").isNil()) << code;
        EXPECT_EQ(m_state.eval("S.days").toInt(), 0) << code;
        // The mission number comes from read's second argument, so it is right even when the saved
        // text is refused.
        EXPECT_EQ(m_lua->getMissionIndex(), 3) << code;
    }
    // A null save is accepted like an unreadable one: the state starts fresh with the mission
    // given.
    m_lua->read(nullptr, 4, false);
    EXPECT_EQ(m_lua->getMissionIndex(), 4);
    // A wrongly typed field keeps its fresh value; unknown fields are dropped.
    m_lua->read("{[\"version\"]=1,[\"days\"]=\"many\",[\"loans\"]=2,[\"note\"]=\"x\",}", 4, false);
    EXPECT_EQ(m_state.eval("S.days").toInt(), 0);
    EXPECT_EQ(m_state.eval("S.loans").toInt(), 2);
    EXPECT_TRUE(m_state.eval("S.note").isNil());
}

// The end of a day with the treasury in debt: the emperor lends the script's loan of 3000 once,
// for 20 of his standing; the next debt loses the mission. A treasury in credit asks for nothing.
TEST_F(GameScript, ATreasuryBelowZeroGivesOneLoanThenDefeat) {
    useRecorders();
    m_lua->initScene(2, true);
    MoneyManager treasury(m_lua.get());
    EmperorManager emperor(m_lua.get());
    // High enough to pay for the loan: 50 less 20 leaves the 30 expected below.
    emperor.iRep = 50;
    calls();
    treasury.dailyUpdate(m_lua.get(), &emperor);
    EXPECT_TRUE(calls().empty());

    // Takes away all the money and 100 more, so the treasury stands at -100 whatever sum it
    // started with. The loan of 3000 then brings it to 2900.
    treasury.addMoney(-treasury.money - 100);
    treasury.dailyUpdate(m_lua.get(), &emperor);
    EXPECT_EQ(treasury.money, 2900);
    EXPECT_EQ(emperor.iRep, 30);
    // C_SetCanLoan is only a recorder here, so the script's call cannot change the treasury. The
    // false must have been set by the update itself.
    EXPECT_FALSE(treasury.canLoan);
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"C_SetTextWindowFromString,EventWindow,2,loan", "C_SetCanLoan,false"}));
    EXPECT_EQ(m_state.eval("S.loans").toInt(), 1);
    EXPECT_FALSE(m_state.eval("S.lost").toBool());

    // In debt again: no second loan, the debt stays and the mission is lost.
    treasury.addMoney(-3000);
    treasury.dailyUpdate(m_lua.get(), &emperor);
    EXPECT_EQ(treasury.money, -100);
    EXPECT_EQ(emperor.iRep, 30);
    EXPECT_EQ(calls(), (std::vector<std::string>{"C_SetTextWindowFromString,DefeatWindow,2,defeat"}));
    EXPECT_EQ(m_state.eval("S.loans").toInt(), 1);
    EXPECT_TRUE(m_state.eval("S.lost").toBool());
}

// An emperor whose standing cannot pay for the loan lends nothing: the first debt loses.
TEST_F(GameScript, ADebtUnderAnEmperorOfTooLittleStandingLosesAtOnce) {
    useRecorders();
    m_lua->initScene(2, true);
    MoneyManager treasury(m_lua.get());
    EmperorManager emperor(m_lua.get());
    // One point short of the 20 that a loan costs.
    emperor.iRep = 19;
    calls();
    // The smallest possible debt, -1, is enough to lose.
    treasury.addMoney(-treasury.money - 1);
    treasury.dailyUpdate(m_lua.get(), &emperor);
    EXPECT_EQ(treasury.money, -1);
    EXPECT_EQ(emperor.iRep, 19);
    // A loan that was refused is not used up, and the standing stays at 19.
    EXPECT_TRUE(treasury.canLoan);
    EXPECT_EQ(calls(), (std::vector<std::string>{"C_SetTextWindowFromString,DefeatWindow,2,defeat"}));
    EXPECT_EQ(m_state.eval("S.loans").toInt(), 0);
    EXPECT_TRUE(m_state.eval("S.lost").toBool());
}

TEST_F(GameScript, TributesArePaidInOrderAndTheNextIsAnnouncedAtTheNextDay) {
    useRecorders();
    m_lua->initScene(2, true);
    // Counts the calls that begin with the prefix, leaving the arguments after it open.
    // "C_SetTributInfos,1," counts the announcements of tribute 1 alone, "C_SetTributInfos," those
    // of any tribute.
    const auto announced = [](const std::vector<std::string>& calls, const std::string& prefix) {
        return std::count_if(calls.begin(), calls.end(), [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
    };
    EXPECT_EQ(announced(calls(), "C_SetTributInfos,1,"), 1);
    m_lua->dailyUpdate(Date(2, 1, 1852)); // shown once: the day does not announce it again
    EXPECT_EQ(announced(calls(), "C_SetTributInfos,"), 0);
    // Tributes are paid strictly in order. While the first is open, a payment for the second must
    // be ignored without any call to the engine.
    m_lua->validateCondition(2); // not the next one
    EXPECT_TRUE(calls().empty());
    // The engine takes the goods (the top bar or the Politic tab, once): the script records
    // the payment, takes nothing and waits for the engine to clear the paid tribute.
    m_lua->validateCondition(1);
    const std::vector<std::string> paid = calls();
    // The exact list shows that nothing but the happiness changes at once: the second tribute is
    // not announced before the next day step.
    EXPECT_EQ(paid, (std::vector<std::string>{"C_AddHappinessModif,60,5"}));
    EXPECT_EQ(m_state.eval("S.tributesPaid").toInt(), 1);
    m_lua->validateCondition(1); // already paid
    EXPECT_TRUE(calls().empty());
    // The next day step announces the second tribute, once.
    m_lua->dailyUpdate(Date(3, 1, 1852));
    EXPECT_EQ(announced(calls(), "C_SetTributInfos,2,"), 1);
    m_lua->dailyUpdate(Date(4, 1, 1852));
    EXPECT_EQ(announced(calls(), "C_SetTributInfos,"), 0);
    m_lua->validateCondition(2);
    EXPECT_EQ(m_state.eval("S.tributesPaid").toInt(), 2);
    m_lua->dailyUpdate(Date(5, 1, 1852)); // no third tribute
    EXPECT_EQ(announced(calls(), "C_SetTributInfos,"), 0);
}

// A script error ends the game: the exception names the function and carries the text,
// and the message reaches standard error and "log.txt".
TEST_F(GameScript, AScriptErrorRaisesTheExceptionAndIsLogged) {
    useRecorders();
    m_lua->initScene(2, true);
    // The test has to look inside the exception, so it catches it itself. FAIL() after the call
    // covers the case in which nothing is thrown.
    try {
        m_lua->call(LuaManager::DailyUpdate, 5); // a number where the script compares dates
        FAIL() << "no exception";
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.functionName(), "DailyUpdate");
        EXPECT_NE(e.message().find("attempt to compare"), std::string::npos) << e.message();
    }
    // Read straight after the exception, so the message must already be in the file by the time
    // call() throws.
    EXPECT_NE(readTextFile(testHome() + "/log.txt").find("DailyUpdate"), std::string::npos);
}

// The script is compiled from many files: an error names the source file and the line in it,
// never a line of the compiled whole.
TEST_F(GameScript, AScriptErrorNamesItsSourceFileAndLine) {
    useRecorders();
    m_lua->initScene(2, true);
    // Declared outside the try block because the checks below need the text after the exception is
    // gone. If nothing is thrown it stays empty and the search for a place fails.
    std::string message;
    try {
        m_lua->call(LuaManager::DailyUpdate, 5); // a number where the script compares dates
    } catch (const ScriptException& e) {
        message = e.message();
    }
    std::smatch place;
    // The first group is the path of the source file and the second its line number. The pattern
    // asks for a .lua file, so a message that names the compiled main.luac does not match.
    ASSERT_TRUE(std::regex_search(message, place, std::regex(R"((luaFiles/logic/[\w/]+\.lua):(\d+):)"))) << message;
    // The sources are read from the data folder, while the test itself runs in the folder of the
    // laid-out game.
    std::ifstream source(std::string(GEARHAVEN_DATA_DIR) + "/" + place[1].str());
    ASSERT_TRUE(source) << place[1];
    std::string line;
    // Reads one line per step, so that with the number 3 the loop runs three times and leaves the
    // third line in the variable.
    for (int n = std::stoi(place[2]); n > 0 && std::getline(source, line); --n) {}
    // The number passed in place of the date fails where it is compared, so the line named must
    // hold a comparison with today on either side.
    EXPECT_TRUE(std::regex_search(line, std::regex(R"(today\s*[<>]|[<>]=?\s*today)"))) << message << " reads: " << line;
}

// Scripts written into a temporary game folder, for the host's failure paths.
class ScriptHost : public ::testing::Test {
protected:
    // No manager is built here: the tests first write the script they need, or none, and then
    // create the LuaManager themselves.
    void SetUp() override {
        m_previous = fs::current_path();
        fs::current_path(m_folder.path());
    }
    // Leaves the temporary folder before m_folder is destroyed, so the process never stands in a
    // folder that is gone.
    void TearDown() override { fs::current_path(m_previous); }
    void writeScript(const std::string& source) {
        fs::create_directories(m_folder.file("luaFiles/logic"));
        // The text is plain Lua source under the name of the compiled file. Lua loads source and
        // compiled chunks alike, so the tests need no compiler.
        writeTextFile(m_folder.file(LuaManager::kScriptFile), source);
    }

    ScriptState m_state;
    TempFolder m_folder;
    fs::path m_previous;
};

// A script that cannot start stops the game at once, naming the file, with the stop code.
TEST_F(ScriptHost, AScriptThatIsMissingOrFailsToStartStopsTheGame) {
    // The constructor ends the process, so EXPECT_EXIT runs it in a child process and compares its
    // exit code and standard error. No script has been written at this point, which makes the file
    // missing.
    EXPECT_EXIT(LuaManager(m_state.L()), ::testing::ExitedWithCode(kGameStopExitCode),
                "The game's file luaFiles/logic/main.luac is missing: reinstall the game.");
    // This script can be loaded but raises an error when it runs, which must be told apart from a
    // missing file. The pattern leaves room before "broken at start" for the position that Lua's
    // error() puts in front.
    writeScript("function InitGame() end\nerror('broken at start')");
    EXPECT_EXIT(LuaManager(m_state.L()), ::testing::ExitedWithCode(kGameStopExitCode),
                "luaFiles/logic/main.luac is damaged: reinstall the game. \\(it fails to start: .*broken at start");
}

TEST_F(ScriptHost, GetTradMustAnswerText) {
    // Answers a number for the group "n" and a table for any other key, to try both kinds of
    // answer that are not text.
    writeScript("function GetTrad(keys) if keys[1] == 'n' then return 12 end return { 'a group' } end");
    LuaManager lua(m_state.L());
    // A number is accepted and turned into text; only the table below raises.
    EXPECT_EQ(getText("n", "x"), "12");
    try {
        (void)getText("Menu", "Play");
        FAIL() << "no exception";
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.functionName(), "GetTrad");
        // The message carries the key path joined with dots, so the faulty text can be found in
        // the script.
        EXPECT_EQ(e.message(), "answered a table for the key Menu.Play");
    }
}

TEST_F(ScriptHost, ReadersRaiseOnWrongElementsAndSkipBadPairs) {
    // list has an entry at index 0 and noZero has none, mixed holds a table among its numbers, and
    // pairs mixes good and bad entries. GetObjConstants answers nothing for an unknown key.
    writeScript(R"(
        local c = { list = { [0] = 'a', 'b', 'c' }, mixed = { 1, {} }, numeric = '12',
                    noZero = { 'x' } }
        function GetConstants(name) return c[name] end
        function GetObjConstants(t, key)
            if key == 'pairs' then return { { 0, 1.5 }, 'skip', { 2, 3 }, { 9, 1 } } end
            if key == 'bad' then return {} end
        end)");
    LuaManager lua(m_state.L());
    EXPECT_EQ(*getConstantStringVector(lua, "list", false), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(*getConstantStringVector(lua, "list", true), (std::vector<std::string>{"b", "c"}));
    // A string of digits is read as its number.
    EXPECT_EQ(getConstantInt(lua, "numeric"), 12);
    EXPECT_THROW(getConstantIntList(lua, "mixed", true), ScriptException);
    // With false, reading starts at index 0, where this table holds nothing, and that raises
    // instead of giving a shorter list.
    EXPECT_THROW(getConstantStringVector(lua, "noZero", false), ScriptException);
    auto levels = std::make_shared<std::vector<float>>(4, 0.f);
    askObjectDescriptorLevelPairs(lua, "T", "pairs", levels);
    // Each pair is a zero-based level and its value: {0, 1.5} fills level 0 and {2, 3} level 2.
    // The plain string is no pair and level 9 lies outside the four entries, so both are passed
    // over and levels 1 and 3 keep their 0.
    EXPECT_EQ(*levels, (std::vector<float>{1.5f, 0.f, 3.f, 0.f}));
    // A key without a value leaves the vector as it is, so the levels set above remain.
    askObjectDescriptorLevelPairs(lua, "T", "none", levels);
    EXPECT_EQ(*levels, (std::vector<float>{1.5f, 0.f, 3.f, 0.f}));
    EXPECT_TRUE(askObjectDescriptorFloatVector(lua, "T", "bad", true)->empty());
}

TEST(TextNumbers, FixedNotationWithSixDecimals) {
    EXPECT_EQ(doubleToString(2.5), "2.500000");
    EXPECT_EQ(doubleToString(0), "0.000000");
    EXPECT_EQ(doubleToString(-1.25), "-1.250000");
    // Large values are written out in full, with no exponent.
    EXPECT_EQ(floatToString(1.0e7f), "10000000.000000");
    // 0.1f is not exactly 0.1, but the difference lies beyond the sixth decimal and is rounded
    // away.
    EXPECT_EQ(floatToString(0.1f), "0.100000");
}

// Every walker the road window introduces and every panel the missions open has its texts
// and portrait in both languages: the script's record of missing texts stays empty.
TEST_F(GameScript, WalkersAndMissionPanelsHaveTheirTextsInEveryLanguage) {
    const char* const walkers[] = {"Unit_Carrier",
                                   "Unit_GetterFood",
                                   "Unit_GetterOther",
                                   "Unit_GetterUtensil",
                                   "Unit_RandomerMarket",
                                   "Unit_RandomerEmporium",
                                   "Unit_MigrantPoor",
                                   "Unit_MigrantRich",
                                   "Unit_EmigrantPoor",
                                   "Unit_EmigrantRich",
                                   "Unit_CaravanImport",
                                   "Unit_CaravanExport",
                                   "Unit_Rebel",
                                   "Unit_RandomerWell",
                                   "Unit_RandomerWash",
                                   "Unit_RandomerTheater",
                                   "Unit_RandomerHerbalist",
                                   "Unit_RandomerKiosk",
                                   "Unit_RandomerMaintenance",
                                   "Unit_RandomerExorcist",
                                   "Unit_RandomerCafe",
                                   "Unit_RandomerPublicBath",
                                   "Unit_RandomerTaxman",
                                   "Unit_Follower",
                                   "Unit_Poacher"};
    struct Panel {
        int mission;
        const char* key;
        std::vector<std::string> parts;
    };
    const std::vector<std::string> event = {"title", "description", "effect"};
    const std::vector<std::string> request = {"title", "firstTime", "recall", "finish", "success"};
    // Each panel lists the parts its window shows. An event has an effect, a request has texts for
    // its stages, and the new emperor's numbered parts are looked up as "1" to "4". The loan is
    // checked in two missions because its texts are read under the mission's own number.
    const Panel panels[] = {{2, "harvestFestival", event},
                            {2, "newEmperor", {"title", "description", "1", "2", "3", "4"}},
                            {2, "roadTax", request},
                            {2, "ironForFleet", request},
                            {3, "steamArrives", event},
                            {3, "absintheForCourt", request},
                            {3, "observatoryFunds", request},
                            {1, "loan", event},
                            {4, "loan", event}};
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        m_lua->initGame(language);
        for (const char* type : walkers) {
            // The answers are dropped on purpose. The look-up itself matters, because the script
            // notes each text it cannot find in MissingTexts, which is read at the end of the
            // round.
            getText({"unit", "unitName", type});
            getText({"unit", "unitDescription", type});
            // Each type has four looks, numbered from 0, and each look needs two sayings and a
            // portrait of its own. The table is asserted first because the length of anything else
            // would mean nothing.
            for (int look = 0; look < 4; ++look) {
                const LuaRef sayings = m_lua->getTradTable("unit", "unitQuote", type)[look];
                ASSERT_TRUE(sayings.isTable()) << type;
                EXPECT_EQ(sayings.length(), 2) << type;
                EXPECT_TRUE(m_lua->getConstants("persoGUI", type, look).isString()) << type;
            }
        }
        for (const Panel& p : panels)
            for (const std::string& part : p.parts) getText({"missions", std::to_string(p.mission), p.key, part});
        for (const char* key : {"Pay", "Wait", "OK"}) getText("Menu", key);
        for (int order = 0; order < 5; ++order) getTextWithIndex("filter", order);
        const std::vector<std::string> missing =
            luaTableToStringVector(LuaRef::global(m_state.L(), "MissingTexts"), true);
        // The message is built only when the check fails, so front() is never asked of an empty
        // list.
        EXPECT_TRUE(missing.empty()) << missing.front();
    }
    EXPECT_EQ(getConstantIntList(*m_lua, "giftValues", true)->size(), 4u);
}

// Every tooltip a layout names by key ("Group/Key") is a text of every language: a misspelt
// key would show its joined key path in place of the tooltip.
TEST_F(GameScript, EveryTooltipKeyOfTheLayoutsNamesATextInEveryLanguage) {
    std::vector<std::pair<std::string, std::string>> keys; // (layout, key)
    // Goes through the siblings in the loop and through the children by calling itself, which is
    // why it is a named std::function captured by reference. A null element ends the loop at once,
    // so a leaf needs no check of its own.
    std::function<void(const tinyxml2::XMLElement*, const std::string&)> collect = [&](const tinyxml2::XMLElement* e,
                                                                                       const std::string& layout) {
        for (; e; e = e->NextSiblingElement()) {
            const char* name = e->Attribute("name");
            const char* value = e->Attribute("value");
            // Either attribute may be absent, and building a std::string from a null pointer is
            // not allowed, so both pointers are tested before the name is compared.
            if (std::string(e->Name()) == "UserString" && name && value && std::string(name) == "TooltipKey")
                keys.emplace_back(layout, value);
            collect(e->FirstChildElement(), layout);
        }
    };
    for (const auto& entry : fs::directory_iterator(GEARHAVEN_DATA_DIR "/datafiles/layouts")) {
        if (entry.path().extension() != ".layout") continue;
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.LoadFile(entry.path().c_str()), tinyxml2::XML_SUCCESS) << entry.path();
        collect(document.RootElement(), entry.path().filename().string());
    }
    // Guards the loops below, which would pass without checking anything if no key had been
    // collected.
    ASSERT_GT(keys.size(), 50u);
    // The window manager's reading: the key path split at each '/', looked up in the
    // language's own texts, where a text the language lacks does not fall back on English.
    ASSERT_EQ(luaL_dostring(m_state.L(), R"lua(
        function TooltipTextIn(language, path)
            local node = Logic.texts[language]
            for key in string.gmatch(path .. "/", "([^/]*)/") do
                if type(node) ~= "table" then return nil end
                local value = node[key]
                if value == nil and tonumber(key) then value = node[tonumber(key)] end
                node = value
            end
            return type(node) == "string" and node or nil
        end
    )lua"),
              0)
        << lua_tostring(m_state.L(), -1);
    for (const char* language : {"English", "French", "German", "Spanish", "Russian", "Chinese"}) {
        m_lua->initGame(language);
        for (const auto& [layout, key] : keys) {
            lua_getglobal(m_state.L(), "TooltipTextIn");
            lua_pushstring(m_state.L(), language);
            lua_pushstring(m_state.L(), key.c_str());
            // Calls the function with the two strings pushed above and leaves one result on the
            // stack.
            ASSERT_EQ(lua_pcall(m_state.L(), 2, 1, 0), 0) << lua_tostring(m_state.L(), -1);
            EXPECT_TRUE(lua_isstring(m_state.L(), -1)) << language << " has no text for " << key << " of " << layout;
            // Removes that result. Without it the stack would grow by one value for each key of
            // each language.
            lua_pop(m_state.L(), 1);
        }
    }
}

namespace {
// A text as its code points, for comparisons by letter in every script.
std::u32string codePoints(const std::string& text) {
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, otherwise four.
        const int length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Keeps the payload bits of the first byte, and each byte that follows adds six more. For
        // "é", the bytes C3 A9, the mask is 0x1F and leaves 3, and 3 shifted by six with 0x29
        // added gives 0xE9.
        char32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
        // The second condition stops at the end of the text, so a character cut short there reads
        // nothing beyond it.
        for (int k = 1; k < length && i + size_t(k) < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + size_t(k)]) & 0x3F);
        points += point;
        i += size_t(length);
    }
    return points;
}
// The words of a name, the first letter in lower case: a button's name starts a line, an
// objective's sits inside a sentence. The letters are those of the six languages' names.
std::vector<std::u32string> nameWords(const std::string& name) {
    std::u32string points = codePoints(name);
    if (!points.empty()) {
        char32_t& first = points[0];
        // Three ranges of capitals: A to Z, the accented Latin letters without the multiplication
        // sign 0xD7 that lies among them, and the Russian letters from А to Я. In all three the
        // small letter stands 0x20 higher, so one addition serves them. Any other first character
        // stays as it is.
        if ((first >= U'A' && first <= U'Z') || (first >= 0xC0 && first <= 0xDE && first != 0xD7) ||
            (first >= 0x410 && first <= 0x42F))
            first += 0x20;
    }
    // Starts with one empty word so that words.back() exists for the first letter. A name without
    // spaces, as in Chinese, stays a single word.
    std::vector<std::u32string> words(1);
    for (char32_t c : points)
        if (c == U' ') words.emplace_back();
        else words.back() += c;
    return words;
}
} // namespace

// An objective names its building as the building's button does ("Build 1 architect's
// workshop" beside a button "Architect" sent a player looking for a building of another name):
// the same words in every language, Russian's case endings (the objective's accusative, the
// button's nominative) apart.
TEST_F(GameScript, EveryObjectiveNamesItsBuildingAsItsButtonDoes) {
    std::vector<std::string> types;
    for (int n = 1; n <= m_lua->getNbMissions(); ++n)
        for (int i = 1; m_lua->getMissionInfos(n, "objectives", i).isTable(); ++i) {
            // Objectives that ask for something other than a building, such as inhabitants, need
            // not have a typeName, and such ones are passed over.
            const LuaRef type = m_lua->getMissionInfos(n, "objectives", i, "typeName");
            if (type.isString()) types.push_back(type.toString());
        }
    // Makes sure that the comparison below has buildings to work on.
    ASSERT_GE(types.size(), 10u);
    for (const char* language : {"English", "French", "German", "Spanish", "Russian", "Chinese"}) {
        m_lua->initGame(language);
        const bool endings = std::string(language) == "Russian";
        for (const std::string& type : types) {
            const std::string button = getText("BotBar", type);
            const std::string forms = getText("counted", type);
            // The forms of a counted name are separated by '|', and the first is the one for the
            // number 1. A language with a single form may have no separator, and substr then takes
            // the whole text.
            const std::string objective = forms.substr(0, forms.find('|'));
            const std::vector<std::u32string> a = nameWords(button), b = nameWords(objective);
            // The names must have the same number of words, which also lets the loop use one index
            // for both.
            bool same = a.size() == b.size();
            for (size_t w = 0; same && w < a.size(); ++w) {
                // A Russian word of more than four letters may change its last two.
                const auto stem = [](const std::u32string& word) { return word.substr(0, word.size() - 2); };
                // Outside Russian the words must be equal. In Russian "картофельная" and
                // "картофельную" differ only in their last two letters and so agree. The length is
                // tested before stem is called, which keeps size() - 2 from dropping below zero.
                same = a[w] == b[w] || (endings && a[w].size() > 4 && b[w].size() > 4 && stem(a[w]) == stem(b[w]));
            }
            EXPECT_TRUE(same) << language << " " << type << ": the button reads \"" << button << "\", the objective \""
                              << objective << "\"";
        }
    }
}

// Every workplace's window opens on its description and quote, never on a key path.
TEST_F(GameScript, EveryWorkplaceHasItsDescriptionAndQuoteInEveryLanguage) {
    std::vector<std::string> types;
    // The priority list is nested: each pool and each category keeps its name at 1 and its members
    // at 2, and a member's type stands at 1. The three loops go down these levels and gather the
    // types, so a workplace added to the list is checked without a change here.
    const LuaRef pools = m_lua->getConstants("categoriesPrio");
    for (int p = 1; p <= pools.length(); ++p)
        for (int c = 1; c <= pools[p][2].length(); ++c)
            for (int t = 1; t <= pools[p][2][c][2].length(); ++t) types.push_back(pools[p][2][c][2][t][1].toString());
    ASSERT_GT(types.size(), 30u);
    for (const char* language : {"English", "French"}) {
        SCOPED_TRACE(language);
        m_lua->initGame(language);
        for (const std::string& type : types) {
            // A text that is not found comes back as its key path, so being different from that
            // path is the proof that it exists.
            EXPECT_NE(getText("description", type), "description." + type);
            EXPECT_NE(getText("quote", type), "quote." + type);
        }
    }
}
