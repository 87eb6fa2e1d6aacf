#pragma once
#include "scene/Modificator.h"

#include <array>
#include <map>
#include <string>
#include <vector>

template <class T>
class SaveFields;

class CaravanLogic;
class Date;
class HistoricManager;
class Inventory;
class ObjectManager;

// A city's standing order for one resource. values: [0] the yearly limit the script sets,
// [1] the quantity planned this year, [2] the player's order, [3] the quantity delivered
// this year.
struct TradeOrder {
    int dir = TradeImport;
    std::array<float, 4> values{};
};

// A foreign city of the world map: whether it takes part and its road is open, where it lies,
// how far its caravans travel and how often they are robbed, its orders and its prices.
class City : public ISerializable {
public:
    using Orders = std::map<int, TradeOrder>;
    // The bounds a save holds: the robbery risk in percent, from 0; each order value, either way.
    static constexpr double kMaxRiskAttack = 100;
    static constexpr double kOrderLimit = 1e9;

    City() = default;
    City(bool active, int zone, int distance, std::string name, Modificator modifier);

    // Sets (quantity > 0) or removes (quantity <= 0) the order for the resource, and tells the
    // commerce window.
    void setResourceTrade(int resource, int dir, float quantity);
    // One press of the commerce window's minus or plus button on the player's yearly order:
    // a step of the smallest caravan load, kept between 0 and the city's yearly limit. False
    // when the city has no order for the resource.
    bool stepOrder(int resource, bool more);
    // The first day of a month: clears the yearly counters on 1 January and, at a season start,
    // plans this city's caravans of the season.
    void dailyTrade(const Date& date, std::vector<CaravanLogic>& caravans, ObjectManager* objects,
                    const Price& basePrices, HistoricManager* history);
    // The city's price per 100 units: base price x the city's factor.
    float priceOf(int resource, int dir, const Price& basePrices) const;

    bool isActive() const { return m_bActive; }
    void setActive(bool active) { m_bActive = active; }
    bool isRoadOpen() const { return m_bOpen; }
    void setRoadOpen(bool open) { m_bOpen = open; }
    bool hasSponsor() const { return m_bSponsor; }
    void setSponsor(bool sponsor) { m_bSponsor = sponsor; }
    int getZone() const { return m_iZone; }
    int getIndex() const { return m_iIndex; }
    void setIndex(int index) { m_iIndex = index; }
    int getDistance() const { return m_iDistance; }
    void setDistance(int distance) { m_iDistance = distance; }
    int getCostToOpen() const { return m_iCostToOpen; }
    void setCostToOpen(int cost) { m_iCostToOpen = cost; }
    float getRiskAttack() const { return m_fRiskAttack; }
    void setRiskAttack(float risk) { m_fRiskAttack = risk; }
    const std::string& getName() const { return m_sName; }
    const Orders& getOrders() const { return m_mOrders; }
    Orders& getOrders() { return m_mOrders; }
    // The live order for the resource, null when the city has none.
    TradeOrder* findOrder(int resource);
    Modificator& getModifier() { return m_modifier; }
    const Modificator& getModifier() const { return m_modifier; }

    // Writes the city's attributes, "modificator" and one "res" per order into the element.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // Reads them back; an order of a resource the game does not know is left out with a message.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    static const SaveFields<City>& saveFields();
    // Orders of the last load left out for naming what the game does not trade.
    int getOrdersLeftOutOnLoad() const { return m_iOrdersLeftOut; }
    void setOrdersLeftOutOnLoad(int count) { m_iOrdersLeftOut = count; }

private:
    // Step b of a season start: what each order sends this season into the two cargoes.
    void planSeason(int seasonsLeft, std::array<Inventory*, 2> cargo, std::array<float, 2>& totals,
                    const Price& basePrices);

    bool m_bActive = false;
    bool m_bOpen = false;
    bool m_bSponsor = false;
    int m_iZone = 0;
    int m_iIndex = 0;
    int m_iDistance = 0;
    int m_iCostToOpen = 0;
    float m_fRiskAttack = 0.f;
    std::string m_sName;
    Orders m_mOrders;
    Modificator m_modifier;
    int m_iOrdersLeftOut = 0;
};
