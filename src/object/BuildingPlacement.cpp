#include "object/BuildingPlacement.h"

#include "object/Building.h"
#include "object/Direction.h"
#include "object/GlobalBuilding.h"
#include "object/ObjectConstants.h"
#include "object/PlacementServices.h"
#include "scene/MoneyManager.h"
#include "scene/Tile.h"

#include <algorithm>

bool isClearable(const Object* object) {
    return object && std::find(destructableTypes.begin(), destructableTypes.end(), object->getTypeName()) !=
                         destructableTypes.end();
}

bool isBlockingClearable(const Object* object) {
    return object &&
           (object->getTypeName() == "Building_Invisible1x1" || object->getTypeName() == "Building_AquaticPlant1x1");
}

bool isFreeTile(const Tile* tile) {
    return tile && (tile->getBlocker() == Blocker_Free || isClearable(tile->getObject()));
}

namespace {
bool allFree(const TileList& tiles) {
    return tiles && std::all_of(tiles->begin(), tiles->end(), [](const Tile* t) { return isFreeTile(t); });
}
bool anyOfType(const TileList& tiles, int tileType) {
    return std::any_of(tiles->begin(), tiles->end(), [&](const Tile* t) { return t && t->getTileType() == tileType; });
}
} // namespace

bool checkPlacementTilesDefault(const TileList& tiles, const PlacementRule&) {
    if (!tiles) return false;
    return std::all_of(tiles->begin(), tiles->end(), [](const Tile* t) {
        if (!t) return false;
        if (t->getBlocker() == Blocker_Free) return true;
        return isClearable(t->getObject()) && !isBlockingClearable(t->getObject());
    });
}

bool checkPlacementTilesKind1(const TileList& tiles, const PlacementRule& rule) {
    // A rule without its tile type refuses.
    if (rule.first.empty() || !allFree(tiles)) return false;
    return anyOfType(tiles, rule.first.back());
}

bool checkPlacementTilesKind3(const TileList& tiles, const PlacementRule& rule) {
    if (rule.first.empty() || !allFree(tiles)) return false;
    return !anyOfType(tiles, rule.first.back());
}

bool checkPlacementTilesKind5(const TileList& tiles, const PlacementRule&) {
    if (!tiles) return false;
    return std::all_of(tiles->begin(), tiles->end(), [](const Tile* t) {
        if (!t) return false;
        const int type = t->getTileType();
        return type == 4 || type == 5 || type == 6 || isClearable(t->getObject());
    });
}

namespace {
bool isBridgePiece(const Object* object) {
    return object &&
           (object->getTypeName() == "Building_BridgeStart" || object->getTypeName() == "Building_BridgeTransi");
}
} // namespace

int checkBridgeTile(const Tile* tile) {
    if (!tile) return 8;
    int water = 8;
    bool land = false;
    for (const Tile* n : tile->getNeighbours4()) {
        if (isBridgePiece(n->getObject())) return 8;
        const int type = n->getTileType();
        if (type == 4 || type == 5) water = directionFromDelta(n->getPosition() - tile->getPosition());
        else if (type != 6) land = true;
    }
    return land ? water : 8;
}

PlacementRule placementRuleOf(const Object* object) {
    PlacementRule rule;
    const auto* descriptor =
        object ? dynamic_cast<const GlobalBuilding*>(const_cast<Object*>(object)->getDescriptor()) : nullptr;
    if (!descriptor) return rule;
    rule.kind = descriptor->blockerKind;
    rule.first = descriptor->blockerFirst;
    rule.second = descriptor->blockerSecond;
    return rule;
}

bool checkPlacement(Object* object) {
    if (!object) return false;
    const PlacementRule rule = placementRuleOf(object);
    Building* building = dynamic_cast<Building*>(object);
    if (rule.kind == 2) return building && building->checkBridgePlacement();
    const TileList tiles = rectTiles(object->getPosition(), object->getSize());
    switch (rule.kind) {
    case 1: return checkPlacementTilesKind1(tiles, rule);
    case 3: return checkPlacementTilesKind3(tiles, rule);
    case 4: return building && building->checkBridgeEnds(tiles);
    case 5: return checkPlacementTilesKind5(tiles, rule);
    default: return checkPlacementTilesDefault(tiles, rule);
    }
}

bool treasuryAllows(int cost) { return !g_moneyManager || g_moneyManager->canSpend(cost); }
