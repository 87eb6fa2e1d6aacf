/*
 * Grows a crop between two calendar dates on fields that share the workers. productionTick staffs
 * the fields, harvests on the end date, and then grows the fields, harvests them once their mean
 * is full, or clears them outside the season. The farm's progress is the mean of the field bars,
 * and the harvest amount is worked out from it. seasonOn decides where a day falls; staffing, the
 * end-date harvest and the sowing note rest on it. frameUpdate only shows the result, redrawing
 * fields whose stage has changed.
 */
#include "building/Farm.h"

#include "building/GlobalFarm.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/ComponentPartialAnimation.h"
#include "object/WorkplaceServices.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "util/SaveFields.h"
#include "visual/PartialAnimation.h"
#include "visual/TotalAnimation.h"

#include <algorithm>
#include <cmath>
#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
bool before(const Date& a, const Date& b) {
    if (a.m_iYear != b.m_iYear) return a.m_iYear < b.m_iYear;
    if (a.m_iMonth != b.m_iMonth) return a.m_iMonth < b.m_iMonth;
    return a.m_iDay < b.m_iDay;
}
} // namespace

Farm::Farm(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : ResProdBuilding(typeName, directionOffsets, miniMapType) {}

GlobalFarm* Farm::getFarmDescriptor() const { return dynamic_cast<GlobalFarm*>(m_pDescriptor); }

GlobalObject* Farm::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalFarm();
    ResProdBuilding::loadDescriptor(into);
    GlobalFarm* descriptor = static_cast<GlobalFarm*>(into);
    if (g_luaManager) {
        LuaManager& lua = *g_luaManager;
        const LuaRef start = lua.getObjConstants(m_sTypeName, "dateStart");
        if (!start.isNil()) descriptor->dateStart = start.as<Date>("dateStart");
        const LuaRef end = lua.getObjConstants(m_sTypeName, "dateEnd");
        if (!end.isNil()) descriptor->dateEnd = end.as<Date>("dateEnd");
        const LuaRef parts = lua.getObjConstants(m_sTypeName, "nbParts");
        if (!parts.isNil()) descriptor->nbParts = parts.toInt("nbParts");
    }
    // Fields share the workers by division: a farm needs at least one.
    SOFT_CHECK(descriptor->nbParts >= 1,
               ("BUG WITH nbParts of " + m_sTypeName + ": a farm has at least one field").c_str());
    // clone divides the workers by nbParts, so 0 must not get through even when the check only
    // reports.
    if (descriptor->nbParts < 1) descriptor->nbParts = 1;
    // The growing time is derived from the dates: it replaces any value loaded before and needs
    // both of them, so it comes last.
    descriptor->daysToProd = descriptor->dateStart.daysUntil(descriptor->dateEnd);
    return into;
}

