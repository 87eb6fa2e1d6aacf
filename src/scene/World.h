#pragma once
#include "util/ISerializable.h"

#include <string>

class Date;
class HistoricManager;
class MoneyManager;
class ObjectManager;
template <class T>
class SaveFields;

// The foreign cities and the caravans between them. Only the mission's place on the world
// map is kept so far: there is no city to trade with yet.
class World : public ISerializable {
public:
    World() = default;
    ~World() override = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void dailyUpdate(const Date&, ObjectManager*, MoneyManager*, HistoricManager*) {}

    // The mission's world-map area, the name of the player's city and what opening a trade
    // road costs; set by a new game's set-up.
    int getArea() const { return m_iArea; }
    void setArea(int area) { m_iArea = area; }
    const std::string& getActualCity() const { return m_sActualCity; }
    void setActualCity(const std::string& name) { m_sActualCity = name; }
    int getCommerceRoadCost() const { return m_iCommerceRoadCost; }
    void setCommerceRoadCost(int cost) { m_iCommerceRoadCost = cost; }

    // Element "world" under the parent, attributes "area" and "actualCity".
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "world" child when the save has one.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<World>& saveFields();

private:
    int m_iArea = 0;
    std::string m_sActualCity;
    int m_iCommerceRoadCost = 0;
};
