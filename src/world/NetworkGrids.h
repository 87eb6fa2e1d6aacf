#pragma once
#include "util/int2.h"
#include "visual/ObjectTextureDataManager.h"
#include "world/NetworkNode.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Building;
class Object;
class ObjectManager;
class Tile;

// For every tile, the road piece and the pipeline piece standing there, how each links to
// its four neighbours, which connected network it belongs to and which sprite it shows.
// Grid 0 holds the road kinds (roads, roadblocks, bridge pieces), grid 1 the pipelines.
class NetworkGrids {
public:
    explicit NetworkGrids(ObjectManager* owner);
    ~NetworkGrids();
    NetworkGrids(const NetworkGrids&) = delete;
    NetworkGrids& operator=(const NetworkGrids&) = delete;

    // The "Circuit_<code>_<kind>_<level>_<variant>" sprites; sizes both grids to the map.
    void loadSpriteNames(const AtlasMap& names);

    void addNode(Object* object);
    void removeNode(Object* object);
    void updateNode(NetworkNode* node, bool force);
    void relinkFrom(Object* object, bool ownKindOnly);
    void refreshNodesAt(const std::shared_ptr<std::vector<Tile*>>& tiles);
    // Renumbers the networks of the kind's grid.
    void refreshGrid(const std::string& kind);
    void refreshSprites(bool force, const std::string& kind);
    // The same with the arguments the other way round, as the scene's view rotation calls it.
    void refreshSprites(const std::string& kind, bool force) { refreshSprites(force, kind); }
    void refreshAll(const std::string& kind);
    void setNodeLevel(Object* object, int level);

    // -1 when the tile has no node of the kind, it is not numbered yet or lies outside the map.
    int getNetworkId(int2 tile, const std::string& kind) const;
    bool sameNetwork(int2 a, int2 b, const std::string& kind) const;
    // A road tile of the ring around the building that joins the road network, or (-1, -1).
    int2 findAdjacentRoadTile(Building* building) const;
    // A pipeline joins a pipe-accepting tile of the consumer to the source.
    bool arePipeConnected(Object* consumer, Object* source) const;
    // A placed pipeline piece lies beside a tile of the building that takes pipes: any tile,
    // or for the capacitor and the automaton factory the middles of their edges.
    bool isPipeJoined(const Object* building) const;

    // The node of the kind's grid on the tile, null when none.
    NetworkNode* getNode(int2 tile, const std::string& kind) const;

private:
    using Grid = std::vector<NetworkNode*>;

    Grid& gridOf(const std::string& kind) { return m_vGrids[gridIndex(kind)]; }
    const Grid& gridOf(const std::string& kind) const { return m_vGrids[gridIndex(kind)]; }
    static size_t gridIndex(const std::string& kind);
    NetworkNode* nodeAt(size_t grid, int2 tile) const;
    // Whether the object would take its own node on its tile (no piece of its family there).
    bool wouldRegister(Object* object) const;
    char computeSideLetter(bool pipelineKind, int2 position, int2 side) const;
    // The number of the type's sprite word ("Road" for a roadblock), -1 for a bridge piece.
    int spriteWordOf(const std::string& type);
    // Draws the piece's variant for the code and level and shows it. A piece whose names have no
    // variant draws nothing.
    void applySprite(Object* object, int word, int level, const std::string& code);
    // The images "<code>_<word>_<level>_<n>" by n, for n below the count of that name; null
    // where the data skips a number.
    const std::vector<AtlasInfo*>& variantsOf(int word, int level, const std::string& code);
    // Calls visit with each node the node links to: its neighbours in the grid, and for a
    // pipeline the laid pipes across a road tile beside it.
    template <class Visit>
    void forEachLinked(const NetworkNode* node, size_t grid, Visit visit) const;
    // Some edge neighbour of the road, other than the given tile, holds a pipeline node.
    bool roadCarriesPipeBeyond(Object* road, int2 except) const;

    ObjectManager* m_pOwner;
    int2 m_iMapSize{0, 0};
    std::vector<Grid> m_vGrids;
    std::unordered_map<std::string, AtlasInfo*> m_mSprites;
    std::unordered_map<std::string, int> m_mVariantCounts;
    std::vector<std::string> m_vSpriteWords;
    struct VariantKey {
        int word;
        int level;
        std::string code;
        bool operator==(const VariantKey&) const = default;
    };
    struct VariantKeyHash {
        size_t operator()(const VariantKey& key) const;
    };
    // Made as they are first asked for; cleared with the names.
    std::unordered_map<VariantKey, std::vector<AtlasInfo*>, VariantKeyHash> m_mVariants;
};

// "Building_RoadBlock" and the bridge pieces count as "Building_Road"; any other type is
// its own kind.
std::string networkKindOf(const std::string& typeName);
bool isRoadKind(const std::string& typeName);
// The middle tile of each edge of a capacitor.
bool acceptsPipeCapacitor(const Tile* tile);
// The two middle tiles of each edge of an automaton factory.
bool acceptsPipeAutomatonFactory(const Tile* tile);
bool isCapacitorPipeSide(const Tile* tile);
