/*
 * Lays line pieces on the map, tests where they may stand and keeps their allure up to date. While
 * a piece is a ghost, frameUpdate runs the preview, which follows the mouse, tests the tile and
 * reports cost and refusal. Once placed, onAddedToMap clears the tile, joins the network and calls
 * enterTile, which records the terrain and writes the blocker; onRemoved undoes this from the same
 * record. The daily update then moves the allure level one step at a time and tells the network of
 * each change.
 */
#include "object/Road.h"

#include "object/BuildingPlacement.h"
#include "object/Building.h"
#include "object/ComponentPartialAnimation.h"
#include "object/DescriptorCast.h"
#include "object/DescriptorReaders.h"
#include "object/GlobalRoad.h"
#include "object/PlacementServices.h"
#include "visual/PartialAnimation.h"
#include "visual/TotalAnimation.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <string_view>
#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
bool isPipeline(const Object* object) { return object && object->getTypeName() == "Building_Pipeline"; }
bool isListed(const std::shared_ptr<std::vector<int2>>& positions, int2 position) {
    return positions && std::find(positions->begin(), positions->end(), position) != positions->end();
}
bool hasAllure(std::string_view type) {
    // Every road piece asks every day: views compare their lengths before their letters.
    return type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_BridgeStart" ||
           type == "Building_BridgeTransi";
}
} // namespace

