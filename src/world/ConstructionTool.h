#pragma once
#include "util/int2.h"

#include <string>

class Object;
class ObjectManager;

// The scene's build and delete tool. Only what a scene start needs is built yet: a ghost is
// created through the object manager, and a free placement (the map file's own objects)
// puts it on the map when its footprint lies in the map and holds no object. The player's
// placements, drags and demolitions are refused.
class ConstructionTool {
public:
    // ConstructionMode: 0 path drag, 1 rectangle drag, 2 bridge, 3 single ghost,
    // 4 demolition rectangle, 5 idle.
    enum Mode { PathDrag = 0, RectDrag = 1, Bridge = 2, SingleGhost = 3, Demolition = 4, Idle = 5 };

    explicit ConstructionTool(ObjectManager* objects) : m_pObjects(objects) {}

    Object* createGhost(int index, const std::string& typeName, int2 tile);
    bool canBuildMore(const std::string&) { return true; }
    bool place(Object* ghost, bool free);
    void cancel(Object* ghost);
    // The object is going: the tool keeps no reference to it.
    void forgetObject(Object* object);
    void beginDrag(int, const std::string&) {}
    void commitRectDrag(const std::string&) {}
    void commitPathDrag(const std::string&) {}
    void beginBridgeDrag() {}
    void cancelDestruction() {}
    void commitDestruction() {}
    void updatePathDrag() {}
    void updateRectDrag() {}
    void updateBridgeDrag() {}

    // The placement cost of the ghost, or the cost of the area being destroyed.
    int getCurrentCost() const { return 0; }
    int getMode() const { return m_iMode; }
    Object* getGhost() const { return m_pGhost; }

private:
    ObjectManager* m_pObjects;
    Object* m_pGhost = nullptr;
    int m_iMode = Idle;
};

// The construction kind of a type's "construction" value.
int parseConstructionKind(const std::string& kind);
