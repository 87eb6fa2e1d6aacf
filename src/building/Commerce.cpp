/*
 * Plans trade by season and turns queued plans into caravans. startSeason rewrites the stock
 * filter from the plans, asking for their goods and marking the rest to be sent away; dailyUpdate
 * then acts on that filter each working day and, on departure days, hands over to sendCaravan. The
 * queue, the filter, the day counter and the gap between departures are the shared state, and the
 * gap is not recomputed as plans leave. Plans added later wait in the same queue, but their goods
 * enter the filter only at the next season start.
 */
#include "building/Commerce.h"

#include "building/GlobalCommerce.h"
#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/DescriptorReaders.h"
#include "scene/FrontEnd.h"
#include "scene/HistoricManager.h"
#include "scene/TimeManager.h"
#include "scene/World.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/SaveFields.h"
#include "world/ObjectManager.h"
#include "world/units/Caravan.h"

#include <algorithm>
#include <iostream>

using namespace tinyxml2;

Commerce::Commerce(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : WorkingPlace(typeName, directionOffsets, miniMapType) {}

Object* Commerce::clone(Object* into) {
    if (!into) into = new Commerce(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return WorkingPlace::clone(into);
}

GlobalCommerce* Commerce::getCommerceDescriptor() const { return dynamic_cast<GlobalCommerce*>(m_pDescriptor); }

GlobalObject* Commerce::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalCommerce();
    WorkingPlace::loadDescriptor(into);
    auto* descriptor = static_cast<GlobalCommerce*>(into);
    if (g_luaManager) {
        LuaManager& lua = *g_luaManager;
        getObjConstantUnsigned(lua, m_sTypeName, "daysBeforeSend", descriptor->daysBeforeSend);
        getObjConstantUnsigned(lua, m_sTypeName, "daysForSending", descriptor->daysForSending);
        getObjConstantInt2(lua, m_sTypeName, "posDeparture", descriptor->posDeparture);
        getObjConstantInt2(lua, m_sTypeName, "posArrived", descriptor->posArrived);
    }
    // One stock slot per resource type, each holding only its own resource.
    auto* system = new InventorySystem(2000.f, int(g_resourceNames.size()), true);
    // The slot count comes from g_resourceNames, so the resource names must be loaded before this
    // runs.
    system->assignSlotPerResource();
    setInventorySystem(system);
    return into;
}

void Commerce::startSeason() {
    if (!m_pInventorySystem) return;
    if (const std::shared_ptr<Filter>& filter = m_pInventorySystem->getFilter()) {
        // Resources that no plan needs stay at Empty, which makes dailyUpdate send them away. A
        // resource in several plans is added up: 300 in one and 200 in another become a request
        // for 500.
        for (FilterEl& element : filter->m_vElements) element = FilterEl(FilterMode::Empty, 0.f);
        for (const CaravanLogic& plan : m_vPlans)
            for (const Slot* slot : plan.cargo().getSlots()) {
                if (slot->m_iType < 0 || size_t(slot->m_iType) >= filter->m_vElements.size()) continue;
                FilterEl& element = filter->m_vElements[size_t(slot->m_iType)];
                element.m_iType = FilterMode::Request;
                element.m_fQty += slot->m_fQty;
            }
    }
    // dailyUpdate adds 1 right after this call, so the first day of the season counts as day 1.
    m_iDayCounter = 0;
    const GlobalCommerce* descriptor = getCommerceDescriptor();
    // With 60 sending days and 4 plans the gap is 60 / 6 = 10 days; with 70 plans 60 / 72 gives 0,
    // which is raised to 1.
    const int sendingDays = descriptor ? descriptor->daysForSending : 30;
    // Never 0: with more plans than sending days they leave one a day.
    m_iDaysBetween = std::max(1, sendingDays / (int(m_vPlans.size()) + 2));
}

// With 30 days before sending and a gap of 10, caravans leave on days 40, 50, 60 and so on; day 30
// itself is excluded. The gap must stay at least 1, as it is the divisor here.
bool Commerce::isDepartureDay() const {
    const GlobalCommerce* descriptor = getCommerceDescriptor();
    const int before = descriptor ? descriptor->daysBeforeSend : 30;
    return !m_vPlans.empty() && m_iDayCounter > before && (m_iDayCounter - before) % m_iDaysBetween == 0;
}

void Commerce::dailyUpdate() {
    WorkingPlace::dailyUpdate();
    TimeManager* time = g_objectManager ? g_objectManager->getTimeManager() : nullptr;
    if (time) {
        const Date& date = time->getDate();
        // True on the first day of months 1, 4, 7 and 10. It comes before the activity test, so an
        // idle post still starts its season and counts its days; a departure day missed that way
        // leaves the plan in the queue for the next one.
        if (date.m_iDay == 1 && (date.m_iMonth - 1) % 3 == 0) startSeason();
    }
    m_iDayCounter += 1;
    if (!m_bActive || !isActiveThisMonth() || !m_pInventorySystem) return;
    const std::shared_ptr<Filter>& filter = m_pInventorySystem->getFilter();
    for (int i = 0; i < int(g_resourceNames.size()); ++i) {
        if (m_pInventorySystem->wantsMore(i)) requestResource(i);
        const bool sendsAway = filter && size_t(i) < filter->m_vElements.size() &&
                               filter->m_vElements[size_t(i)].m_iType == FilterMode::Empty;
        // Only stock beyond what is reserved goes out: with 100 held and 100 reserved, nothing is
        // sent.
        if (sendsAway &&
            m_pInventorySystem->getStock().getQuantity(i) - m_pInventorySystem->getReserved().getQuantity(i) > 0.f)
            sendOutResource(i);
    }
    if (isDepartureDay()) sendCaravan();
}

int Commerce::dropPlans(const std::function<bool(const CaravanLogic&)>& drop) {
    const size_t before = m_vPlans.size();
    m_vPlans.erase(std::remove_if(m_vPlans.begin(), m_vPlans.end(), drop), m_vPlans.end());
    return int(before - m_vPlans.size());
}

// Relies on dailyUpdate having checked that a plan is queued and an inventory exists. The plan is
// copied out and removed first, so it leaves the queue even if no caravan starts.
void Commerce::sendCaravan() {
    CaravanLogic plan = m_vPlans.front();
    m_vPlans.erase(m_vPlans.begin());
    const float planned = plan.totalQuantity();
    Inventory& cargo = plan.cargo();
    // The slots keep their resource types and lose only their quantities, so the total after
    // refilling counts just what the stock gave. A plan costing 1000 for 500 units that loads 200
    // comes to 400.
    for (Slot* slot : cargo.getSlots()) slot->m_fQty = 0.f;
    cargo.refillFrom(m_pInventorySystem->getStock());
    const float loaded = plan.totalQuantity();
    if (loaded <= 0.f) {
        tellNoGoods(plan);
        return;
    }
    if (!g_objectManager) return;
    // A caravan is paid for what it carries, not for what was planned.
    if (planned > 0.f) plan.cost = CaravanLogic::boundedCost(double(plan.cost) * double(loaded) / double(planned));

    const GlobalCommerce* descriptor = getCommerceDescriptor();
    // The departure offset is subtracted: tile (50,40) with an offset of (2,-1) gives (48,41).
    const int2 gate = m_iTile - (descriptor ? descriptor->posDeparture : int2(0, 0));
    auto* walker = dynamic_cast<Caravan*>(g_objectManager->createObject(-1, "Unit_CaravanExport", gate, int2(1, 1)));
    if (!walker) {
        // Without the caravan type the goods stay in the stock.
        m_pInventorySystem->getStock().unloadFrom(cargo);
        return;
    }
    walker->setCargo(plan);
    walker->onAddedToMap(false);
    std::cout << "Send a caravan to another city." << std::endl;
    if (HistoricManager* history = g_objectManager->getHistoricManager()) {
        history->addToSeries(Historic_ExportCaravansSent, 1.f);
        for (const Slot* slot : cargo.getSlots())
            history->addToResourceSeries(slot->m_fQty, Historic_Exported, slot->m_iType);
    }
}

void Commerce::tellNoGoods(const CaravanLogic& plan) const {
    const World* world = g_objectManager ? g_objectManager->getWorld() : nullptr;
    const std::string city = world ? world->getCityName(plan.dir) : std::string();
    if (g_frontEnd)
        g_frontEnd->addMessage(getTextWithParams({"commerce", "caravanNoGoods"}, {"city"}, {getText("world", city)}),
                               m_iTile);
}

void Commerce::onRemoved(int argument) {
    WorkingPlace::onRemoved(argument);
    if (!g_objectManager) return;
    for (const char* type : {"Unit_CaravanImport", "Unit_CaravanExport"})
        g_objectManager->notifyLinkedRemoved(m_iIndex, type);
}

BuildingWindowInfo Commerce::fillInfoPanel() {
    const char* separator =
        "[colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:5'][image = 'GuiButton/BuildingWindow_Separation']";
    std::string text =
        "[vert-alignment='centre'][font='QRNVelmeRegular-14'][colour='FFC8B89C'][padding='l:0 t:0 r:0 "
        "b:0']" +
        getText("globals", "employees") + " [font='QRNVelmeRegular-14']" + std::to_string(m_iWorkers) + "/" +
        std::to_string(getNbWorkers()) + "\n";
    text += std::string(separator) + "\n";
    text += "[vert-alignment='centre'][font='QRNVelmeRegular-12'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']" +
            getText("description", m_sTypeName) + "\n" + separator + "\n";
    text += "[colour = 'FFB2A290'][padding='l:0 t:0 r:0 b:0'][font='QRNVelmeItalic-12']" +
            getText("quote", m_sTypeName) + "\n" + separator + "\n";
    text += runningState() + "\n" + separator;
    // These entries carry no keys and are told apart by position, so their order must be kept.
    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("Commerce");
    info->push_back(std::to_string(m_iIndex));
    info->push_back(text);
    info->push_back(m_bForcedActive ? "true" : "false");
    return info;
}

const SaveFields<Commerce>& Commerce::saveFields() {
    using F = SaveFields<Commerce>;
    static const F fields("obj (trading post)", "A trading post: the fields of a workplace, then these.", [](F& f) {
        // The gap is declared with 1 and not 0 because isDepartureDay divides by it.
        f.number("timerBeforeSend", &Commerce::m_iDayCounter, 0, F::kAny, "days since the season start")
            .number("daysBetween", &Commerce::m_iDaysBetween, 1, F::kAny, "days between two departures")
            .list("caravans", "caravan", &Commerce::m_vPlans, CaravanLogic::saveFields(),
                  "the export caravans planned, oldest first; one to a city the world does not have, of goods that "
                  "city does not buy, or not from the player's city is left out with a message");
    });
    return fields;
}

void Commerce::write(savefields::SaveOut& out) {
    WorkingPlace::write(out);
    saveFields().save(*this, out);
}

bool Commerce::load(XMLDocument& document, XMLElement* element) {
    // A trading post saved before it traded was a plain building: it comes back idle.
    if (!element->Attribute("workers")) return Building::load(document, element);
    WorkingPlace::load(document, element);
    // Counter, gap and plans come back together, so a season under way continues without another
    // startSeason.
    saveFields().load(*this, element);
    return true;
}
