/*
 * Shows a building's resources as a table of rows, each with a box that sets the order for its
 * resource, and writes the player's choices into the building's inventory. init must run first: it
 * creates a hidden row for "All" and for each known resource, and a fill only shows those its list
 * names and places them in the text by markup. update asks the object for a new list and refreshes
 * figures but not orders, or closes the window if the building is gone. m_bFilling is set during
 * both, so that onOrderSelected ignores changes the window makes itself.
 */
#include "gui/windows/OrderTableWindow.h"

#include "inventory/Filter.h"
#include "inventory/InventorySystem.h"
#include "object/Object.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

namespace {
const float kRowWidth = 0.935421f, kRowHeight = 0.052791f;
// A row is a few pixels taller than its share of the text: the order box's edit line keeps the
// height of its font whatever the window's height, and a row of the bare share cuts it.
const float kRowExtraHeight = 8.f;

// The window tag must name the row exactly as createRow does, or the text has no place for it; the
// image tag after it draws the separator line.
std::string rowMarkup(const std::string& resource) {
    return "[padding='l:0 t:2 r:0 b:0'][vert-alignment='bottom'][colour='FFFFFFFF'][window = 'Container_" + resource +
           "'][padding='l:0 t:-5 r:0 b:5'][vert-alignment='bottom'][colour='FFFFFFFF'][image = "
           "'GuiButton/BuildingWindow_Separation']\n";
}

// The resource a widget of a row stands for: its name after the last "_".
std::string resourceOf(const CEGUI::Window* widget) {
    // A name with no underscore comes back whole, since npos + 1 is 0. The resource name itself
    // must hold none: only what follows the last one is kept.
    const std::string name = fromGui(widget->getName());
    return name.substr(name.rfind('_') + 1);
}

int resourceIndex(const std::string& resource) {
    const auto it = std::find(g_resourceNames.begin(), g_resourceNames.end(), resource);
    return it == g_resourceNames.end() ? -1 : int(it - g_resourceNames.begin());
}
} // namespace

// "Wood_5_20" gives resource Wood, middle 5 and last 20; "Wood_20" leaves middle at its default,
// and "Wood" alone sets just the resource.
OrderTableWindow::RowEntry OrderTableWindow::RowEntry::parse(const std::string& entry) {
    RowEntry row;
    const size_t first = entry.find('_'), last = entry.rfind('_');
    row.resource = entry.substr(0, first);
    if (first == std::string::npos) return row;
    row.last = entry.substr(last + 1);
    if (last > first) row.middle = entry.substr(first + 1, last - first - 1);
    return row;
}

OrderTableWindow::~OrderTableWindow() {
    // With CEGUI's window manager gone there is nothing left to destroy through.
    if (!CEGUI::WindowManager::getSingletonPtr()) return;
    for (CEGUI::Window* row : m_vRows) {
        for (size_t i = 0; i < row->getChildCount(); ++i) {
            CEGUI::Window* widget = row->getChildAtIdx(i);
            // The order boxes' handlers hold a pointer to this object, so they are cut before it
            // goes.
            widget->removeAllEvents();
            if (auto* box = dynamic_cast<CEGUI::Combobox*>(widget)) box->resetList();
        }
        CEGUI::WindowManager::getSingleton().destroyWindow(row);
    }
    m_vRows.clear();
}

void OrderTableWindow::init(const std::string& layout) {
    BuildingWindow::init(layout);
    // Rows are made once for the resources known at this moment; a fill skips an entry that has no
    // row.
    m_vRows.push_back(createRow("All"));
    for (const std::string& resource : g_resourceNames) m_vRows.push_back(createRow(resource));
    addHeaderColumns();
    setChildText(getText("globals", "close"), hitArea() + "/" + AreaPaths::RightClick);
}

std::vector<std::string> OrderTableWindow::requiredChildren() const {
    std::vector<std::string> paths = BuildingWindow::requiredChildren();
    paths.push_back(textArea());
    paths.push_back(textArea() + "/__auto_vscrollbar__");
    paths.push_back(textArea() + "/RessourcesTableHeader");
    return paths;
}

CEGUI::Window* OrderTableWindow::createWidget(CEGUI::Window* row, const std::string& type, const std::string& name,
                                              float x, float y, float w, float h) {
    CEGUI::Window* widget = CEGUI::WindowManager::getSingleton().createWindow(type, name);
    // The first number of a UDim is a share of the row's size, the second a pixel offset, so
    // widgets scale with the row.
    widget->setPosition(CEGUI::UVector2(CEGUI::UDim(x, 0.f), CEGUI::UDim(y, 0.f)));
    widget->setSize(CEGUI::USize(CEGUI::UDim(w, 0.f), CEGUI::UDim(h, 0.f)));
    widget->setMouseInputPropagationEnabled(true);
    row->addChild(widget);
    return widget;
}

