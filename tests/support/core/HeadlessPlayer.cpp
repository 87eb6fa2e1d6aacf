/*
 * Plays a HeadlessCity as a person at the screen would. An action first asks whether the interface
 * would refuse it, then drives the scene's own tools and managers, and returns a number with a
 * reason that is empty on success. Readings come from the scene, from the script's state table and
 * from the front end's record of calls, which readFrontEnd() parses a stretch at a time into
 * members the other methods share. Time should be run through frame(), days() or playUntil(),
 * because the ledger and the reading of tutorials are kept up there and not in the city's own
 * frame().
 */
#include "support/core/HeadlessPlayer.h"

#include "inventory/Inventory.h"
#include "object/BarCategories.h"
#include "object/BuildingPlacement.h"
#include "object/Object.h"
#include "object/ObjectLoader.h"
#include "object/PlacementServices.h"
#include "object/Remains.h"
#include "object/Road.h"
#include "building/InventorWorkshop.h"
#include "object/WorkingPlace.h"
#include "scene/City.h"
#include "scene/EmperorManager.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/TimeManager.h"
#include "scene/World.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "support/core/HeadlessCity.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <lua.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace {
// Stands for the ghost's tile in place(), which has set the front end's cursor tile just before;
// askGhost() passes a real tile instead.
const int2 kUnderMouse{-1, -1};
// The bottom bar's statistics button, on while the town hall's adviser works.
const char* const kAdviserButton = "Container_BotBar/Decoration_Botbar/Button_Adviser";

// The script's state table S, as the objectives panel and the victory window read it.
LuaRef scriptState(LuaManager& lua) { return LuaRef::global(lua.getState(), "S"); }

// A day is long at the slowest speed: a generous bound on the frames one may take.
constexpr int kFramesPerDayLimit = 20000;
} // namespace

// The day of from itself is included, since whole day numbers are compared.
std::vector<HeadlessPlayer::MissionLedger::Collapse> HeadlessPlayer::MissionLedger::collapsesSince(
    const Date& from) const {
    std::vector<Collapse> since;
    for (const Collapse& c : collapses)
        if (dayNumberOf(c.date) >= dayNumberOf(from)) since.push_back(c);
    return since;
}

// The ledger starts from the city as it stands now, so a player made in mid-game records nothing
// of the days before.
HeadlessPlayer::HeadlessPlayer(HeadlessCity& city) : m_city(city) {
    m_lastDay = dayNumberOf(date());
    m_ledger.lowestTreasury = treasury();
    m_ledger.lowestTreasuryDate = date();
    m_ledger.highestPopulation = population();
    // The map's own ruins are none of the player's collapses.
    for (const auto& [index, ruin] : scene().getObjectManager()->objectsOfType("Building_Remains"))
        m_seenRuins.insert(index);
}

// pointAt() leaves the cursor on the last tile used; clearing it keeps that tile from outliving
// the player.
HeadlessPlayer::~HeadlessPlayer() { m_city.frontEnd().setCursorTile(std::nullopt); }

Scene& HeadlessPlayer::scene() const { return m_city.scene(); }

// Construction.

HeadlessPlayer::Result HeadlessPlayer::refusalOfChoice(const std::string& type) const {
    // The checks run in a fixed order and the first that fails names the reason, so during a
    // rebellion even an unknown type answers "Rebellion". An empty Result means the type may be
    // chosen.
    ObjectManager& objects = *scene().getObjectManager();
    // The bottom bar's buttons do nothing during a rebellion.
    if (scene().getInhabitantManager()->isRebellion()) return {0, "Rebellion"};
    if (!objects.getLoader().getPrototype(type)) return {0, "UnknownType"};
    // The set of disabled buttons is as old as the last reading, so the record is caught up before
    // it is asked.
    readFrontEnd();
    // The mission switches off a type's button, or the category button that opens its bar
    // ("Steam" for "CategorySteam").
    const std::string category = barCategoryOf(type);
    // A category without the prefix gives an empty name, and the test for a disabled category
    // button is then skipped.
    const std::string categoryButton = category.rfind("Category", 0) == 0 ? category.substr(8) : std::string();
    if (m_disabledButtons.count(type) || (!categoryButton.empty() && m_disabledButtons.count(categoryButton)))
        return {0, "NotInMission"};
    if (!objects.getConstructionTool()->canBuildMore(type)) return {0, "LimitReached"};
    if (category == "CategoryMonument" && isWonderUnderWay(objects)) return {0, "WonderUnfinished"};
    return {};
}

