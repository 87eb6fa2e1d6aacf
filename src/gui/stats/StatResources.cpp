/*
 * Fills the resources tab by rebuilding it: refresh destroys the windows cloned last time, then
 * each show method computes its figures from the object registry, the cities, the global inventory
 * or the yearly history and writes one text panel. Trade images and table rows are clones of
 * prototype windows, tied into their panel's text by a tag carrying the window's name. The two
 * window lists record those clones, so that the next refresh or the destructor can remove them.
 * Button clicks leave the tab for the trade window or the commerce building and hand over the
 * pause held for the statistics.
 */
#include "gui/stats/StatResources.h"

#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatText.h"
#include "gui/windows/TradeWindowManager.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Object.h"
#include "scene/City.h"
#include "scene/HistoricManager.h"
#include "scene/Price.h"
#include "scene/World.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <set>

namespace {
using statText::figure;

// Builds the name only, so a resource called Steam gives "GuiButton/BuildingWindow_Steam". Whether
// such an image exists is tested by the callers with isKnownImage before they set it.
std::string resourceImage(int type) { return "GuiButton/BuildingWindow_" + resourceNameOf(type); }

std::string resourceTooltip(int type) { return statText::kRunning + getText("ressources", resourceNameOf(type)); }

// The buildings of a storage type: how many, their stock and their room.
struct StorageCensus {
    int count = 0;
    float stock = 0.f;
    float room = 0.f;
};
} // namespace

StatResources::~StatResources() { destroyRows(); }

// The row's children are listed relative to RowPrototype, because they live below that window and
// are not part of Paths::all.
std::vector<std::string> StatResources::ownChildren() const {
    return statText::withChildren(
        declaredPaths(Paths::all), Paths::RowPrototype,
        {RowPaths::Image, RowPaths::Name, RowPaths::Stocked, RowPaths::ThisYear, RowPaths::LastYear});
}

void StatResources::setTexts() {
    StatTab::setTexts();
    const std::pair<const char*, const char*> labels[] = {{Paths::ResourceHeader, "Resources"},
                                                          {Paths::StockHeader, "QtyStocked"},
                                                          {Paths::ProductionHeader, "ProductionYear"},
                                                          {Paths::LastYearHeader, "ProductionLastYear"},
                                                          {Paths::Region, "GoToRegionMap"},
                                                          {Paths::CommerceButton, "GoToCommerce"}};
    for (const auto& [path, key] : labels)
        setChildText(getText({"Stat", "Resources", key}), kPanel + std::string(path));
}

void StatResources::destroyRows() {
    for (std::vector<CEGUI::Window*>* list : {&m_vTradeImages, &m_vResourceRows}) destroyWindows(*list);
}

// The old clones go before the test for an object manager, so without one the tab keeps no images
// or rows, while its texts stay as they were. With one, destroying first keeps the lists from
// gathering windows of several refreshes.
void StatResources::refresh() {
    destroyRows();
    if (!m_pObjectManager) return;
    showStorage();
    showTrade();
    showResourceTable();
    showBalance();
    updateButtons();
}

CEGUI::Window* StatResources::cloneFor(const char* prototypePath, const std::string& base,
                                       std::vector<CEGUI::Window*>& list) {
    // The path has to name an existing window with a parent, since the clone is attached beside
    // its prototype.
    CEGUI::Window* prototype = findChild(kPanel + std::string(prototypePath));
    CEGUI::Window* parent = prototype->getParent();
    // The deep clone brings the children along, which showResourceTable then looks up by their
    // RowPaths names.
    CEGUI::Window* clone = prototype->clone(true);
    // The name is settled against the parent's children before the clone is added, and it may
    // differ from base. Callers therefore read it back from the window when they build their tag.
    clone->setName(toGui(statText::freeChildName(parent, base)));
    clone->setVisible(true);
    parent->addChild(clone);
    list.push_back(clone);
    return clone;
}

