/*
 * Adds to the house what the poor kind uses up and is served by. The descriptor takes two
 * per-level tables from the scripts; applyGoodsOfLevel turns the current level's entries into
 * daily amounts, consumeDailyGoods draws them from the stock after the house's own goods, and the
 * alcohol result of that day is what needSatisfied later compares. Cloning appends one gauge per
 * service, and getIndicatorValue reads the gauges by key.
 */
#include "object/HousePoor.h"
#include "world/ObjectManager.h"

#include "object/ObjectConstants.h"
#include "object/PlacementServices.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <iterator>
#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
constexpr int kUtensils = 8;
// Runs in step with kGaugeKeys: entry i of one belongs to entry i of the other, so both change
// together. clone also makes one gauge for each entry.
constexpr int kGauges[] = {Need_Well, Need_Wash, Need_Theater, Need_Herbalist, Need_Kiosk, Need_Ghost};
constexpr const char* kGaugeKeys[] = {"Well", "Wash", "Theater", "Herbalist", "Kiosk", "ghost"};
} // namespace

HousePoor::HousePoor(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : House(typeName, directionOffsets, miniMapType) {}

GlobalObject* HousePoor::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalHousePoor();
    House::loadDescriptor(into);
    GlobalHouse* d = static_cast<GlobalHouse*>(into);
    if (!g_luaManager) return into;
    d->alcoholDec = *askObjectDescriptorFloatVector(*g_luaManager, m_sTypeName, "alcoholDec", false);
    d->utensilDec = *askObjectDescriptorFloatVector(*g_luaManager, m_sTypeName, "utensilDec", false);
    return into;
}

Object* HousePoor::clone(Object* into) {
    if (!into) into = new HousePoor(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    auto* house = static_cast<HousePoor*>(into);
    // The money and maintenance gauges, then these: one record instead of three growing ones.
    house->m_vGauges.reserve(2 + std::size(kGauges));
    House::clone(into);
    for (int need : kGauges) house->m_vGauges.emplace_back(0.f, need, 100.f, gaugeDec(need));
    // After House::clone, because the amounts come from the clone's own descriptor and level.
    house->applyGoodsOfLevel();
    return into;
}

void HousePoor::applyGoodsOfLevel() {
    const GlobalHouse* d = getHouseDescriptor();
    // The table entry is spread over 30 daily calls: 15 gives 0.5 a day. A level past the table's
    // end, or no descriptor, gives 0.
    m_fAlcoholDec = d ? levelValue(d->alcoholDec, m_iLevel) / 30.f : 0.f;
    m_fUtensilsDec = d ? levelValue(d->utensilDec, m_iLevel) / 30.f : 0.f;
}

void HousePoor::applyLevel() {
    applyGoodsOfLevel();
    House::applyLevel();
}

void HousePoor::consumeDailyGoods(std::uint64_t held) {
    House::consumeDailyGoods(held);
    m_iAlcoholVar = consumeFood(m_fAlcoholDec, alcoholResources, held);
    useGoods(m_fUtensilsDec, kUtensils, held);
}

bool HousePoor::needSatisfied(const LevelNeed& need) {
    // The threshold is the first number of the last pair: with 2 there, the last consumeFood must
    // have answered at least 2. Without pairs the threshold is 0.
    if (need.type == 5) return m_iAlcoholVar >= (need.pairs.empty() ? 0 : need.pairs.back().first);
    return House::needSatisfied(need);
}

std::pair<float, float> HousePoor::getIndicatorValue(std::string key) {
    if (key == "decoration") return Building::getIndicatorValue(key);
    int need = -1;
    if (key == "distribution") need = Need_Distribution;
    else if (key == "maintenance") need = Need_Maintenance;
    else if (key == "money") need = Need_Money;
    for (size_t i = 0; i < std::size(kGaugeKeys); ++i)
        if (key == kGaugeKeys[i]) need = kGauges[i];
    const Gauge* gauge = need < 0 ? nullptr : findGauge(need);
    if (!gauge) return {0.f, 0.f};
    if (need == Need_Money) return {3.f, gauge->actual != 0.f ? 1.f : 0.f};
    // A gauge at 45 is shown as 0.45; money, above, is all or nothing.
    return {3.f, gauge->actual / 100.f};
}

const SaveFields<HousePoor>& HousePoor::saveFields() {
    using F = SaveFields<HousePoor>;
    static const F fields("obj (poor house)", "A poor house: the fields of a house, then these.", [](F& f) {
        f.number("alcoholVar", &HousePoor::m_iAlcoholVar, 0, F::kAny)
            .number("alcoholDec", &HousePoor::m_fAlcoholDec)
            .number("utensilsDec", &HousePoor::m_fUtensilsDec);
    });
    return fields;
}

void HousePoor::write(savefields::SaveOut& out) {
    House::write(out);
    saveFields().save(*this, out);
}

bool HousePoor::load(XMLDocument& document, XMLElement* element) {
    House::load(document, element);
    saveFields().load(*this, element);
    // Only once the poor house's own fields are read, so that the figures are noted from the
    // loaded values.
    if (g_objectManager) g_objectManager->noteHouseFigures(*this);
    return true;
}
