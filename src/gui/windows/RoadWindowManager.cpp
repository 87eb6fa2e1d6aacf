/*
 * Introduces the walkers around a clicked road or tile, one page at a time, with the roadblock and
 * pipeline panels where they apply. A fill gathers the walkers of five tiles, turns each into a
 * record of ready texts and shows the first; the arrows then page through those records. Because
 * the records hold strings and no object pointers, paging still works after a walker has gone. The
 * daily update refreshes nothing and only closes the window once its object no longer exists.
 */
#include "gui/windows/RoadWindowManager.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "object/ComponentAnimation.h"
#include "object/Object.h"
#include "platform/SteamManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <cstdlib>

namespace {
using ChildPaths = RoadWindowManager::ChildPaths;

Scene* runningScene() { return g_game ? g_game->getScene() : nullptr; }

// The saying that fits the city: with three, the second when work is short, else the third
// when the taxes are high, else the first; otherwise any of them.
int quoteIndex(int last) {
    Scene* scene = runningScene();
    // The argument is the highest index, not the count: the sayings start at index 0, which Lua's
    // length leaves out, so sayings at 0, 1 and 2 give 2. The random choice therefore divides by
    // last + 1, and a single saying gives 0.
    if (last != 2 || !scene || !g_luaManager) return std::rand() % (last + 1);
    // Unemployment is tested first, so it wins when taxes are high too. It counts from the
    // threshold itself, whereas the tax index must exceed its own.
    if (scene->getInhabitantManager()->getUnemployment() >= getConstantFloat(*g_luaManager, "stepQuoteUnemp")) return 1;
    if (scene->getMoneyManager()->taxIndex > getConstantInt(*g_luaManager, "stepQuoteTax")) return 2;
    return 0;
}

// Goes from the walker's type to its look and then to one saying; a step that is not there gives
// an empty quote. The Lua manager is used untested here, so the caller must have checked it, as
// describe does.
std::string quoteOf(const std::string& type, int look) {
    const LuaRef luaRef = g_luaManager->getTradTable("unit", "unitQuote", type);
    SOFT_CHECK(luaRef.isTable(), ("BUG WITH road window in " + type).c_str());
    // A walker without sayings says nothing rather than stopping the game.
    if (!luaRef.isTable()) return "";
    const LuaRef lQuote = luaRef[look];
    SOFT_CHECK(lQuote.isTable(), ("BUG WITH road window in " + type).c_str());
    if (!lQuote.isTable()) return "";
    const LuaRef quote = lQuote[quoteIndex(lQuote.length())];
    return quote.isString() ? quote.toString() : "";
}

} // namespace

RoadWindowManager::RoadWindowManager(GUIManager* gui) : BuildingWindow(gui) {}

void RoadWindowManager::subscribeButtons() {
    BuildingWindow::subscribeButtons();
    subscribePress(ChildPaths::Left, &RoadWindowManager::onButtonClicked);
    subscribePress(ChildPaths::Right, &RoadWindowManager::onButtonClicked);
}

std::vector<std::string> RoadWindowManager::requiredChildren() const {
    std::vector<std::string> paths = BuildingWindow::requiredChildren();
    for (const std::string& p : declaredPaths(ChildPaths::all)) paths.push_back(p);
    return paths;
}

// Does the whole fill itself instead of calling the frame's, since a tile's list must be accepted
// as well. The text starts with the panel tags from entry 4 and gains the unit panel's tag if a
// walker can be described. If it is still empty at the end, the result is false, although the name
// and footer have been written by then.
bool RoadWindowManager::fillFromInfo(const std::vector<std::string>& info) {
    // A road's list, or the list of a tile where walkers stand.
    if (info.empty() || (infoEntry(info, 1) != kindTag() && info[0] != "Tile")) return false;
    // All four start hidden, so nothing from an earlier list stays visible when this one does not
    // call for it.
    for (const char* panel : {ChildPaths::Portrait, ChildPaths::Unit, ChildPaths::Roadblock, ChildPaths::Pipeline})
        setChildVisible(false, panel);
    m_vInfo = info;
    m_sTypeName = info[0];
    setChildText(infoEntry(info, 2), std::string(ChildPaths::Area) + "/" + AreaPaths::Name);
    m_iObjectIndex = parseInfoInt(infoEntry(info, 3), -1);
    std::string text = infoEntry(info, 4);
    setChildText(infoEntry(info, 5), std::string(ChildPaths::Area) + "/" + AreaPaths::RightClick);
    if (infoEntry(info, 6) == "true") {
        setChildVisible(true, ChildPaths::Roadblock);
        setChildText(getText("BotBar", "Building_RoadBlock"), ChildPaths::RoadblockName);
        setChildText(getText("description", "Building_RoadBlock"), ChildPaths::RoadblockDescription);
    }
    if (infoEntry(info, 7) == "true") {
        setChildVisible(true, ChildPaths::Pipeline);
        setChildText(getText("BotBar", "Building_Pipeline"), ChildPaths::PipelineName);
        setChildText(getText("description", "Building_Pipeline"), ChildPaths::PipelineDescription);
    }
    m_vUnits.clear();
    m_iShownUnit = 0;
    const std::string& tile = infoEntry(info, 8);
    const size_t comma = tile.find(',');
    // "12,7" splits at the comma into x 12 and y 7. An entry without a comma means no walkers are
    // looked up.
    const std::vector<Object*> walkers =
        comma == std::string::npos
            ? std::vector<Object*>()
            : walkersNear(parseInfoInt(tile.substr(0, comma), -1), parseInfoInt(tile.substr(comma + 1), -1));
    // A lone walker needs no arrows. With none at all the arrows are switched on, but they lie
    // inside the unit panel, which stays hidden.
    setChildVisible(walkers.size() != 1, ChildPaths::Left);
    setChildVisible(walkers.size() != 1, ChildPaths::Right);
    if (!walkers.empty() && g_steamManager) g_steamManager->countStatistic("STAT_WALKERCLIC");
    for (Object* unit : walkers) {
        RoadUnitInfo record;
        if (describe(unit, record)) m_vUnits.push_back(record);
    }
    if (!m_vUnits.empty()) {
        text += "[window = 'Window_Unit']";
        setChildVisible(true, ChildPaths::Unit);
        showUnit(0);
    }
    if (text.empty()) return false;
    setChildText(text, ChildPaths::Text);
    return true;
}

