#pragma once
#include "render/ObjectTextureDataManager.h"

#include <string>

class Object;
class ObjectManager;

// The road and pipeline networks. Not built yet: no piece is linked to another.
class NetworkGrids {
public:
    explicit NetworkGrids(ObjectManager*) {}
    NetworkGrids(const NetworkGrids&) = delete;
    NetworkGrids& operator=(const NetworkGrids&) = delete;

    void loadSpriteNames(const AtlasMap&) {}
    void removeNode(Object*) {}
    void refreshSprites(const std::string&, bool) {}
};
