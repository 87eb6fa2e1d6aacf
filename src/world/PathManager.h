#pragma once
#include "util/int2.h"

#include <memory>
#include <vector>

class Object;
class ObjectManager;
class Path;

// Path planning for the walking units. Not built yet: no route is ever found, and no road
// piece is highlighted.
class PathManager {
public:
    explicit PathManager(ObjectManager*) {}
    PathManager(const PathManager&) = delete;
    PathManager& operator=(const PathManager&) = delete;

    bool planPathToTile(int, bool, int2, int2) { return false; }
    bool planPathToObject(Object*, Object*, int, bool, bool, int2) { return false; }
    void giveLastPathTo(Object*) {}
    // The road pieces tinted by walker-range searches this frame.
    std::vector<Object*>& getHighlighted() { return m_vHighlighted; }

private:
    std::vector<Object*> m_vHighlighted;
};
