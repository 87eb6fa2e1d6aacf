/*
 * Runs a building that turns input resources into one product. loadDescriptor reads the recipe,
 * checks it and reserves stock slots; each day the product is offered to carriers and the inputs
 * are requested. canProduce holds the work until a full set of inputs is in stock, and
 * onProductionDone swaps them for the product when a cycle ends. A productionSize of 0 marks a
 * type without a product throughout. The panel code repeats the same tests to tell the player what
 * is holding the building up.
 */
#include "building/ResProdBuilding.h"

#include "building/GlobalFarm.h"
#include "building/GlobalResProdBuilding.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/DescriptorCast.h"
#include "object/DescriptorReaders.h"
#include "object/ObjectConstants.h"
#include "object/WorkplaceServices.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <cmath>

// The history rows of resources: what was produced and what was consumed.
namespace {
constexpr int kRowProduced = 100;
constexpr int kRowConsumed = 101;

// A number outside the resource list gives an empty name instead of reading past the end.
std::string resourceName(int type) {
    return type >= 0 && type < int(g_resourceNames.size()) ? g_resourceNames[size_t(type)] : std::string();
}
} // namespace

ResProdBuilding::ResProdBuilding(const std::string& typeName, const std::vector<float2>& directionOffsets,
                                 int miniMapType)
    : WorkingPlace(typeName, directionOffsets, miniMapType) {}

GlobalResProdBuilding* ResProdBuilding::getProdDescriptor() const {
    return descriptorAs<GlobalResProdBuilding>(m_pDescriptor);
}

// Fills the given descriptor or a new one. A descriptor passed in must be a GlobalResProdBuilding
// or derived from it, since the cast is not checked.
GlobalObject* ResProdBuilding::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalResProdBuilding();
    WorkingPlace::loadDescriptor(into);
    GlobalResProdBuilding* descriptor = static_cast<GlobalResProdBuilding*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    getObjConstantUnsigned(lua, m_sTypeName, "resType", descriptor->resType);
    askObjectDescriptorFloat(lua, m_sTypeName, "productionSize", descriptor->productionSize);
    const LuaRef needed = lua.getObjConstants(m_sTypeName, "resNeeded");
    // A new list is made even when the script gives none, so the code that walks the inputs finds
    // an empty list and not a null pointer.
    descriptor->resNeeded = std::make_shared<std::vector<std::pair<int32_t, float>>>();
    if (needed.isTable())
        for (int i = 1;; ++i) {
            // Reading stops at the first entry that is not a pair of numbers; anything after such
            // a gap is not read.
            const LuaRef pair = needed[i];
            if (!pair.isTable() || !pair[1].isNumber() || !pair[2].isNumber()) break;
            descriptor->resNeeded->emplace_back(pair[1].toInt(), pair[2].toFloat());
        }
    // A product outside the resource list would be written nowhere: such a type produces nothing.
    const bool validProduct =
        choosesProductAtRunTime() || (descriptor->resType >= 0 && descriptor->resType < int(g_resourceNames.size()));
    SOFT_CHECK(descriptor->productionSize == 0.f || validProduct,
               ("BUG WITH resType of " + m_sTypeName + ": no such resource, the building produces nothing").c_str());
    // Set only after the check above, which looks at the size the script gave; clearing it earlier
    // would silence the message. The check on days below then passes for this type.
    if (!validProduct) descriptor->productionSize = 0.f;
    // A farm's cycle is its season, which its own reader computes.
    const bool farm = dynamic_cast<GlobalFarm*>(into) != nullptr;
    SOFT_CHECK(farm || choosesProductAtRunTime() || descriptor->productionSize == 0.f || descriptor->daysToProd >= 1,
               ("BUG WITH daysToProd of " + m_sTypeName + ": a producing type needs at least one day").c_str());
    // Last, because the layout depends on the inputs, the product and the final productionSize.
    keepStockSlots(descriptor);
    return into;
}

// Free slots would let the inputs take every slot: the product then finds no room, no cycle
// can end, and no input is ever consumed to make room again.
std::vector<int> ResProdBuilding::stockLayout(const GlobalResProdBuilding* descriptor) const {
    // An empty result means that the slots stay as they are: fixed slots, no inputs, no product,
    // or a product chosen at run time.
    if (!descriptor || !m_pInventorySystem || m_pInventorySystem->getStock().isFixedSlot() ||
        descriptor->resNeeded->empty() || descriptor->productionSize == 0.f || choosesProductAtRunTime())
        return {};
    const size_t slots = m_pInventorySystem->getStock().getSlotCount();
    const size_t inputs = descriptor->resNeeded->size();
    SOFT_CHECK(slots > inputs,
               ("BUG WITH inventory of " + m_sTypeName + ": a slot for each input and one for the product").c_str());
    // Two inputs need at least three slots. With fewer, no layout can give each resource its own
    // place.
    if (slots <= inputs) return {};
    std::vector<int> types(slots);
    // Inputs take turns over all slots but the last, which is the product's. Five slots and inputs
    // A and B give A, B, A, B, product.
    for (size_t i = 0; i + 1 < slots; ++i) types[i] = (*descriptor->resNeeded)[i % inputs].first;
    types.back() = descriptor->resType;
    return types;
}

