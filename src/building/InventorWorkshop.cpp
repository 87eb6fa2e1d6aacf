/*
 * Makes the resource one wonder asks for, paid for by sponsors the player grants. The day step
 * sends out finished goods, requests inputs, then picks a wonder if none is served or checks the
 * one it has. The production tick raises the progress bar while canProduce agrees, and a full bar
 * hands its product to the stock. The target index ties it together: resource, days and sponsors
 * needed are copied from the wonder when it is chosen, and resetTarget gives the sponsors back and
 * empties bar and stock. The rest fills the window and saves or loads the target fields.
 */
#include "building/InventorWorkshop.h"

#include "building/GlobalMonument.h"
#include "building/GlobalResProdBuilding.h"
#include "building/Monument.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/ComponentPartialAnimation.h"
#include "object/ObjectLoader.h"
#include "object/PlacementServices.h"
#include "scene/InhabitantManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/SaveFields.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
// keepTarget drops a target whose type is not listed here, while chooseTarget does not consult the
// list. A new wonder type therefore has to be added here as well as to the receivers, or the
// workshop would choose it one day and let it go the next.
bool isWonderType(const std::string& type) {
    return type == "Building_RoyalGreenHouse" || type == "Building_ZeppelinHangar" || type == "Building_Observatory" ||
           type == "Building_WorldExpo";
}

// A type outside the resource list, such as the -1 of a workshop that has had no target yet, gives
// an empty name instead of an index out of range.
std::string resourceName(int type) {
    return type >= 0 && type < int(g_resourceNames.size()) ? g_resourceNames[size_t(type)] : std::string();
}
} // namespace

InventorWorkshop::InventorWorkshop(const std::string& typeName, const std::vector<float2>& directionOffsets,
                                   int miniMapType)
    : ResProdBuilding(typeName, directionOffsets, miniMapType) {}