std::string HeadlessPlayer::constructionKind(const std::string& type) const {
    // A type without this constant counts as "none", which place() handles as a single click.
    const LuaRef kind = m_city.lua().getObjConstants(type, "construction");
    return kind.isString() ? kind.toString() : std::string("none");
}

void HeadlessPlayer::pointAt(int2 tile) { m_city.frontEnd().setCursorTile(tile); }

HeadlessPlayer::Result HeadlessPlayer::place(const std::string& type, int2 tile) {
    // A default Result tests as true and one with a reason as false, so this returns when there is
    // a refusal.
    if (Result refused = refusalOfChoice(type); !refused) return refused;
    const std::string kind = constructionKind(type);
    // Roads and houses are laid by a drag; a click is a drag of one tile.
    if (kind == "rect" || kind == "path") return placeByDrag(type, tile, tile, kind);
    ConstructionTool& tool = *scene().getObjectManager()->getConstructionTool();
    pointAt(tile);
    Object* ghost = tool.createGhost(-1, type, kUnderMouse);
    if (!ghost) return {0, "UnknownType"};
    // Taken while the ghost is in hand, because the reason is worked out after the ghost has been
    // cancelled.
    const int cost = tool.getCurrentCost();
    if (tool.place(ghost, false)) return {1, ""};
    // A refused click leaves the ghost under the mouse; the player leaves the tool.
    const bool placeable = checkPlacement(ghost);
    // The ghost must have been checked by now: cancelling gives it up, and leaving it would hand
    // the next action a tool still in use.
    tool.cancel(ghost);
    if (!placeable) return {0, "Blocked"};
    if (!scene().getMoneyManager()->canSpend(cost)) return {0, "NoMoney"};
    return {0, "Blocked"};
}

HeadlessPlayer::Result HeadlessPlayer::placeByDrag(const std::string& type, int2 from, int2 to,
                                                   const std::string& kind) {
    ObjectManager& objects = *scene().getObjectManager();
    ConstructionTool& tool = *objects.getConstructionTool();
    // The tool's commit is not asked for a result; what the drag achieved is the difference
    // between this count and the one after it. If 3 of 5 tiles are built, the answer is 3 with no
    // reason.
    const int before = objects.countPlacedObjects(type);
    pointAt(from);
    tool.beginDrag(parseConstructionKind(kind), type);
    pointAt(to);
    // The frame's step of the drag, with the mouse at its end.
    if (kind == "rect") tool.updateRectDrag();
    else tool.updatePathDrag();
    // Cost and ghosts are read between the last update and the commit, while the drag still
    // describes what the player would see.
    const int cost = tool.getCurrentCost();
    size_t valid = 0;
    // The list may be absent altogether, hence the test before it is walked. A ghost with a
    // positive first shader value counts as valid.
    if (const ConstructionTool::ObjectList& ghosts = tool.getObjectList())
        for (Object* ghost : *ghosts) valid += ghost->getShaderPair().x > 0.f;
    if (kind == "rect") tool.commitRectDrag(type);
    else tool.commitPathDrag(type);
    const int placed = objects.countPlacedObjects(type) - before;
    if (placed > 0) return {placed, ""};
    // Nothing valid and nothing to pay means the ground refused. If either is above zero, a
    // shortage of money is considered before falling back to "Blocked".
    if (valid == 0 && cost == 0) return {0, "Blocked"};
    if (!scene().getMoneyManager()->canSpend(cost)) return {0, "NoMoney"};
    return {0, "Blocked"};
}

HeadlessPlayer::Result HeadlessPlayer::placeRect(const std::string& type, int2 from, int2 to) {
    if (Result refused = refusalOfChoice(type); !refused) return refused;
    // A type laid as a path is turned away here rather than dragged with the wrong tool;
    // placePath() does the reverse. place() accepts both kinds.
    if (constructionKind(type) != "rect") return {0, "WrongTool"};
    return placeByDrag(type, from, to, "rect");
}

HeadlessPlayer::Result HeadlessPlayer::placePath(const std::string& type, int2 from, int2 to) {
    if (Result refused = refusalOfChoice(type); !refused) return refused;
    if (constructionKind(type) != "path") return {0, "WrongTool"};
    return placeByDrag(type, from, to, "path");
}

