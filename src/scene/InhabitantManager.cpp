#include "scene/InhabitantManager.h"
#include "scene/MigrantManager.h"
#include "scene/UnsavedProgress.h"
#include "scene/World.h"

#include "scene/TimeManager.h"
// The GUI's window kinds name a House too: the class is written "class House" here.
#include "scene/FrontEnd.h"
#include "object/House.h"
#include "object/ObjectConstants.h"
#include "object/WorkingPlace.h"
#include "object/WorkplaceServices.h"
#include "scene/Employer.h"
#include "scene/HistoricManager.h"
#include "scene/MoneyManager.h"
#include "scene/Tile.h"
#include "scene/TopBarPaths.h"
#include "scene/StoreStatistics.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Date.h"
#include "world/ObjectManager.h"
#include "util/XmlNumbers.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string_view>
#include <tinyxml2.h>

using namespace tinyxml2;

InhabitantManager* g_inhabitantManager = nullptr;

namespace {
// The top bar's tooltips carry the figures the player steers by (happiness, labour): they are
// written in the tooltip's own light colour, which reads on its dark panel.
const char* const kColour = "[colour='FFF0E2C0']";

// The structural checks of the script's tables, one line each, the reading going on.
bool checkTable(bool ok, const char* condition, int line, const char* tag) {
    if (!ok)
        std::cerr << "Assertion `" << condition << "` failed in Scene\\InhabitantManager\\InhabitantManager line "
                  << line << ": " << tag << std::endl;
    return ok;
}

bool isWonder(const std::string& type) {
    return type == "Building_RoyalGreenHouse" || type == "Building_ZeppelinHangar" || type == "Building_Observatory" ||
           type == "Building_WorldExpo";
}

std::string oneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(value) + 0.0); // no "-0.0"
    return text;
}

std::string topText(const char* key) { return getText("TopBar", key); }

// The labour count and hiring meet every workplace of a type in turn, each a virtual call
// into an object spread over the heap: they ask for one a few places before its turn (its
// head, its employer part and the remembered road beside it).
constexpr size_t kLabourAhead = 8;

void prefetchWorkplace(const Object* object, const Employer* employer) {
    __builtin_prefetch(object);
    __builtin_prefetch(employer);
    __builtin_prefetch(&object->groundMemo());
}

Employer* employerOf(Object* object) {
    return object && object->getPlacementState() == PlacementState::Placed ? dynamic_cast<Employer*>(object) : nullptr;
}

const Employer* finishedWonder(ObjectManager* objects, const char* type) {
    const auto* wonder = objects ? dynamic_cast<const Employer*>(objects->getFirstObjectOfType(type)) : nullptr;
    return wonder && wonder->isWonderFinished() ? wonder : nullptr;
}
} // namespace

namespace {
// The jobs of one labour category, never past what the pool's sums can hold.
constexpr int kCategoryJobs = 100'000'000;
// The month of the city's clock the hiring reads its months' switches in (1 without a clock).
int cityMonth(const ObjectManager* objects) {
    return objects && objects->getTimeManager() ? objects->getTimeManager()->getDate().m_iMonth : 1;
}
} // namespace

const SaveFields<Inhabitants>& Inhabitants::saveFields() {
    using F = SaveFields<Inhabitants>;
    // Head counts never past what the sums can hold. Room may run below zero while houses
    // fall, so the bounds are symmetric.
    constexpr int kPeople = 100'000'000;
    static const F fields("inhabitant", "The people of one kind of house.", [](F& f) {
        f.number("inhabitant", &Inhabitants::inhabitant, -kPeople, kPeople)
            .number("maxInhabitant", &Inhabitants::maxInhabitant, -kPeople, kPeople)
            .number("migrant", &Inhabitants::migrant, -kPeople, kPeople)
            .number("emigrant", &Inhabitants::emigrant, -kPeople, kPeople);
    });
    return fields;
}

bool Inhabitants::save(XMLDocument&, XMLElement* element) {
    saveFields().save(*this, element);
    return true;
}

bool Inhabitants::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}

InhabitantManager::InhabitantManager(LuaManager* lua)
    : m_vInhabitants(2), m_rebelSpawner([](ObjectManager* objects, int& rebel) {
          return objects ? objects->spawnRebel(&rebel) : int2(-1, -1);
      }) {
    if (!lua) return;
    m_fWorkerRatio = getConstantFloat(*lua, "habitantMPercentWorker") / 100.f;
    m_iMinInhabHappiness = getConstantInt(*lua, "minInhabHappiness");
    m_iNbRichPerSponsor = getConstantInt(*lua, "nbRichPerSponsor");
    m_fMaxHappinessVarFood = getConstantFloat(*lua, "maxHappinessVarFood");
    m_fMaxHappinessVarAlcohol = getConstantFloat(*lua, "maxHappinessVarAlcohol");
    m_fMaxHappinessTax = getConstantFloat(*lua, "maxHappinessTax");
    m_fMaxHappinessPay = getConstantFloat(*lua, "maxHappinessPay");
    m_fMaxHappinessLevelHouse = getConstantFloat(*lua, "maxHappinessLevelHouse");
    m_fHappinessRebellion = getConstantFloat(*lua, "happinessRebellion");
    m_fInhabMinRebellion = getConstantFloat(*lua, "inhabMinRebellion");
    m_fModifHappinessUnemp = getConstantFloat(*lua, "modifHappinessUnemp");
    m_fStepHappinessUnemp = getConstantFloat(*lua, "stepHappinessUnemp");
    const LuaRef steps = lua->getConstants("HappinessGuiStep");
    if (checkTable(steps.isTable(), "lHappinessGuiStep.isTable()", 64, "BUG WITH lHappinessGuiStep "))
        m_vHappinessGuiStep = luaTableToFloatVector(steps, true);
    readCategories(*lua);
    // A new city's face replaces the previous city's at once, not on its first day.
    showMoodOnly();
}