Road::Road(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Object(typeName, directionOffsets, miniMapType) {}

GlobalRoad* Road::getRoadDescriptor() const { return descriptorAs<GlobalRoad>(m_pDescriptor); }

float Road::getCost() { return float(getRoadDescriptor() ? getRoadDescriptor()->cost : 0); }

Object* Road::clone(Object* into) {
    // A derived class passes its own new object in, as RoadBlock does, and this adds the road's
    // part to it.
    if (!into) into = new Road(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    // Its tile lists wait for its place: whoever places the copy makes them there.
    Object::clone(into);
    // The pipe drawn across a road where it crosses a pipeline, hidden until then.
    if (m_sTypeName == "Building_Road") into->addSubSprite(false, "Pipeline", "", "");
    return into;
}

GlobalObject* Road::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalRoad();
    Object::loadDescriptor(into);
    // The cast holds only if a caller that passes a descriptor passes a GlobalRoad or a type
    // derived from it. Without a Lua manager the descriptor goes back with the values it already
    // has.
    GlobalRoad* descriptor = static_cast<GlobalRoad*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    getObjConstantUnsigned(lua, m_sTypeName, "blockerType", descriptor->blockerType);
    getObjConstantUnsigned(lua, m_sTypeName, "cost", descriptor->cost);
    getObjConstantUnsigned(lua, m_sTypeName, "nbLimit", descriptor->nbLimit);
    descriptor->allureLevel = getObjConstantRef(lua, m_sTypeName, "allureLevel", true);
    getObjConstantBool(lua, m_sTypeName, "transition", descriptor->transition);
    return into;
}

// Placement tests.

bool Road::canBePlaced(const std::shared_ptr<std::vector<int2>>& positions, bool) {
    // Only the plain road may cross a pipeline. Other types built on this class need each tile
    // free or clearable.
    if (m_sTypeName == "Building_Road") return checkTiles(positions);
    return checkTileCode(Blocker_Free);
}

// One fitting tile is enough here, whereas checkTileCode wants all of them. Tiles off the map are
// skipped, so a footprint with no tile on the map is refused.
bool Road::checkTiles(const std::shared_ptr<std::vector<int2>>& positions) {
    const TileList tiles = rectTiles(m_iTile, m_iSize);
    for (const Tile* tile : *tiles) {
        if (!tile) continue;
        if (tile->getBlocker() == Blocker_Free) return true;
        const Object* occupant = tile->getObject();
        if (isClearable(occupant) && !isBlockingClearable(occupant)) return true;
        if (!isPipeline(occupant)) continue;
        // The road may cross the pipeline only where the pipe goes on at two sides of the
        // road tile and on beyond each of them.
        std::vector<const Tile*> sides;
        const TileList ring = tilesOfList(this, 1);
        for (const Tile* t : *ring)
            if (t && isPipeline(t->getObject()) && !isListed(positions, t->getPosition())) sides.push_back(t);
        if (sides.size() < 2) continue;
        // With the road at (5,5) and pipes at (4,5) and (6,5), the pipe at (4,5) needs a further
        // pipeline neighbour such as (3,5), and the pipe at (6,5) one such as (7,5). The road's
        // own tile and the listed positions don't count, because no pipe is taken to stay there. A
        // pipe that ends right beside the road therefore blocks the crossing.
        const bool continues = std::all_of(sides.begin(), sides.end(), [&](const Tile* side) {
            const TileList beyond = tilesOfList(side->getObject(), 1);
            return std::any_of(beyond->begin(), beyond->end(), [&](const Tile* t) {
                return t && isPipeline(t->getObject()) && t->getPosition() != m_iTile &&
                       !isListed(positions, t->getPosition());
            });
        });
        if (continues) return true;
    }
    return false;
}

// Each tile has to pass, and one that is off the map fails the whole test. RoadBlock uses this
// too, with the road's code in place of free land.
bool Road::checkTileCode(int code) {
    const TileList tiles = rectTiles(m_iTile, m_iSize);
    return std::all_of(tiles->begin(), tiles->end(), [&](const Tile* tile) {
        if (!tile) return false;
        const Object* occupant = tile->getObject();
        if (code == 0) return occupant && occupant->getTypeName() == "Building_Road";
        if (int(tile->getBlocker()) == code) return true;
        return isClearable(occupant) && !isBlockingClearable(occupant);
    });
}

void Road::frameUpdate() {
    if (m_iPlacementState == PlacementState::Ghost) previewPlacement();
}

void Road::previewPlacement() {
    updateTileLists();
    followMouse();
    const GlobalRoad* descriptor = getRoadDescriptor();
    // Clearing is part of the price: a clearing cost of 3 and a piece cost of 5 ask the treasury
    // for 8. Without a descriptor just the clearing counts.
    const int clearing = g_placementServices.getClearingCost(this);
    const int cost = clearing + (descriptor ? descriptor->cost : 0);
    std::string refusal;
    // The tile is judged before the money, so a blocked tile never reads as a lack of money.
    // "Blocked" stands in when the tile gives no reason of its own.
    if (!canBePlaced(nullptr, false)) {
        refusal = tileRefusal(tileAt(m_iTile));
        if (refusal.empty()) refusal = "Blocked";
    } else if (!treasuryAllows(cost)) {
        refusal = "NoMoney";
    }
    // The figures go to the tool in mode 3 alone, while the ghost's tint below changes in any
    // mode.
    if (g_placementServices.getToolMode() == 3) {
        g_placementServices.setToolCost(cost, clearing);
        g_placementServices.setToolRefusal(refusal);
    }
    // The first value tells the two states apart: 1 for a place that will do, -1 for a refused
    // one. enterTile sets the pair back to 0 when the piece is placed.
    if (refusal.empty()) setShaderPair(1.f, 1.f);
    else setShaderPair(-1.f, 1.f);
}

// Entering and leaving the map.

void Road::enterTile(bool loading) {
    const GlobalRoad* descriptor = getRoadDescriptor();
    // The terrain is recorded before the blocker is set, since onRemoved restores from this record
    // and it must hold the ground as it was without this piece.
    m_terrain.record(rectTiles(m_iTile, m_iSize));
    g_placementServices.setFootprintBlocker(this, descriptor ? descriptor->blockerType : 0);
    setShaderPair(0.f, 0.f);
    m_iPlacementState = PlacementState::Placed;
    // A loaded piece brings a saved level that the network doesn't have yet. The node must exist
    // by now, which is why both callers add it before they call enterTile.
    if (loading)
        if (NetworkGrids* grids = g_placementServices.getNetworkGrids()) grids->setNodeLevel(this, m_iAllureLevel);
}

void Road::onAddedToMap(bool loading) {
    // A new piece clears what the placement test let it stand on: a clearable object, or the
    // pipeline it crosses. A piece read from a save deletes nothing: whatever was loaded on
    // its tile before it is part of the same saved city.
    if (!loading) {
        // The old occupant goes before enterTile records the terrain, so that the record is not
        // taken while it still stands there. The test against `this` keeps the piece from deleting
        // itself.
        Tile* tile = tileAt(m_iTile);
        Object* occupant = tile ? tile->getObject() : nullptr;
        if (occupant && occupant != this && (isClearable(occupant) || isPipeline(occupant)))
            g_placementServices.deleteObject(occupant, false, false, 0);
    }
    if (NetworkGrids* grids = g_placementServices.getNetworkGrids()) grids->addNode(this);
    updateTileLists();
    enterTile(loading);
    // Loaded roads are left out, or each load would count the same roads again.
    if (!loading && m_sTypeName == "Building_Road") g_placementServices.countStatistic("STAT_ROADS");
}

void Road::onRemoved(int) {
    // The footprint is released and the terrain restored first, so that the transitions and the
    // minimap below are worked out from the ground without this piece.
    g_placementServices.releaseFootprint(m_iTile, m_iSize);
    m_terrain.restore(rectTiles(m_iTile, m_iSize));
    g_placementServices.clearBuildingTransitions(tilesOfList(this, 0));
    g_placementServices.refreshTransitionsAroundRemoved(tilesOfList(this, 2));
    g_placementServices.rebuildTransitionSprites();
    g_placementServices.updateMinimapTiles(tilesOfList(this, 0));
}

// Allure.

void Road::setAllureLevel(int level) {
    // The level is taken as given, without a range check; dailyUpdate brings one that is too high
    // back to the last threshold. Clearing the flag and waking the piece belong together, since a
    // settled piece may otherwise not be asked again.
    m_iAllureLevel = level;
    m_bDaySettled = false;
    if (g_objectManager) g_objectManager->wakeDailyUpdate(this);
}

void Road::dailyUpdate() {
    // Set before the early returns, so a type without allure or without thresholds counts as
    // settled from its first day.
    m_bDaySettled = true;
    if (!hasAllure(m_sTypeName)) return;
    const GlobalRoad* descriptor = getRoadDescriptor();
    if (!descriptor || !descriptor->allureLevel) return;
    const std::vector<int32_t>& thresholds = *descriptor->allureLevel;
    const float a = g_placementServices.getAverageInfluence(this);
    const int level = m_iAllureLevel;
    const int count = int(thresholds.size());
    // With thresholds 0, 10 and 20 and a level of 1, an influence of 25 raises the level to 2, 15
    // keeps it and 5 lowers it to 0. Reaching a threshold exactly is enough to rise and to stay. A
    // level of 5 is past the list and drops to 2, or to 0 if the list is empty.
    if (level + 1 < count && a >= float(thresholds[size_t(level + 1)])) ++m_iAllureLevel;
    else if (level > 0 && level < count && a < float(thresholds[size_t(level)])) --m_iAllureLevel;
    else if (level >= count && level > 0) m_iAllureLevel = std::max(0, count - 1);
    // A day that changed the level asks for another one. From level 0 with those thresholds, an
    // influence of 25 takes two days to reach 2, and the third day finds nothing to change and
    // settles.
    m_bDaySettled = m_iAllureLevel == level;
    if (m_iAllureLevel != level)
        if (NetworkGrids* grids = g_placementServices.getNetworkGrids()) grids->setNodeLevel(this, m_iAllureLevel);
}

// Road window.

BuildingWindowInfo Road::fillInfoPanel() {
    bool steam = false;
    if (m_pPartialAnimation) {
        const auto& parts = m_pPartialAnimation->getParts();
        const auto found = parts.find("SteamFx");
        // A pipe counts as crossing here once its SteamFx part exists and is in a state other than
        // invisible.
        steam = found != parts.end() && found->second && found->second->currentState() != AnimationState::Invisible;
    }
    const bool roadBlock = m_sTypeName == "Building_RoadBlock";
    std::string windows;
    // One panel a line.
    if (roadBlock) windows += "[window = 'Window_Roadblock']\n";
    if (steam) windows += "[window = 'Window_Pipeline']\n";
    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("Road");
    // The road's name is shown for the other types too, a roadblock included; the first entry
    // still tells the real type.
    info->push_back(getText("BotBar", "Building_Road"));
    info->push_back(std::to_string(m_iIndex));
    info->push_back(windows);
    info->push_back(std::string(PanelMarkup::closing) + getText("globals", "close"));
    info->push_back(roadBlock ? "true" : "false");
    info->push_back(steam ? "true" : "false");
    info->push_back(std::to_string(m_iTile.x) + "," + std::to_string(m_iTile.y));
    return info;
}

// Save form.

const SaveFields<Road>& Road::saveFields() {
    static const SaveFields<Road> fields("obj (road)", "A road: the fields of `<obj>`, then these.",
                                         [](SaveFields<Road>& f) {
                                             f.number("allure", &Road::m_iAllureLevel, 0, SaveFields<Road>::kAny,
                                                      "a level the road type has a threshold for");
                                         });
    return fields;
}

void Road::write(savefields::SaveOut& out) {
    Object::write(out);
    saveFields().save(*this, out);
}

bool Road::load(XMLDocument& document, XMLElement* element) {
    Object::load(document, element);
    saveFields().load(*this, element);
    // A level without a threshold would show no sprite.
    const GlobalRoad* descriptor = getRoadDescriptor();
    // Three thresholds allow levels 0 to 2, and a saved 3 is refused. Level 0 passes this test
    // even when the type has no thresholds or no descriptor.
    const int levels = descriptor && descriptor->allureLevel ? int(descriptor->allureLevel->size()) : 0;
    if (m_iAllureLevel > 0 && m_iAllureLevel >= levels)
        savefields::refuse(element, "road allure level " + std::to_string(m_iAllureLevel) + " has no threshold");
    return true;
}
