#pragma once
#include "util/ISerializable.h"

#include <string>
#include <vector>

class LuaManager;
class ObjectManager;

// A house's call for a newcomer: the walker type to send and the house's index.
struct MigrantRequest {
    std::string ID;
    int index = -1;
};

// Decides when newcomers walk into the city.
class MigrantManager : public ISerializable {
public:
    explicit MigrantManager(LuaManager* lua);
    ~MigrantManager() override = default;
    MigrantManager(const MigrantManager&) = delete;
    MigrantManager& operator=(const MigrantManager&) = delete;

    void requestMigrant(int houseIndex, const std::string& houseTypeName);
    // Drops every request of the house; answers the queue's length.
    int cancelForHouse(int houseIndex);
    // Every frame, with the share of a game day the frame covers.
    void update(ObjectManager*, float) {}

    const std::vector<MigrantRequest>& getQueue() const { return m_vMigrants; }

    bool save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
    bool load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }

private:
    std::vector<MigrantRequest> m_vMigrants;
};