void InhabitantManager::readCategories(LuaManager& lua) {
    m_standing.valid = false;
    const LuaRef bigCategories = lua.getConstants("categoriesPrio");
    if (!checkTable(bigCategories.isTable(), "BigCategories.isTable()", 69, "BUG WITH categories ")) return;
    for (int i = 1; i <= bigCategories.length(); ++i) {
        const LuaRef bigCategory = bigCategories[i];
        if (!checkTable(bigCategory.isTable(), "BigCategory.isTable()", 73, "BUG WITH categorieTable")) continue;
        if (!checkTable(bigCategory[1].isString(), "BigCategoryElName.isString()", 76, "BUG WITH categorieElName"))
            continue;
        const LuaRef categories = bigCategory[2];
        if (!checkTable(categories.isTable(), "categories.isTable()", 80, "BUG WITH categorieElTable")) continue;
        auto& pool = m_mAllCategoriesPrio[bigCategory[1].toString()];
        for (int k = 1; k <= categories.length(); ++k) {
            const LuaRef category = categories[k];
            if (!checkTable(category.isTable(), "category.isTable()", 87, "BUG WITH categorieTable")) continue;
            if (!checkTable(category[1].isString(), "categoryName.isString()", 90, "BUG WITH categorieElName"))
                continue;
            const LuaRef buildings = category[2];
            if (!checkTable(buildings.isTable(), "categoryTable.isTable()", 94, "BUG WITH categorieElTable")) continue;
            CategoryPrio entry;
            for (int b = 1; b <= buildings.length(); ++b) {
                const LuaRef building = buildings[b];
                if (!building.isTable() || !building[1].isString()) continue;
                entry.buildings.push_back(
                    {building[1].toString(), building[2].isNumber() ? building[2].toFloat() : 0.f});
            }
            if (checkTable(category[3].isNumber(), "categoryPrio.isNumber()", 98, "BUG WITH categorieElNumber"))
                entry.priority = category[3].toFloat();
            pool[category[1].toString()] = std::move(entry);
        }
    }
    // A priority outside 0 .. categories - 1 would never be served.
    for (auto& [poolName, pool] : m_mAllCategoriesPrio)
        for (auto& [name, category] : pool)
            category.priority = std::clamp(std::trunc(category.priority), 0.f, float(pool.size()) - 1.f);
}

// Population records.

int InhabitantManager::houseKindIndex(const std::string& typeName) {
    return typeName == "Building_HousePoor" ? HouseKind_Poor : HouseKind_Rich;
}

void InhabitantManager::addInhabitants(int n, const std::string& houseTypeName) {
    Inhabitants& record = m_vInhabitants[size_t(houseKindIndex(houseTypeName))];
    record.inhabitant += n;
    record.migrant += n;
}

void InhabitantManager::removeInhabitants(int n, const std::string& houseTypeName) {
    Inhabitants& record = m_vInhabitants[size_t(houseKindIndex(houseTypeName))];
    record.inhabitant -= n;
    record.emigrant += n;
}

void InhabitantManager::addCapacity(int n, const std::string& houseTypeName) {
    m_vInhabitants[size_t(houseKindIndex(houseTypeName))].maxInhabitant += n;
}

int InhabitantManager::getInhabitants(const std::string& houseTypeName) const {
    return m_vInhabitants[size_t(houseKindIndex(houseTypeName))].inhabitant;
}

int InhabitantManager::getMaxInhabitants(const std::string& houseTypeName) const {
    return m_vInhabitants[size_t(houseKindIndex(houseTypeName))].maxInhabitant;
}

// Labour.

int InhabitantManager::workerPool() const {
    return int(std::floor(float(m_vInhabitants[HouseKind_Poor].inhabitant) * m_fWorkerRatio));
}

int InhabitantManager::getEmployedWorkers() const {
    // From the categories rather than the pool minus those left: the pool changes as people
    // come and go during the day, and the categories' counts come back with a save.
    const auto pool = m_mAllCategoriesPrio.find("Workers");
    int employed = 0;
    if (pool != m_mAllCategoriesPrio.end())
        for (const auto& [name, category] : pool->second) employed += category.workers;
    return employed;
}

int InhabitantManager::getLabourMissing() const { return getLabourDemand("Workers") - workerPool(); }

int InhabitantManager::getJobsUnfilled() const {
    return std::max(0, getLabourDemand("Workers") - getEmployedWorkers());
}

int InhabitantManager::getLabourDemand(const std::string& pool) const {
    const auto found = m_mAllCategoriesPrio.find(pool);
    int demand = 0;
    if (found != m_mAllCategoriesPrio.end())
        for (const auto& [name, category] : found->second) demand += category.workersMax;
    return demand;
}

int InhabitantManager::getJobsWithoutRoad(const std::string& pool) const {
    const auto found = m_mAllCategoriesPrio.find(pool);
    int jobs = 0;
    if (found != m_mAllCategoriesPrio.end())
        for (const auto& [name, category] : found->second) jobs += category.jobsWithoutRoad;
    return jobs;
}

int InhabitantManager::getWorkersLeft(const std::string& pool) const {
    const auto found = m_mWorkersLeft.find(pool);
    return found == m_mWorkersLeft.end() ? 0 : found->second;
}

int InhabitantManager::getCategoryWorkersMax(const std::string& bigCategory, const std::string& category) const {
    const auto pool = m_mAllCategoriesPrio.find(bigCategory);
    if (pool == m_mAllCategoriesPrio.end()) return 0;
    const auto found = pool->second.find(category);
    return found == pool->second.end() ? 0 : found->second.workersMax;
}

int InhabitantManager::getCategoryWorkers(const std::string& bigCategory, const std::string& category) const {
    const auto pool = m_mAllCategoriesPrio.find(bigCategory);
    if (pool == m_mAllCategoriesPrio.end()) return 0;
    const auto found = pool->second.find(category);
    return found == pool->second.end() ? 0 : found->second.workers;
}

void InhabitantManager::changeCategoryPriority(const std::string& bigCategory, const std::string& category, int delta) {
    const auto pool = m_mAllCategoriesPrio.find(bigCategory);
    if (pool == m_mAllCategoriesPrio.end()) return;
    const auto found = pool->second.find(category);
    if (found == pool->second.end()) return;
    markUnsavedProgress();
    m_standing.valid = false;
    found->second.priority =
        std::clamp(std::trunc(found->second.priority) + float(delta), 0.f, float(pool->second.size()) - 1.f);
}

void InhabitantManager::setReactiveIDs(const std::vector<std::string>& names) {
    m_standing.valid = false;
    for (const std::string& name : names)
        m_vFilterInactiveID.erase(std::remove(m_vFilterInactiveID.begin(), m_vFilterInactiveID.end(), name),
                                  m_vFilterInactiveID.end());
}

