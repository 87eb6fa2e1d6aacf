/*
 * Runs a building that needs staff: it decides each day whether the place works, moves its
 * production on, sends carriers for goods and fills its panel texts. The daily update opens a
 * scope that keeps the date and the road answer, works out the active flag from staff and road,
 * and then lets the production tick use it. Goods move between two buildings through one shared
 * carrier call, with either the store or this place as the start. Changes to the working months or
 * to the switch are noted with the inhabitant manager, as the end of each day is, since hiring
 * reads those notes.
 */
#include "object/WorkingPlace.h"
#include "inventory/Slot.h"

#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/ComponentPartialAnimation.h"
#include "object/DescriptorCast.h"
#include "object/DescriptorReaders.h"
#include "object/GlobalWorkingPlace.h"
#include "object/ObjectConstants.h"
#include "object/WorkplaceServices.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "world/ObjectManager.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tinyxml2.h>

using namespace tinyxml2;

namespace WorkplaceMarkup {
const char* const heading =
    "[vert-alignment='centre'][font='QRNVelmeRegular-14'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
const char* const body =
    "[vert-alignment='centre'][font='QRNVelmeRegular-12'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
const char* const warning =
    "[vert-alignment='centre'][font='QRNVelmeItalic-12'][colour='FFEE7F72'][padding='l:0 t:0 r:0 b:0']";
const char* const numberFont = "[font='QRNVelmeRegular-14']";
const char* const stateOk = "[colour='FFA9BA6A'][font='QRNVelmeRegular-14'][padding='l:0 t:0 r:0 b:0']";
const char* const statePartial = "[colour='FFE89A64'][font='QRNVelmeRegular-14'][padding='l:0 t:0 r:0 b:0']";
const char* const stateBad = "[colour='FFEE7F72'][font='QRNVelmeRegular-14'][padding='l:0 t:0 r:0 b:0']";
const char* const progressBar = "[colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:5'][window='Decoration_ProgressBar']";
const char* const productIcon =
    "[colour='FFFFFFFF'][padding='l:2 t:0 r:2 b:0'][window = 'Image_ResProd0'][vert-alignment='centre']"
    "[font='QRNVelmeItalic-14'][colour='FFC8B89C'][padding='l:2 t:0 r:2 b:0']";

// The number becomes part of the window's name, so 0 gives 'Image_ResNeed0'.
std::string inputIcon(int n) {
    return "[colour='FFFFFFFF'][padding='l:2 t:0 r:2 b:0'][window = 'Image_ResNeed" + std::to_string(n) + "']" + " " +
           "[vert-alignment='centre'][font='QRNVelmeItalic-14'][colour='FFC8B89C'][padding='l:2 t:0 r:2 b:0']";
}

std::string closingText() { return std::string(PanelMarkup::closing) + getText("globals", "close"); }

std::string walkerState(const std::string& unitType, bool atHome) {
    return "[colour='FFC8B89C'][padding='l:0 t:5 r:0 b:5']" +
           getTextWithParams({"randomer", atHome ? "available" : "gone"}, {"walker"},
                             {getText({"unit", "unitName", unitType})});
}

// With five levels, index 0 reads as low, 4 as high and 1 to 3 as middle. A single level is
// neither lowest nor highest and reads as middle. An index outside the list gives an empty text.
std::string payLevelWord(int payIndex, size_t levels) {
    if (payIndex < 0 || size_t(payIndex) >= levels) return "";
    // The colour tells what the workers think of it, as the tax level's tells of the taxes.
    if (levels >= 2 && size_t(payIndex) == levels - 1)
        return "[colour='FFA9BA6A']" + getText({"Stat", "Workers", "SalaryHigh"});
    if (levels >= 2 && payIndex == 0) return "[colour='FFEE7F72']" + getText({"Stat", "Workers", "SalaryLow"});
    return "[colour='FFE89A64']" + getText({"Stat", "Workers", "SalaryMiddle"});
}
} // namespace WorkplaceMarkup

