/*
 * Runs a dwelling from prototype to save: script tables become a GlobalHouse, a clone starts empty
 * at level 0, and dailyUpdate then drives it. Each day gauges fall and a meal is eaten, and the
 * results feed the need tests that move the house up or down one level. The level is the shared
 * key: applyLevel derives capacity, food use, slot sizes and image from it, so a level change must
 * go through levelUp or levelDown, which also report the capacity change to the inhabitant
 * manager. Migrants fill free room, service visits refill gauges, and a neglected ghost gauge can
 * haunt the house and pull it down. The panel and the save form read the same fields.
 */
#include "object/House.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/ComponentPartialAnimation.h"
#include "object/DescriptorCast.h"
#include "object/DescriptorReaders.h"
#include "object/FillInfos.h"
#include "object/ObjectConstants.h"
#include "object/PlacementServices.h"
#include "scene/FrontEnd.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MigrantManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "visual/PartialAnimation.h"
#include "visual/TotalAnimation.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"
#include "world/units/Migrant.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <span>
#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
// fillInfoPanel pushes this many resource names whatever the stock holds: missing ones are padded
// with empty strings and names past the fifteenth are dropped, so the panel list has a constant
// length of 7 + 15 = 22 entries.
constexpr int kPanelResourceNames = 15;

// The house table readers report a key that is not a table the way the script readers do.
void reportNotTable(const std::string& key, const std::string& typeName) {
    std::cerr << "\nAssertion `luaRef.isTable()` failed in Object\\Building\\House\\House: \nBUG WITH " << key << " in "
              << typeName << "\n\n";
}

// An absent table gives an empty list without a message; a value of another kind is reported and
// also gives an empty list. gaugeDec then answers 0 for every need, so the gauges built from it do
// not fall.
std::vector<std::pair<int, float>> readGaugeNeedDec(LuaManager& lua, const std::string& typeName) {
    std::vector<std::pair<int, float>> list;
    const LuaRef table = lua.getObjConstants(typeName, "gaugeNeedDec");
    if (table.isNil()) return list;
    if (!table.isTable()) {
        reportNotTable("gaugeNeedDec", typeName);
        return list;
    }
    for (int i = 1; i <= table.length(); ++i) {
        const LuaRef pair = table[i];
        // A malformed row becomes (0, 0) instead of being skipped, so the list keeps one entry per
        // script row.
        if (pair.isTable() && pair[1].isNumber() && pair[2].isNumber())
            list.emplace_back(pair[1].toInt(), pair[2].toFloat());
        else list.emplace_back(0, 0.f);
    }
    return list;
}

// Turns sparse (resource, size) rows into one dense row per level, as wide as g_resourceNames, so
// that applySlotSizes can index it directly by resource type. Resources a level does not list keep
// size 0. g_resourceNames must therefore be filled before the descriptors are loaded.
std::vector<std::vector<float>> readInventoryQtyLevel(LuaManager& lua, const std::string& typeName) {
    std::vector<std::vector<float>> levels;
    const LuaRef table = lua.getObjConstants(typeName, "inventoryQtyLevel");
    if (table.isNil()) return levels;
    if (!table.isTable()) {
        reportNotTable("inventoryQtyLevel", typeName);
        return levels;
    }
    const size_t resourceCount = g_resourceNames.size();
    // Levels are keyed from 0 in the script, while a Lua length counts from 1, hence the start at
    // 0 and the inclusive end: keys 0 to 10 have length 10 and give 11 rows.
    for (int level = 0; level <= table.length(); ++level) {
        std::vector<float> sizes(resourceCount, 0.f);
        const LuaRef perLevel = table[level];
        SOFT_CHECK(perLevel.isTable(), "BUG WITH inventoryQtyLevel");
        if (perLevel.isTable()) {
            for (int i = 1; i <= perLevel.length(); ++i) {
                const LuaRef pair = perLevel[i];
                if (!pair.isTable() || !pair[1].isNumber() || !pair[2].isNumber()) continue;
                const int resource = pair[1].toInt();
                // A resource outside the list has no slot to size.
                if (resource >= 0 && size_t(resource) < resourceCount) sizes[size_t(resource)] = pair[2].toFloat();
            }
        }
        // The row is added even when the level's entry was not a table, because the position in
        // the vector is the level; skipping one would shift all the levels above it.
        levels.push_back(std::move(sizes));
    }
    return levels;
}

// Builds the list of needs for each level, again keyed from 0 with an inclusive end. Entries that
// are not tables are dropped from their level, but the level itself keeps its place. A level with
// an empty list asks for nothing, and canLevelUp accepts it.
std::vector<std::vector<LevelNeed>> readLevelNeed(LuaManager& lua, const std::string& typeName) {
    std::vector<std::vector<LevelNeed>> levels;
    const LuaRef table = lua.getObjConstants(typeName, "levelNeed");
    if (table.isNil()) return levels;
    if (!table.isTable()) {
        reportNotTable("levelNeed", typeName);
        return levels;
    }
    const std::string context = "levelNeed of " + typeName;
    for (int level = 0; level <= table.length(); ++level) {
        std::vector<LevelNeed> needs;
        const LuaRef perLevel = table[level];
        for (int i = 1; perLevel.isTable() && i <= perLevel.length(); ++i) {
            const LuaRef entry = perLevel[i];
            if (!entry.isTable()) continue;
            LevelNeed need;
            need.type = entry[1].toInt(context.c_str());
            const LuaRef pairs = entry[2];
            for (int k = 1; pairs.isTable() && k <= pairs.length(); ++k) {
                const LuaRef pair = pairs[k];
                if (!pair.isTable()) continue;
                // A pair may leave out either half, which then reads as 0: a need such as "at
                // least 3 kinds" needs only its first number, and {3} becomes (3, 0).
                need.pairs.emplace_back(pair[1].isNil() ? 0 : pair[1].toInt(context.c_str()),
                                        pair[2].isNil() ? 0 : pair[2].toInt(context.c_str()));
            }
            needs.push_back(std::move(need));
        }
        levels.push_back(std::move(needs));
    }
    return levels;
}

// The threshold needs (food kinds, inhabitants, allure) use one number only, the first half of
// their last pair: pairs (1, 0) and (3, 0) give 3. Without pairs the threshold is 0.
int lastA(const LevelNeed& need) { return need.pairs.empty() ? 0 : need.pairs.back().first; }

// Null when there is no object manager, so callers test the result; a non-null result also proves
// that g_objectManager is set.
ZoneManager* zones() { return g_objectManager ? g_objectManager->getZoneManager() : nullptr; }
} // namespace

