#pragma once
#include "scene/CaravanLogic.h"
#include "scene/City.h"
#include "scene/Price.h"
#include "util/ISerializable.h"

#include <string>
#include <vector>

class Date;
class InhabitantManager;
class HistoricManager;
class Inventory;
class MoneyManager;
class ObjectManager;
class Slot;
template <class T>
class SaveFields;

// The foreign cities of the world map and the caravans on their way between them and the
// player's city. The script creates the cities at scene start; while a trading post works, the
// open cities plan their caravans at each season start, and every day the caravans travel, may
// be robbed, and arrive to be paid for.
class World : public ISerializable {
public:
    World() = default;
    explicit World(Price basePrices) : m_basePrices(std::move(basePrices)) {}
    ~World() override = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The day step: the cities' trade (with a working trading post), then the caravans.
    void dailyUpdate(const Date& date, ObjectManager* objects, MoneyManager* money, HistoricManager* history);

    // Appends a city; every slot of the import (export) inventory gives it an order of
    // direction 0 (1) with that slot's size as its yearly limit. Answers its index.
    int addCity(bool active, int zone, int distance, const std::string& name, const Inventory& imports,
                const Inventory& exports, const Modificator& modifier);
    // The city of the index, null outside the list.
    City* getCity(int index);
    const City* getCity(int index) const;
    const std::vector<City>& getCities() const { return m_vCities; }
    std::vector<City>& getCities() { return m_vCities; }
    // One cell of a city's own price table; out-of-range indices change nothing.
    void setCityPrice(int city, int resource, int column, float value);
    // "" outside the list.
    std::string getCityName(int index) const;
    // The city's price per 100 units; 10000000 for a city outside the list.
    float getCityPrice(int city, int resource, int dir) const;

    Price& getBasePrices() { return m_basePrices; }
    const Price& getBasePrices() const { return m_basePrices; }
    void setBasePrices(Price prices) { m_basePrices = std::move(prices); }
    const std::vector<CaravanLogic>& getCaravans() const { return m_vCaravans; }
    // A caravan leaving the map border on its way to a foreign city; false (not added) when its
    // ends are not the player's city and one of the list.
    bool addCaravan(const CaravanLogic& caravan);
    // Caravans and orders of the last load that named what the world does not have.
    int getLeftOutOnLoad() const { return m_iLeftOutOnLoad; }
    // The most cities a world holds: the world map's city markers, five on the first region
    // and four on each of the two others. A save's cities beyond them are left out.
    static constexpr int kMaxCities = 13;
    // The saved cities of the last load left out beyond kMaxCities.
    int getCitiesLeftOutOnLoad() const { return m_iCitiesLeftOutOnLoad; }

    // Opens the road to the city for the commerce road cost, when the treasury holds it and the
    // road is closed; false (nothing changes) otherwise.
    bool openRoad(int city, MoneyManager& money);
    // The trade window's sponsor button: a city's sponsor is released, or one is granted while
    // the city's rich inhabitants can give one. False when nothing changed.
    bool toggleSponsor(int city, InhabitantManager& people);
    // Gives the treasury back what the goods an import caravan could not unload cost, takes that
    // out of the import spending of the history (and the caravan out of the arrivals when none of
    // its goods came in), and tells the player.
    static void refundImport(float refund, bool noneUnloaded, MoneyManager* money, HistoricManager* history);
    // Drops the trading posts' export plans that name a city, a resource or a direction the
    // world does not know, and counts them with what the last load left out.
    void leaveOutUnknownPlans(ObjectManager& objects);
    // An export plan: from the player's city to a city of the list, with goods that city buys.
    bool isKnownExportPlan(const CaravanLogic& plan) const;

    // The mission's world-map area, the name of the player's city and what opening a trade
    // road costs; set by a new game's set-up.
    int getArea() const { return m_iArea; }
    void setArea(int area) { m_iArea = area; }
    const std::string& getActualCity() const { return m_sActualCity; }
    void setActualCity(const std::string& name) { m_sActualCity = name; }
    int getCommerceRoadCost() const { return m_iCommerceRoadCost; }
    void setCommerceRoadCost(int cost) { m_iCommerceRoadCost = cost; }

    // Element "world" under the parent: "area", "actualCity", the cities, the caravans and the
    // base prices.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "world" child when the save has one: the cities the script created take the
    // saved ones by position, the caravans are replaced.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<World>& saveFields();

private:
    // Whether the trade runs today: the first placed trading post works.
    static bool tradingPostWorks(ObjectManager* objects);
    // Days pass for every caravan; the robbed and the arrived leave the list, in order.
    void moveCaravans(ObjectManager* objects, MoneyManager* money, HistoricManager* history);
    void arriveInCity(const CaravanLogic& caravan, ObjectManager* objects, MoneyManager* money,
                      HistoricManager* history);
    void arriveAbroad(const CaravanLogic& caravan, MoneyManager* money, HistoricManager* history);
    // The store statistics of silk and alcohol sold abroad.
    static void countExport(const Slot& slot);
    bool isValidCaravan(const CaravanLogic& caravan) const;
    static void loadCities(World& world, tinyxml2::XMLElement* element);

    Price m_basePrices;
    std::vector<City> m_vCities;
    std::vector<CaravanLogic> m_vCaravans;
    int m_iArea = 0;
    std::string m_sActualCity;
    int m_iCommerceRoadCost = 0;
    int m_iLeftOutOnLoad = 0;
    int m_iCitiesLeftOutOnLoad = 0;
};
