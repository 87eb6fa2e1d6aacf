/*
 * Binds the mission functions a Lua script calls to the running game: a binding looks up the scene
 * or the front end, checks or clamps its arguments, then changes state or opens a window. The two
 * request functions share one path, as the script calls them again with another step for the same
 * request: showRequestStep handles the steps that have windows, and the payment is left to its
 * caller. A missing scene throws and ends the call, while a window that fails inside
 * showOnFrontEnd is only reported, so the state changes after it still happen.
 */
#include "script/MissionApi.h"

#include "inventory/Inventory.h"
#include "scene/EmperorManager.h"
#include "scene/FrontEnd.h"
#include "scene/HistoricManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "scene/StoreStatistics.h"
#include "script/LuaFunction.h"
#include "script/ScriptAccess.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "script/ValueClasses.h"
#include "world/ObjectManager.h"

#include <climits>
#include <functional>
#include <stdexcept>

namespace {

// The steps the script tells a request through.
enum RequestStep { Step_First = 0, Step_Recall = 1, Step_Failed = 2, Step_Succeeded = 3, Step_Payment = 5 };

// Reads the city-wide inventory, so the answer is the total of the resource and not the content of
// one storage.
float cityStock(Scene& scene, int resource) {
    return scene.getObjectManager()->getGlobalInventory()->getQuantity(resource);
}

// The windows shared by both kinds of request; answers whether the step was one of them.
bool showRequestStep(const char* function, Scene& scene, int step, int requestIndex, int delay, int mission,
                     std::string key, bool met,
                     const std::function<void(FrontEnd&, const std::string&)>& showInPolitic) {
    // Only the first window and the recall have two texts, one for a request that can be met now
    // and one for a request that can't. The failed and succeeded windows use the key without a
    // suffix.
    const std::string suffix = met ? "_true" : "_false";
    const auto open = [&](const std::string& window, const std::string& shownKey) {
        showOnFrontEnd(function, [&](FrontEnd& gui) { gui.openEventWindow(mission, shownKey, window); });
    };
    switch (step) {
    // Answers true even when the request is refused: the step has been dealt with, so the caller
    // must not go on to the payment.
    case Step_First:
        // A request starts only while the reputation can bear its failure.
        if (!scene.getEmperorManager()->startRequest(requestIndex, delay)) return true;
        // The suffix goes into the local key itself because the window and the politics tab must
        // both receive the same text.
        key += suffix;
        open("RequestWindowFirst", key);
        // A second, separate call, so that a window that cannot be opened does not keep the
        // request out of the politics tab.
        showOnFrontEnd(function, [&](FrontEnd& gui) { showInPolitic(gui, key); });
        return true;
    case Step_Recall: open("RequestWindowRecall", key + suffix); return true;
    case Step_Failed: open("RequestWindowFailed", key); return true;
    case Step_Succeeded: open("RequestWindowSucess", key); return true;
    // The payment and unknown steps end here. The callers test for Step_Payment themselves, so a
    // step such as 4 does nothing.
    default: return false;
    }
}

// A request's number and days as a save holds them.
int requestNumber(const char* function, int requestIndex) {
    // A number below -1 becomes -1, so -5 is kept as -1 and the change is reported.
    return keepWholeInSavedRange(function, requestIndex, -1, EmperorManager::kRequestLimit);
}
int requestDays(const char* function, int delay) {
    return keepWholeInSavedRange(function, delay, -EmperorManager::kRequestLimit, EmperorManager::kRequestLimit);
}

// Runs once per step of a money request. The arguments are clamped before the text key is built,
// so the key, the test of the treasury and the payment all use the same amount.
void requestMoney(int amount, int delay, int mission, int requestIndex, int step, const std::string& textKey) {
    static const char* const kName = "C_RequestMoney";
    Scene& scene = requireScene(kName);
    // The amount shows in the politics tab, which a save holds from 0.
    amount = keepWholeInSavedRange(kName, amount, 0, MoneyManager::kMoneyLimit);
    delay = requestDays(kName, delay);
    requestIndex = requestNumber(kName, requestIndex);
    MoneyManager* money = scene.getMoneyManager();
    // With textKey "ask", a delay of 30 and an amount of 500 the key is "ask_30_500", and
    // showRequestStep makes it "ask_30_500_true" when the treasury holds 500 or more.
    const std::string key = textKey + "_" + std::to_string(delay) + "_" + std::to_string(amount);
    const bool met = money->money >= amount;
    if (showRequestStep(kName, scene, step, requestIndex, delay, mission, key, met,
                        [&](FrontEnd& gui, const std::string& k) { gui.showMoneyRequest(amount, k); }))
        return;
    if (step == Step_Payment) {
        // The treasury may go below zero; the day's money rule deals with it.
        money->addMoney(-(long long)amount);
        money->showMoney();
        // The history series takes the amount as a positive figure, although the treasury goes
        // down by it.
        scene.getHistoricManager()->addToSeries(Historic_EmperorRequests, float(amount));
        if (g_storeStatistics) g_storeStatistics->onRequestPaid(mission, requestIndex, true);
    }
}

// Follows the same steps as requestMoney. A wrong resource or quantity throws before anything is
// shown or changed, while the delay and the request number are only clamped.
void requestResource(int resource, float quantity, int delay, int mission, int requestIndex, int step,
                     const std::string& textKey) {
    static const char* const kName = "C_RequestRes";
    Scene& scene = requireScene(kName);
    requireResource(kName, resource);
    requireQuantity(kName, quantity);
    delay = requestDays(kName, delay);
    requestIndex = requestNumber(kName, requestIndex);
    // The quantity is written with six decimals, so 12.5 with a delay of 30 gives a key ending in
    // "_30_12.500000". The script's texts must use that form.
    const std::string key = textKey + "_" + std::to_string(delay) + "_" + floatToString(quantity);
    const bool met = cityStock(scene, resource) >= quantity;
    if (showRequestStep(kName, scene, step, requestIndex, delay, mission, key, met,
                        [&](FrontEnd& gui, const std::string& k) { gui.showResourceRequest(resource, k); }))
        return;
    // The goods leave the storages of their kind; what is reserved for walkers stays.
    if (step != Step_Payment) return;
    scene.getObjectManager()->removeResource(resource, quantity);
    if (g_storeStatistics) g_storeStatistics->onRequestPaid(mission, requestIndex, false);
}

void newEmperor(int reputation, int mission, const std::string& textKey, const LuaRef& values,
                const std::string& name) {
    static const char* const kName = "C_NewEmperor";
    Scene& scene = requireScene(kName);
    std::string text = textKey;
    // Each value adds one part to the key: the list {3, 7} turns "text" into "text_3_7". An empty
    // list or a value that is not a table leaves the key as it is.
    for (int value : luaArrayToIntVector(values, true)) text += "_" + std::to_string(value);
    EmperorManager* emperor = scene.getEmperorManager();
    emperor->iRep = keepWholeInSavedRange(kName, reputation, -EmperorManager::kRepLimit, EmperorManager::kRepLimit);
    showOnFrontEnd(kName, [&](FrontEnd& gui) { gui.openEventWindow(mission, text, "EmperorWindow"); });
    // Reached even when the window could not be opened, since showOnFrontEnd reports the exception
    // instead of passing it on.
    emperor->name = name;
}

} // namespace

