/*
 * Shows the foreign cities' trade orders as one markup text that embeds child windows by name.
 * Headers, tables and rows are cloned from the layout's prototypes. An opening, a tab change and a
 * daily refresh first hide all of them, then fillTab walks the cities, shows the windows it needs
 * and sets the text that places them. A window's name carries the city's index, and a row's also
 * its resource and direction, so a press on a step button leads back to the live order through the
 * row's name. init has to run first: it loads the prototypes and registers the window as
 * g_tradeView.
 */
#include "gui/windows/CommerceBuildingWindow.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/windows/CityLabel.h"
#include "object/Object.h"
#include "scene/City.h"
#include "scene/Scene.h"
#include "scene/World.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace {
// The two values m_sCurrentTab takes. They are not the button names: selectTab receives
// "Button_Import" or "Button_Export" and translates.
const char* const kImportTab = "Import";
const char* const kExportTab = "Export";
const char* const kHeaderColour = "[colour = 'FFAA9987']";
// The sponsors' portraits are drawn at the size of a text line, then images go back to their own size.
const char* const kLineImage = "[image-size='w:24 h:24']";
const char* const kOwnSize = "[image-size='w:0 h:0']";
// Starts with blanks, as the sponsored portrait does: it directly follows a city name, which may
// end in the markup's escape character and would otherwise swallow the opening bracket.
const char* const kNoSponsor = "  [colour = 'FFFFFFFF'][image = 'GuiButton2/commerce_portraitnone']";
// A wheel notch moves the list by this many order rows, as a notch moves a text by a few lines.
constexpr float kRowsPerNotch = 3.f;

void setText(CEGUI::Window* parent, const std::string& path, const std::string& text) {
    if (CEGUI::Window* w = childAt(parent, path)) w->setText(toGui(text));
}
} // namespace

CommerceBuildingWindow::CommerceBuildingWindow(GUIManager* gui) : BuildingWindow(gui) {}

CommerceBuildingWindow::~CommerceBuildingWindow() {
    // Cleared only while it still points here, so that another view registered since is not lost.
    if (g_tradeView == this) g_tradeView = nullptr;
}

// Looked up on each call and not kept, because the world belongs to a scene and scenes change
// under the window. Null without a game or a scene, which callers have to check.
World* CommerceBuildingWindow::world() {
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    return scene ? scene->getWorld() : nullptr;
}

std::vector<std::string> CommerceBuildingWindow::requiredChildren() const {
    std::vector<std::string> paths = declaredPaths(ChildPaths::all);
    paths.insert(paths.begin(), ChildPaths::Area);
    paths.push_back(ChildPaths::Toggle);
    // ensureClone copies these three by name; without one of them the matching headers, tables or
    // rows could not be made.
    for (const char* prototype : {"/Prototype_CityName", "/Prototype_Table", "/Prototype_Ressources"})
        paths.push_back(std::string(ChildPaths::List) + prototype);
    return paths;
}

// changeOrder takes this name apart again, so both must change together. City 2 with a resource
// called Wheat and dir 0 gives "Resources_2_Wheat_Import"; a dir other than 0 ends in "_Export". A
// resource name must hold no underscore, or it could not be read back.
std::string CommerceBuildingWindow::rowName(int city, int resource, int dir) {
    return "Resources_" + std::to_string(city) + "_" + resourceNameOf(resource) + (dir != 0 ? "_Export" : "_Import");
}

std::string CommerceBuildingWindow::headerName(int city) { return "CityName_" + std::to_string(city); }

std::string CommerceBuildingWindow::tableName(int city) { return "ResourcesTable_" + std::to_string(city); }

