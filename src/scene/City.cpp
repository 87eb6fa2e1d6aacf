/*
 * Runs a foreign city's side of trade: the script's yearly limits and the player's orders turn
 * into caravans at the start of each season. setResourceTrade and stepOrder shape the orders, and
 * dailyTrade, given the first day of a season, has planSeason split what is left of the year into
 * an import and an export cargo. Imports join the caravan list directly, while exports become a
 * plan at the trading post. The counters inside each order carry the year's progress from season
 * to season, and are saved with the order through saveFields.
 */
#include "scene/City.h"

#include "building/Commerce.h"
#include "inventory/Inventory.h"
#include "inventory/Slot.h"
#include "scene/CaravanLogic.h"
#include "scene/HistoricManager.h"
#include "scene/Scene.h"
#include "scene/TradeView.h"
#include "scene/UnsavedProgress.h"
#include "script/ScriptReaders.h"
#include "util/Date.h"
#include "util/SaveFields.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <cmath>
#include <iostream>

City::City(bool active, int zone, int distance, std::string name, Modificator modifier)
    : m_bActive(active), m_iZone(zone), m_iDistance(distance), m_sName(std::move(name)),
      m_modifier(std::move(modifier)) {}

// The pointer stays good while other orders come and go, but not once this one is erased or a load
// replaces the map.
TradeOrder* City::findOrder(int resource) {
    const auto found = m_mOrders.find(resource);
    return found == m_mOrders.end() ? nullptr : &found->second;
}

bool City::stepOrder(int resource, bool more) {
    TradeOrder* order = findOrder(resource);
    if (!order) return false;
    // std::clamp needs its upper bound at or above the lower one; a limit read from a save may be
    // negative, hence the max with 0.
    order->values[2] =
        std::clamp(order->values[2] + (more ? g_minToSend : -g_minToSend), 0.f, std::max(0.f, order->values[0]));
    return true;
}

float City::priceOf(int resource, int dir, const Price& basePrices) const {
    return basePrices.get(resource, dir) * m_modifier.getFactor(resource, dir);
}

void City::setResourceTrade(int resource, int dir, float quantity) {
    markUnsavedProgress();
    TradeOrder* order = findOrder(resource);
    if (quantity > 0.f) {
        if (!order) {
            // The player's order starts at 0, so planSeason sends nothing for the resource until
            // that order is raised.
            TradeOrder& created = m_mOrders[resource];
            created.dir = dir;
            created.values[0] = quantity;
            if (g_tradeView) g_tradeView->addResourceRow(resource, m_iIndex, dir);
            return;
        }
        const int before = order->dir;
        order->dir = dir;
        order->values[0] = quantity;
        if (!g_tradeView) return;
        if (before == dir) {
            g_tradeView->refreshCurrentTab();
        } else {
            g_tradeView->removeResourceRow(resource, m_iIndex, before, false);
            g_tradeView->addResourceRow(resource, m_iIndex, dir);
        }
        return;
    }
    if (!order) return;
    // The row goes under the removed order's own direction, whatever the caller named.
    const int removedDir = order->dir;
    m_mOrders.erase(resource);
    if (g_tradeView) g_tradeView->removeResourceRow(resource, m_iIndex, removedDir, true);
}

// Each season gets an equal share of what remains, rounded down to whole hundreds. With a limit of
// 2000, an order of 1500 and four seasons left, 375 becomes 300; the next seasons then get 1200 /
// 3, 800 / 2 and 400 / 1, or 400 each, if the load bounds allow these amounts.
void City::planSeason(int seasonsLeft, std::array<Inventory*, 2> cargo, std::array<float, 2>& totals,
                      const Price& basePrices) {
    for (auto& [resource, order] : m_mOrders) {
        // The direction indexes the two-element arrays below, so no other value may pass.
        if (order.dir != TradeImport && order.dir != TradeExport) continue;
        std::array<float, 4>& v = order.values;
        float q = std::floor((std::min(v[0], v[2]) - v[1]) / float(seasonsLeft) / 100.f) * 100.f;
        if (q < 0.f) q = 0.f;
        // A share below the smallest load is not counted as planned, so it stays in the remainder
        // that later seasons divide.
        if (q < g_minToSend || q <= 0.f) continue;
        q = std::min(q, g_maxToSend);
        v[1] += q;
        cargo[size_t(order.dir)]->addSlot(resource, q, q);
        // Prices are per 100 units: a base price of 50, a factor of 1.2 and 300 units add 180.
        totals[size_t(order.dir)] +=
            m_modifier.getFactor(resource, order.dir) * basePrices.get(resource, order.dir) * q / 100.f;
    }
}