HeadlessPlayer::Result HeadlessPlayer::demolish(int2 from, int2 to) {
    if (scene().getInhabitantManager()->isRebellion()) return {0, "Rebellion"};
    // Demolition selects with the tool's bridge drag, moved from one corner to the other, and then
    // commits what was selected. The number returned is that of the objects selected, taken before
    // the commit.
    ConstructionTool& tool = *scene().getObjectManager()->getConstructionTool();
    pointAt(from);
    tool.beginBridgeDrag();
    pointAt(to);
    tool.updateBridgeDrag();
    // This is a reference to the tool's own list, so its size is copied before anything is
    // committed or cancelled.
    const ConstructionTool::ObjectList& selected = tool.getObjectList();
    const int count = selected ? int(selected->size()) : 0;
    if (count == 0) {
        tool.cancelDestruction();
        return {0, "NothingThere"};
    }
    // Asked before the commit, since afterwards neither the money nor the tool's cost need be what
    // the player faced when clicking.
    const bool affordable = scene().getMoneyManager()->canSpend(tool.getCurrentCost());
    tool.commitDestruction();
    if (!affordable) return {0, "NoMoney"};
    return {count, ""};
}

// The map.

int2 HeadlessPlayer::mapSize() const { return scene().getObjectManager()->getMap()->getSize(); }

int2 HeadlessPlayer::entryTile() const { return g_mapEntryTile; }

Object* HeadlessPlayer::objectAt(int2 t) const {
    const Tile* tile = scene().getObjectManager()->getTile(t.x, t.y);
    return tile ? tile->getObject() : nullptr;
}

// An unknown type has the size (0, 0). onDayEnd() leans on this: with no extent, ruins of unknown
// origin are not merged with one another.
int2 HeadlessPlayer::footprintOf(const std::string& type) const {
    const Object* prototype = scene().getObjectManager()->getLoader().getPrototype(type);
    return prototype ? prototype->getSize() : int2(0, 0);
}

// Something standing on the tile does not rule it out if it can be cleared, but a tile outside the
// zone is refused even when empty.
bool HeadlessPlayer::isFree(int2 t) const {
    ObjectManager& objects = *scene().getObjectManager();
    const Tile* tile = objects.getTile(t.x, t.y);
    if (!tile || !objects.getZoneManager()->isInZone(t)) return false;
    Object* standing = tile->getObject();
    return !standing || isClearable(standing);
}

// The ghost the mouse would show at the tile, asked and dropped again.
template <class Question>
bool HeadlessPlayer::askGhost(const std::string& type, int2 tile, Question question) const {
    // Behind the const questions below: it makes a real ghost at the tile, puts the question to it
    // and cancels it, so no ghost is left over. The answer has to be stored before the cancel. An
    // unknown type is answered with false before a ghost is tried.
    ObjectManager& objects = *scene().getObjectManager();
    if (!objects.getLoader().getPrototype(type)) return false;
    ConstructionTool& tool = *objects.getConstructionTool();
    Object* ghost = tool.createGhost(-1, type, tile);
    if (!ghost) return false;
    const bool answer = question(*ghost);
    tool.cancel(ghost);
    return answer;
}

namespace {
// What the ghost's colour says: placeable (money aside).
bool ghostPlaceable(Object& ghost) {
    // Road pieces are judged by their own rule; everything else goes through the check that
    // place() uses as well.
    if (auto* piece = dynamic_cast<Road*>(&ghost)) return piece->canBePlaced(nullptr, false);
    return checkPlacement(&ghost);
}
} // namespace

bool HeadlessPlayer::isBuildable(const std::string& type, int2 tile) const {
    return askGhost(type, tile, ghostPlaceable);
}

bool HeadlessPlayer::roadReaches(const std::string& type, int2 tile) const {
    // Says nothing about whether the type fits on the tile; freeSpotNear() asks both of the same
    // ghost.
    const ZoneManager& zones = *scene().getObjectManager()->getZoneManager();
    return askGhost(type, tile,
                    [&](Object& ghost) { return !zones.getAdjacentRoadTiles(&ghost, 1, false, false)->empty(); });
}

std::optional<int2> HeadlessPlayer::freeSpotNear(const std::string& type, int2 near, int radius) const {
    const ZoneManager& zones = *scene().getObjectManager()->getZoneManager();
    const auto fits = [&](Object& ghost) {
        return ghostPlaceable(ghost) && !zones.getAdjacentRoadTiles(&ghost, 1, false, false)->empty();
    };
    // Rings of growing distance around the tile, each in a fixed order, so a plan is repeatable.
    for (int r = 0; r <= radius; ++r)
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx) {
                // Keeps just the rim of the square, as the inner tiles were tried in smaller
                // rings. For r = 2 the square has 25 tiles and the rim 16. The first match wins,
                // scanning from the smallest y and then the smallest x, and a negative radius
                // finds nothing.
                if (std::max(std::abs(dx), std::abs(dy)) != r) continue;
                const int2 at = near + int2(dx, dy);
                if (askGhost(type, at, fits)) return at;
            }
    return std::nullopt;
}

