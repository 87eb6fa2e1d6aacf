#include "gui/windows/StoreWindowManager.h"

#include "inventory/InventorySystem.h"
#include "object/Object.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

namespace {
// The quantity a market's order asks for: as much as the filter allows.
constexpr float kStoreQuantity = 100000.f;
// The size of a market's orders, as the typed inventories give them.
constexpr float kMarketFilterSize = 9999.f;
} // namespace

StoreWindowManager::StoreWindowManager(GUIManager* gui) : OrderTableWindow(gui) { m_fOrderBoxX = 0.67f; }

void StoreWindowManager::addHeaderColumns() {
    auto* header = dynamic_cast<CEGUI::MultiColumnList*>(findChild(textArea() + "/RessourcesTableHeader"));
    if (!header) return;
    const char* titles[] = {"resources", "stock", "order"};
    for (CEGUI::uint id = 0; id < 3; ++id)
        // Three columns narrower than the list's inner width: no scroll bar over the titles.
        header->addColumn(toGui(kHeading + getText("warehouse", titles[id])), id, CEGUI::UDim(0.32f, 0.f));
    header->show();
}

void StoreWindowManager::buildRow(CEGUI::Window* row, const std::string& resource) {
    // The labels and pictures let the clicks through; the order box takes them.
    if (resource == "All") {
        row->getChild("Ressource_All")->setFont("QRNVelmeRegular-14");
        row->getChild("Ressource_All")->setMousePassThroughEnabled(true);
        createWidget(row, "Generic/Label", "Stockage_All", 0.420705f, 0.0571428f, 0.16318f, 0.914286f)
            ->setMousePassThroughEnabled(true);
        return;
    }
    CEGUI::Window* image =
        createWidget(row, "Generic/Image", "Ressource_" + resource, 0.121982f, 0.0285717f, 0.0669456f, 0.914286f);
    image->setProperty("Image", "GuiButton/BuildingWindow_" + resource);
    image->setMousePassThroughEnabled(true);
    createWidget(row, "Generic/Label", "Stockage_" + resource, 0.420705f, 0.0571428f, 0.16318f, 0.914286f)
        ->setMousePassThroughEnabled(true);
}

void StoreWindowManager::fillRowFigures(const RowEntry& entry) {
    CEGUI::Window* state = rowWidget(entry.resource, "Stockage");
    if (!state) return;
    state->setText(toGui("[font='QRNVelmeRegular-10']" + entry.middle));
    state->setProperty("NormalTextColour", "FFFFFFFF");
}

void StoreWindowManager::applyOrder(InventorySystem& inventory, int resource, int mode) {
    // Cut to the filter's maximum; a resource the filter does not hold is left alone.
    inventory.setFilterElement(resource, kStoreQuantity, mode);
}

void StoreWindowManager::prepareOrders(InventorySystem& inventory) { inventory.ensureFilter(kMarketFilterSize); }

bool StoreWindowManager::onDisableToggled(const CEGUI::EventArgs& args) {
    OrderTableWindow::onDisableToggled(args);
    if (m_bFilling) return true;
    Object* object = g_objectManager ? g_objectManager->getObjectByIndex(m_iObjectIndex) : nullptr;
    if (!object || object->getTypeName() != m_sTypeName) return true;
    if (const BuildingWindowInfo panel = object->fillInfoPanel()) fillFromInfo(*panel);
    return true;
}
