#pragma once
#include "util/ISerializable.h"

#include <string>

class Date;
class HistoricManager;
class MoneyManager;
class ObjectManager;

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
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override {
        tinyxml2::XMLElement* xWorld = document.NewElement("world");
        xWorld->SetAttribute("area", m_iArea);
        xWorld->SetAttribute("actualCity", m_sActualCity.c_str());
        parent->InsertEndChild(xWorld);
        return true;
    }
    // Reads the attributes of the "world" child that are present.
    bool load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) override {
        tinyxml2::XMLElement* xWorld = parent ? parent->FirstChildElement("world") : nullptr;
        if (!xWorld) return true;
        // An area is a place on the world map: never negative.
        int area = 0;
        if (xWorld->QueryIntAttribute("area", &area) == tinyxml2::XML_SUCCESS && area >= 0) m_iArea = area;
        if (const char* name = xWorld->Attribute("actualCity")) m_sActualCity = name;
        return true;
    }

private:
    int m_iArea = 0;
    std::string m_sActualCity;
    int m_iCommerceRoadCost = 0;
};