// Time.

Date HeadlessPlayer::date() const { return scene().getTimeManager()->getDate(); }

Date HeadlessPlayer::endDate() const { return m_city.lua().getMissionInfos(-1, "endDate").as<Date>("endDate"); }

void HeadlessPlayer::setGameSpeed(int n) {
    TimeManager& time = *scene().getTimeManager();
    const int fastest = int(time.getSpeeds().size()) - 1;
    // Speeds count from 0, so with three of them a request for 7 becomes 2; an empty list gives 0
    // and no press at all.
    n = std::clamp(n, 0, std::max(0, fastest));
    if (time.isPaused()) time.resume();
    // Each press moves one step, as the top bar's buttons do.
    for (int presses = 0; time.getCurrentSpeedIndex() < n && presses <= fastest; ++presses) time.speedUp();
    // Both loops also stop after as many presses as there are speeds, so a clock that ignores the
    // button cannot hang the test.
    for (int presses = 0; time.getCurrentSpeedIndex() > n && presses <= fastest; ++presses) time.speedDown();
}

void HeadlessPlayer::frame() {
    TimeManager& time = *scene().getTimeManager();
    // A window that stopped the clock (the victory, an event, a request) is read and closed:
    // the clock runs again as the player left it.
    if (time.isPaused()) time.resume();
    m_city.frame();
    // Comes before the date is compared, so whatever the calendar did while pages were read is
    // noticed in this same call.
    readOpenedTutorials();
    const long long today = dayNumberOf(date());
    // However far the date has moved, onDayEnd() runs once for this frame.
    if (today != m_lastDay) {
        m_lastDay = today;
        onDayEnd();
    }
}

// The function gets the part and the page and answers with the number of frames to spend there; an
// empty one turns the reading off.
void HeadlessPlayer::readTutorialPages(std::function<int(int, int)> framesPerPage) {
    m_framesPerPage = std::move(framesPerPage);
}

void HeadlessPlayer::readOpenedTutorials() {
    if (!m_framesPerPage) return;
    readFrontEnd();
    if (m_pendingTutorials.empty()) return;
    TimeManager& time = *scene().getTimeManager();
    // The list is taken over and cleared first, so a part that opens during the frames below waits
    // for a later reading instead of changing the list under the loop.
    const std::vector<int> parts = std::move(m_pendingTutorials);
    m_pendingTutorials.clear();
    for (const int part : parts) {
        const LuaRef pages = m_city.lua().getMissionInfos(-1, "tutoStructure", part);
        const int count = pages.isTable() ? pages.length() : 0;
        // Pages are numbered from 1, as Lua tables are; a part without a table of pages runs no
        // frames but is still noted as read.
        for (int page = 1; page <= count; ++page) {
            // The window pauses the clock as each page shows; the frames still run.
            if (!time.isPaused() && !time.getSpeeds().empty()) time.pause();
            // Runs the city's frame() and not the player's own, which would restart the paused
            // clock and come back into this method.
            for (int f = m_framesPerPage(part, page); f > 0; --f, ++m_framesReading) m_city.frame();
        }
        // The last page's Next closes the window and the clock runs again.
        if (time.isPaused()) time.resume();
        m_tutorialPartsRead.push_back(part);
    }
}

int HeadlessPlayer::days(int count) {
    const long long start = dayNumberOf(date());
    // Three days may take at most 60000 frames; the result is lower than count when that runs out.
    // The cast keeps the product from overflowing an int.
    for (long long frames = 0; dayNumberOf(date()) - start < count && frames < (long long)count * kFramesPerDayLimit;
         ++frames)
        frame();
    return int(dayNumberOf(date()) - start);
}

bool HeadlessPlayer::playUntil(const std::function<bool()>& done, int dayLimit) {
    // The condition is asked before each day and once more at the end, so a limit of 0 still asks
    // it once. A day that does not pass within its frames ends the wait early.
    for (int d = 0; d < dayLimit; ++d) {
        if (done()) return true;
        if (days(1) < 1) break;
    }
    return done();
}

