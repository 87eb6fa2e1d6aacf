#include "scene/MigrantManager.h"

#include <algorithm>

MigrantManager::MigrantManager(LuaManager*) {}

void MigrantManager::requestMigrant(int houseIndex, const std::string& houseTypeName) {
    m_vMigrants.push_back({houseTypeName == "Building_HouseRich" ? "Unit_MigrantRich" : "Unit_MigrantPoor", houseIndex});
}

int MigrantManager::cancelForHouse(int houseIndex) {
    m_vMigrants.erase(std::remove_if(m_vMigrants.begin(), m_vMigrants.end(),
                                     [&](const MigrantRequest& r) { return r.index == houseIndex; }),
                      m_vMigrants.end());
    return int(m_vMigrants.size());
}
