/*
 * Runs a building from placement ghost to removal: previewing and checking its site, taking over
 * its tiles, wearing down day by day, and giving the tiles back. While it is a ghost, frameUpdate
 * follows the mouse and colours it by whether the site is refused. onAddedToMap then records the
 * terrain and hides what stood there, and onRemoved undoes this from the same records, so a change
 * to one usually needs its mirror in the other. dailyUpdate lowers the gauges and may lead to a
 * collapse, judged by thresholds that loadBuildingConstants must have read from the script.
 */
#include "object/Building.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/BuildingPlacement.h"
#include "object/ComponentPartialAnimation.h"
#include "object/DescriptorCast.h"
#include "object/DescriptorReaders.h"
#include "object/Direction.h"
#include "object/FillInfos.h"
#include "object/GlobalBuilding.h"
#include "object/PlacementServices.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "util/Coordinates.h"
#include "visual/PartialAnimation.h"
#include "visual/TotalAnimation.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <cstdlib>
#include <tinyxml2.h>

using namespace tinyxml2;

// The thresholds stay 0 until loadBuildingConstants has run; with collapseFloor at 0, rollCollapse
// does nothing.
float needArchitectDec = 0.f;
float collapseFloor = 0.f;
float collapseRiskMax = 0.f;
float collapseWarning = 0.f;

void loadBuildingConstants() {
    if (!g_luaManager) return;
    needArchitectDec = getConstantFloat(*g_luaManager, "needArchitectDec");
    collapseFloor = getConstantFloat(*g_luaManager, "CollapseFloor");
    collapseRiskMax = getConstantFloat(*g_luaManager, "CollapseRiskMax");
    collapseWarning = getConstantFloat(*g_luaManager, "CollapseWarning");
}

namespace PanelMarkup {
// Title, text, quote and closing are put directly in front of the words they style; the separator
// stands between blocks.
const char* const title =
    "[vert-alignment='centre'][font='QRNVelmeRegular-18'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
const char* const label =
    "[vert-alignment='centre'][font='QRNVelmeRegular-14'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
const char* const text =
    "[vert-alignment='centre'][font='QRNVelmeRegular-12'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
const char* const separator =
    "[colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:5'][image = 'GuiButton/BuildingWindow_Separation']";
const char* const quote = "[colour = 'FFB2A290'][padding='l:0 t:0 r:0 b:0'][font='QRNVelmeItalic-12']";
const char* const closing =
    "[vert-alignment='centre'][font='QRNVelmeItalic-10'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
} // namespace PanelMarkup

namespace {
// These types have the network nodes around them refreshed both when they enter the map and when
// they leave it.
bool isSteamType(const std::string& type) {
    return type == "Building_Extractor" || type == "Building_Capacitor" || type == "Building_AutomatonFactory";
}
bool isBridgeType(const std::string& type) { return type == "Building_BridgeStart" || type == "Building_BridgeTransi"; }
} // namespace