namespace {
// The script's list of strings from index 1; anything but a table gives an empty list.
std::shared_ptr<std::vector<std::string>> getObjConstantStringList(LuaManager& lua, const std::string& typeName,
                                                                   const std::string& key) {
    const LuaRef value = lua.getObjConstants(typeName, key);
    auto list = std::make_shared<std::vector<std::string>>();
    if (!value.isTable()) return list;
    // Lua lists start at 1. An entry that is not a string is left out, and the ones after it move
    // up.
    for (int i = 1; i <= value.length(); ++i)
        if (value[i].isString()) list->push_back(value[i].toString());
    return list;
}

// For these two types the city's shared inventory is asked first, which can rule out a search of
// the single stores.
bool isCityStore(const std::string& type) { return type == "Building_Granary" || type == "Building_Warehouse"; }
} // namespace

WorkingPlace::WorkingPlace(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Building(typeName, directionOffsets, miniMapType) {
    // A new workplace is open in all twelve months until told otherwise.
    m_vMonthsActif.fill(true);
}

GlobalWorkingPlace* WorkingPlace::getWorkplaceDescriptor() const {
    return descriptorAs<GlobalWorkingPlace>(m_pDescriptor);
}

// Without a descriptor the place counts as having no jobs, so it never asks for workers.
int WorkingPlace::getNbWorkers() const {
    const GlobalWorkingPlace* descriptor = getWorkplaceDescriptor();
    return descriptor ? descriptor->nbWorkers : 0;
}

GlobalObject* WorkingPlace::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalWorkingPlace();
    Building::loadDescriptor(into);
    installWorkplaceUnitServices();
    // A derived class that passes its own descriptor must pass one derived from
    // GlobalWorkingPlace, or this cast is wrong.
    GlobalWorkingPlace* descriptor = static_cast<GlobalWorkingPlace*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    getObjConstantBool(lua, m_sTypeName, "useAutomaton", descriptor->useAutomaton);
    getObjConstantUnsigned(lua, m_sTypeName, "nbWorkers", descriptor->nbWorkers);
    getObjConstantUnsigned(lua, m_sTypeName, "daysToProd", descriptor->daysToProd);
    descriptor->receiver = getObjConstantStringList(lua, m_sTypeName, "receiver");
    return into;
}