void StatResources::showStorage() {
    StorageCensus warehouses, granaries;
    for (const Object* object : m_pObjectManager->getRegistry()) {
        const std::string& type = object->getTypeName();
        StorageCensus* census = type == "Building_Warehouse" ? &warehouses
                                : type == "Building_Granary" ? &granaries
                                                             : nullptr;
        if (!census) continue;
        // A storage building counts even when it has no inventory; it then adds nothing to stock
        // or room.
        ++census->count;
        if (!object->getInventorySystem()) continue;
        // Quantities are summed as floats and cut to whole numbers only when printed: two slots
        // holding 10.5 each show as 21, not 20.
        for (const Slot* slot : object->getInventorySystem()->getStock().getSlots()) {
            census->stock += slot->m_fQty;
            census->room += slot->m_fSize;
        }
    }
    std::string text = "[padding='l:0 t:5 r:0 b:5']";
    for (const auto& [type, census] :
         {std::pair{"Building_Warehouse", warehouses}, std::pair{"Building_Granary", granaries}})
        text +=
            statText::kRunning +
            getTextWithParams({"Stat", "Resources", "Storage"}, {"nbBuilding", "id", "nbStorage"},
                              {figure(census.count), type,
                               figure(std::to_string(int(census.stock)) + "/" + std::to_string(int(census.room)))}) +
            "\n";
    setChildText(text, kPanel + std::string(Paths::Stock));
}

// Gathers the images for both directions in one pass over the cities, then writes the whole
// commerce panel at once, since the image tags have to stand inside its text.
void StatResources::showTrade() {
    std::string tags[2];
    std::set<int> shown[2];
    int roads = 0;
    for (const City& city : m_pObjectManager->getWorld()->getCities()) {
        if (!city.isActive()) continue;
        for (const auto& [resource, order] : city.getOrders()) {
            // The direction indexes the two-element arrays below, so only import and export may
            // pass, and their enum values have to stay 0 and 1.
            if (order.dir != TradeImport && order.dir != TradeExport) continue;
            // Each resource gets one image per direction, however many cities trade it. If two
            // active cities both have an import order for resource 4, the second insert fails and
            // no second image is cloned; an export order for it still gets its own.
            if (!shown[order.dir].insert(resource).second) continue;
            const std::string base =
                (order.dir == TradeExport ? "Image_Export" : "Image_Import") + resourceNameOf(resource);
            CEGUI::Window* image = cloneFor(Paths::ImagePrototype, base, m_vTradeImages);
            if (isKnownImage(resourceImage(resource))) image->setProperty("Image", toGui(resourceImage(resource)));
            image->setTooltipText(toGui(resourceTooltip(resource)));
            tags[order.dir] += statText::windowTag(fromGui(image->getName()));
        }
        // Counted once per active city, outside the loop over its orders, so an open road counts
        // even when the city trades nothing.
        if (city.isRoadOpen()) ++roads;
    }

    const HistoricManager& history = *m_pObjectManager->getHistoricManager();
    int imported = 0, exported = 0;
    // The totals cover every resource in the history, not just those with an order now. Each
    // resource's sum is cut to a whole number before it is added, so 2.6 and 3.7 would give 5.
    for (int r = 0; r < int(g_resourceNames.size()); ++r) {
        imported += int(history.sumYearToDate(Historic_Imported, r));
        exported += int(history.sumYearToDate(Historic_Exported, r));
    }
    const std::string opening = "[padding='l:0 t:2 r:0 b:2'][colour='FFC8B89C']";
    std::string text = opening + labelled(getText({"Stat", "Resources", "Importation"})) + "[colour='FFFFFFFF']" +
                       tags[TradeImport] + "\n";
    text += opening + labelled(getText({"Stat", "Resources", "Exportation"})) + "[colour='FFFFFFFF']" +
            tags[TradeExport] + "\n";
    text += "[padding='l:0 t:16 r:0 b:8'][colour='FFC8B89C']" +
            getTextWithParams({"Stat", "Resources", "CommerceRoad"}, {"nbRoad"}, {figure(roads)}) + "\n";
    text += "[padding='l:0 t:8 r:0 b:8'][colour='FFC8B89C']" +
            getTextWithParams({"Stat", "Resources", "ResourceImported"}, {"resImported"}, {figure(imported)}) + "\n";
    text += "[padding='l:0 t:8 r:0 b:8'][colour='FFC8B89C']" +
            getTextWithParams({"Stat", "Resources", "ResourceExported"}, {"resExported"}, {figure(exported)}) + "\n";
    setChildText(text, kPanel + std::string(Paths::Commerce));
}