int InhabitantManager::countAutomatons(ObjectManager* objects) const {
    if (!objects) return 0;
    int count = 0;
    for (const auto& [index, object] : objects->objectsOfType("Building_AutomatonFactory"))
        if (const Employer* factory = employerOf(object)) count += factory->getAutomatonCount();
    return count;
}

const InhabitantManager::TypeEmployers& InhabitantManager::employersOfType(ObjectManager& objects,
                                                                           const std::string& typeName) {
    TypeEmployers& cached = m_mEmployers[typeName];
    const auto list = objects.listOfType(typeName);
    if (cached.objects != list) {
        // The notes of the former list are left behind, never given again until the notes are laid anew.
        if (cached.notes != CategoryPrio::kNoNote) {
            m_iLiveNotes -= cached.employers.size();
            cached.notes = CategoryPrio::kNoNote;
        }
        cached.objects = list;
        cached.employers.clear();
        for (Object* object : *list)
            if (auto* employer = dynamic_cast<Employer*>(object)) cached.employers.emplace_back(object, employer);
        // A wonder's staff and pool change within its own day: it is always asked.
        if (!isWonder(typeName)) assignNotes(cached);
    }
    return cached;
}

void InhabitantManager::assignNotes(TypeEmployers& type) {
    type.notes = std::uint32_t(m_vLabourNotes.size());
    for (const auto& [object, employer] : type.employers) {
        if (auto* workplace = dynamic_cast<WorkingPlace*>(object))
            workplace->setLabourSlot({std::uint32_t(m_vLabourNotes.size()), m_iNotesLayout});
        m_vLabourNotes.emplace_back();
    }
    m_iLiveNotes += type.employers.size();
}

void InhabitantManager::noteWorkplace(WorkingPlace& workplace) {
    const WorkingPlace::LabourSlot slot = workplace.labourSlot();
    if (slot.layout != m_iNotesLayout || slot.slot >= m_vLabourNotes.size()) return;
    LabourNote& note = m_vLabourNotes[slot.slot];
    LabourNote fresh = readNote(workplace);
    if (note.hiring != m_iHiring) ++m_iNotedForHiring;
    // Against what it said for the last hiring, and what that hiring gave it.
    if (fresh.staff != note.staff || fresh.workers != note.hired || fresh.active != note.hiredActive ||
        fresh.forcedActive != note.forcedActive || fresh.monthActive != note.monthActive ||
        fresh.inSeason != note.inSeason || fresh.road != note.road || fresh.needs != note.needs)
        m_bNotesMoved = true;
    fresh.hired = note.hired;
    fresh.hiredActive = note.hiredActive;
    note = fresh;
}

InhabitantManager::LabourNote InhabitantManager::readNote(const WorkingPlace& workplace) const {
    const Date today = workplace.today();
    LabourNote note;
    note.hiring = m_iHiring;
    note.date = dateKey(today.m_iDay, today.m_iMonth, today.m_iYear);
    note.staff = workplace.getNbWorkers();
    note.workers = workplace.getWorkers();
    note.active = workplace.isActive();
    note.forcedActive = workplace.isForcedActive();
    note.monthActive = workplace.isMonthActive(today.m_iMonth);
    note.inSeason = workplace.isInSeason();
    note.road = workplace.hasRoadBeside();
    note.needs = workplace.needsWorkersGiven(note.staff, note.forcedActive && note.monthActive, note.road);
    note.groundChanges = std::uint32_t(g_groundChanges);
    return note;
}

InhabitantManager::LabourNote* InhabitantManager::freshNote(const TypeEmployers& type, size_t k, int date) {
    if (type.notes == CategoryPrio::kNoNote) return nullptr;
    LabourNote& note = m_vLabourNotes[type.notes + k];
    return note.hiring == m_iHiring && note.date == date && note.groundChanges == std::uint32_t(g_groundChanges)
               ? &note
               : nullptr;
}

bool InhabitantManager::countsIn(const std::string& typeName, const Employer& employer, const std::string& pool) {
    if (!isWonder(typeName)) return true;
    if (pool == "Workers") return employer.isWonderFinished();
    if (pool == "Automatons") return !employer.isWonderFinished();
    return false;
}

bool InhabitantManager::typesListedOnce() const {
    std::set<std::pair<std::string_view, std::string_view>> listed;
    for (const auto& [poolName, pool] : m_mAllCategoriesPrio)
        for (const auto& [name, category] : pool)
            for (const CategoryBuilding& building : category.buildings)
                if (!listed.emplace(isWonder(building.name) ? poolName : std::string_view(), building.name).second)
                    return false;
    return true;
}