// The type name is compared once here, so that the daily pass tests a plain flag instead of a
// string.
Building::Building(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Object(typeName, directionOffsets, miniMapType), m_bLinksCapacitors(typeName == "Building_Extractor") {}

// A caller may pass the object to fill, which lets a derived class supply one of its own type;
// with null a plain Building is made.
Object* Building::clone(Object* into) {
    if (!into) into = new Building(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Object::clone(into);
}

GlobalObject* Building::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalBuilding();
    Object::loadDescriptor(into);
    // An object passed in must be a GlobalBuilding or derive from it, as this cast is not checked
    // at run time.
    GlobalBuilding* descriptor = static_cast<GlobalBuilding*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    getObjConstantBool(lua, m_sTypeName, "destructible", descriptor->destructible);
    getObjConstantBool(lua, m_sTypeName, "transition", descriptor->transition);
    getObjConstantBool(lua, m_sTypeName, "collapse", descriptor->collapse);
    getObjConstantBool(lua, m_sTypeName, "remains", descriptor->remains);
    getObjConstantInt2(lua, m_sTypeName, "size", descriptor->buildingSize);
    descriptor->buildingSize = descriptor->size; // the same footprint, already checked
    getObjConstantUnsigned(lua, m_sTypeName, "cost", descriptor->cost);
    getObjConstantUnsigned(lua, m_sTypeName, "nbLimit", descriptor->nbLimit);
    descriptor->allure = getObjConstantRef(lua, m_sTypeName, "allure");
    getObjConstantUnsigned(lua, m_sTypeName, "blockerType", descriptor->blockerType);
    getObjConstantUnsigned(lua, m_sTypeName, "tileType", descriptor->tileType);

    const LuaRef luaRef = lua.getObjConstants(m_sTypeName, "blocker");
    // Without a blocker rule the descriptor keeps the blocker values it was constructed with.
    if (luaRef.isNil()) return into;
    SOFT_CHECK(luaRef.isTable(),
               ("BUG WITH blocker of " + m_sTypeName + ": the rule is written {kind, {...}, {...}}").c_str());
    // A rule that is not a table keeps the default rule.
    if (!luaRef.isTable()) return into;
    // Entry 1 is the kind, 0 when left out; entries 2 and 3 are integer lists. The third is read
    // only when the second is a table, so a lone third list is ignored.
    descriptor->blockerKind = luaRef[1].isNil() ? 0 : luaRef[1].toInt(("blocker of " + m_sTypeName).c_str());
    if (luaRef[2].isTable()) {
        descriptor->blockerFirst = luaArrayToIntVector(luaRef[2], true);
        if (luaRef[3].isTable()) descriptor->blockerSecond = luaArrayToIntVector(luaRef[3], true);
    }
    return into;
}

GlobalBuilding* Building::getBuildingDescriptor() const { return descriptorAs<GlobalBuilding>(m_pDescriptor); }

float Building::getCost() { return float(getBuildingDescriptor() ? getBuildingDescriptor()->cost : 0); }

// Returns the first gauge of that need, or null. The pointer goes into m_vGauges, so it must not
// be kept across a change of that vector's size.
Gauge* Building::findGauge(int needType) {
    for (Gauge& gauge : m_vGauges)
        if (gauge.needType == needType) return &gauge;
    return nullptr;
}

// Daily rules.

void Building::updateGauges() {
    const GlobalBuilding* descriptor = getBuildingDescriptor();
    // A level of 1 with a daily loss of 3 goes to -2 today and is set to 0 tomorrow. The collapse
    // tests below see the level after today's loss.
    for (Gauge& gauge : m_vGauges) {
        // The level may dip below 0 for one day before it is held at 0.
        if (gauge.actual > 0.f) gauge.actual -= gauge.dec;
        else gauge.actual = 0.f;
        if (gauge.needType != Need_Maintenance) continue;
        if (!g_placementServices.isMaintenanceOn()) {
            // Kept full while maintenance is off, so a building starts from its maximum when the
            // rule comes into force.
            gauge.actual = gauge.max;
        } else if (descriptor && descriptor->collapse) {
            checkCollapseWarning(gauge);
            // The floor itself is included, but the risk there works out at 0, so a collapse needs
            // a level strictly below it.
            if (collapseFloor >= gauge.actual) rollCollapse(gauge);
        }
    }
}

bool Building::wears() {
    const GlobalBuilding* descriptor = getBuildingDescriptor();
    // Three things must hold together: a type that can collapse, a maintenance gauge to lose, and
    // the maintenance rule in force. Missing any of them, upkeepLine shows nothing.
    return descriptor && descriptor->collapse && findGauge(Need_Maintenance) && g_placementServices.isMaintenanceOn();
}

std::string Building::upkeepLine() {
    const Gauge* gauge = findGauge(Need_Maintenance);
    if (!gauge || !wears()) return {};
    // A gauge with no maximum reads as 0 instead of dividing by zero. The clamp below covers a
    // level that updateGauges left under 0; 45 of 60 gives 75 percent.
    const float share = gauge->max > 0.f ? gauge->actual / gauge->max : 0.f;
    const int percent = int(std::lround(std::clamp(share, 0.f, 1.f) * 100.f));
    // The thresholds are compared with the raw level, not with the percentage. The floor is tested
    // first, so a level at or below both thresholds reads as a risk and not merely as worn.
    const char* key = gauge->actual <= collapseFloor     ? "upkeepRisk"
                      : gauge->actual <= collapseWarning ? "upkeepWorn"
                                                         : "upkeep";
    return std::string(PanelMarkup::text) + getTextWithParams({"globals", key}, {"value"}, {std::to_string(percent)});
}

void Building::checkCollapseWarning(const Gauge& gauge) {
    // Climbing above the threshold rearms the warning. Below it the flag holds, so a building that
    // stays worn for many days warns once per descent.
    if (gauge.actual > collapseWarning) {
        m_bCollapseWarned = false;
        return;
    }
    if (m_bCollapseWarned) return;
    m_bCollapseWarned = true;
    g_placementServices.warnCollapse(this);
}

// The roll is drawn from 0 to 99 here and the rule sits in the other overload, which can thus be
// run with a chosen roll.
void Building::rollCollapse(const Gauge& gauge) { rollCollapse(gauge, std::rand() % 100); }

void Building::rollCollapse(const Gauge& gauge, int roll) {
    // Without a floor there is no risk scale: the script must give one above 0.
    if (collapseFloor <= 0.f) return;
    // The risk grows in a straight line from 0 at the floor to collapseRiskMax at level 0. With a
    // floor of 20, a maximum of 40 and a level of 5 it is 0.75 * 40 = 30, so rolls 0 to 29 bring
    // the building down.
    const float risk = (1.f - gauge.actual / collapseFloor) * collapseRiskMax;
    if (risk > float(roll)) g_placementServices.addToCollapseList(this);
}

// Refills all gauges of the visited need to their maximum. The answer is true even when the
// building has no such gauge.
bool Building::serviceVisit(const FillInfos& visit) {
    for (Gauge& gauge : m_vGauges)
        if (gauge.needType == visit.needType) gauge.actual = gauge.max;
    return true;
}

void Building::dailyUpdate() {
    if (m_bLinksCapacitors) linkCapacitors();
    updateGauges();
}

void Building::linkCapacitors() {
    if (!m_pPartialAnimation) return;
    // Starts as false, so losing the capacitor or the pipe switches the parts off at the next
    // daily pass.
    bool connected = false;
    if (g_placementServices.countPlacedObjects("Building_Capacitor") > 0) {
        Object* capacitor = g_placementServices.getFirstObjectOfType("Building_Capacitor");
        NetworkGrids* grids = g_placementServices.getNetworkGrids();
        // Only the capacitor returned as first of its type is tested, and it must be Placed: one
        // still in preview does not power anything.
        connected = capacitor && grids && capacitor->getPlacementState() == PlacementState::Placed &&
                    grids->arePipeConnected(capacitor, this);
    }
    setPartsActive(connected);
}

void Building::setPartsActive(bool active) {
    // Working places tell it every day and it seldom changes: the object's own field answers
    // first, without reading the component's line.
    if (m_iPartsActive == std::int8_t(active) || !m_pPartialAnimation) return;
    // Reached only when there is an animation to tell. Without one the state is not stored, so an
    // animation attached later still receives its first call.
    m_iPartsActive = std::int8_t(active);
    m_pPartialAnimation->setActive(active);
}

void Building::frameUpdate() {
    // Only a ghost has work to do each frame, so a placed building no longer follows the mouse.
    if (m_iPlacementState == PlacementState::Ghost) previewPlacement();
}

// Placement preview and rules.

void Building::previewPlacement() {
    updateTileLists();
    setDirection(g_placementServices.getBuildingRotation());
    // The rotation and the mouse position are applied before the costs and the refusal are
    // computed, so that both describe the site shown in this frame.
    followMouse();
    const GlobalBuilding* descriptor = getBuildingDescriptor();
    const int clearing = g_placementServices.getClearingCost(this);
    // Clearing the site is part of the price: a cost of 100 with 15 of clearing is shown and
    // checked as 115.
    const int cost = (descriptor ? descriptor->cost : 0) + clearing;
    const std::string refusal = previewRefusal(this, cost);
    if (g_placementServices.getToolMode() == 3) {
        g_placementServices.setToolCost(cost, clearing);
        g_placementServices.setToolRefusal(refusal);
    }
    // An empty refusal means that the building may stand here. This colouring is done in every
    // tool mode, unlike the cost and refusal handed over above.
    if (refusal.empty()) setShaderPair(1.f, 1.f);
    else setShaderPair(-1.f, 1.f);
}

// Looks for a direction in which the bridge piece matches the ground, and turns the piece to it.
// blockerFirst gives the ground wanted in each cell, and blockerSecond gives, for each footprint
// tile in turn, the number of its cell, counted from 1.
bool Building::checkBridgePlacement() {
    const GlobalBuilding* descriptor = getBuildingDescriptor();
    if (!descriptor) return false;
    const std::vector<int32_t>& first = descriptor->blockerFirst;
    const std::vector<int32_t>& second = descriptor->blockerSecond;
    const int d0 = m_iDirection;
    const int W = m_iSize.x, H = m_iSize.y;
    const int2 map = getMapSize();
    const int cells = W * H;
    // A pattern that does not cover the footprint refuses.
    if (int(first.size()) < cells || int(second.size()) != cells) return false;
    // The current direction is tried first, then the others in turn: from 3 the order is 3, 0, 1,
    // 2. The lists are copied afresh for each try, so one turn never builds on the previous one.
    for (int c = 0; c < 4; ++c) {
        const int d = (d0 + c) % 4;
        m_iDirection = d;
        std::vector<int32_t> pattern = first;
        std::vector<int32_t> order = second;
        if (d == 1 || d == 3) {
            // R and C are the rows and columns before turning; m_iSize is already swapped when d0
            // is odd, hence the choice. The loop makes a clockwise quarter turn: rows 1 2 3 and 4
            // 5 6 become 4 1, 5 2 and 6 3.
            const int R = d0 % 2 == 0 ? H : W, C = d0 % 2 == 0 ? W : H;
            std::vector<int32_t> turned(order.size());
            for (int r = 0; r < R; ++r)
                for (int k = 0; k < C; ++k) turned[size_t(k * R + (R - 1 - r))] = order[size_t(r * C + k)];
            order = turned;
        }
        if (d == 2 || d == 3) std::reverse(pattern.begin(), pattern.end());
        // An odd number of quarter turns from the current direction swaps width and height.
        const int sx = c % 2 == 0 ? W : H, sy = c % 2 == 0 ? H : W;
        int2 position = m_iTile;
        if (d0 == 2) position.x -= m_iFragmentSize.x;
        if (d0 == 3) position.y -= m_iFragmentSize.y;
        // Directions 2 and 3 move the position by the difference between fragment and footprint: a
        // 1x1 fragment under a 3x2 footprint adds 2 and 1. A zero fragment moves nothing.
        if ((d == 2 || d == 3) && m_iFragmentSize != int2(0, 0)) {
            position.x += std::abs(m_iFragmentSize.x - sx);
            position.y += std::abs(m_iFragmentSize.y - sy);
        }
        // A direction that runs off the map is skipped, not fatal, as another may fit. With sx 3,
        // an x of 2 is too close to the edge and 3 passes.
        if (position.x - sx < 0 || position.y - sy < 0 || position.x >= map.x || position.y >= map.y) continue;
        const TileList tiles = rectTiles(position, int2(sx, sy));
        bool fits = true;
        for (size_t j = 0; j < tiles->size() && fits; ++j) {
            // Turns the cell number counted from 1 into an index; a number outside the pattern or
            // a missing tile rejects this direction.
            const int cell = order[j] - 1;
            const Tile* tile = (*tiles)[j];
            if (cell < 0 || cell >= int(pattern.size()) || !tile) {
                fits = false;
                break;
            }
            const int v = pattern[size_t(cell)];
            // A 0 asks for a free tile. Another value asks for exactly that tile type, with no
            // bridge piece on it yet.
            if (v == 0) {
                fits = isFreeTile(tile);
                continue;
            }
            const Object* occupant = tile->getObject();
            const bool taken = occupant && (occupant->getTypeName() == m_sTypeName ||
                                            occupant->getTypeName() == "Building_BridgeStart" ||
                                            occupant->getTypeName() == "Building_BridgeTransi");
            fits = tile->getTileType() == v && !taken;
        }
        if (!fits) continue;
        // Size and position were local until now, so a rejected direction leaves them untouched.
        // m_iDirection already holds the matching direction.
        m_iSize = int2(sx, sy);
        setPosition(position, false);
        updateImage();
        return true;
    }
    // The direction is the one member changed during the search, so restoring it is enough.
    m_iDirection = d0;
    return false;
}

// Looks for a straight crossing from this bank to the opposite one and reports its tiles for the
// bridge ghosts.
bool Building::checkBridgeEnds(const std::shared_ptr<std::vector<Tile*>>& tiles) {
    const GlobalBuilding* descriptor = getBuildingDescriptor();
    auto chain = std::make_shared<std::vector<Tile*>>();
    // All outcomes leave through here. A failure hands over an empty chain, so the ghosts are told
    // that there is no crossing instead of keeping a partial one.
    const auto handOver = [&](int direction, bool success) {
        if (!success) chain->clear();
        g_placementServices.updateBridgeGhosts(direction, chain);
        return success;
    };
    // A rule without its bank type or its span length refuses.
    if (!descriptor || descriptor->blockerFirst.empty() || descriptor->blockerSecond.empty() || !tiles ||
        tiles->empty())
        return handOver(8, false);
    // The rule's last entries are used: the bank's tile type from the first list and the span
    // limit from the second.
    const int bankType = descriptor->blockerFirst.back();
    const int maxSpan = descriptor->blockerSecond.back();
    const bool startFits =
        std::all_of(tiles->begin(), tiles->end(), [&](const Tile* t) { return t && t->getTileType() == bankType; });
    updateTileLists();
    const Tile* start = tileAt(getTileCoords(0).empty() ? m_iTile : getTileCoords(0)[0]);
    const int b = checkBridgeTile(start);
    // 8 is the answer for a start tile that gives no direction; it must be excluded before a step
    // is derived from it.
    if (b == 8 || !startFits || maxSpan <= 0) return handOver(b, false);
    const int2 step = deltaFromDirection(b);
    int2 current = start->getPosition();
    int n = 0;
    while (true) {
        current = current + step;
        Tile* next = tileAt(current);
        if (!next) return handOver(b, false);
        chain->push_back(next);
        const int type = next->getTileType();
        if (type == 4 || type == 5) {
            if (next->getObject() && !isClearable(next->getObject())) return handOver(b, false);
            // The far bank counts towards the limit: with maxSpan 5, four crossing tiles pass and
            // the fifth refuses, so a complete chain has at most five tiles.
            if (++n >= maxSpan) return handOver(b, false);
            continue;
        }
        // The far bank must face back towards the start: for direction 1 it has to answer 3.
        if (type == 6 && checkBridgeTile(next) == (b + 2) % 4) break;
        return handOver(b, false);
    }
    // The building turns only once the whole crossing is known to work; a refusal leaves its
    // direction alone.
    m_iDirection = b;
    updateImage();
    return handOver(b, true);
}

// Entering and leaving the map.

void Building::onAddedToMap(bool loading) {
    const GlobalBuilding* descriptor = getBuildingDescriptor();
    NetworkGrids* grids = g_placementServices.getNetworkGrids();
    updateTileLists();
    if (isBridgeType(m_sTypeName) && grids) grids->addNode(this);
    const TileList footprint = rectTiles(m_iTile, m_iSize);
    // Hiding, the opening effect and the statistics belong to a new building. A loaded one has its
    // covered objects from the saved underObjs list.
    if (!loading) {
        for (Tile* tile : *footprint) {
            Object* under = tile ? tile->getObject() : nullptr;
            if (!under || under == this) continue;
            // An object spanning several tiles is met several times but listed once, as onRemoved
            // adds each listed object back to the map. Indices are kept, so an object gone by then
            // is simply not found.
            if (std::find(m_vUnderObjs.begin(), m_vUnderObjs.end(), under->getIndex()) == m_vUnderObjs.end())
                m_vUnderObjs.push_back(under->getIndex());
            under->setVisible(false);
        }
        if (m_pPartialAnimation) {
            const auto& parts = m_pPartialAnimation->getParts();
            const auto found = parts.find("FxSet");
            if (found != parts.end() && found->second) {
                found->second->setCurrentState(AnimationState::RunningOnce);
                found->second->clock().frame = 0;
                found->second->clock().timer = 0.f;
            }
        }
    }
    // Must come before the tile types are overwritten below, or onRemoved would restore the
    // building's own type instead of the ground.
    if (m_bVisible) m_terrain.record(footprint);
    if (descriptor && descriptor->tileType != 0)
        for (Tile* tile : *footprint)
            if (tile) tile->setTileType(descriptor->tileType);
    if (m_bVisible) g_placementServices.setFootprintBlocker(this, descriptor ? descriptor->blockerType : 5);
    if (!loading && m_sTypeName != "Building_Remains") g_placementServices.replanUnitsAroundBuilding(m_iIndex);
    setShaderPair(0.f, 0.f);
    // Set before the frameUpdate call below, which would otherwise still run the placement
    // preview.
    m_iPlacementState = PlacementState::Placed;
    if (descriptor) g_placementServices.applyInfluence(this, true, descriptor->allure);
    frameUpdate();
    updateScreenPosition(0.f);
    updateDepth();
    if (m_pPartialAnimation) m_pPartialAnimation->update(this);
    if (m_pInventorySystem && m_pInventorySystem->isGlobal() && g_objectManager &&
        g_objectManager->getGlobalInventory())
        g_objectManager->getGlobalInventory()->append(m_pInventorySystem->getStock());
    if (isSteamType(m_sTypeName) && grids) grids->refreshNodesAt(tilesOfList(this, 1));
    if (!loading) {
        if (m_sTypeName == "Building_AutomatonFactory") g_placementServices.countStatistic("STAT_AUTOMATONF");
        g_placementServices.countStatistic("STAT_URBANIST");
    }
}

void Building::onRemoved(int silent) {
    const GlobalBuilding* descriptor = getBuildingDescriptor();
    // A type at its limit gets its button back when one is removed; an nbLimit of 0 means no
    // limit, so the button is left alone.
    if (descriptor && descriptor->nbLimit > 0 &&
        g_placementServices.countPlacedObjects(m_sTypeName) >= descriptor->nbLimit)
        g_placementServices.setButtonActive(true, m_sTypeName);
    g_placementServices.replanUnitsAroundBuilding(m_iIndex);
    // Takes back the influence added in onAddedToMap, so both calls must use the same allure.
    if (descriptor) g_placementServices.applyInfluence(this, false, descriptor->allure);
    g_placementServices.releaseFootprint(m_iTile, m_iSize);
    // The terrain codes under the building come back, not plain free land.
    if (m_bVisible) m_terrain.restore(rectTiles(m_iTile, m_iSize));
    g_placementServices.clearBuildingTransitions(tilesOfList(this, 0));
    g_placementServices.refreshTransitionsAroundRemoved(tilesOfList(this, 2));
    g_placementServices.rebuildTransitionSprites();
    g_placementServices.updateMinimapTiles(tilesOfList(this, 0));
    // The list is copied and emptied first, so the loop does not depend on the member. The terrain
    // is already restored by now, which matters when a covered object is a building: it records
    // the tiles again as it returns.
    const std::vector<int> hidden = m_vUnderObjs;
    m_vUnderObjs.clear();
    for (int index : hidden) {
        Object* under = g_placementServices.getObjectByIndex(index);
        if (!under) continue;
        // Made visible before it is added back, because a building records its terrain and blocks
        // its footprint only while visible.
        under->setVisible(true);
        under->onAddedToMap(false);
    }
    if (isSteamType(m_sTypeName))
        if (NetworkGrids* grids = g_placementServices.getNetworkGrids()) grids->refreshNodesAt(tilesOfList(this, 1));
    if (!silent) g_placementServices.countStatistic("STAT_DESTROY");
}

// Panels and overlays.

std::pair<float, float> Building::getIndicatorValue(std::string key) {
    if (key == "decoration") {
        // The influence is held to -20 to 20 and mapped onto 0 to 1: -20 gives 0, 0 gives 0.5 and
        // 10 gives 0.75.
        const float c = std::clamp(g_placementServices.getAverageInfluence(this), -20.f, 20.f);
        return {3.f, (c + 20.f) / 40.f};
    }
    if (key == "maintenance") {
        const GlobalBuilding* descriptor = getBuildingDescriptor();
        const Gauge* gauge = findGauge(Need_Maintenance);
        if (descriptor && descriptor->collapse && gauge) return {3.f, gauge->actual / 100.f};
    }
    // An unknown key, or maintenance on a building that cannot collapse, gives a pair of zeros.
    return {0.f, 0.f};
}

BuildingWindowInfo Building::fillInfoPanel() {
    auto info = std::make_shared<std::vector<std::string>>();
    const std::string name = getText("BotBar", m_sTypeName);
    // The body is one marked-up text in three blocks, name, description and quote, each ended by a
    // separator.
    std::string body = std::string(PanelMarkup::title) + name + PanelMarkup::separator;
    body += std::string(PanelMarkup::text) + getText("description", m_sTypeName) + "\n" + PanelMarkup::separator;
    body += std::string(PanelMarkup::quote) + getText("quote", m_sTypeName) + "\n" + PanelMarkup::separator;
    info->push_back(m_sTypeName);
    info->push_back("NatureDecoration");
    info->push_back(name);
    info->push_back(std::to_string(m_iIndex));
    info->push_back(body);
    info->push_back(std::string(PanelMarkup::closing) + getText("globals", "close"));
    return info;
}

// Save form.

const SaveFields<Building>& Building::saveFields() {
    using F = SaveFields<Building>;
    // The list holds bare indices, so the accessor hands back the int itself where a member would
    // otherwise be named.
    static const SaveFields<int> underObj("underObj", "An object a building stands over.", [](SaveFields<int>& f) {
        f.number(
            "index", [](int& index) -> int& { return index; }, 0, F::kAny, "an object index");
    });
    static const F fields("obj (building)", "A building: the fields of `<obj>`, then these.", [](F& f) {
        f.matchedList("needs", "gauge", &Building::m_vGauges, Gauge::saveFields(),
                      "the gauges of the building's type, in order")
            .list("underObjs", "underObj", &Building::m_vUnderObjs, underObj);
    });
    return fields;
}

void Building::write(savefields::SaveOut& out) {
    // The base fields and these go into the same element, and load reads them in the same order.
    Object::write(out);
    saveFields().save(*this, out);
}

bool Building::load(XMLDocument& document, XMLElement* element) {
    Object::load(document, element);
    saveFields().load(*this, element);
    return true;
}
