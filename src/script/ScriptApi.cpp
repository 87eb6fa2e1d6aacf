#include "script/ScriptApi.h"

#include "script/CityApi.h"
#include "script/LuaFunction.h"
#include "script/MissionApi.h"
#include "script/ValueClasses.h"
#include "script/WorldApi.h"
#include "util/FileHelpers.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

constexpr std::array<const char*, 64> kNames = {
    // Mission flow, calendar, files, GUI, sound, the emperor and his requests.
    "C_GetTime",
    "C_GetDate",
    "C_GetPath",
    "C_GetFilesTypeInPath",
    "C_SerializeDate",
    "C_SetTextWindowFromInt",
    "C_SetTextWindowFromString",
    "C_PopUp",
    "C_ActiveGUI",
    "C_SetObjectives",
    "C_PlaySound",
    "C_SetTributInfos",
    "C_ActiveButtonTribute",
    "C_VisibleButtonTribute",
    "C_NewEmperor",
    "C_SetEmperorRep",
    "C_SetEmperorName",
    "C_RequestMoney",
    "C_RequestRes",
    // Population, labour and happiness.
    "C_GetInhabitant",
    "C_GetLabourMissing",
    "C_GetUnemployment",
    "C_GetHappiness",
    "C_ActiveHappiness",
    "C_AddHappinessModif",
    "C_SetTimerNoWorker",
    "C_KillPercentPop",
    "C_SetInactiveIDs",
    "C_SetReactiveIDs",
    "C_GetNbAutomaton",
    // Buildings.
    "C_GetBuildingNumber",
    "C_GetHouseLevelNb",
    "C_GetHouseInhabNb",
    "C_GetMonumentLevel",
    "C_GetCollapsePos",
    "C_GetCollapseNb",
    "C_ForceCollapse",
    "C_ForceGhost",
    "C_ActiveMaintenance",
    "C_ActiveGhost",
    "C_GetLastOutZone",
    // Migration.
    "C_SetMigrantPerSeason",
    "C_SetMigrantModificator",
    // Treasury, stock and history.
    "C_GetMoney",
    "C_SetCanLoan",
    "C_AddRes",
    "C_DeleteRes",
    "C_ResInGlobalInvent",
    "C_GetHistoricDelay",
    "C_GetProd",
    // World map.
    "C_AddCity",
    "C_SetWorldPriceGeneral",
    "C_SetWorldPrice",
    "C_SetCityPrice",
    "C_SetCityActive",
    "C_SetCityDistance",
    "C_SetCityRiskAttack",
    "C_SetCityCostToOpen",
    "C_SetCityRoadOpening",
    "C_SetCityAttitude",
    "C_SetCityRes",
    "C_CommerceBanRes",
    "C_IsCommercialRoad",
    "C_GetCityName",
};

// The script is ours, but saves are shared between players and reach the script's Read:
// nothing in the state may start programs or run code from files.
void sandbox(lua_State* L) {
    const char* const removed[][2] = {
        {"os", "execute"}, {"io", "popen"}, {nullptr, "dofile"}, {nullptr, "loadfile"}, {"package", "loadlib"},
    };
    for (const auto& entry : removed) {
        if (entry[0]) {
            lua_getglobal(L, entry[0]);
            if (lua_istable(L, -1)) {
                lua_pushnil(L);
                lua_setfield(L, -2, entry[1]);
            }
            lua_pop(L, 1);
        } else {
            lua_pushnil(L);
            lua_setglobal(L, entry[1]);
        }
    }
}

// The folder of the running executable.
std::string executableFolder() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    const std::string path = ec ? std::string() : exe.string();
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(0, cut);
}

// The functions that need no running game.
void registerStandaloneFunctions(lua_State* L) {
    registerLuaFunction(L, "C_GetPath", [] { return executableFolder(); });
    registerLuaFunction(L, "C_GetFilesTypeInPath", [](lua_State* state, std::string folder, std::string extension) {
        LuaRef files = LuaRef::newTable(state);
        const auto found = listFilesWithExtension(folder, extension);
        int i = 1;
        for (const std::string& file : *found) files.set(i++, file);
        return files;
    });
    registerLuaFunction(L, "C_SerializeDate", [](const Date& date) { return date.toString(); });
    // The tribute button follows C_SetTributInfos and the GUI; these two are kept for the
    // scripts that call them.
    registerLuaFunction(L, "C_ActiveButtonTribute", [](bool, int) {});
    registerLuaFunction(L, "C_VisibleButtonTribute", [](bool) {});
}

} // namespace

const std::array<const char*, 64>& scriptApiNames() { return kNames; }

void registerScriptApi(lua_State* state) {
    sandbox(state);
    registerStandaloneFunctions(state);
    registerMissionApi(state);
    registerCityApi(state);
    registerWorldApi(state);
    registerValueClasses(state);
    // Every function the script may call is the engine's own.
    for (const char* name : kNames) {
        lua_getglobal(state, name);
        const bool registered = lua_isfunction(state, -1);
        lua_pop(state, 1);
        if (!registered) throw std::logic_error(std::string("the engine does not register ") + name);
    }
}