House::House(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Building(typeName, directionOffsets, miniMapType) {}

// Callers test for null and then fall back to zero capacity, zero consumption or no needs.
GlobalHouse* House::getHouseDescriptor() const { return descriptorAs<GlobalHouse>(m_pDescriptor); }

// The suffix of the walker types: "Unit_Migrant" + "Poor" and so on. Any type other than
// Building_HousePoor counts as rich.
std::string House::kindName() const { return m_sTypeName == "Building_HousePoor" ? "Poor" : "Rich"; }

// A caller may pass its own larger descriptor to be filled; it must be a GlobalHouse or derive
// from one, since the cast below is unchecked. With null a plain GlobalHouse is allocated and
// handed to the caller. Without a Lua manager the house values keep their defaults.
GlobalObject* House::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalHouse();
    Building::loadDescriptor(into);
    GlobalHouse* d = static_cast<GlobalHouse*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    // Looked up before the value is read, so the message quotes what the descriptor holds at this
    // point: 30 days for a fresh GlobalHouse.
    const bool hasDelay = !lua.getObjConstants(m_sTypeName, "delayChangeLevel").isNil();
    SOFT_CHECK(hasDelay, ("BUG WITH delayChangeLevel of " + m_sTypeName + ": a house changes level every " +
                          std::to_string(int(d->delayChangeLevel)) + " days")
                             .c_str());
    askObjectDescriptorFloat(lua, m_sTypeName, "delayChangeLevel", d->delayChangeLevel);
    getObjConstantUnsigned(lua, m_sTypeName, "collapseLevelMin", d->collapseLevelMin);
    getObjConstantUnsigned(lua, m_sTypeName, "ghostFloor", d->ghostFloor);
    getObjConstantUnsigned(lua, m_sTypeName, "ghostRiskMax", d->ghostRiskMax);
    getObjConstantUnsigned(lua, m_sTypeName, "ghostTransRisk", d->ghostTransRisk);
    getObjConstantUnsigned(lua, m_sTypeName, "ghostTransDist", d->ghostTransDist);
    getObjConstantUnsigned(lua, m_sTypeName, "ghostTransLevelMin", d->ghostTransLevelMin);
    askObjectDescriptorFloat(lua, m_sTypeName, "ghostTimerLevelDown", d->ghostTimerLevelDown);
    getObjConstantUnsigned(lua, m_sTypeName, "ghostLevelDownMin", d->ghostLevelDownMin);
    getObjConstantUnsigned(lua, m_sTypeName, "collapseLevelMin", d->collapseLevelMin);
    d->habitantMax = *getObjConstantRef(lua, m_sTypeName, "habitantMax");
    d->foodDec = *askObjectDescriptorFloatVector(lua, m_sTypeName, "foodDec", false);
    d->alcoholDec = *askObjectDescriptorFloatVector(lua, m_sTypeName, "alcoholDec", false);
    d->utensilDec = *askObjectDescriptorFloatVector(lua, m_sTypeName, "utensilDec", false);
    d->taxLevel = *askObjectDescriptorFloatVector(lua, m_sTypeName, "taxLevel", false);
    d->gaugeNeedDec = readGaugeNeedDec(lua, m_sTypeName);
    d->inventoryQtyLevel = readInventoryQtyLevel(lua, m_sTypeName);
    d->levelNeed = readLevelNeed(lua, m_sTypeName);
    return into;
}

// The first row of that need type wins. A type the table does not list loses 0 per day, so its
// gauge stays where it was last set.
float House::gaugeDec(int needType) const {
    if (const GlobalHouse* d = getHouseDescriptor())
        for (const auto& [type, dec] : d->gaugeNeedDec)
            if (type == needType) return dec;
    return 0.f;
}

