/*
 * Runs the trade with foreign cities one day at a time. dailyUpdate lets the cities trade while a
 * trading post works, then moveCaravans takes a day off every caravan and hands those that arrive
 * to arriveInCity or arriveAbroad, which settle the money and the history. Cities are addressed by
 * their position in the list and caravans by two such positions, where -1 stands for the player's
 * city, so saving and loading must keep the order. The day step takes its managers as pointers
 * that may be null, and then leaves out their share of the work.
 */
#include "scene/World.h"

#include "building/Commerce.h"
#include "inventory/Inventory.h"
#include "inventory/Slot.h"
#include "object/WorkingPlace.h"
#include "scene/FrontEnd.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/StoreStatistics.h"
#include "scene/TradeView.h"
#include "scene/UnsavedProgress.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Date.h"
#include "util/SaveFields.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"
#include "world/units/Caravan.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

TradeView* g_tradeView = nullptr;

// Imports are entered first and exports second, into one order per resource, so a resource found
// in both inventories ends up as an export order with the export slot's size.
int World::addCity(bool active, int zone, int distance, const std::string& name, const Inventory& imports,
                   const Inventory& exports, const Modificator& modifier) {
    City city(active, zone, distance, name, modifier);
    city.setIndex(int(m_vCities.size()));
    for (const auto& [cargo, dir] : {std::pair{&imports, TradeImport}, std::pair{&exports, TradeExport}})
        for (const Slot* slot : cargo->getSlots()) {
            if (slot->m_iType < 0) continue;
            TradeOrder& order = city.getOrders()[slot->m_iType];
            order.dir = dir;
            order.values = {slot->m_fSize, 0.f, 0.f, 0.f};
        }
    m_vCities.push_back(std::move(city));
    return int(m_vCities.size()) - 1;
}

City* World::getCity(int index) {
    // The sign is tested before the cast, which would turn -1 into a huge position. The pointer
    // leads into the vector, so adding a city can leave it dangling: fetch it again rather than
    // keep it.
    return index >= 0 && size_t(index) < m_vCities.size() ? &m_vCities[size_t(index)] : nullptr;
}

const City* World::getCity(int index) const {
    return index >= 0 && size_t(index) < m_vCities.size() ? &m_vCities[size_t(index)] : nullptr;
}

void World::setCityPrice(int city, int resource, int column, float value) {
    if (City* c = getCity(city)) c->getModifier().price.set(resource, column, value);
}

std::string World::getCityName(int index) const {
    const City* city = getCity(index);
    return city ? city->getName() : "";
}

float World::getCityPrice(int city, int resource, int dir) const {
    const City* c = getCity(city);
    return c ? c->priceOf(resource, dir, m_basePrices) : 10000000.f;
}

bool World::openRoad(int city, MoneyManager& money) {
    City* c = getCity(city);
    // All conditions are tested before anything changes. A treasury of exactly the cost is enough:
    // at a cost of 500, 500 coins open the road and 499 do not.
    if (!c || c->isRoadOpen() || money.money < m_iCommerceRoadCost) return false;
    c->setRoadOpen(true);
    markUnsavedProgress();
    money.pay(m_iCommerceRoadCost, Historic_OtherExpenses);
    return true;
}

// The manager's sponsor and the city's flag change together in both directions, so the next call
// can tell from the flag alone which way to go. Only granting can be refused; releasing succeeds
// for a city of the list.
bool World::toggleSponsor(int city, InhabitantManager& people) {
    City* c = getCity(city);
    if (!c) return false;
    if (c->hasSponsor()) {
        people.releaseSponsors(city, -1);
        c->setSponsor(false);
        return true;
    }
    if (!people.canAddSponsor()) return false;
    people.addSponsor(city);
    c->setSponsor(true);
    return true;
}

// Undoes an import's booking in whole or in part. The cast drops the fraction, so a refund of
// 120.75 returns 120 coins and takes 120 off the spending series; the arrival is taken back only
// when noneUnloaded is set.
void World::refundImport(float refund, bool noneUnloaded, MoneyManager* money, HistoricManager* history) {
    // Whole coins, as the treasury counts them: the history counts what was paid and what
    // came back, as the treasury does.
    const long long coins = (long long)(refund);
    if (money) {
        money->addMoney(coins);
        money->showMoney();
    }
    if (history) {
        history->addToSeries(Historic_ImportSpending, -float(coins));
        if (noneUnloaded) history->addToSeries(Historic_ImportCaravansArrived, -1.f);
    }
    if (g_frontEnd) g_frontEnd->addMessage(getText("commerce", "caravanRefunded"), int2(-1, -1));
}

