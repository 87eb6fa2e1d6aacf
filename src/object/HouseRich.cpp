/*
 * Gives the rich house two goods to use up and two services to be served by. Per-level amounts go
 * from the scripts into the rich descriptor, applyGoodsOfLevel turns the current level's entry
 * into a daily amount, and consumeDailyGoods takes that from the stock. The descriptor is reached
 * by a checked cast, so with any other descriptor the amounts are 0. The saved amounts are written
 * after the fields of the house and read back in the same order.
 */
#include "object/HouseRich.h"

#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/SaveFields.h"

#include <iterator>
#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
constexpr int kJewels = 4;
constexpr int kElegantOutfits = 16;
} // namespace

HouseRich::HouseRich(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : House(typeName, directionOffsets, miniMapType) {}

GlobalHouseRich* HouseRich::getRichDescriptor() const { return dynamic_cast<GlobalHouseRich*>(m_pDescriptor); }

GlobalObject* HouseRich::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalHouseRich();
    House::loadDescriptor(into);
    auto* d = dynamic_cast<GlobalHouseRich*>(into);
    // With a descriptor of another class the house's part is still loaded and only the two rich
    // tables are left out.
    if (!g_luaManager || !d) return into;
    d->jewelDec = *askObjectDescriptorFloatVector(*g_luaManager, m_sTypeName, "jewelDec", false);
    d->elegantOutfitDec = *askObjectDescriptorFloatVector(*g_luaManager, m_sTypeName, "elegantOutfitDec", false);
    return into;
}

Object* HouseRich::clone(Object* into) {
    if (!into) into = new HouseRich(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    auto* house = static_cast<HouseRich*>(into);
    constexpr int kRichGauges[] = {Need_Coffee, Need_PublicBath};
    // The money and maintenance gauges, then these: one record instead of two growing ones.
    house->m_vGauges.reserve(2 + std::size(kRichGauges));
    House::clone(into);
    for (int need : kRichGauges) house->m_vGauges.emplace_back(0.f, need, 100.f, gaugeDec(need));
    // Called on the clone and after House::clone, as it reads the clone's descriptor and level,
    // not the prototype's.
    house->applyGoodsOfLevel();
    return into;
}

void HouseRich::applyGoodsOfLevel() {
    const GlobalHouseRich* d = getRichDescriptor();
    // An entry of 6 gives 0.2 for each daily call. levelValue answers 0 for a level past the
    // table's end.
    m_fJewelDec = d ? levelValue(d->jewelDec, m_iLevel) / 30.f : 0.f;
    m_fElegantOutfitDec = d ? levelValue(d->elegantOutfitDec, m_iLevel) / 30.f : 0.f;
}

void HouseRich::applyLevel() {
    applyGoodsOfLevel();
    House::applyLevel();
}

void HouseRich::consumeDailyGoods(std::uint64_t held) {
    House::consumeDailyGoods(held);
    useGoods(m_fJewelDec, kJewels, held);
    useGoods(m_fElegantOutfitDec, kElegantOutfits, held);
}

std::pair<float, float> HouseRich::getIndicatorValue(std::string key) {
    if (key == "decoration") return Building::getIndicatorValue(key);
    int need = -1;
    if (key == "distribution") need = Need_Distribution;
    else if (key == "maintenance") need = Need_Maintenance;
    else if (key == "money") need = Need_Money;
    // The service filter buttons name these needs "Coffee" and "PublicBath".
    else if (key == "coffee" || key == "Coffee") need = Need_Coffee;
    else if (key == "publicBath" || key == "PublicBath") need = Need_PublicBath;
    // A key that matches nothing leaves need at -1 and ends in {0, 0}, as does a gauge the house
    // lacks.
    const Gauge* gauge = need < 0 ? nullptr : findGauge(need);
    if (!gauge) return {0.f, 0.f};
    // Money shows as 1 for any amount other than 0; the other gauges are scaled, 80 giving 0.8.
    if (need == Need_Money) return {3.f, gauge->actual != 0.f ? 1.f : 0.f};
    return {3.f, gauge->actual / 100.f};
}

const SaveFields<HouseRich>& HouseRich::saveFields() {
    using F = SaveFields<HouseRich>;
    static const F fields("obj (rich house)", "A rich house: the fields of a house, then these.", [](F& f) {
        f.number("jewelDec", &HouseRich::m_fJewelDec).number("elegantOutfitDec", &HouseRich::m_fElegantOutfitDec);
    });
    return fields;
}

void HouseRich::write(savefields::SaveOut& out) {
    House::write(out);
    saveFields().save(*this, out);
}

bool HouseRich::load(XMLDocument& document, XMLElement* element) {
    House::load(document, element);
    saveFields().load(*this, element);
    return true;
}