std::vector<Object*> RoadWindowManager::walkersNear(int x, int y) {
    std::vector<Object*> walkers;
    Scene* scene = runningScene();
    if (!scene || !scene->getMap()) return walkers;
    // For tile (5, 5) the order is (5, 5), (6, 5), (4, 5), (5, 6), (5, 4), so the clicked tile's
    // own walkers come on the first pages. A position without a tile is skipped.
    const int around[][2] = {{0, 0}, {1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : around)
        if (Tile* tile = scene->getMap()->getTile(x + d[0], y + d[1]))
            walkers.insert(walkers.end(), tile->getUnits().begin(), tile->getUnits().end());
    return walkers;
}

// Refuses units without an animation and those whose type name lacks "Unit" or is not 4 to 39
// characters long. The record is written only after these tests. The look read from the animation
// picks both the sayings and the portrait, so the two match. The quote is drawn once here and
// stays the same while the player pages.
bool RoadWindowManager::describe(Object* unit, RoadUnitInfo& record) {
    if (!unit || !g_luaManager) return false;
    const std::string& type = unit->getTypeName();
    const ComponentAnimation* animation = unit->getAnimationComponent();
    if (type.size() < 4 || type.size() > 39 || type.find("Unit") == std::string::npos || !animation) return false;
    const int look = parseInfoInt(animation->getVariance(), 0);
    record.name =
        "[colour='FFFFFFFF'][image = 'GuiButton/decoration1'][colour='FFD98A4A'][vert-alignement = "
        "'bottom']" +
        getText({"unit", "unitName", type}) + "[colour='FFFFFFFF'][image = 'GuiButton/decoration2']";
    record.description = getText({"unit", "unitDescription", type});
    record.quote = quoteOf(type, look);
    const LuaRef portrait = g_luaManager->getConstants("persoGUI", type, look);
    record.portrait = portrait.isString() ? portrait.toString() : "None";
    return true;
}

// Only draws the page; m_iShownUnit is kept by the callers.
void RoadWindowManager::showUnit(size_t index) {
    if (index >= m_vUnits.size()) return;
    const RoadUnitInfo& unit = m_vUnits[index];
    setChildText(unit.name, ChildPaths::UnitName);
    setChildText(unit.description, ChildPaths::UnitDescription);
    setChildText(unit.quote, ChildPaths::UnitQuote);
    // A portrait the game has no picture for is hidden like "None".
    const bool shown = unit.portrait != "None" && isKnownImage(unit.portrait);
    if (shown) setChildImage(unit.portrait, ChildPaths::Portrait);
    setChildVisible(shown, ChildPaths::Portrait);
}

bool RoadWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    // Also keeps the remainders below from dividing by zero.
    if (m_vUnits.empty()) return true;
    const int count = int(m_vUnits.size());
    const std::string name = eventWindowName(args);
    // Adding count keeps the value from going negative, as C++ remainders can: with 3 walkers,
    // left from 0 gives (0 - 1 + 3) % 3 = 2. Right from 2 wraps to 0.
    if (name == leafName(ChildPaths::Left)) m_iShownUnit = (m_iShownUnit - 1 + count) % count;
    else if (name == leafName(ChildPaths::Right)) m_iShownUnit = (m_iShownUnit + 1) % count;
    showUnit(size_t(m_iShownUnit));
    return true;
}

// The fade test keeps a later update from starting the fade again while it runs. Only the object's
// existence counts, so a walker that merely moves away does not close the window.
void RoadWindowManager::update() {
    if (!m_pRoot || !m_pRoot->isVisible() || isFadeOutRunning()) return;
    if (g_objectManager && g_objectManager->getObjectByIndex(m_iObjectIndex)) return;
    fadeOutAndRelease();
}
