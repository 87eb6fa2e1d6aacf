#pragma once
#include "events/EventBus.h"
#include "visual/ObjectTextureDataManager.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class Event_SceneLoading;
class RectangularPart;

// Four pieces of one part, for the directions North, East, South, West.
using RectangularPieces = std::array<RectangularPart*, 4>;

// The rectangular pieces of the large objects, keyed by object type name, "_" and part
// name, read from the rectangulars file when the scene loads.
class RectangularManager {
public:
    RectangularManager();
    ~RectangularManager();
    RectangularManager(const RectangularManager&) = delete;
    RectangularManager& operator=(const RectangularManager&) = delete;

    void loadRectangulars(const Event_SceneLoading& event);
    void loadRectangularFile(const std::string& fileName);
    // The type's pieces by key, their images filled from the type's rectangular sprites;
    // the records stay owned here.
    std::map<std::string, RectangularPieces> getRectangularsOfObject(std::string typeName, AtlasMap sprites);

private:
    std::map<std::string, RectangularPieces> m_mPieces;
    EventSubscriptions m_subscriptions;
};