void ResProdBuilding::keepStockSlots(const GlobalResProdBuilding* descriptor) {
    if (const std::vector<int> types = stockLayout(descriptor); !types.empty()) m_pInventorySystem->keepSlotsFor(types);
}

Object* ResProdBuilding::clone(Object* into) {
    if (!into) into = new ResProdBuilding(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return WorkingPlace::clone(into);
}

void ResProdBuilding::dailyUpdate() {
    WorkingPlace::dailyUpdate();
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    if (!descriptor) return;
    // A type without a product has nothing to send, though its inputs are still requested below.
    if (descriptor->productionSize != 0.f) sendOutResource(descriptor->resType);
    for (const auto& [type, qty] : *descriptor->resNeeded) {
        (void)qty;
        requestResource(type);
    }
}

// Asks for the full quantity of every input of one cycle. They stay in stock while the work goes
// on and are removed only in onProductionDone. A type without inputs can always produce.
bool ResProdBuilding::canProduce() {
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    if (!descriptor) return true;
    for (const auto& [type, qty] : *descriptor->resNeeded)
        if (!m_pInventorySystem || !m_pInventorySystem->canGive(type, "None", qty)) return false;
    return true;
}

float ResProdBuilding::wholeHundreds(float progress, float progressMax, float size) {
    // Rounds down to whole hundreds: half progress with size 500 gives 0.501 x 5 = 2.505, so 200.
    // The added 0.001 keeps a full bar that falls slightly short through float rounding from
    // losing its last hundred.
    const float a = std::floor((progress / progressMax + 0.001f) * size / 100.f) * 100.f;
    return a < 0.f ? 0.f : a;
}

float ResProdBuilding::productionAmount() {
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    if (!descriptor) return 0.f;
    return wholeHundreds(m_fProgress, descriptor->progressMax, descriptor->productionSize);
}

void ResProdBuilding::recordProduction(float recorded, float stored, int type) {
    // The history takes the recorded amount, while the stock and the produced count take the
    // stored one, so a caller may pass two different values.
    g_workplaceServices.addToResourceSeries(recorded, kRowProduced, type);
    if (type == 0 || type == 12 || type == 14) g_workplaceServices.addProduced(type, stored);
    if (m_pInventorySystem) m_pInventorySystem->getStock().add(stored, type);
}

bool ResProdBuilding::onProductionDone() {
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    if (!descriptor) return true;
    const float amount = productionAmount();
    // Room is tested before anything is consumed, so a false result leaves stock and history
    // untouched. Space the inputs are about to free does not count, which is one reason the
    // product has a slot kept for it.
    if (descriptor->productionSize != 0.f &&
        (!m_pInventorySystem || !m_pInventorySystem->canReceive(amount, descriptor->resType)))
        return false;
    // Removes the same quantities that canProduce asked for, without testing them again.
    for (const auto& [type, qty] : *descriptor->resNeeded) {
        g_workplaceServices.addToResourceSeries(qty, kRowConsumed, type);
        if (m_pInventorySystem) m_pInventorySystem->getStock().remove(qty, type);
    }
    if (descriptor->productionSize != 0.f) recordProduction(amount, amount, descriptor->resType);
    return true;
}

// Panel.

std::string ResProdBuilding::missingInputLines() const {
    // Uses the same test as canProduce, so a warning appears for exactly those inputs that stop
    // the work.
    std::string lines;
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    if (!descriptor) return lines;
    for (const auto& [type, qty] : *descriptor->resNeeded)
        if (!m_pInventorySystem || !m_pInventorySystem->canGive(type, "None", qty))
            lines += std::string(WorkplaceMarkup::warning) + getTextWithIndex("resourcesMissing", type) +
                     PanelMarkup::separator;
    return lines;
}

// Explains why finished goods stay in the building. The text is empty when there is no product, no
// receiver type or nothing available to carry; the early return on an empty receiver list also
// protects the back() call below.
std::string ResProdBuilding::noReceiverLine() {
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    if (!descriptor || !m_pInventorySystem || descriptor->productionSize == 0.f || descriptor->receiver->empty())
        return {};
    const int type = descriptor->resType;
    if (m_pInventorySystem->getAvailable(type) <= 0.f) return {};
    // The smallest load a carrier takes: a receiver with room for it would be sent to.
    for (const std::string& receiver : *descriptor->receiver)
        if (findReceiverFor(receiver, type, carrierHalfSlotSize)) return {};
    // Why none takes it, the nearest to working first: full, not working, out of reach by
    // road, or none built. The store that takes every good of its kind comes last in the list.
    static const char* const kReasons[] = {"noReceiver", "receiverFar", "receiverIdle", "receiverFull"};
    // Indexes kReasons, and a higher value is closer to working. If one receiver type is built but
    // out of reach (1) and another is reachable but idle (2), the message names the second.
    int reason = 0;
    std::string named = descriptor->receiver->back();
    for (const std::string& receiver : *descriptor->receiver) {
        int here = g_objectManager && g_objectManager->countPlacedObjects(receiver) > 0 ? 1 : 0;
        // Only placed buildings other than this one count. A serving one ranks as full, because
        // the search above has already found none that would take a load.
        for (Object* candidate : g_workplaceServices.reachableBuildings(this, receiver))
            if (candidate != this && candidate->getPlacementState() == PlacementState::Placed)
                here = std::max(here, isServing(candidate) ? 3 : 2);
        // Strictly greater, so on a tie the type listed first is named. If none is built, the last
        // of the list stays.
        if (here > reason) {
            reason = here;
            named = receiver;
        }
    }
    return std::string(WorkplaceMarkup::warning) +
           getTextWithParams({"running", kReasons[reason]}, {"product", "receiver", "load"},
                             {getText("ressources", resourceName(type)), getText("BotBar", named),
                              std::to_string(int(carrierHalfSlotSize))}) +
           PanelMarkup::separator;
}

std::string ResProdBuilding::stockOverCapacity(int type) const {
    // Shown as stock/capacity in whole units, with fractions cut off.
    if (!m_pInventorySystem) return "0/0";
    return std::to_string(int(m_pInventorySystem->getStock().getQuantity(type))) + "/" +
           std::to_string(int(m_pInventorySystem->getStock().getCapacity(type)));
}

BuildingWindowInfo ResProdBuilding::fillInfoPanel() {
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    std::vector<std::string> icons(4);
    std::string page = staffBlock() + WorkplaceMarkup::progressBar + PanelMarkup::separator;
    if (m_pInventorySystem && descriptor) {
        page += std::string(WorkplaceMarkup::heading) + getText("globals", "stock") + "\n";
        // Each input on a line of its own, its stock over the room its slots keep.
        std::string inputs;
        for (size_t i = 0; i < descriptor->resNeeded->size(); ++i) {
            const int type = (*descriptor->resNeeded)[i].first;
            inputs += WorkplaceMarkup::inputIcon(int(i)) + stockOverCapacity(type) + "\n";
            // Places 0 to 2 belong to inputs and place 3 to the product. A fourth input still gets
            // its line of text but must not overwrite the product's icon.
            if (i < 3) icons[i] = resourceName(type);
        }
        if (!inputs.empty()) page += std::string(WorkplaceMarkup::body) + getText("Menu", "Raw") + "\n" + inputs;
        page += "\n" + std::string(WorkplaceMarkup::body) + getText("Menu", "Production") + "\n" +
                WorkplaceMarkup::productIcon + stockOverCapacity(descriptor->resType) + "  ";
        icons[3] = resourceName(descriptor->resType);
    }
    return productionInfo(page, missingInputLines() + noReceiverLine() + WorkplaceMarkup::closingText(), true, icons);
}

BuildingWindowInfo ResProdBuilding::productionInfo(const std::string& page, const std::string& notes, bool progressBar,
                                                   const std::vector<std::string>& icons) const {
    // Entries are told apart by position, in the same order as in Monument::fillInfoPanel: nine
    // fixed strings, then the icons. New entries belong at the end, or the later ones shift.
    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("Production");
    info->push_back(getText("BotBar", m_sTypeName));
    info->push_back(std::to_string(m_iIndex));
    info->push_back(page);
    info->push_back(notes);
    info->push_back(floatToString(m_fProgress / 100.f));
    info->push_back(m_bForcedActive ? "true" : "false");
    info->push_back(progressBar ? "true" : "false");
    for (const std::string& icon : icons) info->push_back(icon);
    return info;
}