void CommerceBuildingWindow::init(const std::string& layout) {
    // Loads the layout, so it comes before anything that looks up a child.
    BuildingWindow::init(layout);
    subscribePress(ChildPaths::Export, &CommerceBuildingWindow::onButtonClicked);
    subscribePress(ChildPaths::Import, &CommerceBuildingWindow::onButtonClicked);
    m_sCurrentTab = kImportTab;
    // Texts set on the prototype pass to each table cloned from it. fillTab rewrites Text_Imported
    // and Text_Order for its tab, while Text_Price and Text_Ressources get their words only here.
    const std::string table = std::string(ChildPaths::List) + "/Prototype_Table/";
    setChildText(getText("globals", "close"), ChildPaths::RightClick);
    setChildText(getText("commerce", "importedPerYear"), table + "Text_Imported");
    setChildText(getText("commerce", "buyOrder"), table + "Text_Order");
    setChildText(getText("commerce", "price"), table + "Text_Price");
    setChildText(getText("commerce", "resources"), table + "Text_Ressources");
    showName(getText("BotBar", "Building_Commerce"));
    setChildText(getText("commerce", "import"), std::string(ChildPaths::Import) + "/Text_Button");
    setChildText(getText("commerce", "export"), std::string(ChildPaths::Export) + "/Text_Button");
    // Quick repeated presses of a step button arrive as presses, not as double clicks; the
    // clones inherit this.
    const std::string buttons = std::string(ChildPaths::List) + "/Prototype_Ressources/Text_BuyOrder/";
    for (const char* button : {"Button_Plus", "Button_Minus"})
        if (CEGUI::Window* w = findChild(buttons + button)) w->setWantsMultiClickEvents(false);
    if (CEGUI::Window* bar = findChild(std::string(ChildPaths::List) + "/__auto_vscrollbar__"))
        bar->subscribeEvent(CEGUI::Scrollbar::EventScrollConfigChanged,
                            CEGUI::Event::Subscriber(&CommerceBuildingWindow::onListScrollConfigured, this));
    g_tradeView = this;
}

bool CommerceBuildingWindow::onListScrollConfigured(const CEGUI::EventArgs& args) {
    // The text sets its step to a tenth of its height whenever it lays out again, a single
    // order row on a small screen: the step is put back to whole rows each time.
    auto* bar = dynamic_cast<CEGUI::Scrollbar*>(static_cast<const CEGUI::WindowEventArgs&>(args).window);
    const CEGUI::Window* row = findChild(std::string(ChildPaths::List) + "/Prototype_Ressources");
    if (!bar || !row) return false;
    // With rows 30 pixels high the step becomes 90. The test for a different value also ends the
    // recursion where setting the step raises this same event again.
    const float step = kRowsPerNotch * row->getPixelSize().d_height;
    if (step > 0.f && bar->getStepSize() != step) bar->setStepSize(step);
    return true;
}

// Does not call the frame's own fill, because the positions differ: here entry 2 is the object
// index and entry 3 the description, where the common list has the name and the index. An empty
// list or one with another kind tag is refused before any member changes, so the window keeps what
// it showed. An index that is missing or not a number becomes -1.
bool CommerceBuildingWindow::fillFromInfo(const std::vector<std::string>& info) {
    if (info.empty() || (info.size() > 1 && info[1] != kindTag())) return false;
    m_vInfo = info;
    m_sTypeName = info[0];
    m_iObjectIndex = parseInfoInt(infoEntry(info, 2), -1);
    setChildText(infoEntry(info, 3), ChildPaths::Description);
    if (auto* toggle = dynamic_cast<CEGUI::ToggleButton*>(findChild(ChildPaths::Toggle)))
        toggle->setSelected(infoEntry(info, 4) == "true");
    return true;
}

void CommerceBuildingWindow::openForObject(float2 point, Object* object) {
    BuildingWindow::openForObject(point, object);
    // The frame's opening may leave the root hidden or fading out; the list is then left as it is.
    if (!m_pRoot || !m_pRoot->isVisible() || isFadeOutRunning()) return;
    // Does nothing when Import is already the current tab, so the hiding and filling below are
    // needed to show the orders of this moment.
    selectTab("Button_Import");
    hideResourceRows();
    fillImportTab();
}

void CommerceBuildingWindow::update() {
    BuildingWindow::update();
    // Still showing the trading post: its orders are shown anew.
    if (!m_pRoot || !m_pRoot->isVisible() || isFadeOutRunning()) return;
    // fillTab only shows windows. Without this step, the row of an order or a city that has
    // dropped out since the last fill would stay visible.
    hideResourceRows();
    refreshCurrentTab();
}

// Tabs.

void CommerceBuildingWindow::showTabImages(bool import) {
    setChildImage(import ? "GuiButton2/commerce_onglet_clickedleft" : "GuiButton2/commerce_ongletleft",
                  ChildPaths::Import);
    setChildImage(import ? "GuiButton2/commerce_ongletright" : "GuiButton2/commerce_onglet_clickedright",
                  ChildPaths::Export);
    for (const char* decoration : {"/Decoration_1", "/Decoration_2"}) {
        setChildVisible(import, std::string(ChildPaths::Import) + decoration);
        setChildVisible(!import, std::string(ChildPaths::Export) + decoration);
    }
}