CEGUI::Window* OrderTableWindow::createRow(const std::string& resource) {
    CEGUI::Window* text = findChild(textArea());
    CEGUI::Window* row = CEGUI::WindowManager::getSingleton().createWindow("DefaultWindow", "Container_" + resource);
    // In a text area 400 pixels high the row gets 400 * 0.052791 + 8, about 29 pixels.
    row->setSize(CEGUI::USize(CEGUI::UDim(kRowWidth, 0.f), CEGUI::UDim(kRowHeight, kRowExtraHeight)));
    row->setMouseInputPropagationEnabled(true);
    text->addChild(row);
    row->hide();
    if (resource == "All") {
        CEGUI::Window* label =
            createWidget(row, "Generic/Label", "Ressource_All", 0.f, 0.0285717f, 0.266946f, 0.914286f);
        label->setText(toGui(getText("warehouse", "all")));
        label->setProperty("NormalTextColour", "FFC8B89C");
        createOrderBox(row, "All", m_fOrderBoxX, 0.171429f, kOrderBoxWidth, m_fOrderBoxHeight);
    } else {
        row->setTooltipText(toGui("[colour = 'FFC8B89C']" + getText("ressources", resource)));
        createOrderBox(row, resource, m_fOrderBoxX, 0.171429f, kOrderBoxWidth, m_fOrderBoxHeight);
    }
    // Runs last, when the row hangs in the text area and already has its order box.
    buildRow(row, resource);
    return row;
}

CEGUI::Combobox* OrderTableWindow::createOrderBox(CEGUI::Window* row, const std::string& resource, float x, float y,
                                                  float w, float h) {
    auto* box = static_cast<CEGUI::Combobox*>(
        createWidget(row, "TestButtonGUI/ComboboxBuildingWindow", "ComboboxBuildingWindow_" + resource, x, y, w, h));
    box->setProperty("NormalEditTextColour", "tl:FFC8B89C tr:FFC8B89C bl:FFC8B89C br:FFC8B89C");
    box->setFont("QRNVelmeRegular-10");
    box->getEditbox()->setFont("QRNVelmeRegular-10");
    box->setReadOnly(true);
    box->setTextParsingEnabled(false);
    box->getEditbox()->setTextParsingEnabled(false);
    // Clipped by its parent, the open list would be cut off at the edge of the low row.
    box->getDropList()->setClippedByParent(false);
    box->setMouseInputPropagationEnabled(resource != "All");
    // The list shows all its orders, however short the row.
    if (box->isPropertyPresent("AutoSizeListHeight")) box->setProperty("AutoSizeListHeight", "True");
    // Items go in by rising mode, so position and ID agree: selectOrder picks by position,
    // onOrderSelected reads the ID.
    for (int mode = 0; mode < orderCount(); ++mode) {
        auto* item = new CEGUI::ListboxTextItem(toGui(getText("filter", std::to_string(mode))), CEGUI::uint(mode));
        item->setSelectionBrushImage("GuiButton/BuildingWindow_Background2");
        item->setSelectionColours(CEGUI::Colour(1.f, 1.f, 1.f, 1.f));
        item->setTextColours(CEGUI::Colour(0.113f, 0.098f, 0.09f, 1.f));
        box->addItem(item);
    }
    // The starting order is chosen before the handler is attached, so it can't be taken for the
    // player's.
    selectOrder(box, 0);
    box->subscribeEvent(CEGUI::Combobox::EventListSelectionAccepted,
                        CEGUI::Event::Subscriber(&OrderTableWindow::onOrderSelected, this));
    return box;
}

void OrderTableWindow::selectOrder(CEGUI::Combobox* box, int mode) {
    // A missing box or a mode outside the list changes nothing; with 3 items, -1 and 3 are both
    // refused.
    if (!box || mode < 0 || size_t(mode) >= box->getItemCount()) return;
    box->clearAllSelections();
    box->setItemSelectState(size_t(mode), true);
    box->getEditbox()->setText(box->getListboxItemFromIndex(size_t(mode))->getText());
}

CEGUI::Combobox* OrderTableWindow::orderBox(const std::string& resource) const {
    return dynamic_cast<CEGUI::Combobox*>(rowWidget(resource, "ComboboxBuildingWindow"));
}

CEGUI::Window* OrderTableWindow::rowWidget(const std::string& resource, const std::string& widget) const {
    return findChild(textArea() + "/Container_" + resource + "/" + widget + "_" + resource);
}