// A caller may pass an object of a derived type to be filled; it must be a House, because the cast
// below is unchecked.
Object* House::clone(Object* into) {
    if (!into) into = new House(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    Object::clone(into);
    cloneHouseInto(static_cast<House*>(into));
    return into;
}

// Gives the copy the state of a new, empty house at level 0, whatever this one holds. The rates
// are read from this house's descriptor, while applySlotSizes works on the copy's own descriptor
// and inventory and does nothing if either is absent.
void House::cloneHouseInto(House* into) {
    into->m_vGauges.clear();
    // Money starts empty, so a new house owes no tax until a money visit fills the gauge;
    // maintenance starts full, so it does not begin life close to collapse.
    into->m_vGauges.emplace_back(0.f, Need_Money, 100.f, gaugeDec(Need_Money));
    into->m_vGauges.emplace_back(100.f, Need_Maintenance, 100.f, needArchitectDec);
    const GlobalHouse* d = getHouseDescriptor();
    into->m_iLevel = 0;
    into->m_iInhabitant = 0;
    into->m_iMigrant = 0;
    into->m_fTimerChangeLevel = 0.f;
    into->m_iInhabitantMax = d ? levelValue(d->habitantMax, 0) : 0;
    // The table holds use per 30 days and the meal is daily: 15 in the table gives 0.5 a day.
    // applyLevel repeats the same division for later levels.
    into->m_fFoodDec = d ? levelValue(d->foodDec, 0) / 30.f : 0.f;
    into->applySlotSizes();
}

// Entering and leaving the map.

void House::onAddedToMap(bool loading) {
    Building::onAddedToMap(loading);
    // A loaded house's capacity comes back with the inhabitant manager's own counts.
    if (!loading && g_inhabitantManager) g_inhabitantManager->addCapacity(m_iInhabitantMax, m_sTypeName);
    // The daily update, both level changes and load make this call again after changing the house,
    // so that the manager's figures follow it.
    if (g_objectManager) g_objectManager->noteHouseFigures(*this);
}

// Takes back what the house added to the town's totals, its people and its room; the capacity goes
// back as a negative addition. A migrant still on its way is called off as well, since it would
// otherwise head for an index that no longer has a house.
void House::onRemoved(int silent) {
    Building::onRemoved(silent);
    if (g_inhabitantManager) {
        g_inhabitantManager->removeInhabitants(m_iInhabitant, m_sTypeName);
        g_inhabitantManager->addCapacity(-m_iInhabitantMax, m_sTypeName);
    }
    if (m_iMigrant > 0) {
        m_iMigrant = 0;
        if (g_objectManager) {
            g_objectManager->notifyLinkedRemoved(m_iIndex, "Unit_Migrant" + kindName());
            g_objectManager->notifyLinkedRemoved(m_iIndex, "Unit_Emigrant" + kindName());
            if (MigrantManager* migrants = g_objectManager->getMigrantManager()) migrants->cancelForHouse(m_iIndex);
        }
    }
}

// Daily rules.

void House::dailyUpdate() {
    // The order matters: the level tests below read the gauges, the food kinds left by the meal
    // and the allure, so all three are brought up to date first.
    updateGauges();
    m_fAllure = g_placementServices.getAverageInfluence(this);
    const ZoneManager* roads = zones();
    const bool touchesRoad = roads && roads->firstAdjacentRoadTile(this, 1, false, false);
    // Without an adjacent road the house neither asks for settlers nor changes level through its
    // needs, and the timer stands still. Gauges, meals and haunting go on regardless.
    if (touchesRoad) {
        requestMigrants();
        // Falling is tested before rising, so a house that fails a need of its own or a lower
        // level cannot rise that day. Haunting blocks the rise but not the fall.
        if (m_fTimerChangeLevel <= 0.f && mustLevelDown()) {
            // Level 0 is the floor: a house there whose needs fail stays where it is.
            if (m_iLevel > 0) {
                levelDown();
                m_fTimerChangeLevel = getHouseDescriptor() ? getHouseDescriptor()->delayChangeLevel : 0.f;
            }
        } else if (!m_bHaunted && m_fTimerChangeLevel <= 0.f && canLevelUp()) {
            levelUp();
            m_fTimerChangeLevel = getHouseDescriptor() ? getHouseDescriptor()->delayChangeLevel : 0.f;
        }
        // The day of a change already counts: a delay of 30 is set and drops to 29 at once,
        // reaches 0 after 29 more days, and the next change can come on day 30. While nothing
        // changes the timer simply runs on below zero.
        m_fTimerChangeLevel -= 1.f;
    }
    if (m_bHaunted) {
        // Spreading comes before the fall, so the neighbours are rolled for while the house still
        // has the level it began the step with.
        spreadGhosts();
        hauntedFall();
    }
    showGhost();
    if (g_objectManager) {
        // Adds this house's room under its current level, so the day's entries of all houses sum
        // to the capacity found at each level.
        if (HistoricManager* history = g_objectManager->getHistoricManager())
            history->addToResourceSeries(float(m_iInhabitantMax), Historic_HouseLevelCapacity, m_iLevel);
        if (ZoneManager* z = zones(); z && !z->hasZoneAccess(this)) g_objectManager->setLastOutZone(m_iTile);
        g_objectManager->noteHouseFigures(*this);
    }
}

// Tells whether the maintenance gauge can run down. The level and setting tests repeat those in
// updateGauges and must change together with them.
bool House::wears() {
    const GlobalHouse* d = getHouseDescriptor();
    return d && m_iLevel >= d->collapseLevelMin && findGauge(Need_Maintenance) && g_placementServices.isMaintenanceOn();
}

// The day's step for all gauges, then the meal. Maintenance and ghost have extra rules, applied
// after their loss so that they judge the new value.
void House::updateGauges() {
    const GlobalHouse* d = getHouseDescriptor();
    for (Gauge& gauge : m_vGauges) {
        // The loss is not clamped on the day itself: a gauge at 0.5 losing 1 stands at -0.5 until
        // the next day sets it to 0. Code reading a gauge must expect a slightly negative value.
        if (gauge.actual > 0.f) gauge.actual -= gauge.dec;
        else gauge.actual = 0.f;
        if (gauge.needType == Need_Maintenance) {
            const bool decays = d && m_iLevel >= d->collapseLevelMin && g_placementServices.isMaintenanceOn();
            if (!decays) {
                // Below the level where houses can collapse, or with maintenance switched off, the
                // gauge is held full. A house that later reaches that level therefore starts with
                // a full gauge.
                gauge.actual = gauge.max;
            } else {
                // The warning check sees each new value; the collapse is rolled only once the
                // gauge is down to collapseFloor or under it, and then again on each day it stays
                // there.
                checkCollapseWarning(gauge);
                if (collapseFloor >= gauge.actual) rollCollapse(gauge);
            }
        } else if (gauge.needType == Need_Ghost) {
            ghostGaugeRule(gauge);
        }
    }
    consumeDailyGoods(heldStock());
}

// Keeps the number of food kinds that shareMeal reports, which is what a food need (type 0) is
// compared with until the next meal.
void House::consumeDailyGoods(std::uint64_t held) { m_iFoodVar = consumeFood(m_fFoodDec, foodResources, held); }

// One bit per resource type, bit n for type n. It is taken once per day and passed along, so each
// kind of goods can be ruled out without walking the slots again. A house without an inventory
// gives 0.
std::uint64_t House::heldStock() const { return m_pInventorySystem ? m_pInventorySystem->getStock().mayHold() : 0; }

int House::consumeFood(float amount, const std::vector<int>& kinds, std::uint64_t held) {
    // A stock that holds nothing feeds no kind: many houses' meals end here, before the
    // sharing below sets up its sums.
    if (held == 0 || kinds.empty() || !m_pInventorySystem) return 0;
    return shareMeal(amount, kinds, held);
}

// Shares the amount equally among the kinds available; what a kind cannot cover is shared again
// among the rest. Asking 3 of stocks 5 and 1 takes 1.5 from each: the second lacks 0.5, which the
// first pays, leaving 3 and 0. Returns how many kinds covered their share in the last round, here
// 1. A kind used up exactly still counts, and an amount of 0 eats nothing but counts the kinds
// available.
int House::shareMeal(float amount, const std::vector<int>& kinds, std::uint64_t held) {
    // Most houses hold none of the kinds: one walk over the stock tells it, the kinds being a
    // mask of resource types, before anything is summed.
    std::uint64_t wanted = 0;
    // The mask has 64 bits, so one type outside 0 to 63 makes it useless for the whole list; both
    // quick exits are then skipped and the sums below decide.
    bool masked = true;
    for (const int type : kinds) {
        masked = type >= 0 && type < 64;
        if (!masked) break;
        wanted |= std::uint64_t(1) << type;
    }
    if (masked && (wanted & held) == 0) return 0;
    // The mask only says what the stock may hold, so a set bit is confirmed here against the real
    // quantities.
    if (masked && std::none_of(m_pInventorySystem->getStock().getSlots().begin(),
                               m_pInventorySystem->getStock().getSlots().end(), [&](const Slot* slot) {
                                   return slot->m_fQty > 0.f && unsigned(slot->m_iType) < 64u &&
                                          (wanted >> slot->m_iType & 1u);
                               }))
        return 0;
    // The few kinds' totals of stock and reserve, each summed in slot order as a count of
    // one kind would, from one walk over each list instead of one per kind.
    constexpr size_t kFewKinds = 8;
    // Up to eight kinds are summed in arrays on the stack, which spares an allocation per house
    // and day; longer lists use the vectors. The spans below hide the difference from the rest of
    // the method.
    std::array<float, kFewKinds> stockSums{}, reservedSums{}, beforeFew{}, availFew{};
    std::vector<float> stockMany, reservedMany, beforeMany, availMany;
    const bool few = kinds.size() <= kFewKinds;
    if (!few) {
        stockMany.assign(kinds.size(), 0.f);
        reservedMany.assign(kinds.size(), 0.f);
        beforeMany.assign(kinds.size(), 0.f);
        availMany.assign(kinds.size(), 0.f);
    }
    const std::span<float> stockSum = few ? std::span<float>(stockSums.data(), kinds.size()) : stockMany;
    const std::span<float> reservedSum = few ? std::span<float>(reservedSums.data(), kinds.size()) : reservedMany;
    const std::span<float> before = few ? std::span<float>(beforeFew.data(), kinds.size()) : beforeMany;
    const std::span<float> avail = few ? std::span<float>(availFew.data(), kinds.size()) : availMany;
    // Each slot finds its kind in a table by resource type, so a walk costs one look per slot
    // however many kinds are asked; sums still run in slot order. Kinds listed twice, or types
    // past the table, are matched one by one as each kind's own count would.
    constexpr int kTableTypes = 64;
    // Maps a resource type to its position in kinds, with -1 for a type nobody asked for. A
    // position fits in eight bits because the table is used only for short lists.
    std::array<std::int8_t, kTableTypes> kindOf;
    kindOf.fill(-1);
    bool tabled = few;
    for (size_t i = 0; i < kinds.size() && tabled; ++i) {
        const int type = kinds[i];
        // A type met a second time turns the table off: it can point to one position only, so the
        // other listing of that kind would be left with a sum of 0.
        tabled = type >= 0 && type < kTableTypes && kindOf[size_t(type)] < 0;
        if (tabled) kindOf[size_t(type)] = std::int8_t(i);
    }
    const auto sumByKind = [&](const Inventory& inventory, std::span<float> sums) {
        if (tabled) {
            // A negative slot type becomes a huge number as unsigned, so one comparison rejects it
            // together with the types past the table.
            for (const Slot* slot : inventory.getSlots())
                if (const auto type = unsigned(slot->m_iType); type < unsigned(kTableTypes) && kindOf[type] >= 0)
                    sums[size_t(kindOf[type])] += slot->m_fQty;
            return;
        }
        for (const Slot* slot : inventory.getSlots())
            for (size_t i = 0; i < kinds.size(); ++i)
                if (slot->m_iType == kinds[i]) sums[i] += slot->m_fQty;
    };
    sumByKind(m_pInventorySystem->getStock(), stockSum);
    // Nothing in stock of these kinds (those the mask could not hold): nothing can be eaten
    // whatever is promised.
    if (std::none_of(stockSum.begin(), stockSum.end(), [](float sum) { return sum > 0.f; })) return 0;
    // The reserve is walked only when there is something to eat, as it can only lower the result.
    sumByKind(m_pInventorySystem->getReserved(), reservedSum);
    int count = 0;
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Goods promised to others are not eaten.
        before[i] = std::max(0.f, stockSum[i] - reservedSum[i]);
        // before stays untouched as the reference; the difference between the two after the
        // sharing is what was eaten of each kind.
        avail[i] = before[i];
        if (avail[i] > 0.f) ++count;
    }
    int fed = 0;
    float remaining = amount;
    // Another round follows only if some kind fell short, and that kind is then at 0 and skipped,
    // so the rounds come to an end. The loop also stops when no kind could cover its share, and
    // the rest of the meal is simply missed.
    while (true) {
        float shortfall = 0.f;
        fed = 0;
        for (float& a : avail) {
            // Skips kinds that are absent or used up. It also guards the division: when all stock
            // is promised away, count is 0, but then every entry is 0 and the division is not
            // reached.
            if (a == 0.f) continue;
            a -= remaining / float(count);
            if (a < 0.f) {
                // Subtracting the negative remainder adds what is lacking: a share of 1.5 against
                // 1 in stock leaves -0.5 and puts 0.5 into the shortfall.
                shortfall -= a;
                a = 0.f;
            } else {
                ++fed;
            }
        }
        if (fed == 0 || shortfall <= 0.f) break;
        count = fed;
        remaining = shortfall;
    }
    // The stock is changed only here, once the sharing is settled, so each kind is removed and
    // recorded once with its total over all rounds.
    for (size_t i = 0; i < kinds.size(); ++i) {
        const float eaten = before[i] - avail[i];
        if (eaten <= 0.f) continue;
        recordConsumption(kinds[i], eaten);
        m_pInventorySystem->getStock().remove(eaten, kinds[i]);
    }
    return fed;
}

