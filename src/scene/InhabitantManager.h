#pragma once
#include "util/ISerializable.h"

class HistoricManager;
class LuaManager;
class MoneyManager;
class ObjectManager;
class World;

// Population, labour, happiness and rebellion. Not built yet: nobody lives or works, and it
// saves and loads nothing.
class InhabitantManager : public ISerializable {
public:
    explicit InhabitantManager(LuaManager*) {}
    ~InhabitantManager() override = default;
    InhabitantManager(const InhabitantManager&) = delete;
    InhabitantManager& operator=(const InhabitantManager&) = delete;

    void dailyUpdate(ObjectManager*, HistoricManager*, MoneyManager*, World*) {}
    int getEmployedWorkers() const { return 0; }

    bool save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
    bool load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
};

// The running scene's population, null without a scene.
extern InhabitantManager* g_inhabitantManager;
