/*
 * Supplies the plain answers walkers get about storages and markets. Market figures come from the
 * type's script entry through marketValue and are kept in g_marketValues. reset puts these answers
 * in place of installed ones and empties that cache.
 */
#include "world/units/UnitServices.h"

#include "object/Object.h"
#include "script/LuaManager.h"
#include "util/Checks.h"

#include <map>
#include <utility>
#include <vector>

UnitServices g_unitServices;

namespace {
// Filled at the first ask for a type and key; later changes in the script show only after a reset.
std::map<std::pair<std::string, std::string>, std::vector<float>> g_marketValues;

// A market's per-resource value of its script entry, by resource type from 0. A type
// without an entry is an error of the data: reported, and worth nothing.
float marketValue(Object* market, int resType, const char* key) {
    if (!market || !g_luaManager) return 0.f;
    auto& cache = g_marketValues;
    const auto key2 = std::make_pair(market->getTypeName(), std::string(key));
    auto found = cache.find(key2);
    if (found == cache.end()) {
        // Written from 1 as {0.5, 0.8}, the list becomes 0, 0.5, 0.8; the first gap after index 0
        // ends it. A missing table is cached as an empty list, so the script is not asked again.
        std::vector<float> values;
        const LuaRef table = g_luaManager->getObjConstants(market->getTypeName(), key);
        if (table.isTable())
            for (int i = 0;; ++i) {
                const LuaRef entry = table[i];
                if (!entry.isNumber()) {
                    if (i > 0) break;
                    continue; // a list written from 1 leaves 0 empty
                }
                values.resize(size_t(i) + 1, 0.f);
                values[size_t(i)] = entry.toFloat(key);
            }
        found = cache.emplace(key2, std::move(values)).first;
    }
    const bool inRange = resType >= 0 && size_t(resType) < found->second.size();
    SOFT_CHECK(inRange, ("BUG WITH " + std::string(key) + " of " + market->getTypeName() + ": no entry for resource " +
                         std::to_string(resType))
                            .c_str());
    return inRange ? found->second[size_t(resType)] : 0.f;
}
} // namespace

UnitServices::UnitServices() { reset(); }

void UnitServices::reset() {
    g_marketValues.clear();
    // Every entry gets a callable, so callers need not test for an empty function.
    isStorageWorking = [](Object*) { return true; };
    marketPercent = [](Object* market, int resType) { return marketValue(market, resType, "percent"); };
    marketMinQtyToGet = [](Object* market, int resType) { return marketValue(market, resType, "minQtyToGet"); };
    setGetterAvailable = [](Object*, const std::string&) {};
}