// Uses up to the given amount of one resource. A shortage is no error: the stock gives what it has
// and only that is recorded.
void House::useGoods(float amount, int resource, std::uint64_t held) {
    if (!m_pInventorySystem || amount <= 0.f) return;
    // The range test comes first because shifting by 64 or more, or by a negative number, is
    // undefined. A type the mask does not cover goes on to the stock itself.
    if (unsigned(resource) < 64u && (held >> resource & 1u) == 0) return;
    // remove answers with the part it could not take: asked for 5 with 3 in stock, 2 is missing
    // and 3 is recorded.
    const float missing = m_pInventorySystem->getStock().remove(amount, resource);
    recordConsumption(resource, amount - missing);
}

void House::recordConsumption(int resource, float amount) {
    if (amount <= 0.f || !g_objectManager) return;
    if (HistoricManager* history = g_objectManager->getHistoricManager())
        history->addToResourceSeries(amount, Historic_Consumed, resource);
}

// Needs and levels.

bool House::needSatisfied(const LevelNeed& need) {
    // Each kind of need reads state that dailyUpdate has refreshed or the stock as it stands. A
    // type without a case, 5 included, is logged and counts as not met.
    switch (need.type) {
    case 0: return m_iFoodVar >= lastA(need);
    case 1: return gaugeNeedsMet(need);
    case 2: return inventoryNeedsMet(need);
    case 3: return m_iInhabitant >= lastA(need);
    case 4: return m_fAllure >= float(lastA(need));
    // The type that is never met has its own case so that it fails silently instead of reaching
    // the log below.
    case 6: return false;
    default: std::cout << "Level up need unrecognized : " << need.type << std::endl; return false;
    }
}

bool House::gaugeNeedsMet(const LevelNeed& need) {
    // All pairs must hold, so a need without pairs is met. Reaching the minimum exactly is enough.
    for (const auto& [type, minimum] : need.pairs) {
        // A gauge the house does not have is not met.
        const Gauge* gauge = findGauge(type);
        if (!gauge || gauge->actual < float(minimum)) return false;
    }
    return true;
}

bool House::inventoryNeedsMet(const LevelNeed& need) {
    // Without an inventory nothing can be given, so only a need that names no goods is met.
    if (!m_pInventorySystem) return need.pairs.empty();
    for (const auto& [resource, quantity] : need.pairs)
        if (!m_pInventorySystem->canGive(resource, "None", float(quantity))) return false;
    return true;
}

// Needs add up: the house must still satisfy its own level and all those below it, level 0
// included. At level 3, failing a need of level 1 is enough, and the house then drops to 2, not to
// 1.
bool House::mustLevelDown() {
    const GlobalHouse* d = getHouseDescriptor();
    if (!d) return false;
    for (int level = 0; level <= m_iLevel && size_t(level) < d->levelNeed.size(); ++level)
        for (const LevelNeed& need : d->levelNeed[size_t(level)])
            if (!needSatisfied(need)) return true;
    return false;
}

bool House::canLevelUp() {
    const GlobalHouse* d = getHouseDescriptor();
    // A level the tables do not reach cannot be stood at.
    if (!d || size_t(m_iLevel + 1) >= d->levelNeed.size() || size_t(m_iLevel + 1) >= d->habitantMax.size())
        return false;
    // Looks at the next level alone. The lower ones need no second look because dailyUpdate gets
    // here, once the timer has run out, only when mustLevelDown found them met.
    for (const LevelNeed& need : d->levelNeed[size_t(m_iLevel + 1)])
        if (!needSatisfied(need)) return false;
    return true;
}