void HeadlessPlayer::onDayEnd() {
    ++m_ledger.days;
    // Brings in the day's front end calls even if the test itself never asks for them.
    readFrontEnd();
    const long long money = treasury();
    if (money < m_ledger.lowestTreasury) {
        m_ledger.lowestTreasury = money;
        m_ledger.lowestTreasuryDate = date();
    }
    m_ledger.highestPopulation = std::max(m_ledger.highestPopulation, population());
    const LuaRef state = scriptState(m_city.lua());
    const LuaRef loans = state["loans"];
    // If the script holds no number here, the last known value stays.
    if (loans.isNumber()) m_ledger.loans = loans.toInt();
    // The first day on which the win is seen fixes both the date and the score; later days leave
    // them alone, though the game may run on.
    if (won() && !m_ledger.victory) {
        m_ledger.victory = date();
        m_ledger.score = score();
    }
    if (lost() && !m_ledger.defeat) m_ledger.defeat = date();
    // New ruins: one collapse per building, its ruins standing side by side on its footprint.
    const size_t known = m_ledger.collapses.size();
    for (const auto& [index, object] : scene().getObjectManager()->objectsOfType("Building_Remains")) {
        // insert() reports false for a ruin met on an earlier day or in the constructor, so a ruin
        // is looked at once.
        if (!m_seenRuins.insert(index).second) continue;
        const auto* ruin = dynamic_cast<const Remains*>(object);
        const std::string type = ruin ? ruin->getIdFrom() : std::string("none");
        const int2 tile = object->getPosition();
        const int2 size = footprintOf(type);
        bool sameBuilding = false;
        // Begins at the entries added in this call, so a building of the same type that falls on
        // the same ground another day is a collapse of its own.
        for (size_t i = known; i < m_ledger.collapses.size() && !sameBuilding; ++i) {
            const MissionLedger::Collapse& c = m_ledger.collapses[i];
            // For a 2 by 2 building with a ruin recorded at (10, 10), one at (11, 11) is 1 away on
            // both axes and belongs to it, while one at (12, 10) is 2 away and starts a new entry.
            sameBuilding =
                c.type == type && std::abs(c.tile.x - tile.x) < size.x && std::abs(c.tile.y - tile.y) < size.y;
        }
        // The tile recorded is that of the first ruin met, which need not be a particular corner
        // of the footprint.
        if (!sameBuilding) m_ledger.collapses.push_back({date(), type, tile});
    }
}

// Readings.

long long HeadlessPlayer::treasury() const { return scene().getMoneyManager()->money; }

// The top bar's and the objectives' count: everyone in the houses.
int HeadlessPlayer::population() const { return scene().getPopulation(); }

std::string HeadlessPlayer::objectivesText() const {
    readFrontEnd();
    return m_sObjectives;
}

// The returned list is the player's own and grows with later readings, so copy it to compare two
// moments.
const std::vector<std::string>& HeadlessPlayer::windowsRead() const {
    readFrontEnd();
    return m_windowsRead;
}