Object* Farm::clone(Object* into) {
    if (!into) into = new Farm(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    ResProdBuilding::clone(into);
    Farm* copy = static_cast<Farm*>(into);
    if (const GlobalFarm* descriptor = getFarmDescriptor()) {
        // Whole-number division: 12 workers on 3 fields give 4 places each.
        const int perPart = descriptor->nbWorkers / descriptor->nbParts;
        copy->m_vParts.assign(size_t(descriptor->nbParts), ProdPart(perPart, descriptor->daysToProd));
        // "-1" is the stage with no sprite shown, so frameUpdate draws a field as soon as it
        // reaches another stage.
        copy->m_vPartStages.assign(size_t(descriptor->nbParts), "-1");
    }
    return into;
}

// Season.

Farm::Season Farm::seasonOn(const Date& today, const Date& start, const Date& end) {
    const int d = today.m_iDay, m = today.m_iMonth;
    // The season runs over the new year when its end lies before its start, as with day 15 of
    // month 10 to day 10 of month 3 in the same year. Then months 11, 12, 1 and 2 are wholly
    // inside, and days 1 to 9 of month 3 still count.
    const bool wraps = before(end, start);
    // When start and end share a month, only the start day is settled here; later days go on to
    // the end-month test, which can tell the harvest day from the days before it.
    if (m == start.m_iMonth && (d == start.m_iDay || (d > start.m_iDay && end.m_iMonth != start.m_iMonth)))
        return Season::In;
    if (!wraps && start.m_iMonth < m && m < end.m_iMonth) return Season::In;
    if (wraps && ((m > start.m_iMonth && m <= 12) || (m < end.m_iMonth && m >= 1))) return Season::In;
    if (m == end.m_iMonth) {
        if (d < end.m_iDay) return Season::In;
        // The end date is a state of its own and no longer counts as In: isInSeason is false on
        // the harvest day, so no workers are asked for.
        if (d == end.m_iDay) return Season::HarvestDay;
    }
    return Season::Out;
}

bool Farm::isInSeason() const {
    const GlobalFarm* descriptor = getFarmDescriptor();
    if (!descriptor) return false;
    return seasonOn(today(), descriptor->dateStart, descriptor->dateEnd) == Season::In;
}

bool Farm::needsWorkers() { return WorkingPlace::needsWorkers() && isInSeason(); }

bool Farm::needsWorkersGiven(int staff, bool activeThisMonth, bool road) const {
    return WorkingPlace::needsWorkersGiven(staff, activeThisMonth, road) && isInSeason();
}

float Farm::harvestBonus() { return g_workplaceServices.harvestBonus(); }

// Daily rules.

void Farm::resetFields() {
    // Both sides must be cleared: old bars would bring the mean back at the next growth, and an
    // old mean of 100 would harvest again.
    m_fProgress = 0.f;
    for (ProdPart& part : m_vParts) part.progressBar = 0.f;
}

void Farm::productionTick() {
    const GlobalFarm* descriptor = getFarmDescriptor();
    if (!descriptor) return;
    for (size_t i = 0; i < m_vParts.size(); ++i) {
        ProdPart& part = m_vParts[i];
        // Fields fill in order: with 10 workers and 4 per field, the first has 4, the second 4,
        // the third 2, and a fourth gets 10 - 12 = -2, raised to 0.
        part.workers = std::clamp(m_iWorkers - int(i) * part.workersPerPart, 0, part.workersPerPart);
    }
    const Date date = today();
    // Runs before the activity test, so an idle farm still brings in what has grown. The stored
    // date keeps a second tick on the same day from harvesting twice; as it holds the year, the
    // next year's end date counts anew.
    if (seasonOn(date, descriptor->dateStart, descriptor->dateEnd) == Season::HarvestDay && !(m_lastHarvest == date)) {
        m_lastHarvest = date;
        onProductionDone();
        // Cleared only after onProductionDone, which works out the amount from it.
        m_fProgress = 0.f;
    }
    if (canProduce() && m_bActive && isActiveThisMonth()) {
        if (m_fProgress < 100.f) {
            float sum = 0.f;
            for (ProdPart& part : m_vParts) {
                part.grow();
                sum += part.progressBar;
            }
            m_fProgress = m_vParts.empty() ? 0.f : sum / float(m_vParts.size());
        } else if (onProductionDone()) {
            resetFields();
        }
    } else if (!isInSeason()) {
        // Days without work inside the season keep the growth; it is cleared only when the day is
        // not in season.
        resetFields();
    }
}

bool Farm::onProductionDone() {
    const GlobalFarm* descriptor = getFarmDescriptor();
    // True even with nothing to store, so productionTick still clears the fields.
    if (!descriptor || descriptor->resType < 0) return true;
    const float amount =
        wholeHundreds(m_fProgress, descriptor->progressMax, descriptor->productionSize * harvestBonus());
    // What finds no room at harvest is lost in the field.
    recordProduction(productionAmount(), amount, descriptor->resType);
    return true;
}

// Display.

std::string Farm::sowingNote(const Date& today) const {
    const GlobalFarm* descriptor = getFarmDescriptor();
    if (!descriptor) return {};
    const std::string sowing = dayMonthText(descriptor->dateStart.m_iDay, descriptor->dateStart.m_iMonth);
    const std::string harvest = dayMonthText(descriptor->dateEnd.m_iDay, descriptor->dateEnd.m_iMonth);
    const Date& start = descriptor->dateStart;
    // Before the sowing day of the calendar year, this year's whole season lies ahead; from it
    // on, the fields grow only on the days the day's pass has still to run.
    const bool ahead =
        today.m_iMonth < start.m_iMonth || (today.m_iMonth == start.m_iMonth && today.m_iDay < start.m_iDay);
    const Season season = seasonOn(today, descriptor->dateStart, descriptor->dateEnd);
    if (ahead) return getTextWithParams({"Farm", "sowingAhead"}, {"sowing", "harvest"}, {sowing, harvest});
    if (season == Season::In) {
        // The fields grow only on the days left, even with every worker from the first day.
        const int daysLeft = today.daysUntil(descriptor->dateEnd);
        // With 60 of 180 days left the share is a third, so the best harvest is reckoned from a
        // third of full progress. A season of no days gives 0 instead of a division by zero.
        const float share = descriptor->daysToProd > 0 ? float(daysLeft) / float(descriptor->daysToProd) : 0.f;
        const float best = wholeHundreds(std::min(share, 1.f) * descriptor->progressMax, descriptor->progressMax,
                                         descriptor->productionSize * harvestBonus());
        // When too few days are left for any amount, the note falls through to the sowing-missed
        // text, as it does after the season.
        if (best > 0.f)
            return getTextWithParams({"Farm", "sowingLate"}, {"sowing", "harvest", "amount"},
                                     {sowing, harvest, std::to_string(int(best))});
    }
    return getTextWithParams({"Farm", "sowingMissed"}, {"sowing", "harvest"}, {sowing, harvest});
}

void Farm::frameUpdate() {
    if (m_iPlacementState == PlacementState::Ghost) {
        previewPlacement();
        return;
    }
    if (m_iPlacementState != PlacementState::Placed) return;
    const GlobalFarm* descriptor = getFarmDescriptor();
    const int resType = descriptor ? descriptor->resType : -1;
    const std::string resName =
        resType >= 0 && resType < int(g_resourceNames.size()) ? g_resourceNames[size_t(resType)] : std::string();
    for (size_t i = 0; i < m_vParts.size() && i < m_vPartStages.size(); ++i) {
        const std::string stage = m_vParts[i].getStage();
        // Sprites change only when the stage does, not on each frame; their names count from 1, so
        // index 0 is Part1.
        if (stage == m_vPartStages[i]) continue;
        const std::string name = "Part" + std::to_string(i + 1);
        if (stage == "-1") setSubSpriteVisible(name, false);
        else addSubSprite(true, name, resName, stage);
        m_vPartStages[i] = stage;
    }
    if (!m_pPartialAnimation) return;
    const auto& parts = m_pPartialAnimation->getParts();
    for (size_t i = 0; i < m_vParts.size(); ++i) {
        const auto found = parts.find("Farmer" + std::to_string(i + 1));
        if (found == parts.end() || !found->second) continue;
        found->second->setCurrentState(m_vParts[i].workers > 0 ? AnimationState::RunningLoop
                                                               : AnimationState::Invisible);
    }
}

BuildingWindowInfo Farm::fillInfoPanel() {
    const GlobalFarm* descriptor = getFarmDescriptor();
    std::vector<std::string> icons(4);
    std::string page = staffBlock();
    if (descriptor) {
        page += "[colour='FFC8B89C']" + getText("Farm", "Sowing") + " [colour='FFB2AA97']" +
                dayMonthText(descriptor->dateStart.m_iDay, descriptor->dateStart.m_iMonth) + "[colour='FFC8B89C']\n";
        page += getText("Farm", "Harvest") + " [colour='FFB2AA97']" +
                dayMonthText(descriptor->dateEnd.m_iDay, descriptor->dateEnd.m_iMonth) + "[colour='FFC8B89C']\n";
    }
    page += std::string(PanelMarkup::separator) + WorkplaceMarkup::progressBar + PanelMarkup::separator;
    if (m_pInventorySystem && descriptor) {
        page += std::string(WorkplaceMarkup::heading) + getText("globals", "stock") + "\n";
        page += WorkplaceMarkup::inputIcon(0) + stockOverCapacity(descriptor->resType) + "\n";
        if (descriptor->resType >= 0 && descriptor->resType < int(g_resourceNames.size()))
            icons[0] = g_resourceNames[size_t(descriptor->resType)];
        page += PanelMarkup::separator;
        page += missingInputLines();
        page += noReceiverLine();
    }
    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("Production");
    info->push_back(getText("BotBar", m_sTypeName));
    info->push_back(std::to_string(m_iIndex));
    info->push_back(page);
    info->push_back(WorkplaceMarkup::closingText());
    info->push_back(floatToString(m_fProgress / 100.f));
    info->push_back(m_bForcedActive ? "true" : "false");
    info->push_back("true");
    for (const std::string& icon : icons) info->push_back(icon);
    return info;
}

// Save form.

const SaveFields<Farm>& Farm::saveFields() {
    static const SaveFields<Farm> fields(
        "obj (farm)", "A farm: the fields of a workplace, then these.", [](SaveFields<Farm>& f) {
            // The shown stages are not among these fields: after a load frameUpdate compares them
            // with the stages of the loaded fields and draws what differs.
            f.matchedList("parts", "prodPart", &Farm::m_vParts, ProdPart::saveFields(), "the farm's fields, in order");
        });
    return fields;
}

void Farm::write(savefields::SaveOut& out) {
    // Goes straight to WorkingPlace, as load does; the two must name the same base so that the
    // fields read match those saved.
    WorkingPlace::write(out);
    saveFields().save(*this, out);
}

bool Farm::load(XMLDocument& document, XMLElement* element) {
    WorkingPlace::load(document, element);
    saveFields().load(*this, element);
    return true;
}