// An unknown name is ignored, as is the tab already current. A real change also scrolls back to
// the top, since the old position belongs to the other tab's text.
void CommerceBuildingWindow::selectTab(const std::string& buttonName) {
    const bool import = buttonName == "Button_Import";
    if ((!import && buttonName != "Button_Export") || m_sCurrentTab == (import ? kImportTab : kExportTab)) return;
    m_sCurrentTab = import ? kImportTab : kExportTab;
    showTabImages(import);
    if (CEGUI::Window* bar = findChild(std::string(ChildPaths::List) + "/__auto_vscrollbar__"))
        if (auto* scrollbar = dynamic_cast<CEGUI::Scrollbar*>(bar)) scrollbar->setScrollPosition(0.f);
    hideResourceRows();
    fillTab(import ? 0 : 1);
}

// Unlike selectTab, does its work even when Import is already current, so the tab images and the
// list are set in any case. It leaves the scroll position alone.
void CommerceBuildingWindow::selectImportTab() {
    m_sCurrentTab = kImportTab;
    showTabImages(true);
    hideResourceRows();
    fillImportTab();
}

void CommerceBuildingWindow::refreshCurrentTab() { fillTab(m_sCurrentTab == kImportTab ? 0 : 1); }

// Hides the prototypes along with the clones. The list's text still names the hidden windows until
// fillTab sets a new one.
void CommerceBuildingWindow::hideResourceRows() {
    CEGUI::Window* list = findChild(ChildPaths::List);
    if (!list) return;
    for (size_t i = 0; i < list->getChildCount(); ++i) {
        CEGUI::Window* child = list->getChildAtIdx(i);
        // The list's own scrollbars stay as the list sets them.
        if (child->isAutoWindow()) continue;
        child->hide();
    }
}

// The list's windows.

CEGUI::Window* CommerceBuildingWindow::listChild(const std::string& name) const {
    return childAt(findChild(ChildPaths::List), name);
}

CEGUI::Window* CommerceBuildingWindow::ensureClone(const std::string& prototype, const std::string& name, bool* created,
                                                   bool* cloned) {
    if (created) *created = false;
    if (cloned) *cloned = false;
    CEGUI::Window* list = findChild(ChildPaths::List);
    if (!list) return nullptr;
    if (CEGUI::Window* existing = childAt(list, name)) {
        // A window of a city or an order that was gone is filled whole on its first use.
        if (m_sRetired.erase(existing) && created) *created = true;
        return existing;
    }
    CEGUI::Window* source = childAt(list, prototype);
    if (!source) return nullptr;
    CEGUI::Window* clone = source->clone(true);
    // Renamed before it joins the list: the prototype is a child there under the old name, and
    // CEGUI refuses two children of one name under the same parent.
    clone->setName(name);
    clone->hide();
    list->addChild(clone);
    m_vCloned.push_back(clone);
    if (created) *created = true;
    if (cloned) *cloned = true;
    return clone;
}

void CommerceBuildingWindow::retire(CEGUI::Window* window) {
    window->hide();
    m_sRetired.insert(window);
}

CEGUI::Window* CommerceBuildingWindow::ensureHeader(int index, const City& city) {
    bool created = false;
    // The label is written only for a header that is new or was retired; fillTab writes it again
    // on each showing.
    CEGUI::Window* header = ensureClone("Prototype_CityName", headerName(index), &created);
    if (header && created)
        showCityLabel(header, city.getName(), kHeaderColour, portraitOf(index, city.hasSponsor(), false));
    return header;
}

CEGUI::Window* CommerceBuildingWindow::ensureTable(int index) {
    return ensureClone("Prototype_Table", tableName(index));
}

// Makes windows for inactive cities and closed roads too, so that a later fillTab finds them
// ready. It shows nothing and leaves the list's text untouched.
void CommerceBuildingWindow::buildCityRows() {
    const World* w = world();
    if (!w) return;
    const std::vector<City> cities = w->getCities();
    for (size_t i = 0; i < cities.size(); ++i) {
        const City& city = cities[i];
        ensureHeader(int(i), city);
        ensureTable(int(i));
        for (const auto& [resource, order] : city.getOrders()) {
            bool cloned = false;
            const std::string name = rowName(int(i), resource, order.dir);
            CEGUI::Window* row = ensureClone("Prototype_Ressources", name, nullptr, &cloned);
            if (!row) continue;
            row->hide();
            // The export rows are named on the standard output as they are built.
            if (order.dir != 0) std::cout << name << '\n';
            fillRow(row, resource, int(i), order, order.dir, cloned);
        }
    }
}