bool OrderTableWindow::fillFromInfo(const std::vector<std::string>& info) {
    // Refused before any member changes, so a wrong list leaves the window as it was.
    if (info.size() < 6 || info[1] != kindTag()) return false;
    m_bFilling = true;
    m_vInfo = info;
    m_sTypeName = info[0];
    showName(info[2]);
    m_iObjectIndex = parseInfoInt(info[3], -1);
    std::string text = info[4];
    CEGUI::Window* area = findChild(textArea());
    // Rows and header are hidden first; only the rows of this list come back, so none stays from
    // the building shown before.
    for (size_t i = 0; i < area->getChildCount(); ++i) {
        // The text's own scroll bars come and go with its length.
        CEGUI::Window* child = area->getChildAtIdx(i);
        if (fromGui(child->getName()).rfind("__auto_", 0) != 0) child->hide();
    }
    setChildVisible(true, textArea() + "/Container_All");
    text += rowMarkup("All");
    if (showsRows(m_sTypeName)) {
        for (size_t e = firstRowEntry(); e < rowEntryEnd(info.size()); ++e) {
            const RowEntry entry = RowEntry::parse(info[e]);
            if (!findChild(textArea() + "/Container_" + entry.resource)) continue;
            setChildVisible(true, textArea() + "/Container_" + entry.resource);
            text += rowMarkup(entry.resource);
        }
    }
    fillRowsAndSwitch(info, true);
    setChildText(text, textArea());
    m_bFilling = false;
    return true;
}

// full also sets the order boxes; update leaves them out, so a refresh does not disturb a box the
// player has open.
void OrderTableWindow::fillRowsAndSwitch(const std::vector<std::string>& info, bool full) {
    if (!showsRows(m_sTypeName)) return;
    for (size_t e = firstRowEntry(); e < rowEntryEnd(info.size()); ++e) {
        const RowEntry entry = RowEntry::parse(info[e]);
        if (!findChild(textArea() + "/Container_" + entry.resource)) continue;
        fillRowFigures(entry);
        if (full) selectOrder(orderBox(entry.resource), rowMode(entry));
    }
    // The fill hid the header with the rows; it returns only for types that show rows.
    setChildVisible(true, textArea() + "/RessourcesTableHeader");
    setToggle(info, switchEntry(info.size()));
}

void OrderTableWindow::update() {
    if (!m_pRoot || !m_pRoot->isVisible() || isFadeOutRunning()) return;
    Object* object = g_objectManager ? g_objectManager->getObjectByIndex(m_iObjectIndex) : nullptr;
    const BuildingWindowInfo panel = object ? object->fillInfoPanel() : nullptr;
    // Gone, or another object under the index: the shown building is no more.
    if (!panel || panel->size() < 6 || (*panel)[0] != m_sTypeName || (*panel)[1] != kindTag()) {
        fadeOutAndRelease();
        return;
    }
    m_bFilling = true;
    m_vInfo = *panel;
    setChildText((*panel)[2], hitArea() + "/" + AreaPaths::Name);
    setChildVisible(true, textArea() + "/Container_All");
    // The text is not rebuilt here: which rows are shown stays as the last fill left it.
    fillRowsAndSwitch(*panel, false);
    m_bFilling = false;
}

InventorySystem* OrderTableWindow::shownInventory() const {
    Object* object = g_objectManager ? g_objectManager->getObjectByIndex(m_iObjectIndex) : nullptr;
    // Another kind of object under the index keeps no orders of this window.
    if (!object || object->getTypeName() != m_sTypeName) return nullptr;
    return object->getInventorySystem();
}

bool OrderTableWindow::onOrderSelected(const CEGUI::EventArgs& args) {
    // Selecting an order while filling is the window's own doing, not the player's.
    if (m_bFilling) return true;
    auto* box = dynamic_cast<CEGUI::Combobox*>(eventWindow(args));
    const CEGUI::ListboxItem* item = box ? box->getSelectedItem() : nullptr;
    InventorySystem* inventory = shownInventory();
    if (!item || !inventory) return true;
    const int mode = int(item->getID());
    const std::string resource = resourceOf(box);
    // Called before any order is written, for one resource or for all.
    prepareOrders(*inventory);
    if (resource != "All") {
        applyOrder(*inventory, resourceIndex(resource), mode);
        return true;
    }
    // "All" gives its mode to each filter element, whatever rows the table shows.
    if (const std::shared_ptr<Filter>& filter = inventory->getFilter())
        for (FilterEl& element : filter->m_vElements) element.m_iType = mode;
    Object* object = g_objectManager->getObjectByIndex(m_iObjectIndex);
    // The full fill is needed here, as the other boxes still show their old orders; a single
    // choice already shows in its own box.
    if (const BuildingWindowInfo panel = object->fillInfoPanel()) fillFromInfo(*panel);
    return true;
}
