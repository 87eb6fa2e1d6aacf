/*
 * Holds the script values that the object model reads as plain globals, and fills them from the
 * Lua constants in one pass. Until initObjectConstants has run, readers see the initial values
 * below: zero slot sizes, a worker threshold of 0.25 and empty lists.
 */
#include "object/ObjectConstants.h"

#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/Checks.h"

float carrierSlotSize = 0.f;
float carrierHalfSlotSize = 0.f;
float minWorkerToBeActive = 0.25f;
std::vector<std::string> resLocation;
std::vector<std::string> destructableTypes;
std::vector<int> foodResources;
std::vector<int> alcoholResources;

// Without a Lua manager it returns before touching anything. Each list is assigned whole, so a
// second run replaces the entries instead of appending to them.
void initObjectConstants() {
    if (!g_luaManager) return;
    LuaManager& lua = *g_luaManager;
    carrierSlotSize = getConstantFloat(lua, "carrierSlotSize");
    carrierHalfSlotSize = getConstantFloat(lua, "carrierHalfSlotSize");
    // The script gives a percentage: 25 becomes 0.25, the same scale as the initial value.
    minWorkerToBeActive = getConstantFloat(lua, "minWorkerToBeActive") / 100.f;

    const LuaRef pResLoc = lua.getConstants("resLocation");
    SOFT_CHECK(pResLoc.isTable(), "RES LOCATION ERROR");
    resLocation = luaTableToStringVector(pResLoc, false);
    const LuaRef pDestrucID = lua.getConstants("destructable");
    SOFT_CHECK(pDestrucID.isTable(), "DESTRUCTABLE ERROR");
    destructableTypes = luaTableToStringVector(pDestrucID, true);
    const LuaRef pResInFood = lua.getConstants("food");
    SOFT_CHECK(pResInFood.isTable(), "FOOD ERROR");
    foodResources = luaArrayToIntVector(pResInFood, true);
    const LuaRef pResInAlcohold = lua.getConstants("alcohol");
    SOFT_CHECK(pResInAlcohold.isTable(), "");
    alcoholResources = luaArrayToIntVector(pResInAlcohold, true);
}