std::pair<size_t, bool> InhabitantManager::computeLabourDemand(ObjectManager* objects) {
    size_t places = 0;
    const int month = cityMonth(objects);
    // The first round of the hiring asks each listed workplace whether it needs workers, its
    // staff just set to none: with each listed once, that answer is already known here, while
    // its fields are at hand, and the rounds need not reach those that need none. A type
    // listed twice would meet its workplaces staffed in its second listing: they are asked.
    const bool answered = objects && typesListedOnce();
    bool allNoted = answered;
    // The notes of the workplaces' days answer for them when each is listed once (a second
    // listing meets it staffed) and the day is the one they were taken on.
    const Date today = g_workplaceServices.today();
    const bool noted = answered && today.m_iMonth == month;
    const int date = dateKey(today.m_iDay, today.m_iMonth, today.m_iYear);
    for (auto& [poolName, pool] : m_mAllCategoriesPrio) {
        for (auto& [name, category] : pool) {
            category.workers = 0;
            category.workersMax = 0;
            category.jobsWithoutRoad = 0;
            category.hiring.resize(category.buildings.size());
            for (auto& hiring : category.hiring) hiring.clear();
            if (!objects) continue;
            for (size_t b = 0; b < category.buildings.size(); ++b) {
                const CategoryBuilding& building = category.buildings[b];
                // What the type's name tells holds for all its buildings: read once per type.
                const bool farm = building.name.find("Farm") != std::string::npos;
                const bool wonder = isWonder(building.name);
                const TypeEmployers& type = employersOfType(*objects, building.name);
                const auto& employers = type.employers;
                for (size_t k = 0; k < employers.size(); ++k) {
                    if (const size_t ahead = k + kLabourAhead;
                        ahead < employers.size() && !(noted && freshNote(type, ahead, date)))
                        prefetchWorkplace(employers[ahead].first, employers[ahead].second);
                    const auto& [object, employer] = employers[k];
                    // A noted workplace was placed at its day, and a removal since made its type a new list.
                    if (LabourNote* note = noted ? freshNote(type, k, date) : nullptr) {
                        ++places;
                        if ((!farm || note->inSeason) && note->forcedActive && note->monthActive)
                            (note->road ? category.workersMax : category.jobsWithoutRoad) += note->staff;
                        note->hired = 0;
                        note->hiredActive = false;
                        CategoryPrio::HiringPlace& place = category.hiring[b].emplace_back();
                        place.object = object;
                        place.employer = employer;
                        place.note = std::uint32_t(note - m_vLabourNotes.data());
                        place.staff = note->staff;
                        if (!note->needs) place.lacking = 0;
                        else if (place.staff > 0) place.lacking = place.staff;
                        continue;
                    }
                    if (object->getPlacementState() != PlacementState::Placed) continue;
                    // A workplace of a type with notes gets its note once hired; a wonder never.
                    const bool notes = type.notes != CategoryPrio::kNoNote && dynamic_cast<WorkingPlace*>(object);
                    allNoted = allNoted && notes;
                    const bool listed = !wonder || countsIn(building.name, *employer, poolName);
                    const bool inSeason = !farm || employer->isInSeason();
                    if (inSeason && employer->isForcedActive() && employer->isMonthActive(month) && listed)
                        // The hiring passes by a workplace without a road: its jobs are no offer.
                        (employer->hasRoadBeside() ? category.workersMax : category.jobsWithoutRoad) +=
                            employer->getNbWorkers();
                    employer->setWorkers(0);
                    employer->setActive(false);
                    if (!listed) continue;
                    CategoryPrio::HiringPlace& place = category.hiring[b].emplace_back();
                    place.object = object;
                    place.employer = employer;
                    if (notes) {
                        place.unread = std::uint32_t(type.notes + k);
                        ++places;
                    }
                    if (!answered) continue;
                    place.staff = employer->getNbWorkers();
                    // A workplace in need but of no staff is left to the rounds, as they would ask it.
                    if (!employer->needsWorkers()) place.lacking = 0;
                    else if (place.staff > 0) place.lacking = place.staff;
                }
            }
        }
    }
    return {places, allNoted};
}

bool InhabitantManager::hiringStands(ObjectManager* objects, int automatons) const {
    if (!m_standing.valid || m_bNotesMoved || !objects || m_iTimerNoWorker > 0) return false;
    if (m_iNotedForHiring != m_standing.places || m_iWorkingAge != m_standing.pool ||
        automatons != m_standing.automatons || g_groundChanges != m_standing.ground)
        return false;
    // The notes are read on the day they were taken, in the month of the city's clock.
    const int month = cityMonth(objects);
    if (month != m_standing.month || g_workplaceServices.today().m_iMonth != month) return false;
    // A workplace built or gone makes its type a new list.
    for (const auto& [poolName, pool] : m_mAllCategoriesPrio)
        for (const auto& [name, category] : pool)
            for (const CategoryBuilding& building : category.buildings) {
                const auto cached = m_mEmployers.find(building.name);
                if (cached == m_mEmployers.end() || cached->second.objects != objects->listOfType(building.name))
                    return false;
            }
    return true;
}

bool InhabitantManager::allocateWorkers(ObjectManager* objects, const std::string& pool) {
    auto& categories = m_mAllCategoriesPrio[pool];
    int& left = m_mWorkersLeft[pool];
    const float levels = float(categories.size());
    // Each round of a priority gives one worker to every workplace of that priority that still
    // needs one, in the categories' order, until a round serves none. A workplace that needs
    // none keeps needing none for the rest of the day's hiring (its staff only grows; its
    // month, season, road and wonder do not change), so it leaves the round list. Once it has
    // been found in need, what it still lacks is known for the same reason: it is asked only
    // once, and served in each round while it lacks someone.
    std::vector<HiringCandidate>& round = m_vHiringRound;
    for (float prio = 0.f; prio < levels; prio += 1.f) {
        round.clear();
        for (auto& [name, category] : categories) {
            if (category.priority != prio || !objects) continue;
            for (size_t b = 0; b < category.buildings.size() && b < category.hiring.size(); ++b) {
                const std::string& type = category.buildings[b].name;
                if (std::find(m_vFilterInactiveID.begin(), m_vFilterInactiveID.end(), type) !=
                    m_vFilterInactiveID.end())
                    continue;
                for (const CategoryPrio::HiringPlace& place : category.hiring[b])
                    round.push_back({place.object, place.employer, &category, place.lacking, place.staff, place.note});
            }
        }
        // A pool that holds all that the workplaces of this priority still lack gives each of
        // them all it lacks at once, as the rounds would one worker at a time.
        if (fillAtOnce(round, left)) continue;
        bool served = true;
        while (served) {
            served = false;
            size_t kept = 0;
            for (size_t k = 0; k < round.size(); ++k) {
                if (k + kLabourAhead < round.size() && round[k + kLabourAhead].note == CategoryPrio::kNoNote)
                    prefetchWorkplace(round[k + kLabourAhead].object, round[k + kLabourAhead].employer);
                HiringCandidate& candidate = round[k];
                Employer* employer = candidate.employer;
                // A noted workplace is hired on its note: its staff and switch are given at the end.
                LabourNote* note = candidate.note == CategoryPrio::kNoNote ? nullptr : &m_vLabourNotes[candidate.note];
                if (candidate.lacking == 0 ||
                    (candidate.lacking < 0 && !(note ? note->needs : employer->needsWorkers())))
                    continue;
                if (left <= 0) return false;
                if (candidate.lacking < 0) {
                    candidate.staff = note ? note->staff : employer->getNbWorkers();
                    candidate.lacking = candidate.staff - (note ? note->hired : employer->getWorkers());
                }
                --candidate.lacking;
                hire(candidate, 1);
                --left;
                served = true;
                round[kept++] = candidate;
            }
            round.resize(kept);
        }
    }
    return true;
}