// A more derived class passes its own object in; otherwise one is made here. Target and sponsors
// are not copied at this level, so a workshop created here starts without either.
Object* InventorWorkshop::clone(Object* into) {
    if (!into) into = new InventorWorkshop(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return ResProdBuilding::clone(into);
}

// The wonder is looked up by index at each call and no pointer is kept, so a wonder that is gone
// or an index that belongs to another kind of object comes back as null. Callers have to test for
// it.
Monument* InventorWorkshop::targetWonder() const {
    return m_iTarget < 0 || !g_objectManager ? nullptr
                                             : dynamic_cast<Monument*>(g_objectManager->getObjectByIndex(m_iTarget));
}

// Daily rules.

void InventorWorkshop::dailyUpdate() {
    // The workplace day with this workshop's own production tick; its product is the
    // served wonder's resource, not the type's.
    WorkingPlace::dailyUpdate();
    // m_iResType outlives a dropped target, so the target is tested too: without one nothing is
    // sent.
    if (m_iTarget != -1 && m_iResType >= 0) sendOutResource(m_iResType);
    // Inputs are requested whether or not a wonder is served; the quantity of a cycle plays no
    // part here.
    if (const GlobalResProdBuilding* descriptor = getProdDescriptor())
        for (const auto& [type, qty] : *descriptor->resNeeded) {
            (void)qty;
            requestResource(type);
        }
    // Comes last, so on the day a target is found the sending above has already been passed over
    // and starts the day after.
    if (m_iTarget == -1) chooseTarget();
    else keepTarget();
}

// Receiver types are tried in the descriptor's order, and for each one just the first object of
// that type is looked at. If none is an unfinished wonder the target stays -1 and the search runs
// again the next day.
void InventorWorkshop::chooseTarget() {
    const GlobalWorkingPlace* descriptor = getWorkplaceDescriptor();
    if (!descriptor || !g_objectManager) return;
    for (const std::string& type : *descriptor->receiver) {
        auto* wonder = dynamic_cast<Monument*>(g_objectManager->getFirstObjectOfType(type));
        if (!wonder || wonder->isWonderFinished()) continue;
        const GlobalMonument* d = wonder->getMonumentDescriptor();
        m_iTarget = wonder->getIndex();
        // Copied into the workshop, not read from the wonder each time, so these values are saved
        // with it and stay in place after the target is dropped, until the next choice overwrites
        // them.
        m_iResType = d->uniqueRes[0];
        m_iDaysToProd = d->uniqueRes[1];
        m_iSponsorNeeded = d->uniqueRes[2];
        return;
    }
}

// The animated parts are named after the resource with the side appended, so m_iResType must still
// be that of the served wonder when they are switched off.
void InventorWorkshop::showWork(bool on) {
    if (!m_pPartialAnimation) return;
    const std::string name = resourceName(m_iResType);
    for (const char* side : {"East", "South"}) m_pPartialAnimation->setPartState(name + side, on ? 1 : 0);
}

void InventorWorkshop::keepTarget() {
    // Work shows once progress has passed 1 or while a product waits in stock. A bar just
    // restarted at 0.001 does not count as work yet.
    showWork(m_fProgress > 1.f || (m_pInventorySystem && m_pInventorySystem->getAvailable(m_iResType) > 0.f));
    const Monument* wonder = targetWonder();
    if (!wonder || !isWonderType(wonder->getTypeName()) || wonder->isWonderFinished()) resetTarget();
}

// Four conditions in turn: a target with its sponsors complete, an empty stock, a wonder that
// still exists, and either a wonder not yet at the level that uses the resource or room for a full
// product in its inventory. Any filled slot blocks, so a finished product must leave before the
// next cycle can advance.
bool InventorWorkshop::canProduce() {
    if (m_iTarget == -1 || m_iSponsor < m_iSponsorNeeded) return false;
    if (m_pInventorySystem)
        for (const Slot* slot : m_pInventorySystem->getStock().getSlots())
            if (slot->m_fQty > 0.f) return false;
    Monument* wonder = targetWonder();
    if (!wonder) return false;
    const GlobalMonument* d = wonder->getMonumentDescriptor();
    // Before the first level that needs the resource the workshop works ahead without room.
    int first = d->levelCount;
    // Finds the lowest level that lists the resource. If that is level 2, a wonder at level 0 or 1
    // lets the workshop work at once, and from level 2 on its inventory must have room. If no
    // level lists it, first stays at levelCount.
    for (int level = 0; level < int(d->levelNeeds.size()); ++level)
        if (std::any_of(d->levelNeeds[size_t(level)].begin(), d->levelNeeds[size_t(level)].end(),
                        [&](const auto& need) { return need.first == m_iResType; })) {
            first = level;
            break;
        }
    if (wonder->getLevel() < first) return true;
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    return wonder->getInventorySystem() && descriptor &&
           wonder->getInventorySystem()->canReceive(descriptor->productionSize, m_iResType);
}

// Progress runs from 0 to 100 and grows by the share of posts filled. With 50 days and 5 of 10
// workers a tick adds 100 / 50 * 0.5 = 1 point. The test on m_iDaysToProd keeps the division below
// from dividing by zero.
void InventorWorkshop::productionTick() {
    if (!canProduce() || !m_bActive || !isActiveThisMonth() || m_iDaysToProd < 1) return;
    // When the product cannot be stored the bar stays full, nothing is added below and delivery is
    // tried again at the next tick. When it can, the bar restarts and this same tick already
    // counts towards the new cycle.
    if (m_fProgress >= 100.f && onProductionDone()) m_fProgress = 0.001f;
    if (m_fProgress < 100.f) {
        const int nbWorkers = getNbWorkers();
        // A workshop without posts works at full speed, which also avoids a division by zero.
        const float share = nbWorkers < 1 ? 1.f : float(m_iWorkers) / float(nbWorkers);
        m_fProgress += 100.f / float(m_iDaysToProd) * share;
    }
}

// Returns true just when the product was recorded; productionTick restarts the bar on that answer
// alone. Room is tested before recording, so a refusal changes nothing.
bool InventorWorkshop::onProductionDone() {
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    if (!descriptor || m_iResType < 0 || m_iResType >= int(g_resourceNames.size())) return false;
    const float amount = productionAmount();
    if (!m_pInventorySystem || !m_pInventorySystem->canReceive(amount, m_iResType)) return false;
    recordProduction(amount, amount, m_iResType);
    return true;
}

// Sponsors and target.

void InventorWorkshop::addSponsor() {
    // Keeps m_iSponsor at or below m_iSponsorNeeded, a bound that load also enforces.
    if (m_iSponsor >= m_iSponsorNeeded || !g_inhabitantManager || !g_inhabitantManager->canAddSponsor()) return;
    ++m_iSponsor;
    g_inhabitantManager->addSponsor(-1);
}

void InventorWorkshop::removeSponsor() {
    if (m_iSponsor <= 0) return;
    --m_iSponsor;
    if (g_inhabitantManager) g_inhabitantManager->releaseSponsors(-1, 1);
}

// Lowers the count without releasing anything to the inhabitant manager, unlike removeSponsor. It
// is for a sponsor that does not go back to the city.
void InventorWorkshop::loseSponsor() {
    if (m_iSponsor > 0) --m_iSponsor;
}

// Progress and stock belong to the old wonder's resource, so both are cleared before another can
// be chosen. The sponsor loop also ends without an inhabitant manager, because removeSponsor
// lowers the count before it looks for one.
void InventorWorkshop::resetTarget() {
    showWork(false);
    m_iTarget = -1;
    m_fProgress = 0.f;
    if (m_pInventorySystem)
        for (Slot* slot : m_pInventorySystem->getStock().getSlots()) {
            slot->m_iType = -1;
            slot->m_fQty = 0.f;
        }
    while (m_iSponsor > 0) removeSponsor();
    m_iSponsorNeeded = 0;
}

void InventorWorkshop::onLinkedRemoved(int index) {
    if (index == m_iTarget) resetTarget();
}

void InventorWorkshop::onRemoved(int argument) {
    ResProdBuilding::onRemoved(argument);
    // Only this workshop's sponsors go back: another workshop keeps those it was granted.
    if (g_inhabitantManager && m_iSponsor > 0) g_inhabitantManager->releaseSponsors(-1, m_iSponsor);
    // Zeroed after the release, so a later resetTarget finds no sponsors left to hand back a
    // second time.
    m_iSponsor = 0;
}

// Panel.

BuildingWindowInfo InventorWorkshop::fillInfoPanel() {
    // The text is built first and then placed in a list whose entries are told apart by position
    // alone, so their order is part of the contract with the window.
    const GlobalWorkingPlace* descriptor = getWorkplaceDescriptor();
    const bool automata = descriptor && descriptor->useAutomaton;
    std::string body = std::string(WorkplaceMarkup::heading) +
                       getText("globals", automata ? "automaton" : "employees") + " " + WorkplaceMarkup::numberFont +
                       std::to_string(m_iWorkers) + "/" + std::to_string(getNbWorkers()) + "\n" +
                       PanelMarkup::separator;
    // Without a road no worker comes: said first, as every building window says it.
    if (!hasRoadBeside()) body += runningState() + "\n" + PanelMarkup::separator;
    body += "[colour='FFC8B89C'][font='QRNVelmeRegular-14'][padding='l:0 t:5 r:0 b:5']" +
            getText("Inventor", "Sponsors") + "\n";
    if (m_iSponsorNeeded == 0)
        body += "[colour='FFC8B89C'][font='QRNVelmeRegular-12'][padding='l:0 t:0 r:0 b:0']" +
                getText("Inventor", "NoMecene");
    // One slot window per sponsor needed, numbered from 0, whether granted or not; the number
    // granted goes along as a separate entry.
    for (int i = 0; i < m_iSponsorNeeded; ++i)
        body += "[padding='l:3 t:0 r:3 b:0'][window = 'Button_Mecene_" + std::to_string(i) + "']";
    body += PanelMarkup::separator;
    const std::string style = "[colour='FFC8B89C'][font='QRNVelmeItalic-12'][padding='l:0 t:0 r:0 b:0']";
    const Monument* wonder = targetWonder();
    if (m_iSponsorNeeded != 0 && m_iSponsor < m_iSponsorNeeded)
        body += style + getText("Inventor", "NotEnoughMecene") + PanelMarkup::separator;
    else if (m_iSponsorNeeded != 0 && wonder) body += workLine(*wonder, style);
    else if (m_iSponsorNeeded == 0) body += style + getText("Inventor", "MeceneNotWorking");
    body += "[colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:5'][window='Decoration_ProgressBar']";

    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("InventorWorkshop");
    info->push_back(getText("BotBar", m_sTypeName));
    info->push_back(std::to_string(m_iIndex));
    info->push_back(body);
    info->push_back(WorkplaceMarkup::closingText());
    info->push_back(floatToString(m_fProgress / 100.f));
    info->push_back(std::to_string(m_iSponsor));
    info->push_back(m_bForcedActive ? "true" : "false");
    return info;
}

// What the inventor does for the wonder, by the rules of the day: only a workshop that can
// produce is said to make anything.
std::string InventorWorkshop::workLine(const Monument& wonder, const std::string& style) {
    const char* key = "MeceneWorking";
    // Stock is tested first because canProduce is also false while a product waits, which would
    // otherwise be reported as a full wonder.
    if (m_pInventorySystem && m_pInventorySystem->getStock().getQuantity(m_iResType) > 0.f) key = "MeceneMade";
    else if (!canProduce()) key = "MeceneWonderFull";
    else if (!m_bActive || !isActiveThisMonth()) return runningState();
    return style + getTextWithParams({"Inventor", key}, {"resourceSpecial", "buildingID"},
                                     {getText({"Stat", "Monument", "Res" + resourceName(m_iResType)}),
                                      getText("Inventor", wonder.getTypeName())});
}

// Save form.

const SaveFields<InventorWorkshop>& InventorWorkshop::saveFields() {
    using F = SaveFields<InventorWorkshop>;
    // Built at the first call and shared by all workshops. The lower bound of -1 lets a workshop
    // without a target be saved and read back.
    static const F fields(
        "obj (inventor workshop)", "An inventor workshop: the fields of a workplace, then these.", [](F& f) {
            f.number("target", &InventorWorkshop::m_iTarget, -1, F::kAny, "the wonder served, -1 for none")
                .number("resType", &InventorWorkshop::m_iResType, -1, F::kAny, "the resource made for it")
                .number("daysToProd", &InventorWorkshop::m_iDaysToProd, 0, F::kAny, "the days of one production")
                .number("sponsor", &InventorWorkshop::m_iSponsor, 0, F::kAny,
                        "the sponsors granted; at most `sponsorNeeded`")
                .number("sponsorNeeded", &InventorWorkshop::m_iSponsorNeeded, 0, F::kAny,
                        "the sponsors it needs; at most the most a wonder of its receiver types needs");
        });
    return fields;
}

void InventorWorkshop::write(savefields::SaveOut& out) {
    ResProdBuilding::write(out);
    saveFields().save(*this, out);
}

// Reads the wonders' prototypes, not those standing on the map, so the answer does not depend on
// which wonders are built or already loaded. Without a descriptor or object manager it is 0, and
// load then refuses a save that needs any sponsor.
int InventorWorkshop::mostSponsorsNeeded() const {
    const GlobalWorkingPlace* descriptor = getWorkplaceDescriptor();
    if (!descriptor || !g_objectManager) return 0;
    int most = 0;
    for (const std::string& type : *descriptor->receiver)
        if (const auto* wonder = dynamic_cast<const Monument*>(g_objectManager->getLoader().getPrototype(type)))
            if (const GlobalMonument* d = wonder->getMonumentDescriptor()) most = std::max(most, d->uniqueRes[2]);
    return most;
}

bool InventorWorkshop::load(XMLDocument& document, XMLElement* element) {
    ResProdBuilding::load(document, element);
    // A workshop saved before it kept a target chooses one at the next day.
    if (!element->Attribute("target")) return true;
    saveFields().load(*this, element);
    // The sponsors come from a wonder's table: a save asking for more is refused, as its window
    // would hold a slot for each.
    const int most = mostSponsorsNeeded();
    const auto refuseAbove = [element](const char* name, int value, int bound) {
        if (value > bound)
            savefields::refuse(element, std::string("attribute \"") + name + "\" = \"" + std::to_string(value) +
                                            "\" lies above the " + std::to_string(bound) +
                                            " sponsors its wonders need");
    };
    // Checked in this order, the two bounds together also hold the granted sponsors to the most a
    // wonder needs.
    refuseAbove("sponsorNeeded", m_iSponsorNeeded, most);
    refuseAbove("sponsor", m_iSponsor, m_iSponsorNeeded);
    return true;
}
