#include "scene/EmperorManager.h"

#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "util/XmlNumbers.h"

#include <tinyxml2.h>

using namespace tinyxml2;

EmperorManager::EmperorManager(LuaManager* lua) {
    if (!lua) return;
    repGainRequest = getConstantInt(*lua, "repGainRequest");
    repLostRequest = getConstantInt(*lua, "repLostRequest");
    repLostLoan = getConstantInt(*lua, "repLostLoan");
}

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
            // The store statistics count the failed request here once they exist.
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
    fulfilled = true;
    if (lua) lua->request(index, Request_Paid);
}

bool EmperorManager::startRequest(int requestIndex, int delayDays) {
    if (iRep < repLostRequest) return false;
    index = requestIndex;
    state = Request_Running;
    timer = delayDays;
    fulfilled = false;
    return true;
}

bool EmperorManager::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* element = document.NewElement("emperorM");
    element->SetAttribute("iRep", iRep);
    element->SetAttribute("index", index);
    element->SetAttribute("timer", timer);
    element->SetAttribute("state", state);
    element->SetAttribute("win", fulfilled ? 1 : 0);
    element->SetAttribute("name", name.c_str());
    parent->InsertEndChild(element);
    return true;
}

namespace {
// The standing any rule can reach; a save holding more is brought within.
constexpr int kRepLimit = 1'000'000;
} // namespace

bool EmperorManager::load(XMLDocument&, XMLElement* parent) {
    XMLElement* element = parent->FirstChildElement("emperorM");
    if (!element) return false;
    readBounded(element, "iRep", -kRepLimit, kRepLimit, iRep);
    readBounded(element, "index", -1, 1'000'000, index);
    readBounded(element, "timer", -1'000'000, 1'000'000, timer);
    element->QueryIntAttribute("state", &state);
    element->QueryBoolAttribute("win", &fulfilled);
    if (const char* saved = element->Attribute("name")) name = saved;
    // A save is outside input: a state outside the table, or a request without a number,
    // leaves no request running.
    if (state < Request_Running || state > Request_None || index < 0 || state == Request_Failed ||
        state == Request_Succeeded) {
        index = -1;
        state = Request_None;
        timer = 0;
        fulfilled = false;
    }
    return true;
}