bool InhabitantManager::fillAtOnce(std::vector<HiringCandidate>& round, int& left) {
    std::int64_t lacking = 0;
    for (const HiringCandidate& candidate : round) {
        // One not asked yet, or of no staff, is left to the rounds.
        if (candidate.lacking < 0) return false;
        lacking += candidate.lacking;
    }
    if (lacking > left) return false;
    for (HiringCandidate& candidate : round) {
        if (candidate.lacking == 0) continue;
        hire(candidate, candidate.lacking);
        candidate.lacking = 0;
    }
    left -= int(lacking);
    return true;
}

void InhabitantManager::hire(HiringCandidate& candidate, int count) {
    LabourNote* note = candidate.note == CategoryPrio::kNoNote ? nullptr : &m_vLabourNotes[candidate.note];
    Employer* employer = candidate.employer;
    const int workers = (note ? note->hired : employer->getWorkers()) + count;
    // Its workers only grow during the hiring, so the last count decides whether it works.
    const bool activates = float(workers) >= float(candidate.staff) * minWorkerToBeActive;
    if (note) {
        note->hired = workers;
        note->hiredActive = note->hiredActive || activates;
    } else {
        employer->setWorkers(workers);
        if (!employer->isActive() && activates) employer->setActive(true);
    }
    candidate.category->workers += count;
}

void InhabitantManager::settleHiring() {
    for (auto& [poolName, pool] : m_mAllCategoriesPrio)
        for (auto& [name, category] : pool)
            for (const auto& places : category.hiring)
                for (const CategoryPrio::HiringPlace& place : places) {
                    if (place.note == CategoryPrio::kNoNote) {
                        if (place.unread == CategoryPrio::kNoNote) continue;
                        // Asked at once, and hired at once: its note says what it says now.
                        LabourNote note = readNote(*static_cast<WorkingPlace*>(place.object));
                        note.hired = note.workers;
                        note.hiredActive = note.active;
                        m_vLabourNotes[place.unread] = note;
                        continue;
                    }
                    const LabourNote& note = m_vLabourNotes[place.note];
                    if (note.hired != note.workers) place.employer->setWorkers(note.hired);
                    if (note.hiredActive != note.active) place.employer->setActive(note.hiredActive);
                }
    // The notes taken from now on are for the next hiring.
    ++m_iHiring;
}

void InhabitantManager::dailyUpdate(ObjectManager* objects, HistoricManager* history, MoneyManager* money,
                                    World* world) {
    m_iWorkingAge = workerPool();
    const int automatons = countAutomatons(objects);
    if (hiringStands(objects, automatons)) {
        // The categories' figures, the workers left and every workplace's staff stand.
        ++m_iHiring;
    } else {
        m_mWorkersLeft["Workers"] = m_iWorkingAge;
        m_mWorkersLeft["Automatons"] = automatons;
        const auto [places, allNoted] = computeLabourDemand(objects);
        const bool hires = m_iTimerNoWorker <= 0;
        if (!hires) {
            --m_iTimerNoWorker;
        } else {
            for (const auto& [poolName, pool] : m_mAllCategoriesPrio) allocateWorkers(objects, poolName);
        }
        settleHiring();
        // The workplaces listed for hiring hold only for this day: none is kept past it.
        for (auto& [poolName, pool] : m_mAllCategoriesPrio)
            for (auto& [name, category] : pool)
                for (auto& hiring : category.hiring) hiring.clear();
        m_standing = {allNoted && hires, places, m_iWorkingAge, automatons, cityMonth(objects), g_groundChanges};
    }
    m_iNotedForHiring = 0;
    m_bNotesMoved = false;
    // The notes are laid anew once those left behind by changed lists outnumber the live ones.
    // The types' lists are then read again, as a list of a type no longer listed may name
    // workplaces gone since.
    if (m_vLabourNotes.size() - m_iLiveNotes > std::max<size_t>(m_iLiveNotes, 4096)) {
        m_standing.valid = false;
        m_vLabourNotes.clear();
        m_iLiveNotes = 0;
        m_iNotesLayout = newNotesLayout();
        m_mEmployers.clear();
    }
    m_fPercentUnemployement =
        m_iWorkingAge < 1 ? 0.f : std::floor(float(getWorkersLeft("Workers")) / float(m_iWorkingAge) * 100.f);
    if (g_storeStatistics)
        g_storeStatistics->onDailyPopulation(m_fPercentUnemployement, int(m_vInhabitants[HouseKind_Poor].inhabitant));
    computeHappiness(objects, money);
    updateSponsorLimit(objects, world);
    checkRebellion(objects);
    if (history) {
        const Inhabitants& poor = m_vInhabitants[HouseKind_Poor];
        const Inhabitants& rich = m_vInhabitants[HouseKind_Rich];
        history->addToSeries(Historic_Unemployment, m_fPercentUnemployement);
        history->addToSeries(Historic_PoorInhabitants, float(poor.inhabitant));
        history->addToSeries(Historic_RichInhabitants, float(rich.inhabitant));
        history->addToSeries(Historic_PoorCapacity, float(poor.maxInhabitant));
        history->addToSeries(Historic_RichCapacity, float(rich.maxInhabitant));
        history->addToSeries(Historic_PoorArrived, float(poor.migrant));
        history->addToSeries(Historic_RichArrived, float(rich.migrant));
        history->addToSeries(Historic_PoorLeft, float(poor.emigrant));
        history->addToSeries(Historic_RichLeft, float(rich.emigrant));
    }
    updateTopBar(objects);
    for (Inhabitants& record : m_vInhabitants) record.migrant = record.emigrant = 0;
}