// Rows follow the order of g_resourceNames, whose index is also the resource type used for the
// stock and the history.
void StatResources::showResourceTable() {
    const HistoricManager& history = *m_pObjectManager->getHistoricManager();
    const Inventory& stock = *m_pObjectManager->getGlobalInventory();
    std::string text;
    for (int r = 0; r < int(g_resourceNames.size()); ++r) {
        const int stocked = int(stock.getQuantity(r));
        const int thisYear = int(history.sumYearToDate(Historic_Produced, r));
        const int lastYear = int(history.sumLastYear(Historic_Produced, r));
        // The test uses the whole numbers the row would show, so a resource with less than one
        // unit in all three columns gets no row. One made last year but now out of stock keeps its
        // row.
        if (stocked == 0 && thisYear == 0 && lastYear == 0) continue;
        CEGUI::Window* row = cloneFor(Paths::RowPrototype, "Container_" + resourceNameOf(r), m_vResourceRows);
        CEGUI::Window* image = childAt(row, RowPaths::Image);
        if (isKnownImage(resourceImage(r))) image->setProperty("Image", toGui(resourceImage(r)));
        image->setTooltipText(toGui(resourceTooltip(r)));
        // The name beside the image, so that the table reads without hovering.
        childAt(row, RowPaths::Name)->setText(toGui(getText("ressources", resourceNameOf(r))));
        childAt(row, RowPaths::Stocked)->setText(toGui(std::to_string(stocked)));
        childAt(row, RowPaths::ThisYear)->setText(toGui(std::to_string(thisYear)));
        childAt(row, RowPaths::LastYear)->setText(toGui(std::to_string(lastYear)));
        text += statText::windowTag(fromGui(row->getName()));
    }
    setChildText(text, kPanel + std::string(Paths::Table));
}

// Compares this year's import spending with export income after both are cut to whole numbers, so
// 100.9 spent against 100.2 earned reads as neutral. The neutral line shares the colour of the
// negative one.
void StatResources::showBalance() {
    const HistoricManager& history = *m_pObjectManager->getHistoricManager();
    const int spent = int(history.sumYearToDate(Historic_ImportSpending));
    const int earned = int(history.sumYearToDate(Historic_ExportIncome));
    std::string text = "[colour = 'FFC8B89C']" + getText({"Stat", "Resources", "Balance"}) + "\n";
    if (spent > earned) text += "[colour='FFE89A64']" + getText({"Stat", "Resources", "BalanceNeg"});
    else if (spent < earned) text += "[colour='FFA9BA6A']" + getText({"Stat", "Resources", "BalancePos"});
    else text += "[colour='FFE89A64']" + getText({"Stat", "Resources", "BalanceNeutral"});
    setChildText(text + "\n", kPanel + std::string(Paths::Balance));
}

void StatResources::updateButtons() {
    // Only a placed commerce building has a window to open.
    setChildEnabled(m_pObjectManager->getFirstObjectOfType("Building_Commerce") != nullptr,
                    kPanel + std::string(Paths::CommerceButton));
    // The region button follows the bottom bar's trade button: if that one is missing or disabled,
    // the map can't be reached from here either.
    const CEGUI::Window* trade = m_pGUI->getBotbarManager()->getTradeButton();
    setChildEnabled(trade && !trade->isDisabled(), kPanel + std::string(Paths::Region));
}

// Returns true once the name matches one of this tab's two buttons and false for other names.
// Names are compared by the last part of the path.
bool StatResources::onOwnButton(const std::string& name) {
    if (name == leafName(Paths::Region)) {
        // The world map takes over the pause the statistics held.
        m_pGUI->pauseGameTime(GUIManager::kTradePause);
        m_pGUI->resumeGameTime(GUIManager::kStatisticsPause);
        m_pManager->hideAll();
        TradeWindowManager* trade = m_pGUI->getTradeWindow();
        // The city is selected before the window is refreshed and shown, so that both steps work
        // on that selection.
        trade->selectDefaultCity();
        trade->refresh();
        trade->showCity();
        m_pGUI->showOnly("TradeWindow");
        return true;
    }
    if (name == leafName(Paths::CommerceButton)) {
        // The building is looked up again at the click. If none is found, the bars still come back
        // and the statistics still close, but no commerce window opens.
        Object* commerce = m_pObjectManager ? m_pObjectManager->getFirstObjectOfType("Building_Commerce") : nullptr;
        m_pGUI->showOnly("TopBar");
        m_pGUI->showWindow("BotBar");
        m_pGUI->showWindow("TopBar");
        if (commerce) m_pGUI->openCommerceWindow(commerce);
        m_pManager->hideAll();
        // The trading post is looked at with the game still paused, until the player goes on.
        m_pGUI->leavePauseToPlayer(GUIManager::kStatisticsPause);
        return true;
    }
    return false;
}