// The old room is kept because applyLevel overwrites it and the manager wants the difference: from
// 10 to 14 places adds 4. The new places stay empty until requestMigrants brings settlers.
void House::levelUp() {
    const int before = m_iInhabitantMax;
    ++m_iLevel;
    applyLevel();
    if (g_inhabitantManager) g_inhabitantManager->addCapacity(m_iInhabitantMax - before, m_sTypeName);
    // The effect is chosen by the new level: arriving at 2 plays FxUpgrade02, at 3 FxUpgrade36 and
    // at 7 FxUpgrade710. levelDown groups its levels in the same way.
    playPart(m_iLevel <= 2 ? "FxUpgrade02" : m_iLevel <= 6 ? "FxUpgrade36" : "FxUpgrade710");
    if (g_objectManager) g_objectManager->noteHouseFigures(*this);
}

// Also called by hauntedFall, so it does not assume that a need has failed. At level 0 it does
// nothing.
void House::levelDown() {
    if (m_iLevel <= 0) return;
    const GlobalHouse* d = getHouseDescriptor();
    // Must run before the level is lowered, as it reads the needs of the level being left. The
    // gauges that level asked for are emptied, so the house has to be served again before it can
    // return. A gauge that lower levels also ask for is emptied too.
    if (d && size_t(m_iLevel) < d->levelNeed.size())
        for (const LevelNeed& need : d->levelNeed[size_t(m_iLevel)])
            if (need.type == 1)
                for (const auto& [type, minimum] : need.pairs)
                    if (Gauge* gauge = findGauge(type)) gauge->actual = 0.f;
    const int before = m_iInhabitantMax;
    // applyLevel cuts the inhabitants to the new room, so the earlier number is needed to notice
    // that people had to leave. With 12 people and room for 8, 8 < 12 sends one emigrant walker,
    // standing for all four.
    const int inhabitantsBefore = m_iInhabitant;
    --m_iLevel;
    applyLevel();
    if (g_inhabitantManager) g_inhabitantManager->addCapacity(m_iInhabitantMax - before, m_sTypeName);
    if (m_iInhabitantMax < inhabitantsBefore) sendEmigrant();
    playPart(m_iLevel <= 2 ? "FxDowngrade02" : m_iLevel <= 6 ? "FxDowngrade36" : "FxDowngrade710");
    if (g_objectManager) g_objectManager->noteHouseFigures(*this);
}

// The walker starts on the first adjacent road tile, or without a road on the first of the house's
// own tiles, with m_iTile as the last resort. The people have already been taken off the counts by
// applyLevel, so a failure to create the walker changes no totals.
void House::sendEmigrant() {
    if (!g_objectManager) return;
    const TileList road = g_objectManager->getAdjacentRoadTiles(this, 1, false, false);
    const int2 start =
        !road->empty() ? road->front()->getPosition() : (getTileCoords(0).empty() ? m_iTile : getTileCoords(0).front());
    Object* walker = g_objectManager->createObject(-1, "Unit_Emigrant" + kindName(), start, int2(1, 1));
    if (!walker) return;
    // Only a walker that can leave for the map entry may enter the map.
    if (dynamic_cast<Migrant*>(walker)) walker->onAddedToMap(false);
    else g_objectManager->deleteObject(walker, true, false, 0);
}

// Brings everything that depends on the level into line with m_iLevel, which the caller has
// already changed. It reports people who lose their place but not the change of room; levelUp and
// levelDown do that.
void House::applyLevel() {
    const GlobalHouse* d = getHouseDescriptor();
    m_fFoodDec = d ? levelValue(d->foodDec, m_iLevel) / 30.f : 0.f;
    m_iInhabitantMax = d ? levelValue(d->habitantMax, m_iLevel) : 0;
    if (m_iInhabitant > m_iInhabitantMax) {
        // Reported before the cut, since the difference is gone afterwards: 12 people with room
        // for 8 removes 4.
        if (g_inhabitantManager) g_inhabitantManager->removeInhabitants(m_iInhabitant - m_iInhabitantMax, m_sTypeName);
        m_iInhabitant = m_iInhabitantMax;
    }
    applySlotSizes();
    if (g_objectManager) {
        g_objectManager->applyLevelVariant(this, m_iLevel, true);
    } else {
        setLevelAndVariant(int2(m_iLevel, 0));
        updateImage();
    }
}

// Sizes the stock slots for the current level. Goods above a smaller new size are lost, not
// returned: 20 in a slot cut to 10 leaves 10. For a level past the table the empty list is used.
void House::applySlotSizes() {
    const GlobalHouse* d = getHouseDescriptor();
    if (!d || !m_pInventorySystem) return;
    const std::vector<float> none;
    const std::vector<float>& sizes =
        size_t(m_iLevel) < d->inventoryQtyLevel.size() ? d->inventoryQtyLevel[size_t(m_iLevel)] : none;
    for (Slot* slot : m_pInventorySystem->getStock().getSlots()) {
        // A slot without a resource type has no entry to look up, and a negative number must not
        // be used as an index.
        if (slot->m_iType < 0) continue;
        slot->m_fSize = levelValue(sizes, slot->m_iType);
        slot->m_fQty = std::min(slot->m_fQty, slot->m_fSize);
    }
}

// Gives the lowest level with a gauge need of this type. The answer 0 means either level 0 or no
// level at all, so a caller who must tell them apart needs another test.
int House::getLevelNeedingGauge(int needType) const {
    const GlobalHouse* d = getHouseDescriptor();
    if (!d) return 0;
    for (size_t level = 0; level < d->levelNeed.size(); ++level)
        for (const LevelNeed& need : d->levelNeed[level])
            if (need.type == 1)
                for (const auto& [type, minimum] : need.pairs)
                    if (type == needType) return int(level);
    return 0;
}

// The strictest minimum among the levels up to the next one, or -1 when none of them asks for the
// gauge. At level 2, with 20 asked at level 1, 50 at level 3 and 80 at level 4, the answer is 50.
int House::gaugeMinimum(int needType) const {
    const GlobalHouse* d = getHouseDescriptor();
    int minimum = -1;
    if (!d) return minimum;
    // The clamp to 0 matters because a negative level turned into size_t would become a huge
    // bound.
    for (size_t level = 0; level < d->levelNeed.size() && level <= size_t(std::max(m_iLevel + 1, 0)); ++level)
        for (const LevelNeed& need : d->levelNeed[level])
            if (need.type == 1)
                for (const auto& [type, least] : need.pairs)
                    if (type == needType) minimum = std::max(minimum, least);
    return minimum;
}

// A gauge that the levels ask for must reach their strictest minimum, and floor is then ignored.
// The floor counts only for a gauge none of them asks for, which has to stand strictly above it.
bool House::isServed(int needType, float floor) {
    const Gauge* gauge = findGauge(needType);
    if (!gauge) return false;
    const int minimum = gaugeMinimum(needType);
    return minimum < 0 ? gauge->actual > floor : gauge->actual >= float(minimum);
}

// Migrants and taxes.