Object* WorkingPlace::clone(Object* into) {
    if (!into) into = new WorkingPlace(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    Building::clone(into);
    WorkingPlace* copy = static_cast<WorkingPlace*>(into);
    copy->m_vGauges.emplace_back(100.f, Need_Maintenance, 100.f, needArchitectDec);
    // The copy's parts start switched off, as it has no working day behind it yet.
    if (ComponentPartialAnimation* partial = copy->getPartialAnimationComponent()) partial->setActive(false);
    return into;
}

// Staff and activity.

namespace {
// What a workplace's own day asks again and again, its rules and its labour note alike: the
// date and its road, asked once as that day begins. The road is asked again should the ground
// change meanwhile.
struct DayAnswers {
    const WorkingPlace* place = nullptr;
    std::uint64_t groundChanges = 0;
    bool road = false;
    Date today;
};
// Each thread has its own answers, so a day run on one thread can't replace those of another.
thread_local DayAnswers t_day;

bool roadBeside(const WorkingPlace* place) { return g_workplaceServices.firstRoadBeside(place) != int2(-1, -1); }

class DayScope {
public:
    // The answers in force are saved before they are replaced and put back at the end, so a day
    // opened inside another one leaves the outer day's answers intact. The road is asked of the
    // services directly, because hasRoadBeside could hand back an answer kept earlier for the same
    // place.
    explicit DayScope(const WorkingPlace* place) : m_saved(t_day) {
        t_day = {place, g_groundChanges, roadBeside(place), g_workplaceServices.today()};
    }
    ~DayScope() { t_day = m_saved; }
    DayScope(const DayScope&) = delete;
    DayScope& operator=(const DayScope&) = delete;

private:
    DayAnswers m_saved;
};
} // namespace

bool WorkingPlace::hasRoadBeside() const {
    // The kept answer holds for this place and for the ground it was asked on. If the change
    // counter stood at 7 when the day began and is now 8, the road is looked up afresh.
    if (t_day.place == this && t_day.groundChanges == g_groundChanges) return t_day.road;
    return roadBeside(this);
}

// Within its own day a place sees one date from start to end; outside of it the services are
// asked.
Date WorkingPlace::today() const { return t_day.place == this ? t_day.today : g_workplaceServices.today(); }

void WorkingPlace::setMonthActive(int month, bool on) {
    // Months run from 1 to 12 and are stored from 0, so January is 1 here and entry 0 in the list.
    // A month outside that range changes no switch.
    if (month >= 1 && month <= 12) m_vMonthsActif[size_t(month - 1)] = on;
    // The day's hiring reads what the day noted: a switch turned since is noted again.
    if (g_inhabitantManager) g_inhabitantManager->noteWorkplace(*this);
}

void WorkingPlace::setForcedActive(bool on) {
    m_bForcedActive = on;
    if (g_inhabitantManager) g_inhabitantManager->noteWorkplace(*this);
}

// Both switches have to be on: with the forced one off, the place is closed whatever its months
// say.
bool WorkingPlace::isActiveThisMonth() const { return m_bForcedActive && isMonthActive(today().m_iMonth); }

// The road comes last because it may need a search, which a fully staffed or closed place is
// spared.
bool WorkingPlace::needsWorkers() { return m_iWorkers < getNbWorkers() && isActiveThisMonth() && hasRoadBeside(); }

// The staff must reach a share of the jobs. If minWorkerToBeActive were 0.5, then 5 of 10 would do
// and 4 would not. A place without jobs passes that part and still needs its road. The month is
// not looked at here, so callers ask isActiveThisMonth as well.
bool WorkingPlace::isWorking() {
    return float(m_iWorkers) >= float(getNbWorkers()) * minWorkerToBeActive && hasRoadBeside();
}

// Null and buildings that are not workplaces answer false. The active flag is the one the place's
// last daily update or load set, so staff gained or lost since then doesn't count yet.
bool WorkingPlace::isServing(Object* object) {
    WorkingPlace* place = dynamic_cast<WorkingPlace*>(object);
    return place && place->getPlacementState() == PlacementState::Placed && place->isActive() &&
           place->isActiveThisMonth();
}

// Daily rules.

void WorkingPlace::dailyUpdate() {
    // Opened before anything else, so that the road and date questions asked below share one
    // lookup.
    const DayScope day(this);
    Building::dailyUpdate();
    // Must be set before the two calls that follow, as both the moving parts and the production
    // tick go by it.
    m_bActive = isWorking();
    setPartsActive(m_bActive && isActiveThisMonth());
    productionTick();
    if (!g_workplaceServices.hasZoneAccess(this) && g_objectManager) g_objectManager->setLastOutZone(m_iTile);
    // While its fields are at hand, what the day's hiring will ask of it.
    if (g_inhabitantManager) g_inhabitantManager->noteWorkplace(*this);
}

void WorkingPlace::productionTick() {
    if (!canProduce() || !m_bActive || !isActiveThisMonth()) return;
    const GlobalWorkingPlace* descriptor = getWorkplaceDescriptor();
    // A type without a cycle length never produces (it would otherwise complete every day).
    if (!descriptor || descriptor->daysToProd < 1) return;
    // A full bar waits here until onProductionDone accepts. While it answers false, the progress
    // stays at 100 or more and the same question is put again the next working day. Because of
    // this, goods are finished on the day after the bar fills, and that day already adds to the
    // next cycle.
    if (m_fProgress >= 100.f && onProductionDone()) m_fProgress = 0.001f;
    if (m_fProgress < 100.f) {
        const int nbWorkers = getNbWorkers();
        // Production slows with missing staff. A cycle of 20 days with 5 of 10 workers adds 100 /
        // 20 * 0.5 = 2.5 a day and so takes about 40 days. A type without jobs runs at full pace.
        const float share = nbWorkers < 1 ? 1.f : float(m_iWorkers) / float(nbWorkers);
        m_fProgress += 100.f / float(descriptor->daysToProd) * share;
    }
}

// Logistics.

void WorkingPlace::requestResource(int type) {
    // The resource type is also the index into resLocation, which names the kind of store that
    // holds it, so it is checked against that list's size.
    if (!m_pInventorySystem || type < 0 || type >= int(resLocation.size())) return;
    // A full load is tried before a half one. Each needs room here and a store that can give that
    // much, and one call sends for one load at most.
    for (const float load : {carrierSlotSize, carrierHalfSlotSize}) {
        if (load <= 0.f || !m_pInventorySystem->canReceive(load, type)) continue;
        Object* store = findStorageFor(resLocation[size_t(type)], type, load);
        if (!store) continue;
        // The carrier sets out from the store, so this place's own carrier flag is left alone.
        sendCarrierBetween(store, this, type, load);
        return;
    }
}

Object* WorkingPlace::findStorageFor(const std::string& storeType, int type, float amount) {
    if (isCityStore(storeType)) {
        // If the whole city holds less than the load, no single store can have it and the search
        // by road is spared.
        const Inventory* city = g_objectManager ? g_objectManager->getGlobalInventory() : nullptr;
        if (!city || city->getQuantity(type) < amount) return nullptr;
    }
    for (Object* candidate : g_workplaceServices.reachableBuildings(this, storeType)) {
        // A store that looks for its own kind would otherwise find itself.
        if (candidate == this || candidate->getPlacementState() != PlacementState::Placed) continue;
        InventorySystem* system = candidate->getInventorySystem();
        // The store is told which type is asking, so its answer can depend on that as well as on
        // the amount.
        if (system && system->canGive(type, m_sTypeName, amount) && isServing(candidate)) return candidate;
    }
    return nullptr;
}

void WorkingPlace::sendOutResource(int type) {
    if (!m_pInventorySystem || type < 0) return;
    // What the filter says to keep is taken off before a load is chosen. With 30 available and 20
    // to keep, 10 may go; with 40 to keep the result is held at 0 instead of falling below it.
    float available = m_pInventorySystem->getAvailable(type);
    const std::shared_ptr<Filter>& filter = m_pInventorySystem->getFilter();
    if (filter && type < int(filter->m_vElements.size()) &&
        filter->m_vElements[size_t(type)].m_iType == FilterMode::Keep)
        available = std::max(0.f, available - filter->m_vElements[size_t(type)].m_fQty);
    float load = 0.f;
    // Loads come in two sizes. If a full slot were 100 and a half one 50, then 120 would send 100,
    // 70 would send 50 and 30 would send nothing.
    if (available >= carrierSlotSize) load = carrierSlotSize;
    else if (available >= carrierHalfSlotSize) load = carrierHalfSlotSize;
    if (load <= 0.f) return;
    const GlobalWorkingPlace* descriptor = getWorkplaceDescriptor();
    if (!descriptor || !descriptor->receiver) return;
    Object* destination = nullptr;
    // Receivers are tried in the order the script lists them, and the first one that can take the
    // load wins.
    for (const std::string& receiver : *descriptor->receiver)
        if ((destination = findReceiverFor(receiver, type, load))) break;
    // A full load that no receiver has room for is tried again as a half one, from the top of the
    // list.
    if (!destination && load == carrierSlotSize) {
        load = carrierHalfSlotSize;
        if (load > 0.f)
            for (const std::string& receiver : *descriptor->receiver)
                if ((destination = findReceiverFor(receiver, type, load))) break;
    }
    // The carrier counts as away only if it really set out; without a path it stays available.
    if (destination && sendCarrierBetween(this, destination, type, load)) m_bCarrierDispo = false;
}

// The path is planned first, and without one no carrier is made. The carrier begins on the road
// beside the building that gives the goods, and the answer tells the caller whether it left.
bool WorkingPlace::sendCarrierBetween(Object* from, Object* to, int type, float amount) {
    if (!g_workplaceServices.planPathBetween(from, to)) return false;
    return g_workplaceServices.sendCarrier(from->getIndex(), to->getIndex(), g_workplaceServices.firstRoadBeside(from),
                                           type, amount);
}

Object* WorkingPlace::findReceiverFor(const std::string& receiverType, int type, float amount) {
    if (isCityStore(receiverType)) {
        const Inventory* city = g_objectManager ? g_objectManager->getGlobalInventory() : nullptr;
        // The cheap refusals come before the search by road: the city as a whole lacks room, or no
        // such store is placed. A missing object manager ends here too, so the loop below can use
        // it.
        if (!city || city->getFreeSpace(type) < amount || !g_objectManager ||
            g_objectManager->countPlacedObjects(receiverType) < 1)
            return nullptr;
        // Free space in the city may be spread out. Two stores with room for 5 each add up to 10
        // and pass the test above, yet neither can take a load of 10. At least one must have room
        // for it alone.
        bool anyRoom = false;
        for (const auto& [index, object] : g_objectManager->objectsOfType(receiverType)) {
            (void)index;
            if (object->getPlacementState() == PlacementState::Placed && object->getInventorySystem() &&
                object->getInventorySystem()->canReceive(amount, type)) {
                anyRoom = true;
                break;
            }
        }
        if (!anyRoom) return nullptr;
    }
    for (Object* candidate : g_workplaceServices.reachableBuildings(this, receiverType)) {
        if (candidate == this || candidate->getPlacementState() != PlacementState::Placed) continue;
        InventorySystem* system = candidate->getInventorySystem();
        // Room is asked before isServing, so a store that is closed or short of staff is passed
        // over even with space to spare.
        if (system && system->canReceive(amount, type) && isServing(candidate)) return candidate;
    }
    return nullptr;
}

// Entering and leaving the map.

void WorkingPlace::onAddedToMap(bool loading) {
    Building::onAddedToMap(loading);
    // The messages below are for a building the player has just placed; loading a city would
    // repeat them for each workplace.
    if (loading) return;
    if (m_sTypeName == "Building_Taxman" && g_objectManager &&
        g_objectManager->countPlacedObjects("Building_Townhall") < 1)
        g_workplaceServices.popUp("NoTownhall");
    // Both limits must be passed: 21 missing workers with 101 people in poor houses bring up the
    // message, 20 or 100 do not.
    if (g_workplaceServices.labourMissing() > 20 && g_workplaceServices.inhabitants("Building_HousePoor") > 100)
        g_workplaceServices.popUp("LabourMissingBuild");
}

void WorkingPlace::onRemoved(int argument) {
    Building::onRemoved(argument);
    // Carriers linked to this building know it by its index, which is why that is passed on here.
    if (g_objectManager) g_objectManager->notifyLinkedRemoved(m_iIndex, "Unit_Carrier");
}

// Panels.

std::string WorkingPlace::runningState() const {
    // The first matching case wins: road, season, then staff. A place without jobs skips the road
    // test and, in season, reads as ok since 0 of 0 workers is a full staff. With jobs, enough
    // staff to work gives the middle state, and fewer or none gives the bad state together with
    // what stops because of it.
    const int nbWorkers = getNbWorkers();
    // Without a road no worker comes: that, not the empty staff, is what the player must mend.
    if (nbWorkers > 0 && !hasRoadBeside()) return std::string(WorkplaceMarkup::stateBad) + getText("running", "noRoad");
    // Out of its season a farm offers no job, and its sector counts none: it lacks nobody.
    if (!isInSeason()) return std::string(WorkplaceMarkup::statePartial) + getText("running", "outOfSeason");
    if (m_iWorkers == nbWorkers) return std::string(WorkplaceMarkup::stateOk) + getText("running", "ok");
    if (m_iWorkers > 0 && float(m_iWorkers) >= float(nbWorkers) * minWorkerToBeActive)
        return std::string(WorkplaceMarkup::statePartial) + getText("running", "aboveHalfWorkers");
    const char* key = m_iWorkers > 0 ? "underHalfWorkers" : "noWorkers";
    return std::string(WorkplaceMarkup::stateBad) + getTextWithParams({"running", "idleThen"}, {"state", "consequence"},
                                                                      {getText("running", key), idleConsequence()});
}

std::string WorkingPlace::idleConsequence() const {
    // What stops with the work: the type's own words, else those of its kind.
    if (g_luaManager) {
        const LuaRef own = g_luaManager->getTradTable("idle")[m_sTypeName];
        // An entry that is missing or not a string falls through to the words for the kind.
        if (own.isString()) return own.toString();
    }
    return getText("idle", idleKind());
}

std::string WorkingPlace::staffBlock(bool forceEmployees, bool breakAfterSeparators) const {
    const std::string separator = std::string(PanelMarkup::separator) + (breakAfterSeparators ? "\n" : "");
    const GlobalWorkingPlace* descriptor = getWorkplaceDescriptor();
    // A caller can force the word for employees even on a type that runs on automata; the town
    // hall panel does so.
    const bool automata = !forceEmployees && descriptor && descriptor->useAutomaton;
    std::string text = std::string(WorkplaceMarkup::heading) +
                       getText("globals", automata ? "automaton" : "employees") + " " + WorkplaceMarkup::numberFont +
                       std::to_string(m_iWorkers) + "/" + std::to_string(getNbWorkers()) + "\n";
    text += separator;
    text += runningState() + "\n";
    text += separator;
    text += std::string(WorkplaceMarkup::body) + getText("description", m_sTypeName) + "\n";
    text += separator;
    text += std::string(PanelMarkup::quote) + getText("quote", m_sTypeName) + "\n";
    text += separator;
    return text;
}

BuildingWindowInfo WorkingPlace::fillInfoPanel() {
    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("Townhall");
    // Any other type gets just the two entries above and none of the page that follows.
    if (m_sTypeName != "Building_Townhall") return info;
    info->push_back(m_sTypeName);
    info->push_back("Townhall");
    info->push_back(getText("BotBar", m_sTypeName));
    info->push_back(std::to_string(m_iIndex));

    std::string page = staffBlock(true);
    page += "[colour='FFC8B89C'][vert-alignment='bottom']" + getText({"Stat", "Workers", "SalarySeason"}) + "\n";
    float wage = 0.f;
    int payIndex = 0;
    size_t levels = 0;
    if (g_moneyManager) {
        payIndex = g_moneyManager->payIndex;
        const auto& variance = g_moneyManager->moneyMPayVariance;
        levels = variance.size();
        // The wage is the base pay times the factor of the chosen level: 30 at a factor of 1.2
        // shows as 36.0. With an index outside the list, or no money manager, it stays 0.0.
        if (payIndex >= 0 && payIndex < int(variance.size()))
            wage = float(g_moneyManager->moneyMPay) * variance[size_t(payIndex)];
    }
    char figure[32];
    std::snprintf(figure, sizeof figure, "%.1f", double(wage));
    page += std::string("[colour='FFFFFFFF'][vert-alignment='top'][window = 'Button_Minus']  ") +
            "[colour = 'FFD49A3C'][vert-alignment='bottom']" + figure +
            " [colour='FFFFFFFF'][image = 'GuiButton/moneyBuilding']" +
            "  [colour='FFFFFFFF'][vert-alignment='top'][window = 'Button_Plus']\n";
    page += WorkplaceMarkup::payLevelWord(payIndex, levels);
    page += std::string(PanelMarkup::separator) + "\n";
    const float unemployment = g_workplaceServices.percentUnemployment();
    // At exactly zero unemployment the panel tells how many workers are missing: a demand of 120
    // with 100 employed shows 20, and a surplus shows 0. Otherwise the share is cut to a whole
    // number, so 7.9 shows as 7 %.
    if (unemployment == 0.f)
        page += "[colour='FFC8B89C']" +
                getTextWithParams({"TopBar", "LabourShortage"}, {"nbMissing"},
                                  {std::to_string(std::max(0, g_workplaceServices.labourDemand("Workers") -
                                                                  g_workplaceServices.employedWorkers()))});
    else
        page += "[colour='FFC8B89C']" + labelled(getText("TopBar", "Unemployment")) +
                std::to_string(int(unemployment)) + " %";
    info->push_back(page);
    info->push_back(WorkplaceMarkup::closingText());
    info->push_back(m_bForcedActive ? "true" : "false");
    return info;
}

// Save form.

const SaveFields<WorkingPlace>& WorkingPlace::saveFields() {
    using F = SaveFields<WorkingPlace>;
    // The list holds bare flags with no object around them, so the accessor returns the element
    // itself. This has to be built before the table below, whose setup refers to it.
    static const SaveFields<bool> month("month", "Whether a workplace works in a month.", [](SaveFields<bool>& f) {
        f.flag("actif", [](bool& on) -> bool& { return on; });
    });
    static const F fields("obj (workplace)", "A workplace: the fields of a building, then these.", [](F& f) {
        f.flag("carrierDispo", &WorkingPlace::m_bCarrierDispo)
            .number("progressBar", &WorkingPlace::m_fProgress, 0, F::kAny)
            .flag("active", &WorkingPlace::m_bActive)
            .flag("forcedActive", &WorkingPlace::m_bForcedActive)
            .number("workers", &WorkingPlace::m_iWorkers, 0, F::kAny)
            .matchedList("monthsActif", "month", &WorkingPlace::m_vMonthsActif, month, "January first");
    });
    return fields;
}

void WorkingPlace::write(savefields::SaveOut& out) {
    Building::write(out);
    saveFields().save(*this, out);
}

bool WorkingPlace::load(XMLDocument& document, XMLElement* element) {
    Building::load(document, element);
    // A type whose class was built after the save was written was saved as a plain building:
    // it keeps a new workplace's values.
    // Asked in their saved order, each from the one found before, by the names' kept copies.
    static const char* const kFirst[] = {savefields::interned("carrierDispo"), savefields::interned("progressBar"),
                                         savefields::interned("workers")};
    // Any one of the three attributes is enough to show that a workplace was saved here.
    if (!savefields::attribute(element, kFirst[0]) && !savefields::attribute(element, kFirst[1]) &&
        !savefields::attribute(element, kFirst[2]))
        return true;
    saveFields().load(*this, element);
    // Whether the parts move is worked out again from the loaded flag and the current month, so
    // that they are right before the first daily update.
    setPartsActive(m_bActive && isActiveThisMonth());
    return true;
}

// The first seven entries have fixed places, and the names follow from index 7 on. The list of
// names can therefore be of any length without moving the others.
BuildingWindowInfo WorkingPlace::unitProdInfo(const std::string& page, const std::vector<std::string>& names) const {
    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("UnitProd");
    info->push_back(getText("BotBar", m_sTypeName));
    info->push_back(std::to_string(m_iIndex));
    info->push_back(page);
    info->push_back(WorkplaceMarkup::closingText());
    info->push_back(m_bForcedActive ? "true" : "false");
    for (const std::string& name : names) info->push_back(name);
    return info;
}

// The place must have an inventory system, as it is used here without a test. The caller sets the
// size of the name list.
void WorkingPlace::appendStockLines(std::string& page, std::vector<std::string>& names) const {
    page += std::string(WorkplaceMarkup::heading) + getText("globals", "stock") + "\n";
    const auto& slots = m_pInventorySystem->getStock().getSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        // Quantities are cut to whole numbers, so 12.7 of 50 reads 12/50.
        page += WorkplaceMarkup::inputIcon(int(i)) + std::to_string(int(slots[i]->m_fQty)) + "/" +
                std::to_string(int(slots[i]->m_fSize)) + "\n";
        const int type = slots[i]->m_iType;
        // A slot beyond the end of the list still gets its line on the page but no name. A slot
        // whose type is outside the resource names leaves the caller's entry as it was.
        if (i < names.size() && type >= 0 && type < int(g_resourceNames.size()))
            names[i] = g_resourceNames[size_t(type)];
    }
}