void InhabitantManager::updateTopBar(ObjectManager* objects) {
    const Inhabitants& poor = m_vInhabitants[HouseKind_Poor];
    const Inhabitants& rich = m_vInhabitants[HouseKind_Rich];
    const int automatons = countAutomatons(objects);
    std::string tooltip;
    // The workers' line always shows: the figure's tooltip first says whom it counts.
    tooltip += std::string(kColour) + labelled(topText("Workers")) + std::to_string(poor.inhabitant) + "\n";
    if (rich.inhabitant != 0)
        tooltip += std::string(kColour) + labelled(topText("Rich")) + std::to_string(rich.inhabitant) + "\n";
    if (m_fPercentUnemployement > 0.f)
        tooltip += std::string(kColour) + labelled(topText("Unemployment")) +
                   std::to_string(int(m_fPercentUnemployement)) + " %";
    else
        tooltip += std::string(kColour) +
                   getTextWithParams({"TopBar", "LabourShortage"}, {"nbMissing"}, {std::to_string(getJobsUnfilled())});
    // Why nobody comes: houses call settlers, and the season's arrivals are used up.
    if (const MigrantManager* migrants = objects ? objects->getMigrantManager() : nullptr;
        migrants && !migrants->getQueue().empty() && migrants->getPerSeason() >= migrants->currentLimit(objects))
        tooltip += "\n" + std::string(kColour) +
                   getTextWithParams(
                       {"TopBar", "SettlersWait"}, {"waiting", "limit"},
                       {std::to_string(migrants->getQueue().size()), std::to_string(migrants->currentLimit(objects))});
    m_sPopulationTooltip = tooltip;
    // The automatons are no inhabitants: their figure has a tooltip of its own.
    m_sAutomatonTooltip = std::string(kColour) + labelled(topText("Automaton")) + std::to_string(automatons) + "\n" +
                          kColour + labelled(topText("AutomatonLeft")) + std::to_string(getWorkersLeft("Automatons"));
    if (!g_frontEnd) return;
    g_frontEnd->setWindowText(TopBarPaths::Window, TopBarPaths::Population,
                              std::to_string(poor.inhabitant + rich.inhabitant));
    g_frontEnd->setWindowText(TopBarPaths::Window, TopBarPaths::Automaton, std::to_string(automatons));
    for (const char* child : {TopBarPaths::Population, TopBarPaths::PopulationIcon})
        g_frontEnd->setWindowTooltip(TopBarPaths::Window, child, tooltip);
    for (const char* child : {TopBarPaths::Automaton, TopBarPaths::AutomatonIcon})
        g_frontEnd->setWindowTooltip(TopBarPaths::Window, child, m_sAutomatonTooltip);
}

void InhabitantManager::killPercentPop(float factor) {
    // The script's factor is bounded: no more people can go than live here.
    factor = std::clamp(std::isnan(factor) ? 0.f : factor, 0.f, 1.f);
    const int poor = m_vInhabitants[HouseKind_Poor].inhabitant, rich = m_vInhabitants[HouseKind_Rich].inhabitant;
    if (poor + rich <= 0 || !g_objectManager) return;
    const float share = float(poor) / float(poor + rich);
    int toKill = int(float(poor + rich) * factor);
    // The houses that still have people, per kind: the loop ends when they are all empty.
    std::vector<class House*> houses[2];
    for (int kind = 0; kind < 2; ++kind)
        for (const auto& [index, object] :
             g_objectManager->objectsOfType(kind == 0 ? "Building_HousePoor" : "Building_HouseRich"))
            if (auto* house = dynamic_cast<class House*>(object);
                house && house->getPlacementState() == PlacementState::Placed && house->getInhabitants() > 0)
                houses[kind].push_back(house);
    while (toKill >= 1 && (!houses[0].empty() || !houses[1].empty())) {
        int kind = share < float(std::rand() % 100) / 100.f ? HouseKind_Rich : HouseKind_Poor;
        if (houses[kind].empty()) kind = 1 - kind;
        std::vector<class House*>& list = houses[kind];
        const size_t e = size_t(std::rand()) % list.size();
        class House* house = list[e];
        const int k = std::min(toKill, std::rand() % house->getInhabitants() + 1);
        house->setInhabitants(house->getInhabitants() - k);
        m_vInhabitants[size_t(kind)].inhabitant -= k;
        toKill -= k;
        if (house->getInhabitants() <= 0) list.erase(list.begin() + long(e));
    }
}

// Happiness, rebellion and sponsors.

void InhabitantManager::computeHappiness(ObjectManager* objects, MoneyManager* money) {
    std::string tooltip;
    if (!m_bHappinessActivated) {
        m_fHappiness = 100.f;
        tooltip = std::string(kColour) + topText("HappinessDisabled") + "\n";
    } else if (m_vInhabitants[HouseKind_Poor].inhabitant < m_iMinInhabHappiness) {
        m_fHappiness = 100.f;
        tooltip = std::string(kColour) + topText("HappinessStep") + "\n";
    } else {
        const ObjectManager::HouseRatios ratios = objects ? objects->getHouseRatios() : ObjectManager::HouseRatios();
        const float food = ratios.foodVariety * m_fMaxHappinessVarFood;
        const float alcohol = ratios.alcoholVariety * m_fMaxHappinessVarAlcohol;
        float tax = 0.f, pay = 0.f;
        if (money) {
            // A list of fewer than two levels has no scale: its term is 0.
            const auto* townhall =
                objects ? dynamic_cast<const Employer*>(objects->getFirstObjectOfType("Building_Townhall")) : nullptr;
            if (townhall && townhall->isActive() && townhall->isActiveThisMonth() &&
                money->moneyMTaxVariance.size() >= 2)
                tax = float(money->taxIndex) / float(money->moneyMTaxVariance.size() - 1) * m_fMaxHappinessTax;
            if (money->moneyMPayVariance.size() >= 2)
                pay = float(money->payIndex) / float(money->moneyMPayVariance.size() - 1) * m_fMaxHappinessPay;
        }
        const float houseLevel = ratios.topLevel * m_fMaxHappinessLevelHouse;
        const float unemployment =
            m_fModifHappinessUnemp * std::max(std::max(m_fPercentUnemployement, 0.f) - m_fStepHappinessUnemp, 0.f);
        const Employer* hangar = finishedWonder(objects, "Building_ZeppelinHangar");
        const float monument = hangar ? hangar->getEffectValue() : 0.f;
        float modifiers = 0.f;
        for (HappinessModifier& modifier : m_vHappinessModif) {
            modifier.daysLeft -= 1.f;
            if (modifier.daysLeft >= 0.f) modifiers += modifier.value;
        }
        m_vHappinessModif.erase(std::remove_if(m_vHappinessModif.begin(), m_vHappinessModif.end(),
                                               [](const HappinessModifier& m) { return m.daysLeft < 0.f; }),
                                m_vHappinessModif.end());
        m_fHappiness = alcohol + food + tax + pay + houseLevel + unemployment + monument + modifiers;
        // A 0.0 for food reads as neutral: without any food no house stands above its first level.
        const std::string noFood = ratios.foodVariety <= 0.f ? topText("HappinessNoFood") : std::string();
        tooltip = std::string(kColour) + topText("HappinessVarFood") + oneDecimal(food) + noFood + "\n" +
                  topText("HappinessVarAlcohol") + oneDecimal(alcohol) + "\n" + topText("HappinessTax") +
                  oneDecimal(tax) + "\n" + topText("HappinessPay") + oneDecimal(pay) + "\n" +
                  topText("HappinessLevelHouse") + oneDecimal(houseLevel) + "\n" + topText("HappinessUnemp") +
                  oneDecimal(unemployment) + "\n" + topText("HappinessMonu") + oneDecimal(monument) + "\n" +
                  topText("HappinessModif") + oneDecimal(modifiers) + "\n\n" + topText("HappinessTotal") +
                  oneDecimal(m_fHappiness);
    }
    showHappiness(tooltip);
}

