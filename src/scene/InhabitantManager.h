#pragma once
#include "util/ISerializable.h"

#include <string>
#include <vector>

class HistoricManager;
class LuaManager;
class MoneyManager;
class ObjectManager;
class World;

// 0 for "Building_HousePoor", 1 for every other house type.
enum HouseKind : int { HouseKind_Poor = 0, HouseKind_Rich = 1 };

// The people of one house kind.
class Inhabitants : public ISerializable {
public:
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;

    int inhabitant = 0;
    int maxInhabitant = 0;
    // Moved in and out since the last daily sample.
    int migrant = 0;
    int emigrant = 0;
};

// The city's population office.
class InhabitantManager : public ISerializable {
public:
    explicit InhabitantManager(LuaManager* lua);
    ~InhabitantManager() override = default;
    InhabitantManager(const InhabitantManager&) = delete;
    InhabitantManager& operator=(const InhabitantManager&) = delete;

    static int houseKindIndex(const std::string& typeName);
    void addInhabitants(int n, const std::string& houseTypeName);
    void removeInhabitants(int n, const std::string& houseTypeName);
    void addCapacity(int n, const std::string& houseTypeName);
    int getInhabitants(const std::string& houseTypeName) const;
    int getMaxInhabitants(const std::string& houseTypeName) const;
    const Inhabitants& getRecord(int kind) const { return m_vInhabitants[size_t(kind)]; }

    void dailyUpdate(ObjectManager*, HistoricManager*, MoneyManager*, World*) {}
    int getEmployedWorkers() const { return 0; }

    bool save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
    bool load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }

private:
    std::vector<Inhabitants> m_vInhabitants;
};

// The running scene's population, null without a scene.
extern InhabitantManager* g_inhabitantManager;
