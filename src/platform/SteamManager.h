#pragma once
#include "util/ISerializable.h"

// The store statistics and achievements object. Its rules are not built yet: it is created
// when the platform starts and saves and loads nothing.
class SteamManager : public ISerializable {
public:
    SteamManager() = default;
    ~SteamManager() override = default;

    bool save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
    bool load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
};

extern SteamManager* g_steamManager;

// Adds one to the player's integer statistic and stores the statistics; nothing when the
// platform is not running or has no such statistic.
void countStoreStatistic(const char* name);
