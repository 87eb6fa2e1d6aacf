/*
 * Decides whether an object can stand on the tiles its position and size cover, and turns a
 * refusal into a text key. checkPlacement takes the rule from the type's descriptor, gathers the
 * tiles and picks a test by the rule's kind. placementRefusal goes through the same kinds again to
 * name the reason, so a change to a test usually needs the matching change there. previewRefusal
 * joins both with the map edge and the treasury, and returns an empty string when nothing stands
 * in the way.
 */
#include "object/BuildingPlacement.h"

#include "object/Building.h"
#include "object/Direction.h"
#include "object/GlobalBuilding.h"
#include "object/ObjectConstants.h"
#include "object/PlacementServices.h"
#include "scene/MoneyManager.h"
#include "scene/Tile.h"

#include <algorithm>

// Null gives false, so callers can pass the object of an empty tile without a test of their own.
bool isClearable(const Object* object) {
    return object && std::find(destructableTypes.begin(), destructableTypes.end(), object->getTypeName()) !=
                         destructableTypes.end();
}

bool isBlockingClearable(const Object* object) {
    return object &&
           (object->getTypeName() == "Building_Invisible1x1" || object->getTypeName() == "Building_AquaticPlant1x1");
}

// On a Blocker_Free tile the object is not looked at; it matters only when the tile has another
// code.
bool isFreeTile(const Tile* tile) {
    return tile && (tile->getBlocker() == Blocker_Free || isClearable(tile->getObject()));
}

namespace {
// A null list fails, but an empty one passes, because all_of is true over nothing.
bool allFree(const TileList& tiles) {
    return tiles && std::all_of(tiles->begin(), tiles->end(), [](const Tile* t) { return isFreeTile(t); });
}
// Dereferences the list unchecked; the callers run allFree first, which turns a null list away.
bool anyOfType(const TileList& tiles, int tileType) {
    return std::any_of(tiles->begin(), tiles->end(), [&](const Tile* t) { return t && t->getTileType() == tileType; });
}
} // namespace

// Stricter than isFreeTile: on a tile whose code is not Blocker_Free, the two types of
// isBlockingClearable refuse even when they are clearable.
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
    // One matching tile is enough. With 6 as the last value, four free tiles of types 0, 0, 0 and
    // 6 pass. Earlier values in the list are not read.
    return anyOfType(tiles, rule.first.back());
}

bool checkPlacementTilesKind3(const TileList& tiles, const PlacementRule& rule) {
    if (rule.first.empty() || !allFree(tiles)) return false;
    // The reverse of kind 1: a single tile of the named type refuses the whole footprint.
    return !anyOfType(tiles, rule.first.back());
}

bool checkPlacementTilesKind5(const TileList& tiles, const PlacementRule&) {
    if (!tiles) return false;
    return std::all_of(tiles->begin(), tiles->end(), [](const Tile* t) {
        if (!t) return false;
        const int type = t->getTileType();
        // The blocker code plays no part here. Types 4 and 5 are water and 6 is bank; a tile of
        // another type passes only under a clearable object.
        return type == 4 || type == 5 || type == 6 || isClearable(t->getObject());
    });
}

namespace {
int groundOf(const Object* object) {
    const auto* descriptor =
        object ? dynamic_cast<const GlobalBuilding*>(const_cast<Object*>(object)->getDescriptor()) : nullptr;
    // 0 means no ground: no object, or a descriptor that is not a GlobalBuilding.
    return descriptor ? int(descriptor->tileType) : 0;
}
// Without the test against 0, a rule value of 0 would match every tile that has no object.
bool holdsDeposit(const Tile* tile, int ground) { return tile && ground != 0 && groundOf(tile->getObject()) == ground; }
// The bare rock of a hill (all rock 10, a hill's foot 11, a cliff 12), nothing standing on it:
// a mine cuts into the hill whose ore crops out at its foot.
bool isBareRock(const Tile* tile) {
    return tile && !tile->getObject() && tile->getTileType() >= 10 && tile->getTileType() <= 12;
}
} // namespace

bool checkPlacementTilesKind6(const TileList& tiles, const PlacementRule& rule) {
    if (rule.first.empty() || !tiles) return false;
    const int ground = rule.first.back();
    bool deposit = false;
    for (const Tile* t : *tiles) {
        // The deposit is tested first because its tile need not be free. For ground 13, one
        // deposit tile beside a rock tile of type 11 passes, while two bare rock tiles get through
        // the loop but fail at the end for want of a deposit.
        if (holdsDeposit(t, ground)) deposit = true;
        else if (isBareRock(t)) continue;
        else if (!isFreeTile(t) || isBlockingClearable(t ? t->getObject() : nullptr)) return false;
    }
    return deposit;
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
        // With water on several sides, the last such neighbour in the list gives the direction. A
        // bank neighbour (6) counts as neither water nor land.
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
    // Without a descriptor the kind stays 0, which checkPlacement sends to the default test.
    rule.kind = descriptor->blockerKind;
    rule.first = descriptor->blockerFirst;
    rule.second = descriptor->blockerSecond;
    return rule;
}

bool checkPlacement(Object* object) {
    if (!object) return false;
    const PlacementRule rule = placementRuleOf(object);
    Building* building = dynamic_cast<Building*>(object);
    // Settled before the tiles are gathered, since this test can change size and position and a
    // rectangle taken earlier would no longer fit the object.
    if (rule.kind == 2) return building && building->checkBridgePlacement();
    const TileList tiles = rectTiles(object->getPosition(), object->getSize());
    switch (rule.kind) {
    case 1: return checkPlacementTilesKind1(tiles, rule);
    case 3: return checkPlacementTilesKind3(tiles, rule);
    case 4: return building && building->checkBridgeEnds(tiles);
    case 5: return checkPlacementTilesKind5(tiles, rule);
    case 6: return checkPlacementTilesKind6(tiles, rule);
    default: return checkPlacementTilesDefault(tiles, rule);
    }
}