bool World::tradingPostWorks(ObjectManager* objects) {
    if (!objects || objects->countPlacedObjects("Building_Commerce") < 1) return false;
    // The first placed one: a ghost of a new trading post under the cursor does not count.
    auto* post = dynamic_cast<WorkingPlace*>(objects->getFirstObjectOfType("Building_Commerce"));
    return post && post->isActive() && post->isActiveThisMonth();
}

// Trade comes before movement, so a caravan a city adds to the list today loses its first day
// today. Caravans travel on even when no trading post works.
void World::dailyUpdate(const Date& date, ObjectManager* objects, MoneyManager* money, HistoricManager* history) {
    if (tradingPostWorks(objects))
        for (City& city : m_vCities) city.dailyTrade(date, m_vCaravans, objects, m_basePrices, history);
    moveCaravans(objects, money, history);
}

// Each caravan goes to one of two lists in its old order, and the new travelling list is in place
// before any arrival is handled, so an arrival sees only caravans still on their way.
void World::moveCaravans(ObjectManager* objects, MoneyManager* money, HistoricManager* history) {
    std::vector<CaravanLogic> travelling, finished;
    for (CaravanLogic& caravan : m_vCaravans) {
        const City* city = getCity(caravan.from != -1 ? caravan.from : caravan.dir);
        caravan.daysLeft -= 1;
        bool done = caravan.daysLeft <= 0;
        // The roll runs from 0 to 99.99 in steps of 0.01, so a risk of 0 never robs and one of 100
        // always does. It is made once a day while days remain: a caravan with 3 days left faces
        // it at 2 and at 1, then arrives without a roll.
        if (!done && city && city->getRiskAttack() > float(std::rand() % 10000) / 100.f) {
            std::cout << "A caravan was robbed..." << std::endl;
            done = true;
        }
        (done ? finished : travelling).push_back(std::move(caravan));
    }
    if (finished.empty()) {
        m_vCaravans = std::move(travelling);
        return;
    }
    m_vCaravans = std::move(travelling);
    for (const CaravanLogic& caravan : finished) {
        // A robbed caravan is lost with its goods; no money moves.
        if (caravan.daysLeft > 0) continue;
        if (caravan.dir == -1) arriveInCity(caravan, objects, money, history);
        else arriveAbroad(caravan, money, history);
    }
}

// The goods are paid for and counted before the caravan is placed on the map. When placing fails,
// refundImport books the opposite: at a cost of 300 the treasury gets -300 then +300, the spending
// +300 then -300, the arrivals +1 then -1.
void World::arriveInCity(const CaravanLogic& caravan, ObjectManager* objects, MoneyManager* money,
                         HistoricManager* history) {
    std::cout << "A caravan arrived in your city" << std::endl;
    const long long coins = (long long)(caravan.cost);
    if (money) {
        money->addMoney(-coins);
        money->showMoney();
    }
    if (history) {
        history->addToSeries(Historic_ImportSpending, float(coins));
        history->addToSeries(Historic_ImportCaravansArrived, 1.f);
    }
    const int2 tile = objects && objects->getZoneManager() ? objects->getZoneManager()->pickSpawnTiles() : int2(-1, -1);
    Object* object = tile.x >= 0 ? objects->createObject(-1, "Unit_CaravanImport", tile, int2(1, 1)) : nullptr;
    // The cast gives null for a missing object and for one of another class, so one test covers
    // both; an object of the wrong class is removed again before the refund.
    auto* walker = dynamic_cast<Caravan*>(object);
    if (!walker) {
        // No border tile or no caravan type: the goods cannot come in.
        if (object) objects->deleteObject(object, true, false, 0);
        refundImport(caravan.cost, true, money, history);
        return;
    }
    walker->setCargo(caravan);
    walker->onAddedToMap(false);
}

