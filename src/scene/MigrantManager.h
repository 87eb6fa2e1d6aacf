#pragma once
#include "util/ISerializable.h"

class LuaManager;
class ObjectManager;

// Migrant arrivals and departures by season. Not built yet: nobody comes or goes, and it
// saves and loads nothing.
class MigrantManager : public ISerializable {
public:
    explicit MigrantManager(LuaManager*) {}
    ~MigrantManager() override = default;
    MigrantManager(const MigrantManager&) = delete;
    MigrantManager& operator=(const MigrantManager&) = delete;

    // Every frame, with the share of a game day the frame covers.
    void update(ObjectManager*, float) {}

    bool save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
    bool load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
};