void HeadlessPlayer::readFrontEnd() const {
    // Walks the part of the record not yet seen and keeps the latest state of buttons, objectives,
    // tribute and request. It is const so that plain readings can call it, and repeated calls cost
    // nothing when no new line has come.
    const std::vector<std::string>& calls = m_city.frontEnd().calls();
    // A test may have cleared the record: what was read stays read.
    if (calls.size() < m_iCallsRead) m_iCallsRead = 0;
    // Drops the given number of leading words: rest("startTutorial 3 2", 2) finds the spaces at 13
    // and 15 and returns "2". A line with too few words gives an empty string. Names with spaces
    // survive, since the remainder is not split.
    const auto rest = [](const std::string& line, size_t words) {
        size_t cut = 0;
        for (size_t w = 0; w < words && cut != std::string::npos; ++w) cut = line.find(' ', cut + (w > 0));
        return cut == std::string::npos ? std::string() : line.substr(cut + 1);
    };
    for (; m_iCallsRead < calls.size(); ++m_iCallsRead) {
        const std::string& line = calls[m_iCallsRead];
        if (line.rfind("setButtonActive ", 0) == 0) {
            const bool active = line.rfind("setButtonActive true ", 0) == 0;
            const std::string button = rest(line, 2);
            if (active) m_disabledButtons.erase(button);
            else m_disabledButtons.insert(button);
            // Noted whichever state was set. Without it, a button never mentioned would look
            // enabled just because it is missing from the disabled set; setTaxLevel() needs both
            // facts.
            if (button == kAdviserButton) m_bAdviserSeen = true;
        } else if (line.rfind("setObjectives ", 0) == 0) {
            m_sObjectives = rest(line, 1);
        } else if (line.rfind("setTributeInfos ", 0) == 0) {
            // "setTributeInfos <index> <resources...> <quantities...>", as many of each.
            std::istringstream words(rest(line, 1));
            std::vector<std::string> fields;
            for (std::string w; words >> w;) fields.push_back(w);
            m_vTributeResources.clear();
            m_vTributeQuantities.clear();
            m_iTributeIndex = fields.empty() ? 0 : std::atoi(fields[0].c_str());
            // For "setTributeInfos 2 4 7 10 25" there are five fields and so two pairs: index 2,
            // resources 4 and 7, quantities 10 and 25. The new tribute replaces the former one
            // entirely.
            const size_t pairs = fields.empty() ? 0 : (fields.size() - 1) / 2;
            for (size_t i = 0; i < pairs; ++i) {
                m_vTributeResources.push_back(std::atoi(fields[1 + i].c_str()));
                m_vTributeQuantities.push_back(float(std::atof(fields[1 + pairs + i].c_str())));
            }
        }
        // Starts a new chain of tests, because a request is taken apart here and also kept whole
        // among the windows below.
        if (line.rfind("showMoneyRequest ", 0) == 0 || line.rfind("showResourceRequest ", 0) == 0) {
            // The politic tab's request: "<function> <amount or resource> <key>".
            const bool money = line.rfind("showMoneyRequest ", 0) == 0;
            const std::string key = rest(line, 2);
            m_bRequestShown = true;
            // -1 marks a request for money. For a resource, atoi stops at the space before the
            // key, so the rest of the line does no harm.
            m_iRequestResource = money ? -1 : std::atoi(rest(line, 1).c_str());
            // The amount is derived from the key, not from the figure in the line, which for a
            // resource request is the resource.
            m_iRequestAmount = EmperorManager::requestAmount(key);
        }
        if (line.rfind("openEventWindow ", 0) == 0 || line.rfind("showMoneyRequest ", 0) == 0 ||
            line.rfind("showResourceRequest ", 0) == 0 || line.rfind("addMessage ", 0) == 0 ||
            line.rfind("startTutorial ", 0) == 0) {
            m_windowsRead.push_back(line);
        }
        // "startTutorial <mission> <part>"
        if (line.rfind("startTutorial ", 0) == 0) m_pendingTutorials.push_back(std::atoi(rest(line, 2).c_str()));
    }
}

std::vector<bool> HeadlessPlayer::objectivesMet() const {
    LuaManager& lua = m_city.lua();
    const LuaRef objectives = lua.getMissionInfos(-1, "objectives");
    const LuaRef met = scriptState(lua)["met"];
    std::vector<bool> list;
    if (!objectives.isTable()) return list;
    // The list ends at the first index without a table. If the script has no table of results yet,
    // the objectives are all listed as unmet.
    for (int i = 1; objectives[i].isTable(); ++i) list.push_back(met.isTable() && met[i].toBool());
    return list;
}

bool HeadlessPlayer::won() const { return scriptState(m_city.lua())["won"].toBool(); }

bool HeadlessPlayer::lost() const { return scriptState(m_city.lua())["lost"].toBool(); }

float HeadlessPlayer::stock(int resource) const {
    const Inventory* stocks = scene().getObjectManager()->getGlobalInventory();
    return stocks ? stocks->getQuantity(resource) : 0.f;
}

int HeadlessPlayer::count(const std::string& type) const {
    return scene().getObjectManager()->countPlacedObjects(type);
}

int HeadlessPlayer::ruins() const { return count("Building_Remains"); }

// The player plays on Normal, which is also the difficulty every tutorial is scored at.
float HeadlessPlayer::score() const { return scene().computeTotalScore(1); }

// Trade.

int HeadlessPlayer::cityIndex(const std::string& name) const {
    const World* world = scene().getWorld();
    if (!world) return -1;
    const std::vector<City>& cities = world->getCities();
    // A city that is not active is passed over, so callers report "NoCity" for it just as for a
    // misspelt name.
    for (size_t i = 0; i < cities.size(); ++i)
        if (cities[i].isActive() && cities[i].getName() == name) return int(i);
    return -1;
}