void World::arriveAbroad(const CaravanLogic& caravan, MoneyManager* money, HistoricManager* history) {
    City* city = getCity(caravan.dir);
    std::cout << "Your caravan arrived at " << (city ? city->getName() : std::string()) << std::endl;
    const long long coins = (long long)(caravan.cost);
    if (money) {
        money->addMoney(coins);
        money->showMoney();
    }
    if (history) {
        history->addToSeries(Historic_ExportIncome, float(coins));
        history->addToSeries(Historic_ExportCaravansArrived, 1.f);
    }
    for (const Slot* slot : caravan.cargo().getSlots()) {
        // The fourth value adds up what has been delivered under the order. Goods the city has no
        // order for leave it untouched but are still passed on to the export statistics.
        if (TradeOrder* order = city ? city->findOrder(slot->m_iType) : nullptr) order->values[3] += slot->m_fQty;
        countExport(*slot);
    }
}

void World::countExport(const Slot& slot) {
    if (!g_storeStatistics || slot.m_iType < 0 || size_t(slot.m_iType) >= g_resourceNames.size()) return;
    const std::string& name = g_resourceNames[size_t(slot.m_iType)];
    if (name == "Silk") g_storeStatistics->addToStatistic("STAT_SILKEXPORT", slot.m_fQty);
    else if (name == "Beer" || name == "Absinthe") g_storeStatistics->addToStatistic("STAT_ALCOHOLEXPORT", slot.m_fQty);
}

bool World::addCaravan(const CaravanLogic& caravan) {
    if (!isValidCaravan(caravan)) return false;
    m_vCaravans.push_back(caravan);
    return true;
}

// Import plans fail at once because their from is not -1. A plan with no slots, or with empty ones
// only, passes: all_of finds nothing to object to.
bool World::isKnownExportPlan(const CaravanLogic& plan) const {
    const City* city = plan.from == -1 ? getCity(plan.dir) : nullptr;
    if (!city) return false;
    const auto& slots = plan.cargo().getSlots();
    return std::all_of(slots.begin(), slots.end(), [city](const Slot* slot) {
        // An empty slot names nothing; goods are what the city buys.
        if (slot->m_fQty <= 0.f) return true;
        const auto order = city->getOrders().find(slot->m_iType);
        return order != city->getOrders().end() && order->second.dir == TradeExport;
    });
}

// Adds to the count that load sets back to 0, so it belongs after load; what an earlier call
// counted would be lost from getLeftOutOnLoad.
void World::leaveOutUnknownPlans(ObjectManager& objects) {
    for (const auto& [index, object] : objects.objectsOfType("Building_Commerce"))
        if (auto* post = dynamic_cast<Commerce*>(object)) {
            const int dropped = post->dropPlans([this](const CaravanLogic& plan) { return !isKnownExportPlan(plan); });
            if (dropped == 0) continue;
            m_iLeftOutOnLoad += dropped;
            std::cerr << "The save's trading post holds " << dropped
                      << " export plans of cities, goods or directions the world does not know: they are left out."
                      << std::endl;
        }
}

// With three cities, -1 to 2 and 0 to -1 are valid; -1 to -1 and 0 to 2 break the rule of one end
// each, and -1 to 3 is past the list.
bool World::isValidCaravan(const CaravanLogic& caravan) const {
    const auto valid = [this](int index) { return index >= -1 && index < int(m_vCities.size()); };
    // One end is the player's city, the other a city of the list.
    return valid(caravan.from) && valid(caravan.dir) && (caravan.from == -1) != (caravan.dir == -1);
}

namespace {
void saveCities(World& world, tinyxml2::XMLElement* element) {
    for (City& city : world.getCities()) {
        tinyxml2::XMLElement* x = element->GetDocument()->NewElement("city");
        city.save(*element->GetDocument(), x);
        element->InsertEndChild(x);
    }
}

} // namespace