void InhabitantManager::showMoodOnly() {
    showHappiness(std::string(kColour) + topText(m_bHappinessActivated ? "HappinessTotal" : "HappinessDisabled") +
                  (m_bHappinessActivated ? oneDecimal(m_fHappiness) : std::string()));
}

void InhabitantManager::showHappiness(const std::string& tooltip) {
    m_sHappinessTooltip = tooltip;
    m_iHappinessIcon = m_vHappinessGuiStep.empty() ? -1 : int(m_vHappinessGuiStep.size()) - 1;
    for (size_t c = 0; c < m_vHappinessGuiStep.size(); ++c)
        if (m_fHappiness <= m_vHappinessGuiStep[c]) {
            m_iHappinessIcon = int(c);
            break;
        }
    if (!g_frontEnd) return;
    g_frontEnd->setWindowTooltip(TopBarPaths::Window, TopBarPaths::Happiness, tooltip);
    if (m_iHappinessIcon >= 0)
        g_frontEnd->setWindowImage(TopBarPaths::Window, TopBarPaths::Happiness,
                                   "GuiButton2/Happiness_" + std::to_string(m_iHappinessIcon));
}

void InhabitantManager::updateSponsorLimit(ObjectManager* objects, World* world) {
    // Without a number of notables per sponsor there is none to give.
    m_iSponsorAuthorized =
        m_iNbRichPerSponsor > 0 ? m_vInhabitants[HouseKind_Rich].inhabitant / m_iNbRichPerSponsor : 0;
    while (int(m_vSponsors.size()) > std::max(0, m_iSponsorAuthorized)) {
        const int e = m_vSponsors.back();
        if (e < 0 && objects && objects->countPlacedObjects("Building_InventorWorkshop") > 0) {
            if (auto* workshop = dynamic_cast<Employer*>(objects->getFirstObjectOfType("Building_InventorWorkshop")))
                workshop->loseSponsor();
        }
        if (City* city = e >= 0 && world ? world->getCity(e) : nullptr) city->setSponsor(false);
        m_vSponsors.pop_back();
    }
}

void InhabitantManager::releaseSponsors(int key, int n) {
    markUnsavedProgress();
    for (int i = int(m_vSponsors.size()) - 1; i >= 0 && n != 0; --i) {
        if (m_vSponsors[size_t(i)] != key) continue;
        m_vSponsors.erase(m_vSponsors.begin() + i);
        if (n > 0) --n;
    }
}

void InhabitantManager::checkRebellion(ObjectManager* objects) {
    if (m_bRebellion || m_fHappiness > m_fHappinessRebellion ||
        float(m_vInhabitants[HouseKind_Poor].inhabitant) < m_fInhabMinRebellion)
        return;
    int rebel = -1;
    const int2 start = m_rebelSpawner ? m_rebelSpawner(objects, rebel) : int2(-1, -1);
    if (start == int2(-1, -1)) return;
    m_bRebellion = true;
    m_iRebel = rebel;
    if (g_frontEnd) g_frontEnd->setRebellion(true);
    if (g_luaManager) g_luaManager->popUp("Rebellion", start);
    if (g_storeStatistics && objects && objects->getTimeManager())
        g_storeStatistics->onRebellionStart(objects->getTimeManager()->getDate().m_iMonth);
}

bool InhabitantManager::endRebellion(int rebel) {
    if (!m_bRebellion || rebel != m_iRebel) return false;
    m_bRebellion = false;
    m_iRebel = -1;
    return true;
}

// Save form.

