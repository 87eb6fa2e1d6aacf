#pragma once
#include "util/int2.h"

#include <string>

class ConstructionTool;
class Inventory;
class Object;
class Tile;
class ZoneManager;

// The owner of every placed object. Not built yet: this shell holds the services the object
// model calls — the city-wide stock, the level-variant operation and the tile lookup — and
// the zone service.
class ObjectManager {
public:
    ObjectManager();
    ~ObjectManager();
    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;

    // The city-wide stock: the live stock slots of every placed store, never owned.
    Inventory* getGlobalInventory() const { return m_pGlobalInventory; }
    // Level := level, variant := a random variant of that level; the image follows.
    void applyLevelVariant(Object* object, int level, bool faceRoad);
    // The map tile, or null outside the map (no map is held yet).
    Tile* getTile(int column, int row) const;
    ZoneManager* getZoneManager() const { return m_pZoneManager; }

    int countPlacedObjects(const std::string&) const { return 0; }
    // Whether the first placed object of a wonder type has reached its last construction step.
    bool isFirstWonderFinished(const std::string&) const { return true; }
    // The quantity of a resource over the slots of the city inventory.
    float getCityStock(int) const { return 0.f; }
    void removeResource(int, float) {}

    void setMapFilter(const std::string& name) { m_sMapFilter = name; }
    void setResourceFilter(const std::string& name) { m_sResourceFilter = name; }
    void clearFilterSelection() {}
    const std::string& getMapFilter() const { return m_sMapFilter; }
    const std::string& getResourceFilter() const { return m_sResourceFilter; }

    ConstructionTool* getConstructionTool() const { return nullptr; }

private:
    std::string m_sMapFilter;
    std::string m_sResourceFilter = "None";
    Inventory* m_pGlobalInventory;
    ZoneManager* m_pZoneManager;
};

// The running scene's object manager, null without one.
extern ObjectManager* g_objectManager;
