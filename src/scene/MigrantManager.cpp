/*
 * Queues the calls of houses for settlers and lets them onto the map one by one, held back by a
 * countdown and a quota for each quarter of the year. A request joins the queue unless a homeless
 * walker can take it, and the per-frame update sends off the front one. The quota is worked out
 * anew at each check, so a change in happiness counts at once. Queue, countdown and arrivals so
 * far are saved along with the tuning values, through one field table that serves both directions.
 */
#include "scene/MigrantManager.h"

#include "object/House.h"
#include "scene/Employer.h"
#include "scene/InhabitantManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/Date.h"
#include "util/XmlNumbers.h"
#include "world/ObjectManager.h"
#include "world/units/Migrant.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <tinyxml2.h>

using namespace tinyxml2;

// Without a script the header's defaults stay: the quota is then 0, so nobody is let in until
// setMaxPerSeason or a loaded save raises it.
MigrantManager::MigrantManager(LuaManager* lua) {
    if (lua) {
        timerMax = getConstantFloat(*lua, "migrantMTimer");
        tandomDelayMax = getConstantFloat(*lua, "migrantMRandomDelayMax");
        nbMaxPerSeason = getConstantInt(*lua, "migrantMMaxPerSeason");
        minHappiness = getConstantFloat(*lua, "migrantMMinHappiness");
        maxHappiness = getConstantFloat(*lua, "migrantMMaxHappiness");
        minMultiplicator = getConstantFloat(*lua, "migrantMMinMultiplicator");
        maxMultiplicator = getConstantFloat(*lua, "migrantMMaxMultiplicator");
    }
    // The first newcomer waits the full base delay; the random extra is added only after a
    // release.
    timer = timerMax;
}

// Only the exact name Building_HouseRich asks for rich settlers; every other name gets poor ones.
void MigrantManager::requestMigrant(int houseIndex, const std::string& houseTypeName) {
    const bool rich = houseTypeName == "Building_HouseRich";
    if (g_objectManager) {
        // Emigrants are tried before migrants, so someone about to leave the city is rehoused
        // first.
        for (const char* type :
             {rich ? "Unit_EmigrantRich" : "Unit_EmigrantPoor", rich ? "Unit_MigrantRich" : "Unit_MigrantPoor"})
            for (const auto& [index, object] : g_objectManager->objectsOfType(type)) {
                auto* walker = dynamic_cast<Migrant*>(object);
                // A walker that already has a house is spoken for and must not be redirected.
                if (!walker || walker->getHouse() != -1) continue;
                // Found: it is sent there when the house can be reached, and the request ends.
                if (g_objectManager->getObjectByIndex(houseIndex)) walker->headForHouse(houseIndex);
                return;
            }
    }
    m_vMigrants.push_back({rich ? "Unit_MigrantRich" : "Unit_MigrantPoor", houseIndex});
}

// A house can stand in the queue more than once, since requestMigrant does not look for
// duplicates. All its entries go, and the others keep their order.
int MigrantManager::cancelForHouse(int houseIndex) {
    m_vMigrants.erase(std::remove_if(m_vMigrants.begin(), m_vMigrants.end(),
                                     [&](const MigrantRequest& r) { return r.index == houseIndex; }),
                      m_vMigrants.end());
    return int(m_vMigrants.size());
}

int MigrantManager::seasonLimit(float happiness, float worldExpo) const {
    float factor = 1.f;
    // The factor runs from minMultiplicator at minHappiness through 1 at 0 to
    // maxMultiplicator at maxHappiness; a bound of 0 would divide by zero and leaves 1.
    if (happiness >= 0.f && maxHappiness > 0.f) {
        const float r = std::min(happiness / maxHappiness, 1.f);
        factor = (maxMultiplicator - 1.f) * r + 1.f;
    } else if (happiness < 0.f && minHappiness < 0.f) {
        // Both values are negative, so the ratio is positive: 0 at neutral mood, 1 at minHappiness
        // or below. With minHappiness -100, minMultiplicator 0.5 and happiness -50 it is 0.5, and
        // the factor becomes 0.5 x 0.5 + 0.5 = 0.75.
        const float r = std::min(happiness / minHappiness, 1.f);
        factor = (1.f - minMultiplicator) * (1.f - r) + minMultiplicator;
    }
    // The result is cut to a whole number twice, here and after the other factors. A maximum of 10
    // at factor 0.75 gives 7, and a modificator of 1.5 then makes 10.5, so 10; a single cut at the
    // end would give 11.
    const int quota = int(factor * float(nbMaxPerSeason));
    return int(float(quota) * modificator * worldExpo);
}

int MigrantManager::currentLimit(const ObjectManager* objects) const {
    float worldExpo = 1.f;
    if (objects)
        if (const auto* expo = dynamic_cast<const Employer*>(objects->getFirstObjectOfType("Building_WorldExpo"));
            expo && expo->isWonderFinished())
            worldExpo = expo->getEffectValue();
    // The inhabitant manager of the given objects goes before the global one; with neither,
    // happiness counts as 100.
    const InhabitantManager* people =
        objects && objects->getInhabitantManager() ? objects->getInhabitantManager() : g_inhabitantManager;
    return seasonLimit(people ? people->getHappiness() : 100.f, worldExpo);
}