void House::requestMigrants() {
    // One request at a time: m_iMigrant stays above 0 until the settlers arrive or the house is
    // removed. One is enough, because a single arrival fills all the free room.
    ZoneManager* z = zones();
    if (!z || m_iInhabitant >= m_iInhabitantMax || m_iMigrant > 0) return;
    const int entryZone = z->getZone(g_mapEntryTile);
    if (entryZone < 0) return;
    // Some tile of this ring must lie in the same zone as the map's entry; otherwise the settlers
    // could not reach the house and the request would stay open.
    const std::span<const int2> ring = getTileCoords(1);
    if (std::none_of(ring.begin(), ring.end(), [&](int2 t) { return z->getZone(t) == entryZone; })) return;
    ++m_iMigrant;
    if (MigrantManager* migrants = g_objectManager->getMigrantManager())
        migrants->requestMigrant(m_iIndex, m_sTypeName);
}

// Called for an arriving migrant: it closes the open request and fills the house to its present
// room, which may have changed since the request. With 3 of 8 places taken the manager is told of
// 5. If the room is no larger than the number of people, nothing is added.
void House::fillWithInhabitants() {
    --m_iMigrant;
    if (g_inhabitantManager && m_iInhabitantMax > m_iInhabitant)
        g_inhabitantManager->addInhabitants(m_iInhabitantMax - m_iInhabitant, m_sTypeName);
    m_iInhabitant = std::max(m_iInhabitant, m_iInhabitantMax);
}

// Pays once per filled gauge: any level above 0 is enough, the amount does not depend on how full
// it is, and collecting empties it. The sum is occupancy times the level's tax times the rate: 6
// of 8 people, a tax of 20 and a rate of 0.5 give 0.75 * 20 * 0.5 = 7.5.
float House::collectTax(float rate) {
    Gauge* money = findGauge(Need_Money);
    if (!money || money->actual <= 0.f) return 0.f;
    money->actual = 0.f;
    // An empty level (no room) pays nothing rather than 0 / 0.
    if (m_iInhabitantMax <= 0) return 0.f;
    const GlobalHouse* d = getHouseDescriptor();
    return float(m_iInhabitant) / float(m_iInhabitantMax) * (d ? levelValue(d->taxLevel, m_iLevel) : 0.f) * rate;
}

bool House::serviceVisit(const FillInfos& visit) {
    switch (visit.needType) {
    case Need_Maintenance:
    case Need_Money:
    case Need_Ghost:
        // These three are refilled whatever the house's levels ask for, unlike the services in the
        // default case.
        for (Gauge& gauge : m_vGauges)
            if (gauge.needType == visit.needType) gauge.actual = gauge.max;
        // Tested after the gauge is full again, so the daily rule does not roll for a new haunting
        // straight away. The visit enters the statistics only if it really ended a haunting.
        if (visit.needType == Need_Ghost && m_bHaunted && findGauge(Need_Ghost)) {
            m_bHaunted = false;
            g_placementServices.countStatistic("STAT_EXORCIST");
        }
        return true;
    case Need_Distribution: {
        // The supplier is known by index and may have gone since the visit began, so it is looked
        // up again and must still stand on the map with an inventory of its own.
        Object* supplier = g_placementServices.getObjectByIndex(visit.objFrom);
        if (!supplier || supplier->getPlacementState() != PlacementState::Placed || !m_pInventorySystem ||
            !visit.limit || !supplier->getInventorySystem())
            return false;
        return m_pInventorySystem->fillFromVisitor(m_sTypeName, *visit.limit, *supplier->getInventorySystem());
    }
    default: {
        const GlobalHouse* d = getHouseDescriptor();
        bool wanted = false;
        // A service fills its gauge only if a level up to the next one asks for it: a house at
        // level 2 looks at the needs of levels 0 to 3. An unwanted visit changes nothing yet still
        // returns true.
        for (int level = 0; d && level <= m_iLevel + 1 && size_t(level) < d->levelNeed.size() && !wanted; ++level)
            for (const LevelNeed& need : d->levelNeed[size_t(level)])
                if (need.type == 1)
                    for (const auto& [type, minimum] : need.pairs)
                        if (type == visit.needType) wanted = true;
        if (wanted)
            if (Gauge* gauge = findGauge(visit.needType)) gauge->actual = gauge->max;
        return true;
    }
    }
}

// Haunting.

bool House::canBeHaunted() const {
    // cloneHouseInto creates only the money and maintenance gauges, so a house without a ghost
    // gauge added elsewhere cannot be haunted.
    const GlobalHouse* d = getHouseDescriptor();
    const bool hasGhostGauge =
        std::any_of(m_vGauges.begin(), m_vGauges.end(), [](const Gauge& g) { return g.needType == Need_Ghost; });
    return hasGhostGauge && d && m_iLevel >= d->ghostTransLevelMin;
}

// Applied daily after the gauge has lost its share. Below the level where ghosts appear, or with
// ghosts switched off, the gauge is held full and a running haunting ends, so a house that falls
// far enough is rid of its ghosts.
void House::ghostGaugeRule(Gauge& gauge) {
    const GlobalHouse* d = getHouseDescriptor();
    const bool ghostsOn = !g_objectManager || g_objectManager->isGhost();
    if (!d || m_iLevel < d->ghostTransLevelMin || !ghostsOn) {
        gauge.actual = gauge.max;
        m_bHaunted = false;
    } else if (!m_bHaunted && float(d->ghostFloor) >= gauge.actual) {
        // Rolled again on each day the gauge stays at or under the floor; a house already haunted
        // is not rolled for.
        rollHaunting();
    }
}

float House::hauntingRisk(float actual, int ghostFloor, int ghostRiskMax) {
    // Without a floor there is no scale to measure the gauge against.
    if (ghostFloor <= 0) return 0.f;
    // The risk climbs ever more steeply from 0 at the floor to ghostRiskMax at an empty gauge.
    // With a floor of 40 and a maximum of 10, a gauge of 20 gives x = 0.5 and a risk of about 3.8,
    // and a gauge of 0 gives 10. Negative gauges are clamped so that the maximum is not exceeded.
    const double x = 1.0 - double(std::max(actual, 0.f)) / double(ghostFloor);
    return float(double(ghostRiskMax) * (std::exp(x) - 1.0) / (std::exp(1.0) - 1.0));
}

// The integer division gives a whole number from 0 to 99, to be compared with a risk in percent.
void House::rollHaunting() { rollHaunting((std::rand() % 10000) / 100); }

// Takes the roll as a parameter, so the outcome for a given number is fixed. The risk must be
// strictly greater: 3.8 succeeds on rolls 0 to 3, and a risk of 0 succeeds on none.
void House::rollHaunting(int roll) {
    const GlobalHouse* d = getHouseDescriptor();
    const Gauge* ghost = findGauge(Need_Ghost);
    if (!d || !ghost || !(hauntingRisk(ghost->actual, d->ghostFloor, d->ghostRiskMax) > float(roll))) return;
    m_bHaunted = true;
    if (g_frontEnd && g_frontEnd->hasMusic())
        g_frontEnd->playMusicIfTimerElapsed(std::rand() % 2 == 0 ? "balmacabre" : "musette");
}