void City::dailyTrade(const Date& date, std::vector<CaravanLogic>& caravans, ObjectManager* objects,
                      const Price& basePrices, HistoricManager* history) {
    if (date.m_iDay != 1) return;
    const int month = date.m_iMonth;
    // The year's counters are cleared before the road is checked, so a closed or inactive city
    // also starts the year from 0, and before planSeason, which subtracts the planned quantity.
    if (month == 1)
        for (auto& [resource, order] : m_mOrders) order.values[1] = order.values[3] = 0.f;
    const bool seasonStart = month == 1 || month == 4 || month == 7 || month == 10;
    if (!seasonStart || !m_bOpen || !m_bActive) return;

    Inventory imports, exports;
    std::array<float, 2> totals{0.f, 0.f};
    // Integer division gives the seasons left, this one included: months 1, 4, 7 and 10 give 4, 3,
    // 2 and 1, so planSeason never divides by 0.
    planSeason(4 - month / 3, {&imports, &exports}, totals, basePrices);

    // The temporary caravan serves only to add up the slots; an empty cargo sends nothing.
    if (CaravanLogic(0, 0, 0, 0.f, imports).totalQuantity() > 0.f) {
        caravans.emplace_back(m_iIndex, -1, m_iDistance, totals[TradeImport], imports);
        if (history) history->addToSeries(Historic_ImportCaravansSent, 1.f);
        std::cout << m_sName << " send a caravan to your city " << std::endl;
    }
    if (CaravanLogic(0, 0, 0, 0.f, exports).totalQuantity() > 0.f && objects) {
        if (auto* post = dynamic_cast<Commerce*>(objects->getFirstObjectOfType("Building_Commerce")))
            post->addPlan(CaravanLogic(-1, m_iIndex, m_iDistance, totals[TradeExport], exports));
    }
}

namespace {
// One "res" per order: "resType", "dir" and four "commerceType" children with "qty".
void saveOrders(City& city, tinyxml2::XMLElement* element) {
    tinyxml2::XMLDocument* doc = element->GetDocument();
    for (const auto& [resource, order] : city.getOrders()) {
        tinyxml2::XMLElement* res = doc->NewElement("res");
        res->SetAttribute("resType", resource);
        res->SetAttribute("dir", order.dir);
        // The children carry no index: loadOrders tells the four values apart by their position
        // alone.
        for (float value : order.values) {
            tinyxml2::XMLElement* type = doc->NewElement("commerceType");
            type->SetAttribute("qty", savefields::format(SaveFormat::Float, value).c_str());
            res->InsertEndChild(type);
        }
        element->InsertEndChild(res);
    }
}

// An order of an unknown resource or direction cannot be traded: it is left out, with a
// message, and the rest of the city loads.
void loadOrders(City& city, tinyxml2::XMLElement* element) {
    City::Orders orders;
    int leftOut = 0;
    for (tinyxml2::XMLElement* res = element->FirstChildElement("res"); res; res = res->NextSiblingElement("res")) {
        const int resource = int(savefields::readNumber(res, "resType", SaveFormat::Int, -1e9, 1e9));
        const int dir = res->Attribute("dir") ? int(savefields::readNumber(res, "dir", SaveFormat::Int, -1e9, 1e9)) : 0;
        if (resource < 0 || size_t(resource) >= g_resourceNames.size() || (dir != TradeImport && dir != TradeExport)) {
            std::cerr << "The save's city " << city.getName() << " has an order of resource " << resource
                      << " in direction " << dir << ", which the game does not trade: it is left out." << std::endl;
            ++leftOut;
            continue;
        }
        TradeOrder order;
        order.dir = dir;
        // Values without a child stay 0, and children past the fourth are ignored.
        size_t n = 0;
        for (tinyxml2::XMLElement* t = res->FirstChildElement("commerceType"); t && n < order.values.size();
             t = t->NextSiblingElement("commerceType"))
            order.values[n++] =
                float(savefields::readNumber(t, "qty", SaveFormat::Float, -City::kOrderLimit, City::kOrderLimit));
        // When a resource appears twice, the later order replaces the earlier.
        orders[resource] = order;
    }
    city.getOrders() = std::move(orders);
    city.setOrdersLeftOutOnLoad(leftOut);
}
} // namespace

// The city's index is not among the fields, so a load leaves it as setIndex set it.
const SaveFields<City>& City::saveFields() {
    using F = SaveFields<City>;
    static const F fields("city", "A foreign city, in the order of the world's list.", [](F& f) {
        f.flag("active", &City::m_bActive, "the city takes part")
            .number("zone", &City::m_iZone, F::kAny * -1, F::kAny, "its region of the world map")
            .text("name", &City::m_sName)
            .number("distance", &City::m_iDistance, 0, F::kAny, "days a caravan travels")
            .number("riskAttack", &City::m_fRiskAttack, 0, kMaxRiskAttack, "chance in percent of a robbery a day")
            .number("costToOpen", &City::m_iCostToOpen, F::kAny * -1, F::kAny)
            .flag("open", &City::m_bOpen, "the trade road is open")
            .flag("sponsor", &City::m_bSponsor, "a sponsor of the city works for the player")
            .sub("modificator", &City::m_modifier, Modificator::saveFields())
            .part("res",
                  "one per order: `resType` (a resource index), `dir` (0 import, 1 export), four `commerceType` "
                  "children whose `qty` are the limit, the planned, the ordered and the delivered quantity; an "
                  "order of an unknown resource or direction is left out with a message",
                  &saveOrders, &loadOrders);
    });
    return fields;
}

bool City::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    saveFields().save(*this, element);
    return true;
}

bool City::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    if (element) saveFields().load(*this, element);
    return true;
}