HeadlessPlayer::Result HeadlessPlayer::openRoad(const std::string& cityName) {
    // The bottom bar's trade button does nothing during a rebellion.
    if (scene().getInhabitantManager()->isRebellion()) return {0, "Rebellion"};
    const int index = cityIndex(cityName);
    if (index < 0) return {0, "NoCity"};
    // Safe to dereference: an index of 0 or more from cityIndex() means that the world exists.
    World& world = *scene().getWorld();
    if (world.getCity(index)->isRoadOpen()) return {0, "RoadOpen"};
    if (!world.openRoad(index, *scene().getMoneyManager())) return {0, "NoMoney"};
    return {1, ""};
}

HeadlessPlayer::Result HeadlessPlayer::setOrder(const std::string& cityName, int resource, bool import,
                                                int yearlyQuantity) {
    // The commerce window is the trading post's.
    if (count("Building_Commerce") < 1) return {0, "NoBuilding"};
    const int index = cityIndex(cityName);
    if (index < 0) return {0, "NoCity"};
    City& city = *scene().getWorld()->getCity(index);
    // The window lists the orders of the cities whose road is open, each in its own tab.
    if (!city.isRoadOpen()) return {0, "RoadClosed"};
    const TradeOrder* order = city.findOrder(resource);
    // An order has one direction, so asking to import what the city's order exports is refused
    // rather than turned round.
    if (!order || order->dir != (import ? TradeImport : TradeExport)) return {0, "NoOrder"};
    if (g_minToSend <= 0.f) return {0, "NoStep"};
    // A negative quantity is treated as 0.
    const float wanted = float(std::max(0, yearlyQuantity));
    // Presses while one more brings the order nearer; the city's limit stops the plus button.
    for (int presses = 0; presses < 100000; ++presses) {
        const float now = city.findOrder(resource)->values[2];
        const bool more = now < wanted;
        // Near enough is half of g_minToSend: with that at 5 and 12 wanted, an order standing at
        // 10 is 2 away, within 2.5, and is left there with no reason given.
        if (std::fabs(now - wanted) <= g_minToSend / 2.f) break;
        city.stepOrder(resource, more);
        // A press that changes nothing means a limit was reached; more presses would only repeat
        // it.
        if (city.findOrder(resource)->values[2] == now) break;
    }
    const float reached = city.findOrder(resource)->values[2];
    // The order stays where the presses brought it, and that quantity is returned along with the
    // reason.
    if (std::fabs(reached - wanted) > g_minToSend / 2.f) return {int(reached), "OutOfRange"};
    return {int(reached), ""};
}

float HeadlessPlayer::order(const std::string& cityName, int resource) const {
    const int index = cityIndex(cityName);
    if (index < 0) return 0.f;
    const TradeOrder* found = scene().getWorld()->getCity(index)->findOrder(resource);
    return found ? found->values[2] : 0.f;
}

// A resource's number is its position in the list of names that HeadlessCity fills from the
// script, so a city must exist before this is asked. An unknown name gives -1.
int HeadlessPlayer::resource(const std::string& name) {
    const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), name);
    return found == g_resourceNames.end() ? -1 : int(found - g_resourceNames.begin());
}

// The emperor.

HeadlessPlayer::Result HeadlessPlayer::payRequest() {
    readFrontEnd();
    EmperorManager& emperor = *scene().getEmperorManager();
    // Having seen the request is not enough: it may have run out or been met since, so the
    // emperor's state is checked as well as the record.
    const bool running = emperor.state == Request_Running || emperor.state == Request_LastDays;
    if (!m_bRequestShown || !running || emperor.fulfilled) return {0, "NoRequest"};
    // Goods and money are checked before fulfilRequest(), whose outcome is not read here.
    if (!EmperorManager::isRequestCovered(*scene().getObjectManager(), *scene().getMoneyManager(), m_iRequestResource,
                                          m_iRequestAmount))
        return {0, "NotAffordable"};
    emperor.fulfilRequest(&m_city.lua());
    // The politic tab shows no request any more.
    m_bRequestShown = false;
    return {1, ""};
}

HeadlessPlayer::Result HeadlessPlayer::payTribute() {
    readFrontEnd();
    // The lists are filled from the front end's calls and emptied once paid, so a second payment
    // finds no tribute. A refusal leaves them, and the player can try again later.
    if (m_vTributeResources.empty()) return {0, "NoTribute"};
    if (!EmperorManager::isTributeCovered(*scene().getObjectManager(), m_vTributeResources, m_vTributeQuantities))
        return {0, "NotAffordable"};
    if (!EmperorManager::payTribute(m_city.lua(), *scene().getObjectManager(), m_iTributeIndex, m_vTributeResources,
                                    m_vTributeQuantities))
        return {0, "NotAffordable"};
    // The top bar and the politic tab forget the tribute paid.
    m_vTributeResources.clear();
    m_vTributeQuantities.clear();
    return {1, ""};
}

