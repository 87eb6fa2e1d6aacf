#pragma once
#include "util/int2.h"

#include <string>

class Object;
class ObjectManager;

// The scene's build and delete tool. Not built yet: it places, drags and removes nothing and
// makes no ghost.
class ConstructionTool {
public:
    explicit ConstructionTool(ObjectManager*) {}

    Object* createGhost(int, const std::string&, int2) { return nullptr; }
    bool canBuildMore(const std::string&) { return true; }
    bool place(Object*, bool) { return false; }
    void cancel(Object*) {}
    void beginDrag(int, const std::string&) {}
    void commitRectDrag(const std::string&) {}
    void commitPathDrag(const std::string&) {}
    void beginBridgeDrag() {}
    void cancelDestruction() {}
    void commitDestruction() {}
    // The placement cost of the ghost, or the cost of the area being destroyed.
    int getCurrentCost() const { return 0; }
};

// The construction kind of a type's "construction" value.
int parseConstructionKind(const std::string& kind);
