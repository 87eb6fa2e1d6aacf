/*
 * Tracks the reputation and at most one request at a time, and answers whether requests and
 * tributes can be paid. startRequest sets the index, state and timer; dailyUpdate counts down,
 * warns the script and settles the reputation; fulfilRequest only marks the request as met in
 * between. The static functions work on the stocks and money passed to them, not on the manager's
 * fields. An idle manager has index -1 and state Request_None.
 */
#include "scene/EmperorManager.h"

#include "scene/MoneyManager.h"
#include "scene/StoreStatistics.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/Checks.h"
#include "util/SaveFields.h"
#include "util/XmlNumbers.h"
#include "world/ObjectManager.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>

using namespace tinyxml2;

EmperorManager::EmperorManager(LuaManager* lua) {
    if (!lua) return;
    repGainRequest = getConstantInt(*lua, "repGainRequest");
    repLostRequest = getConstantInt(*lua, "repLostRequest");
    repLostLoan = getConstantInt(*lua, "repLostLoan");
}

// The deadline is tested before the warning, and after the timer has dropped: a delay of 31 warns
// on the first day, while a delay of 1 settles on the first day without a warning.
void EmperorManager::dailyUpdate(LuaManager* lua) {
    if (index == -1) return;
    --timer;
    if (timer <= 0 && (state == Request_Running || state == Request_LastDays)) {
        if (fulfilled) {
            iRep += repGainRequest;
            state = Request_Succeeded;
        } else {
            iRep -= repLostRequest;
            state = Request_Failed;
            // The player's statistics count an emperor left unanswered as a revolt against him.
            if (g_storeStatistics) g_storeStatistics->countStatistic("STAT_REBELLION");
        }
        if (lua) lua->request(index, state);
        index = -1;
        state = Request_None;
        timer = 0;
        fulfilled = false;
    } else if (!fulfilled && timer <= 30 && state == Request_Running) {
        state = Request_LastDays;
        if (lua) lua->request(index, Request_LastDays);
    }
}

void EmperorManager::fulfilRequest(LuaManager* lua) {
    // A second payment of the same request would be taken twice.
    if (state == Request_None || fulfilled) return;
    // The state and timer keep running, so the gain comes from dailyUpdate at the deadline.
    fulfilled = true;
    if (lua) lua->request(index, Request_Paid);
}

// Reads the field between the last two underscores: "corn_60_500_0" gives 500. With a single
// underscore the field starts at the text's beginning.
int EmperorManager::requestAmount(const std::string& text) {
    const size_t last = text.rfind('_');
    if (last == std::string::npos || last == 0) return 0;
    const size_t before = text.rfind('_', last - 1);
    const size_t from = before == std::string::npos ? 0 : before + 1;
    const std::string field = text.substr(from, last - from);
    char* end = nullptr;
    // strtoll sets errno only on failure, so an old value must be cleared first. A number beyond
    // long long then gives 0, while one that only exceeds int is clamped.
    errno = 0;
    const long long amount = std::strtoll(field.c_str(), &end, 10);
    SOFT_CHECK(end != field.c_str(), ("the request \"" + text + "\" gives no amount").c_str());
    if (end == field.c_str() || errno == ERANGE) return 0;
    return int(std::clamp<long long>(amount, INT_MIN, INT_MAX));
}

bool EmperorManager::isRequestCovered(const ObjectManager& objects, const MoneyManager& money, int resource,
                                      int amount) {
    return resource != -1 ? objects.getCityStock(resource) >= float(amount) : money.money >= amount;
}

bool EmperorManager::isTributeCovered(const ObjectManager& objects, const std::vector<int>& resources,
                                      const std::vector<float>& quantities) {
    const size_t count = std::min(resources.size(), quantities.size());
    for (size_t i = 0; i < count; ++i)
        if (quantities[i] > objects.getCityStock(resources[i])) return false;
    return true;
}

bool EmperorManager::payTribute(LuaManager& lua, ObjectManager& objects, int index, const std::vector<int>& resources,
                                const std::vector<float>& quantities) {
    const size_t count = std::min(resources.size(), quantities.size());
    // Empty lists count as covered, so a tribute with no pair has to be refused here.
    if (count == 0 || !isTributeCovered(objects, resources, quantities)) return false;
    const LuaRef accepted = lua.call(LuaManager::ValidateCondition, index);
    // Anything but a boolean true returns before removeResource is reached.
    const bool paid = accepted.isBool() && accepted.toBool();
    SOFT_CHECK(paid, ("the script did not accept tribute " + std::to_string(index)).c_str());
    if (!paid) return false;
    for (size_t i = 0; i < count; ++i) objects.removeResource(resources[i], quantities[i]);
    return true;
}

bool EmperorManager::startRequest(int requestIndex, int delayDays) {
    // With repLostRequest at 3, a reputation of 2 refuses the request and 3 accepts it, since
    // failing from 3 leaves 0.
    if (iRep < repLostRequest) return false;
    index = requestIndex;
    state = Request_Running;
    timer = delayDays;
    fulfilled = false;
    return true;
}

const SaveFields<EmperorManager>& EmperorManager::saveFields() {
    using F = SaveFields<EmperorManager>;
    // The bounds of state rest on the enum's order; Request_Paid lies outside because it is never
    // stored here, only passed to the script.
    static const F fields("emperorM", "The emperor's standing and request.", [](F& f) {
        f.number("iRep", &EmperorManager::iRep, -kRepLimit, kRepLimit)
            .number("index", &EmperorManager::index, -1, kRequestLimit, "the running request, -1 for none")
            .number("timer", &EmperorManager::timer, -kRequestLimit, kRequestLimit)
            .number("state", &EmperorManager::state, Request_Running, Request_None, "4 when no request runs")
            .flag("win", &EmperorManager::fulfilled)
            .text("name", &EmperorManager::name);
    });
    return fields;
}

bool EmperorManager::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* element = document.NewElement("emperorM");
    saveFields().save(*this, element);
    parent->InsertEndChild(element);
    return true;
}

bool EmperorManager::load(XMLDocument&, XMLElement* parent) {
    XMLElement* element = parent->FirstChildElement("emperorM");
    if (!element) return false;
    saveFields().load(*this, element);
    // A request that ended, or one without a number, leaves no request running.
    if (index < 0 || state == Request_Failed || state == Request_Succeeded) {
        // dailyUpdate stops at index -1 and fulfilRequest at Request_None, so both must be reset
        // for the manager to be idle.
        index = -1;
        state = Request_None;
        timer = 0;
        fulfilled = false;
    }
    return true;
}