bool MigrantManager::isWaitingForSeason(const ObjectManager* objects, int houseIndex) const {
    return nbPerSeason >= currentLimit(objects) &&
           std::any_of(m_vMigrants.begin(), m_vMigrants.end(),
                       [&](const MigrantRequest& r) { return r.index == houseIndex; });
}

void MigrantManager::update(ObjectManager* objects, float frameDays) {
    if (objects && objects->getTimeManager()) {
        const Date& today = objects->getTimeManager()->getDate();
        // Months 1, 4, 7 and 10 open a season. This stands before the check for an empty queue so
        // that the count also starts afresh when nobody is waiting.
        if (today.m_iDay == 1 && (today.m_iMonth - 1) % 3 == 0) nbPerSeason = 0;
    }
    // The countdown stands still while the queue is empty.
    if (m_vMigrants.empty()) return;
    const float t = timer - frameDays;
    if (t <= 0.f && nbPerSeason < currentLimit(objects)) {
        ++nbPerSeason;
        // release reads the front request, so the request may be erased only afterwards.
        release(objects);
        m_vMigrants.erase(m_vMigrants.begin());
        // The extra delay is drawn in hundredths of a day: a tandomDelayMax of 0.5 gives 50 steps,
        // so 0.00 to 0.49 days. Zero steps must skip the draw, as the remainder by zero is
        // undefined.
        const int steps = std::max(0, int(tandomDelayMax * 100.f));
        timer = timerMax + (steps > 0 ? float(std::rand() % steps) / 100.f : 0.f);
    } else {
        // With the quota used up the timer runs on below zero, so the next migrant sets out in the
        // first frame that has room again.
        timer = t;
    }
}

// Needs a queue that is not empty, which update makes sure of.
void MigrantManager::release(ObjectManager* objects) {
    if (!objects) return;
    const MigrantRequest& request = m_vMigrants.front();
    Object* object = objects->createObject(-1, request.ID, g_mapEntryTile, int2(1, 1));
    if (!object) return;
    if (auto* migrant = dynamic_cast<Migrant*>(object)) {
        // The house is set before the walker is told it is on the map, so it already has its
        // destination by then.
        migrant->setHouse(request.index);
        migrant->onAddedToMap(false);
        return;
    }
    // A type that cannot walk (broken data) brings nobody: the house may call again.
    objects->deleteObject(object, true, false, 0);
    if (auto* house = dynamic_cast<House*>(objects->getObjectByIndex(request.index))) house->setMigrant(0);
}

// Both tables are static: built at the first call, then shared by every save and load. The request
// table comes first because the manager's table uses it for its list.
const SaveFields<MigrantManager>& MigrantManager::saveFields() {
    using F = SaveFields<MigrantManager>;
    // Counts, timers and factors stay within what the rules can use.
    constexpr int kCount = kMaxCount;
    constexpr float kTime = 1e6f, kFactor = kMaxFactor;
    static const SaveFields<MigrantRequest> migrant(
        "migrant", "A migrant waiting to walk in.", [](SaveFields<MigrantRequest>& f) {
            // The two IDs are those requestMigrant can queue; a new walker type there has to be
            // added here as well.
            f.number("index", &MigrantRequest::index, -1, F::kAny, "the house, an object index")
                .text("ID", &MigrantRequest::ID, {"Unit_MigrantPoor", "Unit_MigrantRich"});
        });
    static const F fields("migrantManager", "The migrants coming to the city.", [](F& f) {
        // The timer's range reaches below zero because update lets it fall there while the quota
        // is used up.
        f.number("nb", &MigrantManager::nb, 0, kCount)
            .number("timerMax", &MigrantManager::timerMax, 0, kTime)
            .number("timer", &MigrantManager::timer, -kTime, kTime)
            .number("tandomDelayMin", &MigrantManager::tandomDelayMin, 0, kTime)
            .number("tandomDelayMax", &MigrantManager::tandomDelayMax, 0, kTime)
            .number("nbPerSeason", &MigrantManager::nbPerSeason, 0, kCount)
            .number("nbMaxPerSeason", &MigrantManager::nbMaxPerSeason, 0, kCount)
            .number("minHappiness", &MigrantManager::minHappiness, -kTime, kTime)
            .number("maxHappiness", &MigrantManager::maxHappiness, -kTime, kTime)
            .number("minMultiplicator", &MigrantManager::minMultiplicator, 0, kFactor)
            .number("maxMultiplicator", &MigrantManager::maxMultiplicator, 0, kFactor)
            .number("modificator", &MigrantManager::modificator, 0, kFactor)
            .list("migrants", "migrant", &MigrantManager::m_vMigrants, migrant);
    });
    return fields;
}

bool MigrantManager::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* element = document.NewElement("migrantManager");
    saveFields().save(*this, element);
    parent->InsertEndChild(element);
    return true;
}

bool MigrantManager::load(XMLDocument&, XMLElement* parent) {
    XMLElement* element = parent->FirstChildElement("migrantManager");
    // A parent without the element leaves the manager as it was.
    if (!element) return false;
    saveFields().load(*this, element);
    return true;
}