// The town hall.

HeadlessPlayer::Result HeadlessPlayer::setTaxLevel(int level) {
    // The money tab of the statistics, which open while the town hall's adviser works.
    readFrontEnd();
    if (m_disabledButtons.count(kAdviserButton) || !m_bAdviserSeen) return {0, "AdviserClosed"};
    // Tax and pay differ just in the index they show and the step they press, so both go to
    // pressLevel() as pointers to members.
    return pressLevel(&MoneyManager::taxIndex, &MoneyManager::stepTaxLevel, level);
}

HeadlessPlayer::Result HeadlessPlayer::setPayLevel(int level) {
    // The town hall's window, opened by a click on it.
    if (count("Building_Townhall") < 1) return {0, "NoBuilding"};
    return pressLevel(&MoneyManager::payIndex, &MoneyManager::stepPayLevel, level);
}

HeadlessPlayer::Result HeadlessPlayer::pressLevel(int MoneyManager::*index, void (MoneyManager::*step)(int),
                                                  int level) {
    // The loop ends because a press has to move the index, or the method returns. A level beyond
    // the range leaves the setting at the last one reached and returns that with "OutOfRange".
    MoneyManager& money = *scene().getMoneyManager();
    // Presses of the minus or plus button until the level shows, or it moves no more.
    while (money.*index != level) {
        const int before = money.*index;
        (money.*step)(level > before ? 1 : -1);
        if (money.*index == before) return {before, "OutOfRange"};
    }
    return {level, ""};
}

// Sponsors.

HeadlessPlayer::Result HeadlessPlayer::grantSponsor(int2 workshopTile) {
    // The cast of a null object is null, so an empty tile, one off the map and one with another
    // building all answer "NoBuilding".
    auto* workshop = dynamic_cast<InventorWorkshop*>(objectAt(workshopTile));
    if (!workshop) return {0, "NoBuilding"};
    // The window offers the slot after the filled ones, while the workshop needs one.
    if (workshop->getSponsor() >= workshop->getSponsorNeeded()) return {0, "NoSlot"};
    if (!scene().getInhabitantManager()->canAddSponsor()) return {0, "NoSponsorFree"};
    workshop->addSponsor();
    // The number returned is the workshop's sponsors after the change, not a plain 1 as for
    // cities; releaseSponsor() does likewise, so 0 with no reason is a success there.
    return {workshop->getSponsor(), ""};
}

HeadlessPlayer::Result HeadlessPlayer::releaseSponsor(int2 workshopTile) {
    auto* workshop = dynamic_cast<InventorWorkshop*>(objectAt(workshopTile));
    if (!workshop) return {0, "NoBuilding"};
    if (workshop->getSponsor() <= 0) return {0, "NothingThere"};
    workshop->removeSponsor();
    return {workshop->getSponsor(), ""};
}

HeadlessPlayer::Result HeadlessPlayer::grantCitySponsor(const std::string& cityName) {
    const int index = cityIndex(cityName);
    if (index < 0) return {0, "NoCity"};
    World& world = *scene().getWorld();
    // World has a single toggle for both directions, so this test is what keeps a second grant
    // from taking the sponsor away again.
    if (world.getCity(index)->hasSponsor()) return {0, "AlreadySponsored"};
    if (!world.toggleSponsor(index, *scene().getInhabitantManager())) return {0, "NoSponsorFree"};
    return {1, ""};
}

HeadlessPlayer::Result HeadlessPlayer::releaseCitySponsor(const std::string& cityName) {
    const int index = cityIndex(cityName);
    if (index < 0) return {0, "NoCity"};
    World& world = *scene().getWorld();
    // The same guard the other way round: toggling a city that has no sponsor would give it one.
    if (!world.getCity(index)->hasSponsor()) return {0, "NothingThere"};
    world.toggleSponsor(index, *scene().getInhabitantManager());
    return {1, ""};
}

// Production.

HeadlessPlayer::Result HeadlessPlayer::setForcedActive(int2 workplaceTile, bool active) {
    auto* workplace = dynamic_cast<WorkingPlace*>(objectAt(workplaceTile));
    if (!workplace) return {0, "NoBuilding"};
    // Sets the switch without asking for its former state, so repeating a call is accepted and
    // also returns 1.
    workplace->setForcedActive(active);
    return {1, ""};
}