// The script has created the mission's cities at scene start: the saved ones take their
// places by position. A city the script did not create (a scene started for a load, or a
// city added during play) is made from the save, so that none is lost, up to what the world
// map shows: each city has its rows in the trade windows, and thousands of them would hold the
// game for minutes.
void World::loadCities(World& world, tinyxml2::XMLElement* element) {
    // The limit never falls below what the script created: 15 scripted cities raise it to 15,
    // while 5 leave it at 13 and allow 8 more from the save.
    const size_t limit = std::max(size_t(kMaxCities), world.m_vCities.size());
    size_t n = 0;
    for (tinyxml2::XMLElement* x = element->FirstChildElement("city"); x; x = x->NextSiblingElement("city"), ++n) {
        if (n >= limit) {
            ++world.m_iCitiesLeftOutOnLoad;
            continue;
        }
        if (n >= world.m_vCities.size()) world.m_vCities.emplace_back();
        City& city = world.m_vCities[n];
        city.load(*element->GetDocument(), x);
        city.setIndex(int(n));
    }
    if (world.m_iCitiesLeftOutOnLoad > 0)
        std::cerr << "The save holds " << n << " cities, " << world.m_iCitiesLeftOutOnLoad
                  << " more than the world map shows: they are left out." << std::endl;
}

const SaveFields<World>& World::saveFields() {
    using F = SaveFields<World>;
    // Built once, on the first call, and shared by all worlds. The caravan part relies on the
    // cities being in place, since isValidCaravan tests against the list; keep it after the city
    // part.
    static const F fields(
        "world",
        "The mission's place on the world map, the name of the player's city, the foreign cities and the "
        "caravans on their way.",
        [](F& f) {
            f.number("area", &World::m_iArea, 0, F::kAny, "a place on the world map")
                .text("actualCity", &World::m_sActualCity)
                .part("city",
                      "one per foreign city, in list order (see `<city>`); read into the mission's cities "
                      "by position, a city beyond them is added up to 13 in all (the world map's markers), "
                      "the others are left out with a message",
                      &saveCities, &loadCities)
                .part(
                    "caravan",
                    "one per caravan on its way, in order (see `<caravan>`); one whose cities are not the player's "
                    "and one of the list is left out with a message",
                    [](World& w, tinyxml2::XMLElement* e) {
                        for (CaravanLogic& caravan : w.m_vCaravans) {
                            tinyxml2::XMLElement* x = e->GetDocument()->NewElement("caravan");
                            caravan.save(*e->GetDocument(), x);
                            e->InsertEndChild(x);
                        }
                    },
                    [](World& w, tinyxml2::XMLElement* e) {
                        w.m_vCaravans.clear();
                        for (tinyxml2::XMLElement* x = e->FirstChildElement("caravan"); x;
                             x = x->NextSiblingElement("caravan")) {
                            // A new object for each element, so a field absent from one caravan
                            // cannot keep the value of the one before.
                            CaravanLogic caravan;
                            caravan.load(*e->GetDocument(), x);
                            if (w.isValidCaravan(caravan)) {
                                w.m_vCaravans.push_back(std::move(caravan));
                                continue;
                            }
                            ++w.m_iLeftOutOnLoad;
                            std::cerr << "The save holds a caravan between cities " << caravan.from << " and "
                                      << caravan.dir << ", which the world does not have: it is left out." << std::endl;
                        }
                    })
                // Read back too: prices the script changed during play stay as they were.
                .part(
                    "price", "the base prices (see `<price>`)",
                    [](World& w, tinyxml2::XMLElement* e) { w.m_basePrices.save(*e->GetDocument(), e); },
                    [](World& w, tinyxml2::XMLElement* e) {
                        w.m_basePrices.load(*e->GetDocument(), e->FirstChildElement("price"));
                    });
        });
    return fields;
}

bool World::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* xWorld = document.NewElement("world");
    saveFields().save(*this, xWorld);
    parent->InsertEndChild(xWorld);
    return true;
}

bool World::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* xWorld = parent ? parent->FirstChildElement("world") : nullptr;
    // Both counts go back to 0 before the early return, so a save without a world element does not
    // keep the figures of an earlier load. Such a save counts as loaded and leaves the cities and
    // caravans as they are.
    m_iLeftOutOnLoad = 0;
    m_iCitiesLeftOutOnLoad = 0;
    if (!xWorld) return true;
    saveFields().load(*this, xWorld);
    for (const City& city : m_vCities) m_iLeftOutOnLoad += city.getOrdersLeftOutOnLoad();
    return true;
}