// Only a house whose own ghost gauge is at or under the floor passes ghosts on. Each suitable
// neighbour in range gets its own roll on each day, so the chance adds up for as long as the
// haunting lasts.
void House::spreadGhosts() {
    const GlobalHouse* d = getHouseDescriptor();
    const Gauge* ghost = findGauge(Need_Ghost);
    ZoneManager* z = zones();
    // A house without a ghost gauge has no ghosts to pass on.
    if (!d || !ghost || !z || ghost->actual > float(d->ghostFloor)) return;
    for (const char* type : {"Building_HousePoor", "Building_HouseRich"})
        for (Object* object : z->findObjectsInArea(m_iTile, m_iSize, d->ghostTransDist, type)) {
            House* neighbour = dynamic_cast<House*>(object);
            if (!neighbour || neighbour == this || neighbour->m_bHaunted || !neighbour->canBeHaunted()) continue;
            // A ghostTransRisk of 5 succeeds on rolls 0 to 4, that is 5 times in 100. The
            // neighbour is marked without regard to how full its own gauge is.
            if ((std::rand() % 10000) / 100 < d->ghostTransRisk) neighbour->m_bHaunted = true;
        }
}

// While haunted, the house loses a level each time the timer runs out, down to ghostLevelDownMin,
// even if all its needs are met and no road touches it. With ghostTimerLevelDown at 10 the next
// fall comes ten haunted days later. An exorcism leaves the count where it stands.
void House::hauntedFall() {
    const GlobalHouse* d = getHouseDescriptor();
    if (!d || m_iLevel <= d->ghostLevelDownMin) return;
    m_fHauntedTimer -= 1.f;
    if (m_fHauntedTimer > 0.f) return;
    levelDown();
    // Starts the usual delay as well, so that the ordinary rules do not move the house again right
    // after this fall.
    m_fTimerChangeLevel = d->delayChangeLevel;
    m_fHauntedTimer = d->ghostTimerLevelDown;
}

void House::showGhost() {
    // m_bGhostMayShow remembers that the house was haunted at the last call, so that one more pass
    // runs after the haunting ends and hides the ghost. After that a house without ghosts leaves
    // here.
    if (!m_pPartialAnimation || (!m_bHaunted && !m_bGhostMayShow)) return;
    // Every house asks every day: the part is looked up by its name once per set of parts.
    if (m_iGhostPartStamp != m_pPartialAnimation->getPartsStamp()) {
        // The pointer belongs to the set of parts it was found in; the stamp tells when that set
        // has changed and the pointer must be looked up again. A missing part is remembered as
        // null, so it is not searched for daily either.
        const auto& parts = m_pPartialAnimation->getParts();
        const auto found = parts.find("Ghost00LittleHouse");
        m_pGhostPart = found == parts.end() ? nullptr : found->second;
        m_iGhostPartStamp = m_pPartialAnimation->getPartsStamp();
    }
    PartialAnimation* part = m_pGhostPart;
    m_bGhostMayShow = m_bHaunted;
    if (!part) return;
    const bool running =
        part->currentState() == AnimationState::RunningOnce || part->currentState() == AnimationState::RunningLoop;
    // The state is set only when it differs from what is wanted, so a ghost already on show is not
    // set to running again each day.
    if (m_bHaunted && !running) part->setCurrentState(AnimationState::RunningLoop);
    else if (!m_bHaunted && running) part->setCurrentState(AnimationState::Invisible);
}

void House::playPart(const char* name) {
    if (!m_pPartialAnimation) return;
    const auto& parts = m_pPartialAnimation->getParts();
    const auto found = parts.find(name);
    if (found == parts.end() || !found->second) return;
    found->second->setCurrentState(AnimationState::RunningOnce);
    // Rewound by hand so that an effect played a second time starts from its first frame.
    found->second->clock().frame = 0;
    found->second->clock().timer = 0.f;
}

// Panel.

std::string House::settlersWaitLine() const {
    // The season's arrivals follow the town's happiness; with no food in any house, food is
    // what would lift it, else the happiness tooltip of the top bar tells the rest.
    const MigrantManager* migrants = g_objectManager->getMigrantManager();
    // Neither the object manager nor the migrant manager is tested here; fillInfoPanel tests both
    // before it asks for this line.
    const bool hungry = g_objectManager->getFoodVarietyRatio() <= 0.f;
    return getTextWithParams({"running", hungry ? "settlersWaitFood" : "settlersWait"}, {"limit"},
                             {std::to_string(migrants->currentLimit(g_objectManager))});
}