// The functions look up the scene at each call and capture none, so they can be registered before
// a mission runs and still find the scene of a later one.
void registerMissionApi(lua_State* L) {
    registerLuaFunction(L, "C_GetTime", [] { return requireScene("C_GetTime").getTimeManager()->getTime(); });
    registerLuaFunction(L, "C_GetDate", [] { return requireScene("C_GetDate").getTimeManager()->getDate(); });
    registerLuaFunction(L, "C_SetTextWindowFromInt", [](const std::string& window, int first, int second) {
        // Any other window name is ignored without a report.
        if (window != "TutoWindow") return;
        showOnFrontEnd("C_SetTextWindowFromInt", [&](FrontEnd& gui) { gui.startTutorial(first, second); });
    });
    registerLuaFunction(L, "C_SetTextWindowFromString",
                        [](const std::string& window, int number, const std::string& key) {
                            // The window name comes straight from the script here, unlike in the
                            // request functions, where it is fixed.
                            showOnFrontEnd("C_SetTextWindowFromString",
                                           [&](FrontEnd& gui) { gui.openEventWindow(number, key, window); });
                        });
    registerLuaFunction(L, "C_PopUp", [](const std::string& key, int2 tile) {
        showOnFrontEnd("C_PopUp", [&](FrontEnd& gui) { gui.addMessage(key, tile); });
    });
    registerLuaFunction(L, "C_ActiveGUI", [](const std::string& name, bool active) {
        showOnFrontEnd("C_ActiveGUI", [&](FrontEnd& gui) { gui.setButtonActive(active, name); });
    });
    registerLuaFunction(L, "C_SetObjectives", [](const std::string& text) {
        showOnFrontEnd("C_SetObjectives", [&](FrontEnd& gui) { gui.setObjectives(text); });
    });
    registerLuaFunction(L, "C_PlaySound", [](const std::string& name) {
        if (FrontEnd* frontEnd = findFrontEnd()) frontEnd->playSound(name);
    });
    // The tribute is saved with the top bar and the politics tab, which read a number and
    // resources from -1 (none) and quantities of 0 or more.
    registerLuaFunction(L, "C_SetTributInfos", [](int number, LuaRef resources, LuaRef quantities) {
        static const char* const kName = "C_SetTributInfos";
        const std::vector<int> resourceList = luaArrayToIntVector(resources, true);
        const std::vector<float> quantityList = luaTableToFloatVector(quantities, true);
        // Both lists are checked in full before anything is shown, so one bad element leaves the
        // displayed tribute as it was. A resource of -1 passes and -2 throws.
        for (int resource : resourceList)
            if (resource < -1)
                throw std::runtime_error(std::string(kName) + ": no resource " + std::to_string(resource));
        for (float quantity : quantityList) requireQuantity(kName, quantity);
        // The number is clamped instead of refused: -4 becomes -1. The upper bound is the largest
        // int, so it never cuts a value.
        number = keepWholeInSavedRange(kName, number, -1, INT_MAX);
        showOnFrontEnd(kName, [&](FrontEnd& gui) { gui.setTributeInfos(number, resourceList, quantityList); });
    });
    registerLuaFunction(L, "C_NewEmperor", &newEmperor);
    registerLuaFunction(L, "C_SetEmperorRep", [](int reputation) {
        // Uses the same limits as newEmperor, so both ways of setting the reputation keep the same
        // range.
        requireScene("C_SetEmperorRep").getEmperorManager()->iRep =
            keepWholeInSavedRange("C_SetEmperorRep", reputation, -EmperorManager::kRepLimit, EmperorManager::kRepLimit);
    });
    registerLuaFunction(L, "C_SetEmperorName", [](const std::string& name) {
        requireScene("C_SetEmperorName").getEmperorManager()->name = name;
    });
    registerLuaFunction(L, "C_RequestMoney", &requestMoney);
    registerLuaFunction(L, "C_RequestRes", &requestResource);
}
