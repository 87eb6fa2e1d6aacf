/*
 * Builds the storage table, fills its figures and turns clicks on it into filter orders. Widget
 * names end in the resource name, which is how a click on a shared handler finds its row. The
 * maximum has no variable of its own: it lives in the text of the StockageMax label, and both
 * applyOrder and onButtonClicked read it back from there before passing it on with the order's
 * mode to InventorySystem::setFilterElement.
 */
#include "gui/windows/WarehouseWindowManager.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

namespace {
const char* const kStockFont = "[font='QRNVelmeRegular-10']";
} // namespace

WarehouseWindowManager::WarehouseWindowManager(GUIManager* gui) : OrderTableWindow(gui) { m_fOrderBoxX = 0.47f; }

bool WarehouseWindowManager::showsRows(const std::string& type) const {
    return type == "Building_Warehouse" || type == "Building_Granary";
}

void WarehouseWindowManager::addHeaderColumns() {
    auto* header = dynamic_cast<CEGUI::MultiColumnList*>(findChild(textArea() + "/RessourcesTableHeader"));
    if (!header) return;
    const char* titles[] = {"resources", "stock", "order", "stockMax"};
    // Each title whole in its column: the short figures give the long titles their room, and
    // the four stay inside the list's inner width (no scroll bar over them).
    const float widths[] = {0.27f, 0.19f, 0.26f, 0.24f};
    // The widths add up to 0.96 of the list, so a column can grow by 0.04 at most before another
    // has to shrink.
    for (CEGUI::uint id = 0; id < 4; ++id)
        header->addColumn(toGui(kHeading + getText("warehouse", titles[id])), id, CEGUI::UDim(widths[id], 0.f));
    header->hide();
}

void WarehouseWindowManager::buildRow(CEGUI::Window* row, const std::string& resource) {
    // The All row brings its own widgets, so they are just restyled here; it gets no stock,
    // maximum or buttons.
    if (resource == "All") {
        row->getChild("Ressource_All")->setFont("QRNVelmeRegular-12");
        row->getChild("ComboboxBuildingWindow_All")
            ->setSize(CEGUI::USize(CEGUI::UDim(kOrderBoxWidth, 0.f), CEGUI::UDim(10.5f, 0.f)));
        return;
    }
    createWidget(row, "Generic/Image", "Ressource_" + resource, 0.102511f, 0.0285717f, 0.0669456f, 0.914286f)
        ->setProperty("Image", "GuiButton/BuildingWindow_" + resource);
    createWidget(row, "Generic/Label", "Stockage_" + resource, 0.27615f, 0.0571428f, 0.16318f, 0.914286f);
    for (const auto& [name, x] : {std::pair{"Button_Minus_", 0.738494f}, std::pair{"Button_Plus_", 0.905274f}}) {
        CEGUI::Window* button = createWidget(row, "Generic/Image", name + resource, x, 0.35f, 0.0251046f, 0.342857f);
        button->setProperty("Image", std::string("GuiButton/BuildingWindow_") +
                                         (std::string(name) == "Button_Minus_" ? "Minus" : "Plus"));
        button->setAlwaysOnTop(true);
        // With multi-click events off, the second press of a quick pair still arrives as a
        // button-down, so fast clicking moves the maximum one step per press.
        button->setWantsMultiClickEvents(false);
        // The rows' subscriptions go with the rows (OrderTableWindow's destructor).
        button->subscribeEvent(CEGUI::Window::EventMouseButtonDown,
                               CEGUI::Event::Subscriber(&WarehouseWindowManager::onButtonClicked, this));
    }
    createWidget(row, "TestButtonGUI/TextOnBlack", "StockageMax_" + resource, 0.767782f, 0.171429f, 0.129707f, 0.75f)
        ->setFont("QRNVelmeRegular-10");
}

// The middle part reads "<stock>_<order>": "120_2" gives mode 2. Without an underscore, or with an
// unreadable number behind it, the answer is -1.
int WarehouseWindowManager::rowMode(const RowEntry& entry) const {
    const size_t cut = entry.middle.find('_');
    return cut == std::string::npos ? -1 : parseInfoInt(entry.middle.substr(cut + 1), -1);
}

void WarehouseWindowManager::fillRowFigures(const RowEntry& entry) {
    if (CEGUI::Window* stock = rowWidget(entry.resource, "Stockage")) {
        stock->setText(toGui(kStockFont + entry.middle.substr(0, entry.middle.find('_'))));
        stock->setProperty("NormalTextColour", "FFC8B89C");
    }
    if (CEGUI::Window* maximum = rowWidget(entry.resource, "StockageMax")) {
        maximum->setText(toGui(entry.last));
        maximum->setProperty("NormalTextColour", "FFC8B89C");
    }
}

// A negative resource has no label to read and changes nothing; any other value must be a valid
// index into g_resourceNames.
void WarehouseWindowManager::applyOrder(InventorySystem& inventory, int resource, int mode) {
    const CEGUI::Window* maximum =
        resource >= 0 ? rowWidget(g_resourceNames[size_t(resource)], "StockageMax") : nullptr;
    if (!maximum) return;
    inventory.setFilterElement(resource, float(parseInfoInt(fromGui(maximum->getText()), 0)), mode);
}

bool WarehouseWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    // Splits at the last underscore: "Button_Minus_X" gives the kind "Button_Minus" and the
    // resource "X". A resource name with an underscore of its own would not be recognised.
    const size_t cut = name.rfind('_');
    const std::string kind = cut == std::string::npos ? "" : name.substr(0, cut);
    if (kind != "Button_Minus" && kind != "Button_Plus") return false;
    const std::string resource = name.substr(cut + 1);
    const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), resource);
    const int index = found == g_resourceNames.end() ? -1 : int(found - g_resourceNames.begin());
    InventorySystem* inventory = shownInventory();
    CEGUI::Window* maximum = rowWidget(resource, "StockageMax");
    auto* box = orderBox(resource);
    if (!inventory || !maximum || !box) return true;
    // A storage without slots has no step to move by.
    const auto& slots = inventory->getStock().getSlots();
    // The first slot's size stands for the step of the whole store. With four slots of 100 the
    // capacity is 400, so plus at 350 gives 400, not 450, and minus at 50 gives 0.
    const int step = slots.empty() ? 0 : int(slots.front()->m_fSize);
    if (step <= 0) return true;
    int capacity = 0;
    for (const Slot* slot : slots) capacity += int(slot->m_fSize);
    const int value =
        std::clamp(parseInfoInt(fromGui(maximum->getText()), 0) + (kind == "Button_Minus" ? -step : step), 0, capacity);
    maximum->setText(toGui(std::to_string(value)));
    // The mode is read from the selected item's ID, and a box can show an order without having an
    // item selected. Selecting the item that matches the shown text lets the new maximum reach the
    // filter with that order.
    if (!box->getSelectedItem()) {
        if (CEGUI::ListboxItem* shown = box->findItemWithText(box->getText(), nullptr)) {
            box->setItemSelectState(shown, true);
            box->setText(shown->getText());
        }
    }
    const CEGUI::ListboxItem* selected = box->getSelectedItem();
    if (selected) inventory->setFilterElement(index, float(value), int(selected->getID()));
    return true;
}