void CommerceBuildingWindow::retireCityRows() {
    for (CEGUI::Window* window : m_vCloned) retire(window);
    // The portraits are kept by city index, and in the next scene the same index stands for
    // another city.
    m_mPortraits.clear();
}

void CommerceBuildingWindow::addResourceRow(int resource, int city, int dir) {
    const World* w = world();
    const City* c = w ? w->getCity(city) : nullptr;
    if (!c) return;
    const auto found = c->getOrders().find(resource);
    if (found == c->getOrders().end()) return;
    bool cloned = false;
    if (CEGUI::Window* row = ensureClone("Prototype_Ressources", rowName(city, resource, dir), nullptr, &cloned))
        fillRow(row, resource, city, found->second, dir, cloned);
    // The row was made hidden. The refresh shows it if its direction is that of the current tab
    // and its city is active with an open road.
    refreshCurrentTab();
}

// The city must have dropped the order before a refill, because fillTab goes by the city's orders
// and would show the row again. Without a refill, the list's text keeps its reference to the
// hidden row until the next fill.
void CommerceBuildingWindow::removeResourceRow(int resource, int city, int dir, bool refill) {
    // A row that was never made has nothing to remove. A removed one is kept hidden, ready for
    // the order's return.
    if (CEGUI::Window* row = listChild(rowName(city, resource, dir))) retire(row);
    if (refill) refreshCurrentTab();
}

// Filling.

std::string CommerceBuildingWindow::portraitOf(int index, bool sponsored, bool exportTab) {
    if (!sponsored) {
        m_mPortraits.erase(index);
        return kNoSponsor;
    }
    // A sponsored city keeps the portrait it first got.
    const int portrait = m_mPortraits.try_emplace(index, std::rand() % 6).first->second;
    const std::string image =
        std::string(kLineImage) + "[image = 'GuiButton2/mecene" + std::to_string(portrait) + "']" + kOwnSize;
    return exportTab ? "  " + image : "  [colour = 'FFFFFFFF']" + image;
}

// For each city the rows are gathered first, since a city with no order in this direction gets no
// header or table either. A city with one import order adds four parts to the text: its header,
// its table, the row and a separator image. When no city adds anything, the list says that there
// is no trade road.
void CommerceBuildingWindow::fillTab(int d) {
    CEGUI::Window* list = findChild(ChildPaths::List);
    if (!list) return;
    World* w = world();
    std::string text;
    const std::vector<City> cities = w ? w->getCities() : std::vector<City>();
    for (size_t i = 0; i < cities.size(); ++i) {
        const City& city = cities[i];
        if (!city.isActive() || !city.isRoadOpen()) continue;
        std::string rows;
        for (const auto& [resource, order] : city.getOrders()) {
            if (order.dir != d) continue;
            bool cloned = false;
            CEGUI::Window* row = ensureClone("Prototype_Ressources", rowName(int(i), resource, d), nullptr, &cloned);
            if (!row) continue;
            rows += "[window = '" + std::string(row->getName().c_str()) + "']\n";
            row->show();
            fillRow(row, resource, int(i), order, d, cloned);
        }
        if (rows.empty()) continue;
        CEGUI::Window* header = ensureHeader(int(i), city);
        CEGUI::Window* table = ensureTable(int(i));
        if (!header || !table) continue;
        text += "[window = '" + headerName(int(i)) + "']\n";
        header->show();
        const City* live = w->getCity(int(i));
        showCityLabel(header, city.getName(), kHeaderColour, portraitOf(int(i), live && live->hasSponsor(), d == 1));
        text += "[window = '" + tableName(int(i)) + "']\n";
        table->show();
        setText(table, "Text_Imported", getText("commerce", d == 0 ? "importedPerYear" : "exportedPerYear"));
        setText(table, "Text_Order", getText("commerce", d == 0 ? "buyOrder" : "sellOrder"));
        text += rows + "[image = 'GuiButton2/separation_intervilles']\n\n";
    }
    list->setText(toGui(text.empty() ? getText("commerce", "noTradeRoad") : text));
}