const SaveFields<InhabitantManager>& InhabitantManager::saveFields() {
    using F = SaveFields<InhabitantManager>;
    static const SaveFields<HappinessModifier> modif(
        "modif", "A passing change of happiness.", [](SaveFields<HappinessModifier>& f) {
            f.number("x", &HappinessModifier::daysLeft, -F::kAny, F::kAny, "days left")
                .number("y", &HappinessModifier::value);
        });
    static const SaveFields<int> sponsor("sponsor", "A sponsor's place.", [](SaveFields<int>& f) {
        f.number(
            "where", [](int& where) -> int& { return where; }, -1, F::kAny);
    });
    static const SaveFields<std::string> inactive(
        "inactiveID", "A type the labour filter leaves out.",
        [](SaveFields<std::string>& f) { f.text("id", [](std::string& id) -> std::string& { return id; }); });
    static const F fields("inhabitantManager", "The people, their happiness and the labour priorities.", [](F& f) {
        f.number("timerNoWorker", &InhabitantManager::m_iTimerNoWorker, -1, F::kAny)
            .number("happiness", &InhabitantManager::m_fHappiness)
            .flag("happinessActivated", &InhabitantManager::m_bHappinessActivated)
            .computed<bool>(
                "rebellion", [](InhabitantManager& m) { return m.m_bRebellion; },
                [](InhabitantManager& m, bool rebellion) {
                    m.m_bRebellion = rebellion;
                    m.m_iRebel = -1;
                    if (g_frontEnd) g_frontEnd->setRebellion(rebellion);
                })
            .number("rebel", &InhabitantManager::m_iRebel, -1, F::kAny, "the rebel leading it, an object index")
            .onlyIf([](const InhabitantManager& m) { return m.m_bRebellion; }, "in rebellion")
            .number("sponsorAuthorized", &InhabitantManager::m_iSponsorAuthorized, 0, F::kAny)
            .number("percentUnemployement", &InhabitantManager::m_fPercentUnemployement, 0, 100,
                    "the working-age people without work, in percent")
            .part(
                "inhabitants/inhabitant",
                "one `<inhabitant index=\"int\">` per kind of house, in order; see `<inhabitant>`",
                [](InhabitantManager& m, XMLElement* e) {
                    XMLElement* records = e->GetDocument()->NewElement("inhabitants");
                    for (size_t i = 0; i < m.m_vInhabitants.size(); ++i) {
                        XMLElement* record = e->GetDocument()->NewElement("inhabitant");
                        record->SetAttribute("index", int(i));
                        m.m_vInhabitants[i].save(*e->GetDocument(), record);
                        records->InsertEndChild(record);
                    }
                    e->InsertEndChild(records);
                },
                [](InhabitantManager& m, XMLElement* e) {
                    XMLElement* records = savefields::child(e, "inhabitants");
                    size_t i = 0;
                    for (XMLElement* record = records->FirstChildElement("inhabitant"); record;
                         record = record->NextSiblingElement("inhabitant"), ++i) {
                        savefields::readNumber(record, "index", SaveFormat::Int, double(i), double(i));
                        if (i < m.m_vInhabitants.size()) Inhabitants::saveFields().load(m.m_vInhabitants[i], record);
                    }
                    if (i != m.m_vInhabitants.size())
                        savefields::refuse(records, "holds " + std::to_string(i) + " records for " +
                                                        std::to_string(m.m_vInhabitants.size()) + " kinds of house");
                })
            .list("happinessModif", "modif", &InhabitantManager::m_vHappinessModif, modif)
            .list("sponsors", "sponsor", &InhabitantManager::m_vSponsors, sponsor)
            .list("filterInactiveID", "inactiveID", &InhabitantManager::m_vFilterInactiveID, inactive)
            .part(
                "allCategoriesPrio",
                "the labour priorities by pool and category; unknown pools and categories are skipped; each "
                "category's `jobsWithoutRoad` is an int " +
                    savefields::range(SaveFormat::Int, 0, kCategoryJobs),
                [](InhabitantManager& m, XMLElement* element) {
                    XMLDocument& document = *element->GetDocument();
                    XMLElement* categories = document.NewElement("allCategoriesPrio");
                    for (const auto& [poolName, pool] : m.m_mAllCategoriesPrio) {
                        XMLElement* big = document.NewElement("bigCategory");
                        big->SetAttribute("name", poolName.c_str());
                        for (const auto& [name, category] : pool) {
                            XMLElement* entry = document.NewElement("category");
                            entry->SetAttribute("name", name.c_str());
                            entry->SetAttribute("priority", category.priority);
                            entry->SetAttribute("workers", category.workers);
                            entry->SetAttribute("workersMax", category.workersMax);
                            entry->SetAttribute("jobsWithoutRoad", category.jobsWithoutRoad);
                            for (const CategoryBuilding& building : category.buildings) {
                                XMLElement* b = document.NewElement("building");
                                b->SetAttribute("name", building.name.c_str());
                                b->SetAttribute("priority", building.priority);
                                entry->InsertEndChild(b);
                            }
                            big->InsertEndChild(entry);
                        }
                        categories->InsertEndChild(big);
                    }
                    element->InsertEndChild(categories);
                },
                [](InhabitantManager& m, XMLElement* element) {
                    if (XMLElement* categories = element->FirstChildElement("allCategoriesPrio"))
                        for (XMLElement* big = categories->FirstChildElement("bigCategory"); big;
                             big = big->NextSiblingElement("bigCategory")) {
                            const char* poolName = big->Attribute("name");
                            const auto pool =
                                poolName ? m.m_mAllCategoriesPrio.find(poolName) : m.m_mAllCategoriesPrio.end();
                            if (pool == m.m_mAllCategoriesPrio.end()) continue;
                            for (XMLElement* entry = big->FirstChildElement("category"); entry;
                                 entry = entry->NextSiblingElement("category")) {
                                const char* name = entry->Attribute("name");
                                const auto found = name ? pool->second.find(name) : pool->second.end();
                                if (found == pool->second.end()) continue;
                                CategoryPrio& category = found->second;
                                category.buildings.clear();
                                for (XMLElement* b = entry->FirstChildElement("building"); b;
                                     b = b->NextSiblingElement("building"))
                                    if (const char* typeName = b->Attribute("name"))
                                        category.buildings.push_back({typeName, b->FloatAttribute("priority")});
                                entry->QueryFloatAttribute("priority", &category.priority);
                                category.priority =
                                    std::clamp(std::isnan(category.priority) ? 0.f : std::trunc(category.priority), 0.f,
                                               float(pool->second.size()) - 1.f);
                                entry->QueryIntAttribute("workers", &category.workers);
                                entry->QueryIntAttribute("workersMax", &category.workersMax);
                                // Every save of this version holds it (the upgrade adds it to an older one).
                                category.jobsWithoutRoad = int(savefields::readNumber(
                                    entry, "jobsWithoutRoad", SaveFormat::Int, 0, kCategoryJobs));
                            }
                        }
                });
    });
    return fields;
}

bool InhabitantManager::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* element = document.NewElement("inhabitantManager");
    saveFields().save(*this, element);
    parent->InsertEndChild(element);
    return true;
}

bool InhabitantManager::load(XMLDocument&, XMLElement* parent) {
    XMLElement* element = parent->FirstChildElement("inhabitantManager");
    if (!element) return false;
    saveFields().load(*this, element);
    // The saved figures are worked out anew on the first day.
    m_standing.valid = false;
    // The top bar's face shows the saved mood at once; its parts are told again on the next day.
    showMoodOnly();
    // The pool of the saved day's hiring: the people of working age the save holds.
    m_iWorkingAge = workerPool();
    // A rebellion lasts while its rebel walks: one whose rebel the city does not hold (a save
    // from before rebels walked, or an edited one) would never end, and no other could start.
    if (m_bRebellion && g_objectManager) {
        const Object* rebel = g_objectManager->getObjectByIndex(m_iRebel);
        if (!rebel || rebel->getTypeName() != "Unit_Rebel") {
            m_bRebellion = false;
            m_iRebel = -1;
            if (g_frontEnd) g_frontEnd->setRebellion(false);
        }
    }
    return true;
}