// Returns strings known by their position: type, "House", level name, index, main text, lower
// text, haunted flag, then the resource names. Inserting an entry anywhere but at the end shifts
// the ones behind it.
BuildingWindowInfo House::fillInfoPanel() {
    auto info = std::make_shared<std::vector<std::string>>();
    const GlobalHouse* d = getHouseDescriptor();
    std::string levelName;
    if (g_luaManager) {
        const LuaRef names = g_luaManager->getTradTable("level", m_sTypeName);
        if (names.isTable() && names[m_iLevel].isString()) levelName = names[m_iLevel].toString();
    }
    std::string body = std::string(PanelMarkup::label) + getText(m_sTypeName.c_str(), "Inhabitant") + " " +
                       "[font='QRNVelmeRegular-14']" + std::to_string(m_iInhabitant) + "/" +
                       std::to_string(m_iInhabitantMax) + "\n";
    body += std::string(PanelMarkup::separator) + PanelMarkup::text + getText("description", m_sTypeName) + "\n" +
            PanelMarkup::separator;
    std::vector<std::string> slotNames;
    if (m_pInventorySystem) {
        const auto& slots = m_pInventorySystem->getStock().getSlots();
        // Slots are laid out three to a row. Slot i is drawn in the window Image_ResNeed i and its
        // name goes to place i of slotNames, so a slot of unknown type adds an empty name instead
        // of being skipped. Quantities lose their fraction: 2.9 shows as 2.
        for (size_t i = 0; i < slots.size(); ++i) {
            if (i > 0 && i % 3 == 0) body += "\n";
            body += "[colour='FFFFFFFF'][padding='l:2 t:0 r:2 b:0'][window = 'Image_ResNeed" + std::to_string(i) +
                    "'] [vert-alignment='centre'][font='QRNVelmeItalic-14'][colour='FFC8B89C'][padding='l:2 t:0 "
                    "r:2 b:0']" +
                    std::to_string(int(slots[i]->m_fQty));
            const int type = slots[i]->m_iType;
            slotNames.push_back(type >= 0 && size_t(type) < g_resourceNames.size() ? g_resourceNames[size_t(type)]
                                                                                   : "");
        }
    }
    body += std::string(PanelMarkup::separator) + PanelMarkup::quote + getText("quote", m_sTypeName) + "\n" +
            PanelMarkup::separator;
    const char* red =
        "[padding='l:0 t:0 r:0 b:0'][vert-alignment='centre'][font='QRNVelmeRegular-14'][colour='FFEE7F72']";
    // Settlers only move into a house beside a road joined to the map's entry: without one it
    // stays empty whatever it needs. A road cut off from the entry is told apart from none.
    const ZoneManager* roads = zones();
    if (!(roads && roads->firstAdjacentRoadTile(this, 1, false, false)))
        body += std::string(red) +
                getText("running", roads && roads->roadBesideOutOfReach(this) ? "unreachable" : "noRoad") + "\n";
    else if (m_iInhabitant < m_iInhabitantMax && g_objectManager && g_objectManager->getMigrantManager() &&
             g_objectManager->getMigrantManager()->isWaitingForSeason(g_objectManager, m_iIndex))
        body += std::string(red) + settlersWaitLine() + "\n";
    // Settlers walk from the map's entry, which on a large map takes weeks: the empty house
    // says they are coming rather than nothing.
    else if (m_iMigrant > 0 && m_iInhabitant == 0)
        body += std::string(PanelMarkup::text) + getText("running", "settlersComing") + "\n";
    // One gauge or one good of a need; a need of another kind holds or fails as a whole.
    const auto pairMet = [this](int type, int a, int b) {
        // Wraps the single pair in a need of its own so that the panel judges by the same tests as
        // the level rules and cannot disagree with them.
        if (type == 1) return gaugeNeedsMet(LevelNeed{type, {{a, b}}});
        if (type == 2) return inventoryNeedsMet(LevelNeed{type, {{a, b}}});
        return false;
    };
    // A house without any food says what comes of it rather than what it lacks to rise: it falls
    // when its own level or one below asks for food, and otherwise keeps its level and its people.
    const bool starving = m_iFoodVar == 0 && m_iInhabitant > 0;
    if (starving && d) {
        bool falls = false;
        // Covers the same levels as mustLevelDown, but only their food needs, to choose between
        // the two texts.
        for (size_t level = 0; level <= size_t(m_iLevel) && level < d->levelNeed.size(); ++level)
            for (const LevelNeed& need : d->levelNeed[level]) falls = falls || (need.type == 0 && !needSatisfied(need));
        body += red + getText(m_sTypeName.c_str(), falls ? "noFoodFalls" : "noFoodStays") + "\n";
    }
    if (d && size_t(m_iLevel + 1) < d->levelNeed.size() && g_luaManager) {
        for (const LevelNeed& need : d->levelNeed[size_t(m_iLevel + 1)]) {
            // A starving house has already been told about food above, so the food need of the
            // next level is not listed a second time.
            if (needSatisfied(need) || (starving && need.type == 0)) continue;
            const LuaRef texts = g_luaManager->getTradTable(m_sTypeName, need.type);
            // The text for a need type is either a table keyed by the first half of a pair, giving
            // a line per gauge or resource, or a single string for the whole need.
            if (texts.isTable()) {
                // Only what is lacking: a need of several gauges or goods names the ones that fail.
                for (const auto& [a, b] : need.pairs)
                    if (texts[a].isString() && !pairMet(need.type, a, b)) body += red + texts[a].toString() + "\n";
            } else if (texts.isString()) {
                body += red + texts.toString() + "\n";
            }
        }
    }
    const Gauge* money = findGauge(Need_Money);
    const char* gold = "[colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:5'][image = 'GuiButton/house_separation_gold']";
    std::string second;
    if (m_bHaunted)
        second +=
            "[colour='FFFFFFFF'][image = 'GuiButton/house_ghost_left'][vert-alignment='centre'][font='"
            "QRNVelmeItalic-12'][colour='FFC8DAD6'] " +
            getText(m_sTypeName.c_str(), "haunted") + " [colour='FFFFFFFF'][image = 'GuiButton/house_ghost_right']";
    second += std::string(gold) + PanelMarkup::label +
              getText(m_sTypeName.c_str(), money && money->actual > 0.f ? "tax" : "unTax") + gold +
              PanelMarkup::closing + getText("globals", "close");
    info->push_back(m_sTypeName);
    info->push_back("House");
    info->push_back(levelName);
    info->push_back(std::to_string(m_iIndex));
    info->push_back(body);
    info->push_back(second);
    info->push_back(m_bHaunted ? "true" : "false");
    for (int i = 0; i < kPanelResourceNames; ++i)
        info->push_back(size_t(i) < slotNames.size() ? slotNames[size_t(i)] : "");
    return info;
}

// Save form.

const SaveFields<House>& House::saveFields() {
    using F = SaveFields<House>;
    // Built once, at the first call, and used by both write and load, so a field added here is
    // saved and read back alike.
    static const F fields("obj (house)", "A house: the fields of a building, then these.", [](F& f) {
        f.number("inhabitant", &House::m_iInhabitant, 0, F::kAny)
            .number("inhabitantMax", &House::m_iInhabitantMax, 0, F::kAny)
            .number("level", &House::m_iLevel, 0, F::kAny, "a level the type's tables reach")
            .number("foodVar", &House::m_iFoodVar, 0, F::kAny)
            .number("allure", &House::m_fAllure)
            .number("foodDec", &House::m_fFoodDec)
            .number("timerChangeLevel", &House::m_fTimerChangeLevel)
            .flag("haunted", &House::m_bHaunted)
            .number("hauntedTimer", &House::m_fHauntedTimer)
            .number("migrant", &House::m_iMigrant);
    });
    return fields;
}

void House::write(savefields::SaveOut& out) {
    // The building's fields go first, and load reads in the same order.
    Building::write(out);
    saveFields().save(*this, out);
}

bool House::load(XMLDocument& document, XMLElement* element) {
    // The fields are read before the checks below, which compare the loaded numbers with the
    // type's tables and with each other.
    Building::load(document, element);
    saveFields().load(*this, element);
    const GlobalHouse* d = getHouseDescriptor();
    // The highest level that both tables reach, the same bound canLevelUp keeps: 11 entries of
    // habitantMax and 10 of levelNeed allow level 9. With an empty table or no descriptor only
    // level 0 remains.
    const int top = d ? std::max(0, int(std::min(d->habitantMax.size(), d->levelNeed.size())) - 1) : 0;
    if (m_iLevel > top)
        savefields::refuse(element, m_sTypeName + " has level " + std::to_string(m_iLevel) + "; the highest is " +
                                        std::to_string(top));
    // The city's counts sum the houses' people as whole numbers: a house never holds more than
    // its level lets in, and no level more than the type's tables.
    const int most = d && !d->habitantMax.empty() ? *std::max_element(d->habitantMax.begin(), d->habitantMax.end()) : 0;
    // Compared with the largest room of any level, not with that of the saved level.
    if (m_iInhabitantMax > most)
        savefields::refuse(element, m_sTypeName + " has room for " + std::to_string(m_iInhabitantMax) +
                                        " people; the most is " + std::to_string(most));
    if (m_iInhabitant > m_iInhabitantMax)
        savefields::refuse(element, m_sTypeName + " has " + std::to_string(m_iInhabitant) +
                                        " people; it has room for " + std::to_string(m_iInhabitantMax));
    // Done last, so that the manager takes its figures from the loaded values and not from those
    // of the fresh clone.
    if (g_objectManager) g_objectManager->noteHouseFigures(*this);
    return true;
}