void CommerceBuildingWindow::fillRow(CEGUI::Window* row, int resource, int city, const TradeOrder& order, int dir,
                                     bool subscribe) {
    const std::string name = resourceNameOf(resource);
    if (CEGUI::Window* icon = childAt(row, "Image_Ressource")) {
        const std::string image = "GuiButton/BuildingWindow_" + name;
        // CEGUI throws when an image property names an image it does not know; the icon then keeps
        // the image it had.
        if (isKnownImage(image)) icon->setProperty("Image", image);
        icon->setTooltipText(toGui("[colour ='FFC8B89C']" + getText("ressources", name)));
    }
    // The price the city asks (import) or pays (export) per 100 units, the one its caravans
    // are charged at.
    const World* w = world();
    // The cast drops any fraction, so a price of 12.9 would show as 12.
    const int price = w ? int(w->getCityPrice(city, resource, dir)) : 0;
    setText(row, "Text_Price",
            "[vert-alignment='centre'][colour = 'FFD49A3C'][font = 'QRNVelmeItalic-14']" + std::to_string(price) +
                " [colour = 'FFFFFFFF'][image = 'GuiButton/moneyBuilding'][colour = 'FFC8B89C'] /100");
    setText(row, "Text_BuyOrder/Text_Quantity", std::to_string(int(order.values[2])));
    // Only a row cloned just now is subscribed. Reused rows keep their handlers, and a second
    // subscription would step the order twice for one press.
    if (subscribe)
        for (const char* button : {"Text_BuyOrder/Button_Minus", "Text_BuyOrder/Button_Plus"})
            if (CEGUI::Window* b = childAt(row, button))
                b->subscribeEvent(CEGUI::Window::EventMouseButtonDown,
                                  CEGUI::Event::Subscriber(&CommerceBuildingWindow::onButtonClicked, this));
    // The buttons and the quantity are children of Text_BuyOrder, and this markup places them
    // within the sentence. The number itself is set on Text_Quantity.
    setText(row, "Text_BuyOrder",
            "[vert-alignment='centre']" + getText("commerce", dir == 0 ? "importUpTo" : "exportUpTo") +
                "  [window = 'Button_Minus'] [window = 'Text_Quantity'] [window = 'Button_Plus']");
    // Delivered this year over the city's yearly limit: values[3] = 20 and values[0] = 40 read
    // "20/40".
    setText(row, "Text_ImportYear",
            "[colour = 'FFAA9987']" + std::to_string(int(order.values[3])) + "[colour = 'FFC8B89C']/" +
                std::to_string(int(order.values[0])));
}

// Serves the two tabs and the step buttons of every row, told apart by window name. This works
// because cloning renames only the row itself, while its children keep the prototype's names.
bool CommerceBuildingWindow::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name == "Button_Import" || name == "Button_Export") {
        selectTab(name);
        return true;
    }
    if (name == "Button_Minus" || name == "Button_Plus") {
        changeOrder(eventWindow(args), name);
        return true;
    }
    return false;
}

void CommerceBuildingWindow::changeOrder(CEGUI::Window* button, const std::string& name) {
    // Two levels up: from the button to Text_BuyOrder, then to the row, whose name identifies the
    // order.
    CEGUI::Window* row = button && button->getParent() ? button->getParent()->getParent() : nullptr;
    if (!row) return;
    // "Resources_<city>_<resource>_<Import|Export>", read from the right.
    const std::string rowText = row->getName().c_str();
    // In "Resources_2_Wheat_Import" the underscores found are at 17, 11 and 9, so the resource is
    // the five characters from 12 and the city the one at 10. A name with fewer than three
    // underscores is left alone.
    const size_t last = rowText.rfind('_');
    const size_t second = last == std::string::npos || last == 0 ? std::string::npos : rowText.rfind('_', last - 1);
    const size_t third =
        second == std::string::npos || second == 0 ? std::string::npos : rowText.rfind('_', second - 1);
    if (third == std::string::npos) return;
    const std::string resourceText = rowText.substr(second + 1, last - second - 1);
    const int city = parseInfoInt(rowText.substr(third + 1, second - third - 1), -1);
    const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), resourceText);
    World* w = world();
    City* c = w ? w->getCity(city) : nullptr;
    if (!c || found == g_resourceNames.end()) return;
    // A resource's number is its position in g_resourceNames.
    const int resource = int(found - g_resourceNames.begin());
    // The live order; an order the city no longer has is left alone.
    if (!c->stepOrder(resource, name != "Button_Minus")) return;
    // Only this row is refilled, as a step changes neither the set of rows nor the list's text.
    // The current tab gives the direction, because only its rows are on show to be pressed. No
    // subscription is made: the button just pressed has its handler.
    fillRow(row, resource, city, *c->findOrder(resource), m_sCurrentTab == kImportTab ? 0 : 1, false);
}
