#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Object;
class Tile;

using TileList = std::shared_ptr<std::vector<Tile*>>;

// The placement rule of a type: a kind and two lists of integers (the descriptor's
// "blocker" value). Kinds 1, 3 and 5 test tile types, 2 matches an oriented pattern, 4 lays a
// bridge, 6 stands over a deposit (a mine over its ore), any other kind asks for free land.
struct PlacementRule {
    int kind = 0;
    std::vector<int32_t> first;
    std::vector<int32_t> second;
};

// The object's type name is in the script's "destructable" list.
bool isClearable(const Object* object);
// Clearable, but still blocking on a tile whose code is not free land.
bool isBlockingClearable(const Object* object);
// Blocker code 2, or a clearable object stands on it. A tile outside the map is not free.
bool isFreeTile(const Tile* tile);

bool checkPlacementTilesDefault(const TileList& tiles, const PlacementRule& rule);
bool checkPlacementTilesKind1(const TileList& tiles, const PlacementRule& rule);
bool checkPlacementTilesKind3(const TileList& tiles, const PlacementRule& rule);
bool checkPlacementTilesKind5(const TileList& tiles, const PlacementRule& rule);
// Every tile is free, bare rock of a hill (the mine cuts into it) or holds a deposit, an
// object whose type gives its ground the tile type of L1's last value, and at least one tile
// holds one.
bool checkPlacementTilesKind6(const TileList& tiles, const PlacementRule& rule);
// The direction from a bank tile into the water beside it; 8 when the tile does not border
// both water and land, or when a bridge piece stands beside it. Only the four edge
// neighbours count, so the answer is North, East, South, West or 8.
int checkBridgeTile(const Tile* tile);

// The test of the object's current position, size and direction against its type's rule.
// Kinds 2 and 4 may turn, resize, move the object or hand a bridge span to the tool.
bool checkPlacement(Object* object);
// The rule of an object's type; the default rule for objects without a building descriptor.
PlacementRule placementRuleOf(const Object* object);

// Why a ghost may not stand where it is: the key of its text in the script's "placement"
// texts, empty when it may. Asked only of a ghost whose test failed; it changes nothing.
std::string placementRefusal(const Object* object);
// Why a tile is no building land (water, a bank, sand, rock, something standing on it). An
// object standing on it is named by its type after kBlockedBy: "Blocked:Building_Road".
std::string tileRefusal(const Tile* tile);
inline constexpr const char* kBlockedBy = "Blocked:";
// The whole preview verdict: the map's edge, the type's rule, then the money.
std::string previewRefusal(Object* object, int cost);

// The treasury allows spending cost: money + credit - cost >= 0.
bool treasuryAllows(int cost);