// Without a money manager every cost is allowed.
bool treasuryAllows(int cost) { return !g_moneyManager || g_moneyManager->canSpend(cost); }

namespace {
// The ground the ore deposits give their tiles (buildings.lua) and what a mine then lacks.
const char* depositRefusal(int ground) {
    switch (ground) {
    case 13: return "NeedsIronOre";
    case 14: return "NeedsCopperOre";
    case 15: return "NeedsGoldOre";
    default: return "WrongGround";
    }
}

bool isWater(int tileType) { return tileType == 4 || tileType == 5; }
// The hills: all rock (10), a rock corner at a hill's foot (11), a cliff (12).
bool isRock(int tileType) { return tileType >= 10 && tileType <= 12; }

} // namespace

std::string tileRefusal(const Tile* tile) {
    if (!tile) return "MapEdge";
    // An object is named before the ground, so the tile type and blocker code below are read only
    // for a tile with nothing on it.
    if (const Object* object = tile->getObject()) {
        const std::string& type = object->getTypeName();
        // The map's frame, a cliff and a water plant are named by the ground the player sees;
        // anything else (a building, a road, ore) by its own name.
        if (type == "Building_MapBorder") return "MapEdge";
        if (type == "Building_MapCliff") return "NotOnRock";
        if (type == "Building_AquaticPlant1x1") return "NotOnWater";
        return std::string(kBlockedBy) + type;
    }
    const int type = tile->getTileType();
    if (isWater(type) || tile->getBlocker() == Blocker_Water) return "NotOnWater";
    // Comes before the sand test, so a bank tile that also has the sand code is reported as a
    // bank.
    if (type == 6) return "NotOnBank";
    if (tile->getBlocker() == Blocker_Sand) return "NotOnSand";
    if (isRock(type)) return "NotOnRock";
    return "Blocked";
}

std::string placementRefusal(const Object* object) {
    if (!object) return "Blocked";
    const PlacementRule rule = placementRuleOf(object);
    const TileList tiles = rectTiles(object->getPosition(), object->getSize());
    const int last = rule.first.empty() ? 0 : rule.first.back();
    // Gives the key of the first obstructing tile in list order, or an empty string. With deposits
    // set, it skips the deposit and bare rock tiles that kind 6 accepts. A null tile is not free
    // and ends up as "MapEdge".
    auto firstUnfree = [&](bool deposits) -> std::string {
        for (const Tile* t : *tiles) {
            if (deposits && (holdsDeposit(t, last) || isBareRock(t))) continue;
            if (!isFreeTile(t) || isBlockingClearable(t ? t->getObject() : nullptr)) return tileRefusal(t);
        }
        return {};
    };
    switch (rule.kind) {
    case 1: {
        if (std::string r = firstUnfree(false); !r.empty()) return r;
        // Once no tile obstructs, the missing tile type is the only cause left. That holds only
        // after a failed test, because the types are not looked at again here.
        return last == 6 ? "NeedsBank" : isWater(last) ? "NeedsWater" : "WrongGround";
    }
    case 3: {
        if (std::string r = firstUnfree(false); !r.empty()) return r;
        return isWater(last) ? "NotOnWater" : "WrongGround";
    }
    case 2: return "NoShoreFit";
    case 4: {
        const bool onBank =
            std::all_of(tiles->begin(), tiles->end(), [&](const Tile* t) { return t && t->getTileType() == last; });
        // If the whole footprint lies on the rule's tile type, the near side is right and the span
        // is what failed.
        return onBank ? "NoFarBank" : "NeedsBank";
    }
    case 5: return "NeedsWater";
    case 6: {
        const bool deposit =
            std::any_of(tiles->begin(), tiles->end(), [&](const Tile* t) { return holdsDeposit(t, last); });
        // A missing deposit is reported ahead of any obstacle: on plain blocked land a mine for
        // ground 14 says "NeedsCopperOre".
        if (!deposit) return depositRefusal(last);
        return firstUnfree(true);
    }
    default: {
        // The exact negation of the tile test in checkPlacementTilesDefault; the two must stay in
        // step.
        for (const Tile* t : *tiles)
            if (!t || (t->getBlocker() != Blocker_Free &&
                       !(isClearable(t->getObject()) && !isBlockingClearable(t->getObject()))))
                return tileRefusal(t);
        return {};
    }
    }
}

std::string previewRefusal(Object* object, int cost) {
    if (!object) return "Blocked";
    // A building keeps off the map's outer row and column, as the construction tool does.
    const int2 corner = object->getPosition() - object->getSize() + int2(1, 1);
    if (object->getTypeName() != "Building_MapBorder" && (corner.x < 1 || corner.y < 1)) return "MapEdge";
    // The test may turn or move the object, so the reason is looked up afterwards, for the place
    // where the test left it.
    if (!checkPlacement(object)) {
        const std::string why = placementRefusal(object);
        // A rule that refuses for a reason the explanation cannot name still says so.
        return why.empty() ? "Blocked" : why;
    }
    // Money comes last, so a bad site is reported even when the treasury is short too.
    if (!treasuryAllows(cost)) return "NoMoney";
    return {};
}
