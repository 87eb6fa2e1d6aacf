#pragma once
#include "util/int2.h"

#include <climits>
#include <memory>
#include <string>
#include <vector>

class Object;
class ObjectManager;
class Tile;

// The player's build and demolish tool of a running scene. It owns no object: the ghosts
// that preview a placement (the single ghost under the mouse, the pieces of a drag, the chain
// of a bridge) and the objects selected for demolition are the object manager's, and the
// tool only refers to them. The button manager calls it on clicks, the object manager steps
// the drags every frame, and the scene places the map file's own objects through it.
//
// Money rule of every placement and demolition: allowed when treasury + credit - cost >= 0;
// the cost is then taken from the treasury once and added to the building-costs history.
class ConstructionTool {
public:
    enum ConstructionMode {
        PathDrag = 0,        // road or pipeline pieces along a searched path
        RectDrag = 1,        // a rectangle of building ghosts
        Bridge = 2,          // a bridge start follows the mouse; its chain is the object list
        SingleGhost = 3,     // one ghost follows the mouse
        DestructionDrag = 4, // a rectangle selecting placed objects to demolish
        Idle = 5,
    };
    using ObjectList = std::shared_ptr<std::vector<Object*>>;
    using TileList = std::shared_ptr<std::vector<Tile*>>;

    explicit ConstructionTool(ObjectManager* owner);
    ~ConstructionTool();
    ConstructionTool(const ConstructionTool&) = delete;
    ConstructionTool& operator=(const ConstructionTool&) = delete;

    // Single placement.
    // The preview object of a type, under the mouse when the tile is (-1, -1); null for a
    // type without a prototype.
    Object* createGhost(int index, const std::string& typeName, int2 tile);
    // Whether one more object of the type may be placed (line pieces always may).
    bool canBuildMore(const std::string& typeName) const;
    // fromMap: the map file's own objects, placed for free and in silence.
    bool place(Object* ghost, bool fromMap);
    bool placeBuilding(Object* ghost, bool fromMap, bool skipCheck);
    bool placeLinePiece(Object* ghost, bool fromMap);
    // Removes the clearable objects under the object's footprint.
    void clearFootprint(Object* object, bool fromMap);
    ObjectList getObjectsUnder(Object* object) const;
    // Drops the current preview: the given ghost and the ghosts of a drag or a bridge chain.
    void cancel(Object* ghost);
    // The tile under the mouse, kept inside the map for a footprint of that size.
    int2 clampCursorTile(int2 size) const;
    // The object manager deletes the object: the tool lets go of it.
    void forgetObject(Object* object);

    // Drags and bridges.
    // kind: 0 path, 1 rectangle, 2 bridge.
    void beginDrag(int kind, const std::string& typeName);
    void updateRectDrag();
    void commitRectDrag(const std::string& typeName);
    void updatePathDrag();
    void commitPathDrag(const std::string& typeName);
    // The span of a bridge start's preview: the chain of ghosts follows it (an empty list
    // shows none).
    void updateBridgeGhosts(int direction, const TileList& tiles);

    // Demolition.
    void beginBridgeDrag();
    void updateBridgeDrag();
    // Extends the selection to every piece of the bridges the pieces belong to.
    void isBridgeSpanValid(const ObjectList& pieces);
    void cancelDestruction();
    void commitDestruction();

    int getMode() const { return m_iMode; }
    // The price of what is previewed: the ghost, a drag's valid ghosts, the bridge chain or
    // the demolition selection. The bottom bar shows it beside the cursor.
    int getCurrentCost() const { return m_iCost; }
    // The part of the current cost that pays for clearing what stands on the ground (trees,
    // bushes, ruins); the label names it beside the price.
    int getClearingCost() const { return m_iClearingCost; }
    void setCurrentCost(int cost, int clearing) {
        m_iCost = cost;
        m_iClearingCost = clearing;
    }
    // What the price of a drag or a bridge is made of, for the label: so many pieces at one
    // price, a bridge's ends at theirs, and the pieces that cannot be built; the clearing is
    // the clearing cost's. All zero outside drags and bridges.
    struct CostParts {
        int pieces = 0;
        int price = 0;
        int ends = 0;
        int endPrice = 0;
        int refused = 0;
        bool operator==(const CostParts&) const = default;
    };
    const CostParts& getCostParts() const { return m_parts; }
    // Why the single ghost may not stand where it is (a key of the "placement" texts), empty
    // while it may; its preview rewrites it every frame, as it does the cost.
    const std::string& getRefusal() const { return m_sRefusal; }
    void setRefusal(const std::string& refusal) { m_sRefusal = refusal; }
    // The last single ghost the tool made, until it is placed or dropped.
    Object* getGhost() const { return m_pGhost; }
    // The drag's ghosts, the bridge chain or the demolition selection; null when idle.
    const ObjectList& getObjectList() const { return m_pObjects; }
    int2 getDragStart() const { return m_iDragStart; }
    const std::string& getTypeName() const { return m_sTypeName; }

    // The placement sound of a building of that footprint.
    static const char* sizeSound(int2 size);

private:
    // The objects of the type that may still be placed: INT_MAX without a limit.
    int remainingAllowance(const std::string& typeName) const;
    // The footprint keeps off the map's first row and column.
    static bool clearOfMapEdge(const Object* object);
    // The clearing cost of the footprint plus the type's own price.
    int placementCost(Object* object) const;
    bool canAfford(long long cost) const;
    // Takes the cost from the treasury, shows it and records it as a building cost.
    void spend(int cost);
    // Ghost removal: the object never reached the map.
    void removeGhost(Object* ghost);
    void removeGhosts(const ObjectList& list);
    void updateTransitions(const std::vector<Object*>& objects, bool transition);
    void updateMinimap(Object* object);
    // Placing a bridge start places its chain first: all of it or nothing.
    bool placeBridgeChain(long long startCost);

    int2 m_iCursorTile{100, 100};
    int2 m_iDragStart{-1, -1};
    int m_iMode = Idle;
    std::string m_sTypeName;
    ObjectList m_pObjects;
    ObjectManager* m_pOwner;
    int m_iCost = 0;
    int m_iClearingCost = 0;
    CostParts m_parts;
    std::string m_sRefusal;
    Object* m_pGhost = nullptr;
};

// The construction kind of a type's "construction" value: "path" 0, "rect" 1, "bridge" 2,
// anything else 3.
int parseConstructionKind(const std::string& kind);
// The position of the first object of the list standing at (x, y), -1 when none.
int indexOfObjectAt(int x, int y, const ConstructionTool::ObjectList& list);
