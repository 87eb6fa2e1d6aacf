#include "world/ObjectManager.h"

#include "inventory/Inventory.h"
#include "object/Object.h"
#include "world/ZoneManager.h"

#include <cstdlib>

ObjectManager* g_objectManager = nullptr;

ObjectManager::ObjectManager() : m_pGlobalInventory(new Inventory()), m_pZoneManager(new ZoneManager()) {
    if (!g_objectManager) g_objectManager = this;
}

ObjectManager::~ObjectManager() {
    // Objects deleted after this point must not reach the city-wide stock.
    if (g_objectManager == this) g_objectManager = nullptr;
    delete m_pZoneManager;
    delete m_pGlobalInventory;
}

void ObjectManager::applyLevelVariant(Object* object, int level, bool) {
    const auto& counts = object->getVariantCounts();
    const auto found = counts.find(level);
    const int count = found == counts.end() ? 0 : found->second;
    object->setLevelAndVariant(int2(level, count > 0 ? std::rand() % count : 0));
    object->updateImage();
}

Tile* ObjectManager::getTile(int, int) const { return nullptr; }
