#pragma once

class LuaManager;
class ObjectManager;

// Migrant arrivals and departures by season. Not built yet: nobody comes or goes.
class MigrantManager {
public:
    explicit MigrantManager(LuaManager*) {}
    MigrantManager(const MigrantManager&) = delete;
    MigrantManager& operator=(const MigrantManager&) = delete;

    // Every frame, with the share of a game day the frame covers.
    void update(ObjectManager*, float) {}
};
