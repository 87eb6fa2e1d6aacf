/*
 * Runs the bottom bar: it loads the CEGUI layout, wires its buttons, opens categories and filter
 * panels, and keeps the price label near the pointer. A press enters onButtonClicked, which
 * decides by the parts of the window's name, calls a press handler for some buttons and tells the
 * game through g_eventBus. The chosen tool and the current category are kept in GUIManager, so
 * clicks and keys work on the same state. setButtonActive records its switches in m_mButtonStates,
 * which saving, reset and updateWonders use. init must come first, since it creates m_pRoot.
 */
#include "gui/BotbarManager.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "app/SaveGame.h"
#include "events/EventBus.h"
#include "events/Event_ButtonClick.h"
#include "events/Event_DeleteBuildingCategory.h"
#include "gui/GUIManager.h"
#include "gui/windows/TradeWindowManager.h"
#include "building/Farm.h"
#include "object/BarCategories.h"
#include "object/BuildingPlacement.h"
#include "object/House.h"
#include "object/WorkingPlace.h"
#include "object/WorkplaceServices.h"
#include "scene/MiniMapManager.h"
#include "scene/Scene.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "util/SaveFields.h"
#include "visual/Camera.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {
// The value is what follows "Category_" in the button's name, container and title are paths below
// the root, and key looks up the text. Value and key may differ: "CategoryStockage" has the key
// "Storage".
struct Category {
    const char* value;
    const char* container;
    const char* title;
    const char* key;
};
const Category kCategories[] = {
    {"CategoryAdministration", "Container_BuildingAdministration",
     "Container_BuildingAdministration/Decoration_PannelAdministration/Text_PannelAdministration", "Administration"},
    {"CategoryDecorations", "Container_BuildingDecoration",
     "Container_BuildingDecoration/Decoration_PannelDecoration/Text_PannelDecoration", "Decoration"},
    {"CategoryFood", "Container_BuildingBarFood", "Container_BuildingBarFood/Decoration_PannelFood/Text_PannelFood",
     "Food"},
    {"CategoryHouse", "Container_BuildingBarHouse",
     "Container_BuildingBarHouse/Decoration_PannelHouse/Text_PannelHouse", "House"},
    {"CategoryIndustry", "Container_BuildingIndustry",
     "Container_BuildingIndustry/Decoration_PannelIndustry/Text_PannelIndustry", "Industry"},
    {"CategoryService", "Container_BuildingService",
     "Container_BuildingService/Decoration_PannelService/Text_PannelService", "Service"},
    {"CategoryStockage", "Container_BuildingBarStorage",
     "Container_BuildingBarStorage/Decoration_PannelStorage/Text_PannelStorage", "Storage"},
    {"CategorySteam", "Container_BuildingSteam", "Container_BuildingSteam/Decoration_PannelSteam/Text_PannelSteam",
     "Steam"},
    {"CategoryMonument", "Container_BuildingMonument",
     "Container_BuildingMonument/Decoration_PannelMonument/Text_PannelMonument", "Monument"},
};

// A bar nested in a category's container. The bar is a bare window name, not a path, because
// onButtonClicked compares it with the name of a button's parent; elsewhere it is joined to the
// container with a slash.
struct SubCategory {
    const char* value;
    const char* container;
    const char* bar;
};
const SubCategory kSubCategories[] = {
    {"CategoryFarm", "Container_BuildingBarFood", "Decoration_FarmBar"},
    {"CategoryFlower", "Container_BuildingDecoration", "Decoration_FlowerBar"},
    {"CategoryFountain", "Container_BuildingDecoration", "Decoration_FountainBar"},
    {"CategoryHalloween", "Container_BuildingDecoration", "Decoration_HalloweenBar"},
    {"CategoryPark", "Container_BuildingDecoration", "Decoration_ParkBar"},
    {"CategoryVarious", "Container_BuildingDecoration", "Decoration_VariousBar"},
    {"CategoryMine", "Container_BuildingIndustry", "Decoration_MineBar"},
};

using ChildPaths = BotbarManager::ChildPaths;

// The panels that hideFilterBars and pressFilter close together. init also subscribes the buttons
// of each one, so a new panel added here is wired and hidden without further code.
const char* const kFilterPanels[] = {ChildPaths::FilterBar, ChildPaths::Resources, ChildPaths::Services};

// Buttons whose window or overlay has nothing to show yet: they stay disabled whatever the
// game asks, and their tooltip says why.
const std::pair<const char*, std::vector<std::string>> kUnavailableButtons[] = {
    {ChildPaths::DistributionFilter, {"Hud", "DistributionEmpty"}},
};

// Button paths with the keys of their tooltip texts. requiredChildren lists these paths too, so an
// entry added here also becomes a window the layout is expected to have.
const std::pair<const char*, std::vector<std::string>> kFilterTooltips[] = {
    {"Decoration_FilterBar/Button_decoration_Filter", {"filterMap", "decoration"}},
    {ChildPaths::DistributionFilter, {"filterMap", "distribution"}},
    {"Decoration_FilterBar/Button_ghost_Filter", {"filterMap", "ghost"}},
    {"Decoration_FilterBar/Button_maintenance_Filter", {"filterMap", "maintenance"}},
    {"Decoration_FilterBar/Button_money_Filter", {"filterMap", "money"}},
    {"Decoration_FilterBar/Button_monument_Filter", {"filterMap", "monument"}},
    {ChildPaths::ResourcesFilter, {"filterMap", "resources"}},
    {"Decoration_FilterBar/Button_road_Filter", {"filterMap", "road"}},
    {ChildPaths::ServicesFilter, {"filterMap", "services"}},
    {"Decoration_FilterBar/Button_steam_Filter", {"filterMap", "steam"}},
    {"Decoration_Services/Button_Coffee_Filter", {"BotBar", "Building_Cafe"}},
    {"Decoration_Services/Button_Herbalist_Filter", {"BotBar", "Building_Herbalist"}},
    {"Decoration_Services/Button_Kiosk_Filter", {"BotBar", "Building_Kiosk"}},
    {"Decoration_Services/Button_PublicBath_Filter", {"BotBar", "Building_PublicBath"}},
    {"Decoration_Services/Button_Theater_Filter", {"BotBar", "Building_Theater"}},
    {"Decoration_Services/Button_Wash_Filter", {"BotBar", "Building_Wash"}},
    {"Decoration_Services/Button_Well_Filter", {"BotBar", "Building_Well"}},
};

// Accepts the full value, such as "CategoryFood". Sub-categories like "CategoryFarm" are not in
// this table and give null, which callers use to tell the two kinds apart.
const Category* categoryOf(const std::string& value) {
    for (const Category& c : kCategories)
        if (value == c.value) return &c;
    return nullptr;
}

// The button of a category below the bar.
std::string categoryButton(const std::string& category) {
    // The value keeps its own "Category", so "CategoryFood" gives a button named
    // "Category_CategoryFood".
    return std::string(ChildPaths::Bar) + "/Category_" + category;
}

// "Building_Road" gives "Building"; a name without an underscore comes back whole, because substr
// then runs to the end.
std::string prefixOf(const std::string& name) { return name.substr(0, name.find('_')); }
// Takes what follows the last underscore: "Button_Coffee_Filter" gives "Filter". Without an
// underscore the whole name is the suffix.
std::string suffixOf(const std::string& name) {
    const size_t p = name.rfind('_');
    return p == std::string::npos ? name : name.substr(p + 1);
}
// Takes what follows the first underscore, so "Category_CategoryFood" gives "CategoryFood". Unlike
// suffixOf, a name without an underscore gives an empty string.
std::string afterFirst(const std::string& name) {
    const size_t p = name.find('_');
    return p == std::string::npos ? std::string() : name.substr(p + 1);
}

// Copies the direct children into a list; deeper windows are not included. A null window gives an
// empty list, which lets callers pass the result of findChild unchecked.
std::vector<CEGUI::Window*> childrenOf(CEGUI::Window* window) {
    std::vector<CEGUI::Window*> children;
    if (!window) return children;
    for (size_t i = 0; i < window->getChildCount(); ++i) children.push_back(window->getChildAtIdx(i));
    return children;
}

std::string name(const CEGUI::Window* w) { return fromGui(w->getName()); }

// Lua turns a whole number into text without decimals; the cost may be an integer or not.
std::string luaNumberText(const LuaRef& value) {
    const float f = value.toFloat();
    // A value that survives the trip through int is whole: 150.0 prints as "150", while 2.5 fails
    // the test and prints as "2.5".
    if (float(int(f)) == f) return std::to_string(int(f));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.14g", double(f));
    return buffer;
}
} // namespace

// onButtonClicked finds these by the last part of their path, so two entries must not share a leaf
// name. Each handler's PressEnd decides whether the press goes on to the later steps there.
const BotbarManager::NamedButton BotbarManager::kNamedButtons[] = {
    {ChildPaths::Delete, &BotbarManager::pressDelete},
    {ChildPaths::Trade, &BotbarManager::pressTrade},
    {ChildPaths::Filter, &BotbarManager::pressFilter},
    {ChildPaths::DisableFilter, &BotbarManager::pressDisableFilter},
    {ChildPaths::Adviser, &BotbarManager::pressAdviser},
};

// Drops the handlers of the bar's buttons, which would otherwise call into a destroyed object.
// Without a root init has not loaded a layout, and there is nothing to undo.
BotbarManager::~BotbarManager() {
    if (!m_pRoot) return;
    for (CEGUI::Window* c : childrenOf(findChild(ChildPaths::Bar))) c->removeAllEvents();
    for (CEGUI::Window* bar : subBars()) unsubscribeChildren(bar);
    for (CEGUI::Window* child : childrenOf(m_pRoot)) unsubscribeChildren(child);
}

// Collects the window paths this class relies on, from the declared list and from the tables
// above, so that the tables stay the single place to edit. A path present in both simply appears
// twice.
std::vector<std::string> BotbarManager::requiredChildren() const {
    std::vector<std::string> paths = declaredPaths(ChildPaths::all);
    for (const Category& c : kCategories) {
        paths.emplace_back(c.container);
        paths.emplace_back(c.title);
        paths.push_back(categoryButton(c.value));
    }
    for (const SubCategory& s : kSubCategories) paths.push_back(std::string(s.container) + "/" + s.bar);
    for (const auto& [button, keys] : kFilterTooltips) paths.emplace_back(button);
    return paths;
}

// Gives the sub-bars that the layout really has; a missing one is left out, so callers need no
// null check.
std::vector<CEGUI::Window*> BotbarManager::subBars() const {
    std::vector<CEGUI::Window*> bars;
    for (const SubCategory& s : kSubCategories)
        if (CEGUI::Window* w = findChild(std::string(s.container) + "/" + s.bar)) bars.push_back(w);
    return bars;
}

// Loads the layout and attaches it to the GUI root before anything is looked up in it. Buttons are
// subscribed group by group, since subscribeButtons goes only one level deep. The bar ends hidden;
// showing it is left to others.
void BotbarManager::init(const std::string& layout) {
    m_pRoot = CEGUI::WindowManager::getSingleton().loadLayoutFromFile(layout, "");
    CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow()->addChild(m_pRoot);
    for (CEGUI::Window* child : childrenOf(m_pRoot))
        if (prefixOf(name(child)) == "Container") {
            setBuildingTooltip(child);
            subscribeButtons(child);
        }
    subscribeButtons(findChild(ChildPaths::Bar));
    setBuildingTooltip(findChild(ChildPaths::Bar));
    for (CEGUI::Window* bar : subBars()) {
        subscribeButtons(bar);
        setBuildingTooltip(bar);
    }
    for (const char* panel : kFilterPanels) subscribeButtons(findChild(panel));
    subscribePress(ChildPaths::DisableFilter, &BotbarManager::onButtonClicked);
    subscribePress(ChildPaths::Trade, &BotbarManager::onButtonClicked);
    subscribePress(ChildPaths::MinimapImage, &BotbarManager::onMinimapClicked);
    setTooltipsFromKeys(m_pRoot);
    setTexts();
    refreshAdviserTooltip();
    // Has to come before setCategoryTooltips and after the windows are found: category tooltips
    // read each button's disabled state when they are built.
    disableUnavailableButtons();
    m_pRoot->hide();
    setCategoryTooltips();
}

// Subscribes the direct children whose name contains one of the three button markers. Everything
// goes to onButtonClicked, which tells them apart by name, so other decoration windows stay
// without a handler.
void BotbarManager::subscribeButtons(CEGUI::Window* window) {
    for (CEGUI::Window* child : childrenOf(window)) {
        const std::string n = name(child);
        if (n.find("Building_") != std::string::npos || n.find("Button_") != std::string::npos ||
            n.find("Category_") != std::string::npos)
            subscribePress(child, &BotbarManager::onButtonClicked);
    }
}

void BotbarManager::setTexts() {
    // The titles' windows draw white text, so the markup's cream stands as it is on the dark panel.
    for (const Category& c : kCategories)
        setChildText(
            "[vert-alignment='centre'][font='QRNVelmeRegular-12'][colour='FFF0E2C0']" + getText("BotBar", c.key),
            c.title);
    const std::string markup = kTooltipMarkup;
    for (const auto& [button, keys] : kFilterTooltips) setChildTooltip(markup + getText(keys), button);
    setChildTooltip(markup + getText("Hud", "Trade"), ChildPaths::Trade);
    for (CEGUI::Window* child : childrenOf(findChild(ChildPaths::Resources))) {
        const std::string n = name(child);
        // The key is what lies between the first and last underscore: "Button_Iron_Filter" gives
        // "Iron". With fewer than two underscores there is no middle part, and the child keeps its
        // tooltip.
        const size_t first = n.find('_'), last = n.rfind('_');
        if (first == std::string::npos || last <= first) continue;
        child->setTooltipText(toGui(markup + getText("ressources", n.substr(first + 1, last - first - 1))));
    }
    // Runs last because a button may be in both tables: the distribution filter first gets its
    // ordinary text and then this one, which replaces it.
    for (const auto& [path, keys] : kUnavailableButtons) setChildTooltip(markup + getText(keys), path);
}

// Compares full paths, so a bare leaf name does not match.
bool BotbarManager::isUnavailable(const std::string& path) {
    for (const auto& [button, keys] : kUnavailableButtons)
        if (path == button) return true;
    return false;
}

void BotbarManager::disableUnavailableButtons() {
    for (const auto& [path, keys] : kUnavailableButtons) setChildEnabled(false, path);
}

void BotbarManager::setCategoryTooltips() {
    for (const Category& c : kCategories) showCategoryTooltip(c.value, c.key);
}

// Rebuilds the whole text from the button's present state, so it must be called after the button
// is switched, as setButtonActive does.
void BotbarManager::showCategoryTooltip(const std::string& category, const std::string& key) {
    CEGUI::Window* button = findChild(categoryButton(category));
    if (!button) return;
    std::string text = kTooltipMarkup + getText("BotBar", key);
    // A category is switched off only by the mission.
    if (button->isDisabled()) text += "\n" + std::string(kTooltipMarkup) + getText("Tooltip", "NotInMission");
    button->setTooltipText(toGui(text));
}

void BotbarManager::setBuildingTooltip(CEGUI::Window* window) {
    for (CEGUI::Window* child : childrenOf(window))
        if (prefixOf(name(child)) == "Building") showBuildingTooltip(child);
}

// Builds the name, the cost and, for a disabled button, the reason. The window's name serves both
// as the Lua type and as the text key. Without a Lua manager the cost is left blank.
void BotbarManager::showBuildingTooltip(CEGUI::Window* button) {
    const std::string n = name(button);
    std::string cost;
    if (LuaManager* lua = m_pGUI->getLuaManager()) {
        const LuaRef value = lua->getObjConstants(n, "cost");
        // A type without a cost shows none rather than failing.
        SOFT_CHECK(value.isNumber() || value.isString(), ("no cost for the bar button " + n).c_str());
        if (value.isNumber()) cost = luaNumberText(value);
        else if (value.isString()) cost = value.toString();
    }
    std::string text = "[vert-alignment='centre'][font='QRNVelmeItalic-16'][colour='FFF0E2C0']" + getText("BotBar", n) +
                       " [font='QRNVelmeRegular-16'][colour='FFD49A3C']" + cost +
                       " [colour='FFFFFFFF'][image='GuiButton/moneyBuilding'] ";
    if (button->isDisabled()) text += "\n" + std::string(kTooltipMarkup) + getText("Tooltip", disabledReason(n));
    button->setTooltipText(toGui(text));
}

// Why a building's button is off: its limit stands, a wonder is being raised, or the mission
// leaves it out.
const char* BotbarManager::disabledReason(const std::string& type) const {
    // The order of the tests is the order of precedence: a monument at its limit reads
    // "LimitReached" even while a wonder is under way, and "NotInMission" is what remains when no
    // other reason applies.
    if (!g_objectManager) return "NotInMission";
    // Every type the bar offers has its prototype, so a refusal here is its limit.
    if (const ConstructionTool* tool = g_objectManager->getConstructionTool(); tool && !tool->canBuildMore(type))
        return "LimitReached";
    if (barCategoryOf(type) == "CategoryMonument" && isWonderUnderWay(*g_objectManager)) return "WonderUnfinished";
    return "NotInMission";
}

// Tells whether the player could pick this type now: its button exists and is enabled, and so is
// the button that opens its category. Visibility does not count, so a building in a closed
// category is still offered. During a rebellion nothing is.
bool BotbarManager::offersBuilding(const std::string& type) const {
    if (m_pGUI->isRebellion() || !m_pRoot) return false;
    const CEGUI::Window* button = m_pRoot->getChildRecursive(type);
    if (!button || button->isDisabled()) return false;
    const std::string category = barCategoryOf(type);
    // A type without a category, or a category without a button, has nothing that could block it,
    // and its own button decides alone.
    const CEGUI::Window* opener = category.empty() ? nullptr : findChild(categoryButton(category));
    return !opener || !opener->isDisabled();
}

// Rereads costs and disabled reasons for the building buttons in the containers, the bar, the
// sub-bars and the filter panels. Only the tooltips change; the buttons keep their state.
void BotbarManager::refreshBuildingTooltips() {
    for (CEGUI::Window* child : childrenOf(m_pRoot))
        if (prefixOf(name(child)) == "Container") setBuildingTooltip(child);
    setBuildingTooltip(findChild(ChildPaths::Bar));
    for (CEGUI::Window* bar : subBars()) setBuildingTooltip(bar);
    for (const char* panel : kFilterPanels) setBuildingTooltip(findChild(panel));
    // A new scene may name another wonder.
    m_bMissionWonderKnown = false;
}

// Hides the containers and the bars inside them. The bars need their own step: hidden only through
// its container, a bar would reappear the next time that container is opened.
void BotbarManager::closeAllCategories() {
    for (const Category& c : kCategories) setChildVisible(false, c.container);
    hideDecorationSubBars();
}

// Hides every sub-bar in the table, those of farms and mines as well as the decorations.
void BotbarManager::hideDecorationSubBars() {
    for (CEGUI::Window* bar : subBars()) bar->hide();
}

// Closes the panels only. The object manager is not told, so a filter already set on the map stays
// in force, whereas closing through pressFilter also clears the selection.
void BotbarManager::hideFilterBars() {
    for (const char* panel : kFilterPanels) setChildVisible(false, panel);
    m_bFilterBarOpen = false;
}

// Makes the category that lists this building the current one, stopping at the first match. A
// building in no list leaves the current category as it was.
void BotbarManager::setCategoryOfBuilding(const std::string& button) {
    for (const auto& [category, buildings] : kBuildingCategories)
        for (const char* b : buildings)
            if (button == b) {
                m_pGUI->setCurrentCategory(category);
                return;
            }
}

// A main category shows just its container. A sub-category shows its parent's container as well,
// since the bar lies inside it: "CategoryFarm" opens Container_BuildingBarFood and then its
// Decoration_FarmBar. An unknown value shows nothing.
void BotbarManager::openCategory(const std::string& category) {
    for (const Category& c : kCategories)
        if (category == c.value) setChildVisible(true, c.container);
    for (const SubCategory& s : kSubCategories)
        if (category == s.value) {
            setChildVisible(true, s.container);
            setChildVisible(true, std::string(s.container) + "/" + s.bar);
        }
}

// Common entry for the bar's buttons. The name's prefix and suffix choose the branches, and
// several may run for one press: a building press selects the tool, closes the filter bars and
// then sends Event_ButtonClick. It returns false where the press is refused, as during a tutorial,
// and also when a category is closed again.
bool BotbarManager::onButtonClicked(const CEGUI::EventArgs& args) {
    GUIManager& gui = *m_pGUI;
    CEGUI::Window* window = eventWindow(args);
    if (!window || gui.m_bTutorialRunning) return false;
    const std::string n = name(window);
    const std::string prefix = prefixOf(n), suffix = suffixOf(n);
    const std::string parent = window->getParent() ? name(window->getParent()) : std::string();
    const bool rebellion = gui.isRebellion();
    auto post = [](std::shared_ptr<IEvent> e) { g_eventBus.dispatch(std::move(e)); };

    if (prefix == "Building") {
        if (rebellion) return false;
        // A button inside a sub-bar leaves that bar open, so several pieces can be picked in turn.
        // A button elsewhere hides the sub-bars and drops the earlier choice before the new one is
        // set below.
        bool inSubBar = false;
        for (const SubCategory& s : kSubCategories) inSubBar = inSubBar || parent == s.bar;
        if (!inSubBar) {
            hideDecorationSubBars();
            m_bBuildingChosen = false;
            gui.m_bBuildToolChosen = false;
            gui.m_bDeleteToolChosen = false;
            setCategoryOfBuilding(n);
            post(std::make_shared<Event_DeleteBuildingCategory>());
        }
        // These three clear the bar away altogether, and "None" replaces the category that
        // setCategoryOfBuilding may have just chosen.
        if (n == "Building_Road" || n == "Building_RoadBlock" || n == "Building_BridgeStart") {
            closeAllCategories();
            post(std::make_shared<Event_DeleteBuildingCategory>());
            gui.setCurrentCategory("None");
        }
        gui.m_bSkipNextLeftRelease = true;
        m_bBuildingChosen = true;
        gui.m_bBuildToolChosen = true;
    } else if (const NamedButton* button = findByLeaf(kNamedButtons, n)) {
        // GoOn falls through to the steps below, which is how the delete button reaches its
        // Event_ButtonClick. Handled returns true and Ignored returns false without running them.
        const PressEnd end = (this->*button->handler)(window);
        if (end != PressEnd::GoOn) return end == PressEnd::Handled;
    }

    if (suffix == "Filter") {
        onFilterButton(window, n);
    } else if (prefix == "Category") {
        m_bBuildingChosen = false;
        gui.m_bBuildToolChosen = false;
        gui.m_bDeleteToolChosen = false;
    }
    // The event goes out after any Event_DeleteBuildingCategory of the same press, so the old
    // choice is dropped before the new one is named.
    if (prefix == "Building" || n == leafName(ChildPaths::Delete)) {
        hideFilterBars();
        post(std::make_shared<Event_ButtonClick>(n));
    }
    if (prefix == "Category") {
        if (rebellion) return false;
        const std::string category = afterFirst(n);
        closeAllCategories();
        hideFilterBars();
        post(std::make_shared<Event_DeleteBuildingCategory>());
        // The current category still holds its value from before the press, which makes the button
        // a toggle: with "CategoryFood" open, pressing "Category_CategoryFood" leaves all closed
        // and sets "None". Setting the category any earlier would make every press look like a
        // second one.
        if (gui.getCurrentCategory() == category) {
            gui.setCurrentCategory("None");
            return false;
        }
        gui.setCurrentCategory(category);
        openCategory(category);
    }
    return true;
}

// Only sets the flag; GoOn lets onButtonClicked hide the filter bars and send the event that names
// the button.
BotbarManager::PressEnd BotbarManager::pressDelete(CEGUI::Window*) {
    if (m_pGUI->isRebellion()) return PressEnd::Ignored;
    m_pGUI->m_bDeleteToolChosen = true;
    return PressEnd::GoOn;
}

// Pauses the game under the trade window's own pause reason and fills the window before showing
// it. If the trade window is missing, the pause and showOnly still happen.
BotbarManager::PressEnd BotbarManager::pressTrade(CEGUI::Window*) {
    GUIManager& gui = *m_pGUI;
    if (gui.isRebellion()) return PressEnd::Ignored;
    gui.pauseGameTime(GUIManager::kTradePause);
    if (TradeWindowManager* trade = gui.getTradeWindow()) {
        trade->selectDefaultCity();
        trade->refresh();
        trade->showCity();
    }
    gui.showOnly("TradeWindow");
    return PressEnd::GoOn;
}

// Toggles the filter bar. It ends with Handled because a name ending in "_Filter" would otherwise
// go on to onFilterButton and be taken for a single filter.
BotbarManager::PressEnd BotbarManager::pressFilter(CEGUI::Window*) {
    GUIManager& gui = *m_pGUI;
    closeAllCategories();
    gui.setCurrentCategory("None");
    // Filters and building exclude each other, so a chosen tool is dropped first. With no tool
    // chosen there is nothing to drop and no event is sent.
    if (m_bBuildingChosen || gui.m_bDeleteToolChosen) {
        m_bBuildingChosen = false;
        gui.m_bBuildToolChosen = false;
        gui.m_bDeleteToolChosen = false;
        g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
    }
    // Closing takes the resource and service panels along and clears the filter selection; opening
    // shows only the main filter bar. The flag here and the one in GUIManager change together.
    if (m_bFilterBarOpen) {
        for (const char* panel : kFilterPanels) setChildVisible(false, panel);
        m_bFilterBarOpen = false;
        gui.m_bFilterBarsOpen = false;
        if (g_objectManager) g_objectManager->clearFilterSelection();
    } else {
        setChildVisible(true, ChildPaths::FilterBar);
        m_bFilterBarOpen = true;
        gui.m_bFilterBarsOpen = true;
    }
    return PressEnd::Handled;
}

// The button hides itself, as it is of use only while a filter is on; onFilterButton shows it
// again when one is picked.
BotbarManager::PressEnd BotbarManager::pressDisableFilter(CEGUI::Window* window) {
    window->hide();
    if (g_objectManager) {
        g_objectManager->setResourceFilter("None");
        g_objectManager->setMapFilter("");
    }
    return PressEnd::GoOn;
}

// Pauses under the statistics reason, separate from the trade one, before the statistics window
// opens.
BotbarManager::PressEnd BotbarManager::pressAdviser(CEGUI::Window*) {
    if (m_pGUI->isRebellion()) return PressEnd::Ignored;
    m_pGUI->pauseGameTime(GUIManager::kStatisticsPause);
    m_pGUI->openCityStatistics();
    return PressEnd::GoOn;
}

// The keyboard's way to a category, with the same toggle as a click: "Category_CategoryFood" opens
// the food container, and a second push closes it. The tool flags are cleared even during a
// rebellion, but then nothing opens.
void BotbarManager::onCategoryKey(const std::string& action) {
    GUIManager& gui = *m_pGUI;
    if (gui.m_bTutorialRunning || prefixOf(action) != "Category") return;
    m_bBuildingChosen = false;
    gui.m_bBuildToolChosen = false;
    gui.m_bDeleteToolChosen = false;
    if (gui.isRebellion()) return;
    const std::string category = afterFirst(action);
    closeAllCategories();
    hideFilterBars();
    g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
    if (gui.getCurrentCategory() == category) {
        gui.setCurrentCategory("None");
        return;
    }
    gui.setCurrentCategory(category);
    // A key can be pushed while its button is disabled, so the state is checked here. The category
    // becomes current either way, but the container stays hidden. Only main categories are
    // matched, not sub-categories.
    const CEGUI::Window* button = findChild(categoryButton(category));
    for (const Category& c : kCategories)
        if (category == c.value && button && !button->isDisabled()) setChildVisible(true, c.container);
}

// Handles both the main filter bar and the buttons of the resource and service panels. The
// resource and service buttons open or close their panel; any other button sets a map filter and
// shows the button that turns it off.
void BotbarManager::onFilterButton(CEGUI::Window* window, const std::string& n) {
    const bool inFilterBar = window->getParent() && name(window->getParent()) == ChildPaths::FilterBar;
    const bool resources = n == leafName(ChildPaths::ResourcesFilter);
    const bool services = n == leafName(ChildPaths::ServicesFilter);
    // Moving to another filter of the main bar closes the panels that do not belong to it. A
    // button inside a panel skips this step, so its panel stays open while the player tries one
    // filter after another.
    if (inFilterBar) {
        if (!resources) {
            setChildVisible(false, ChildPaths::Resources);
            if (g_objectManager) g_objectManager->setResourceFilter("None");
        }
        if (!services) setChildVisible(false, ChildPaths::Services);
    }
    if (resources) {
        if (isChildVisible(ChildPaths::Resources)) {
            setChildVisible(false, ChildPaths::Resources);
            if (g_objectManager) g_objectManager->setResourceFilter("None");
        } else {
            setChildVisible(true, ChildPaths::Resources);
        }
    } else if (services) {
        setChildVisible(!isChildVisible(ChildPaths::Services), ChildPaths::Services);
    } else {
        // The key is the part before the last underscore: "Button_Coffee_Filter" is cut to
        // "Button_Coffee", which gives "Coffee".
        const std::string cut = n.substr(0, n.rfind('_'));
        const std::string key = cut.substr(cut.rfind('_') + 1);
        if (g_objectManager) {
            g_objectManager->setMapFilter(key);
            // Only a key that is a known resource sets the resource filter as well; others, such
            // as "road", set just the map filter.
            if (std::find(g_resourceNames.begin(), g_resourceNames.end(), key) != g_resourceNames.end())
                g_objectManager->setResourceFilter(key);
        }
        setChildVisible(true, ChildPaths::DisableFilter);
    }
}

// Moves the camera to the tile under the pointer, by turning the widget pixel into tile
// coordinates and then into a camera position. It returns true even when the scene, camera,
// minimap or image is missing, and moves nothing then.
bool BotbarManager::onMinimapClicked(const CEGUI::EventArgs&) {
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    Camera* camera = scene ? scene->getCamera() : nullptr;
    MiniMapManager* minimap = scene ? scene->getMiniMapManager() : nullptr;
    CEGUI::Window* image = findChild(ChildPaths::MinimapImage);
    if (!camera || !minimap || !image) return true;
    const CEGUI::Vector2f cursor = CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor().getPosition();
    const CEGUI::Vector2f local = CEGUI::CoordConverter::screenToWindow(*image, cursor);
    const int2 offset = minimap->getImageOffset(), origin = minimap->getWidgetPosition();
    // For example, an image size of 200 with qx 100 and qy 50 gives b = -25 + 50 = 25 and a = 50 -
    // 25 = 25. An odd difference shows the rounding: -3 becomes -2.
    const int qx = int(local.d_x) - offset.x + origin.x, qy = int(local.d_y) - offset.y + origin.y;
    // Rounded down, not toward zero: every pixel of a tile gives that tile, left of the
    // diamond's middle too.
    const int b = int(std::floor(float(qy - qx) / 2.f)) + minimap->getImageSize() / 4;
    const int a = qy - b;
    const float w = float(camera->getScreenSize().x), h = float(camera->getScreenSize().y);
    // The sum a + b equals qy, so the height depends on qy alone. For tile (25, 25) on a 1000 by
    // 1000 screen, x is zero and y is 2000 * 1600 / 1000 = 3200.
    camera->m_fCameraPosition = float2(-((w + h) * float((a - b) * 64)) / w, -((w + h) * float(-(a + b) * 32)) / h);
    return true;
}

// Takes three kinds of name: a building's such as "Building_Road", searched at any depth; a path
// with a slash; or a category without its "Category", so that "Food" finds the button
// "Category_CategoryFood". A name that finds no window is neither switched nor recorded.
void BotbarManager::setButtonActive(bool active, const std::string& n) {
    CEGUI::Window* window = nullptr;
    if (n.find("Building_") != std::string::npos) {
        window = m_pRoot ? m_pRoot->getChildRecursive(n) : nullptr;
    } else if (n.find('/') != std::string::npos) {
        window = findChild(n);
    } else {
        window = findChild(categoryButton("Category" + n));
    }
    if (!window) return;
    // An unavailable button stays disabled even when asked to be active.
    window->setDisabled(!active || isUnavailable(n));
    // Records what was asked, not what the button shows, so the two can differ for an unavailable
    // one. The tooltips follow below because they read the new disabled state.
    m_mButtonStates[n] = active;
    if (n == ChildPaths::Adviser) refreshAdviserTooltip();
    else if (prefixOf(name(window)) == "Building") showBuildingTooltip(window);
    else if (const Category* c = categoryOf("Category" + n)) showCategoryTooltip(c->value, c->key);
}

// Guards the load: it accepts the statistics button, a main category by its short name, or a
// building whose window exists. Any other path is refused, although setButtonActive itself would
// switch it.
bool BotbarManager::isSwitchableButton(const std::string& n) const {
    if (n == ChildPaths::Adviser) return true;
    if (categoryOf("Category" + n)) return findChild(categoryButton("Category" + n)) != nullptr;
    if (prefixOf(n) != "Building" || !m_pRoot) return false;
    return m_pRoot->getChildRecursive(n) != nullptr;
}

// The statistics button opens only while a town hall works; disabled, its tooltip says so.
void BotbarManager::refreshAdviserTooltip() {
    CEGUI::Window* adviser = findChild(ChildPaths::Adviser);
    if (!adviser) return;
    adviser->setTooltipText(
        toGui(kTooltipMarkup + getText("Tooltip", adviser->isDisabled() ? "AdviserClosed" : "Adviser")));
}

// Goes one level deep only, and clears the disabled flag without touching m_mButtonStates.
void BotbarManager::enableAllChildren(CEGUI::Window* window) {
    for (CEGUI::Window* child : childrenOf(window)) child->setDisabled(false);
}

void BotbarManager::unsubscribeChildren(CEGUI::Window* window) {
    for (CEGUI::Window* child : childrenOf(window)) child->removeAllEvents();
}

CEGUI::Window* BotbarManager::getTradeButton() const { return findChild(ChildPaths::Trade); }

// Brings the bar back to its starting state: buttons on, panels closed, no building chosen, the
// mission's wonder to be read again.
void BotbarManager::reset() {
    // A copy, because setButtonActive writes to the map during the loop. Going through it also
    // renews the tooltips, and the records are cleared only afterwards, since each call stores
    // one.
    const std::map<std::string, bool> recorded = m_mButtonStates;
    for (const auto& [n, active] : recorded) setButtonActive(true, n);
    m_mButtonStates.clear();
    m_bBuildingChosen = false;
    for (CEGUI::Window* child : childrenOf(m_pRoot)) enableAllChildren(child);
    enableAllChildren(findChild(ChildPaths::Bar));
    for (CEGUI::Window* bar : subBars()) enableAllChildren(bar);
    // Must follow the calls above, which enable every child without regard to the unavailable
    // ones.
    disableUnavailableButtons();
    setChildVisible(false, ChildPaths::DisableFilter);
    hideFilterBars();
    closeAllCategories();
    m_bMissionWonderKnown = false;
    refreshAdviserTooltip();
}

// Does nothing without a scene; otherwise it refreshes the price label and the wonder buttons on
// each call.
void BotbarManager::update() {
    if (!g_game || !g_game->getScene()) return;
    updatePriceLabel();
    updateWonders();
}

// Rebuilds the label from the current tool: the cost, what it is made of, and any refusal or
// warning, then looks for a free place near the pointer. Outside building or demolishing it is
// made transparent.
void BotbarManager::updatePriceLabel() {
    CEGUI::Window* label = findChild(ChildPaths::Price);
    if (!label) return;
    const GUIManager& gui = *m_pGUI;
    // Taken once, before setSize below changes the label. Measuring again later would take an
    // enlarged label for the plain one, and it would keep growing.
    if (!m_bPriceLabelSizeKnown) {
        m_priceLabelSize = label->getSize();
        m_bPriceLabelSizeKnown = true;
    }
    // Over a window a click builds nothing: the price goes with the ghost.
    if ((gui.m_bBuildToolChosen || (gui.m_bDeleteToolChosen && gui.m_bLeftButtonHeld)) && !gui.isPointerOverWindow()) {
        const CEGUI::Vector2f cursor =
            CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor().getPosition();
        ConstructionTool* tool = g_objectManager ? g_objectManager->getConstructionTool() : nullptr;
        const int cost = tool ? tool->getCurrentCost() : 0;
        // A price above the button's says what the rest pays for; a drag's or a bridge's is
        // told in its parts.
        const int clearing = tool && gui.m_bBuildToolChosen ? tool->getClearingCost() : 0;
        const ConstructionTool::CostParts parts =
            tool && gui.m_bBuildToolChosen ? tool->getCostParts() : ConstructionTool::CostParts{};
        std::string surcharge = costPartsText(parts, clearing);
        // Used for a single placement, where costPartsText gives nothing: a cost of 150 with 30
        // for clearing is told as 120 and 30.
        if (surcharge.empty() && clearing > 0)
            surcharge = getTextWithParams({"placement", "clearing"}, {"price", "clearing"},
                                          {std::to_string(cost - clearing), std::to_string(clearing)});
        // A refused place says why; an allowed one may still lack a road, or its season.
        const bool single = tool && tool->getMode() == ConstructionTool::SingleGhost;
        const std::string refusal =
            gui.m_bBuildToolChosen && single && !tool->getRefusal().empty() ? tool->getRefusal() : std::string();
        std::vector<std::string> notes;
        if (!refusal.empty()) {
            // The footprint fills the text's tile count: a 3 by 2 ghost gives 6. A refusal implies
            // a tool, so only the ghost needs a null check.
            const Object* ghost = tool->getGhost();
            notes.push_back(refusalText(refusal, ghost ? ghost->getSize().x * ghost->getSize().y : 1));
        } else if (gui.m_bBuildToolChosen) {
            for (const std::string& note : {roadNote(), sowingNote()})
                if (!note.empty()) notes.push_back(note);
            // The total counts refused and accepted pieces together: 2 refused beside 5 accepted
            // reads as 2 of 7.
            if (parts.refused > 0)
                notes.push_back(
                    getTextWithParams({"placement", "dragRefused"}, {"count", "total"},
                                      {std::to_string(parts.refused), std::to_string(parts.refused + parts.pieces)}));
        }
        std::string text = "[font='QRNVelmeRegular-12'][colour='FFF0E2C0']" + std::to_string(cost) +
                           "  [colour='FFFFFFFF'][image='GuiButton/moneyBuilding']";
        if (!surcharge.empty()) text += "  [colour='FFF0E2C0']" + surcharge;
        // A refusal in red; a warning over a place the ghost allows in amber.
        for (const std::string& note : notes)
            text += (refusal.empty() ? "\n[colour='FFE89A64']" : "\n[colour='FFEE7F72']") + note;
        label->show();
        label->setText(toGui(text));
        // The size has to be set before getPixelSize is read below, or the search for a place
        // would use the previous text's size.
        label->setSize(surcharge.empty() && notes.empty()
                           ? m_priceLabelSize
                           : fittedLabelSize(std::to_string(cost) + "  " + surcharge, notes));
        // Below right of the pointer, or on another side of it where that lies over a window or
        // off the screen; hidden when every side does. The gap to the pointer is half the plain
        // label's size, whatever the notes add, and a label too wide for either side of the
        // pointer slides along below or above it until it fits on the screen: a wide label
        // measured from its own size would find no side at all.
        const CEGUI::Sizef size = label->getPixelSize();
        const CEGUI::Sizef screen = label->getParentPixelSize();
        const CEGUI::Sizef plain = CEGUI::CoordConverter::asAbsolute(m_priceLabelSize, screen);
        const float gapX = 0.5f * plain.d_width, gapY = 0.5f * plain.d_height;
        const float right = cursor.d_x + gapX, left = cursor.d_x - gapX - size.d_width;
        // The inner max keeps the clamp's upper bound from falling below zero when the label is
        // wider than the screen. With a screen 1920 wide, a label of 300, a gap of 50 and the
        // pointer at 1800, right is 1850, left is 1450 and slid is 1620.
        const float slid = std::clamp(right, 0.f, std::max(0.f, screen.d_width - size.d_width));
        const float below = cursor.d_y + gapY, above = cursor.d_y - gapY - size.d_height;
        const CEGUI::Vector2f sides[] = {{right, below}, {left, below}, {right, above},
                                         {left, above},  {slid, below}, {slid, above}};
        bool placed = false;
        // The first side that lies on the screen and over no window wins, so the order of the
        // array is the order of preference, with the sliding positions last.
        for (const CEGUI::Vector2f& at : sides) {
            const CEGUI::Rectf area(at, size);
            if (area.left() < 0.f || area.top() < 0.f || area.right() > screen.d_width ||
                area.bottom() > screen.d_height || gui.isAreaOverWindow(area, label))
                continue;
            label->setPosition(CEGUI::UVector2(CEGUI::UDim(0.f, at.d_x), CEGUI::UDim(0.f, at.d_y)));
            placed = true;
            break;
        }
        // Hiding is done through alpha, so the label keeps its text and size while no side is
        // free.
        label->setAlpha(placed ? 1.f : 0.f);
    } else {
        label->setAlpha(0.f);
    }
}

// Gives the warning for a house or workplace with no road beside it, or an empty string when there
// is none to give, which includes other kinds of ghost and a missing manager.
std::string BotbarManager::roadNote() const {
    // Houses and workplaces take their people by road; the placement is still allowed.
    const ButtonStateManager* buttons = m_pGUI->getButtonStateManager();
    const Object* ghost = buttons ? buttons->getPreview() : nullptr;
    const ZoneManager* zones = g_objectManager ? g_objectManager->getZoneManager() : nullptr;
    if (!ghost || !zones || !(dynamic_cast<const class House*>(ghost) || dynamic_cast<const WorkingPlace*>(ghost)))
        return {};
    // Any adjacent road tile ends the check. Past this point only a house is asked about a road
    // out of reach; a workplace always reads "noRoad".
    if (!zones->getAdjacentRoadTiles(ghost, 1, false, false)->empty()) return {};
    // A road beside it that the map's entry cannot reach brings nobody either: said as such.
    return getText("running", dynamic_cast<const class House*>(ghost) && zones->roadBesideOutOfReach(ghost)
                                  ? "unreachable"
                                  : "noRoad");
}

std::string BotbarManager::sowingNote() const {
    // A farm placed late in its season reaps little or nothing this year: the player reads it.
    const ButtonStateManager* buttons = m_pGUI->getButtonStateManager();
    // The cast turns both a missing preview and one that is no farm into null, and the empty
    // string then means no note.
    const Farm* farm = buttons ? dynamic_cast<const Farm*>(buttons->getPreview()) : nullptr;
    return farm ? farm->sowingNote(g_workplaceServices.today()) : std::string();
}

// Turns a refusal code into text. A code starting with kBlockedBy carries the obstacle's type
// behind that prefix, and the general "Blocked" text stands in when the type has no name. Other
// codes are themselves the text key.
std::string BotbarManager::refusalText(const std::string& refusal, int tiles) {
    // An object in the way is named by the name its button or its window gives it.
    if (refusal.rfind(kBlockedBy, 0) == 0) {
        const std::string name = getText("BotBar", refusal.substr(std::string(kBlockedBy).size()));
        return name.empty() ? getText("placement", "Blocked")
                            : getTextWithParams({"placement", "BlockedBy"}, {"obstacle"}, {name});
    }
    return getTextWithParams({"placement", refusal}, {"tiles"}, {std::to_string(tiles)});
}

// Explains a price by its parts. A bridge needs both ends and spans and is tested first, so
// clearing is not named for it. Without pieces the result is empty, which lets the caller word a
// single placement. A drag of 5 pieces names the count and the price, then any clearing.
std::string BotbarManager::costPartsText(const ConstructionTool::CostParts& parts, int clearing) {
    if (parts.ends > 0 && parts.pieces > 0)
        return getTextWithParams({"placement", "bridgeParts"}, {"ends", "endPrice", "spans", "spanPrice"},
                                 {std::to_string(parts.ends), std::to_string(parts.endPrice),
                                  std::to_string(parts.pieces), std::to_string(parts.price)});
    if (parts.pieces == 0) return {};
    std::string text = getTextWithParams({"placement", "dragPieces"}, {"count", "price"},
                                         {std::to_string(parts.pieces), std::to_string(parts.price)});
    if (clearing > 0)
        text += " " + getTextWithParams({"placement", "dragClearing"}, {"clearing"}, {std::to_string(clearing)});
    return text;
}

// Measures the text without its markup tags, which the font would count as letters. If the font is
// not defined, the plain size is returned.
CEGUI::USize BotbarManager::fittedLabelSize(const std::string& priceLine, const std::vector<std::string>& notes) const {
    // The price line with its coin, and each note below it, as wide as the font draws them.
    const CEGUI::Font* font = CEGUI::FontManager::getSingleton().isDefined("QRNVelmeRegular-12")
                                  ? &CEGUI::FontManager::getSingleton().get("QRNVelmeRegular-12")
                                  : nullptr;
    if (!font) return m_priceLabelSize;
    // The widest line decides: a price of 100 pixels needs 148, and a note of 150 needs 174, so
    // the result is 174.
    float width = font->getTextExtent(toGui(priceLine)) + 48.f;
    for (const std::string& note : notes) width = std::max(width, font->getTextExtent(toGui(note)) + 24.f);
    const float lineHeight = font->getLineSpacing();
    // The label never becomes narrower than its plain width, and each note adds one line of
    // height: an offset of 40 with two notes and a spacing of 16 gives 72. The relative scales are
    // kept.
    return CEGUI::USize(
        CEGUI::UDim(m_priceLabelSize.d_width.d_scale, std::max(m_priceLabelSize.d_width.d_offset, width)),
        CEGUI::UDim(m_priceLabelSize.d_height.d_scale,
                    m_priceLabelSize.d_height.d_offset + lineHeight * float(notes.size())));
}

// Decides for each wonder, in the order given: 0 switches its button off, 1 switches it on, and -1
// leaves it alone. One placed but unfinished wonder gives 0 for all. With a finished one and an
// unplaced one and the mission wonder "none", the result is -1 and 1.
std::vector<int> BotbarManager::wonderRule(const std::vector<WonderState>& wonders, const std::string& missionWonder) {
    // This needs a pass of its own, since a wonder late in the list also blocks those before it.
    bool allFinished = true;
    for (const WonderState& w : wonders)
        if (w.placed > 0 && !w.finished) allFinished = false;
    std::vector<int> result;
    for (const WonderState& w : wonders) {
        if (!allFinished) result.push_back(0);
        else if (w.placed != 0) result.push_back(-1);
        else if (missionWonder == "none" || missionWonder == w.type) result.push_back(1);
        else result.push_back(-1);
    }
    return result;
}

// Gathers the state of each wonder, lets wonderRule decide and applies the changes. A finished
// wonder gets -1, so its button stays off if it was switched off during the building.
void BotbarManager::updateWonders() {
    LuaManager* lua = m_pGUI->getLuaManager();
    // The mission is asked once and the answer kept until reset or refreshBuildingTooltips clears
    // the flag. A mission that names no wonder counts as "none", which wonderRule reads as
    // allowing all.
    if (!m_bMissionWonderKnown && lua) {
        const LuaRef wonder = lua->getMissionInfos(lua->getMissionIndex(), "monument");
        m_sMissionWonder = wonder.isString() ? wonder.toString() : std::string("none");
        m_bMissionWonderKnown = true;
    }
    std::vector<WonderState> wonders;
    for (const char* type : kWonders) {
        WonderState state{type};
        if (g_objectManager) {
            state.placed = g_objectManager->countPlacedObjects(type);
            // An unplaced wonder counts as finished, and the test on the count comes first so that
            // isFirstWonderFinished is asked only about a wonder that stands.
            state.finished = state.placed == 0 || g_objectManager->isFirstWonderFinished(type);
        }
        wonders.push_back(state);
    }
    const std::vector<int> decision = wonderRule(wonders, m_sMissionWonder);
    for (size_t i = 0; i < decision.size(); ++i) {
        if (decision[i] < 0) continue;
        // Switching a button that already has the state changes nothing but the record.
        const auto known = m_mButtonStates.find(wonders[i].type);
        if (known != m_mButtonStates.end() && known->second == (decision[i] == 1)) continue;
        setButtonActive(decision[i] == 1, wonders[i].type);
    }
}

// Describes the saved form once, with a writer and a reader side by side; save and load both go
// through it, so a change to one must be matched in the other.
const SaveFields<BotbarManager>& BotbarManager::saveFields() {
    using F = SaveFields<BotbarManager>;
    static const F fields(
        "botBarManager", "The bottom bar: the buttons the mission or the player switched off.", [](F& f) {
            f.part(
                "element",
                "one `<element name=\"text\" active=\"flag\">` per button switched off, written with `active=\"0\"`; "
                "a name that is no building's or category's button nor the statistics button is ignored with a "
                "message",
                [](BotbarManager& bar, tinyxml2::XMLElement* e) {
                    for (const auto& [name, active] : bar.m_mButtonStates) {
                        // Active buttons are left out, so a button missing from the save is simply
                        // one that was not switched off.
                        if (active) continue;
                        tinyxml2::XMLElement* element = e->GetDocument()->NewElement("element");
                        element->SetAttribute("name", name.c_str());
                        element->SetAttribute("active", 0);
                        e->InsertEndChild(element);
                    }
                },
                [](BotbarManager& bar, tinyxml2::XMLElement* e) {
                    for (tinyxml2::XMLElement* x = e->FirstChildElement("element"); x;
                         x = x->NextSiblingElement("element")) {
                        const std::string name = savefields::readText(x, "name", {});
                        const bool active = savefields::readFlag(x, "active");
                        // Another window of the bar (its panel, a container) switched off would
                        // grey every button under it, and every later save would keep it.
                        if (!bar.isSwitchableButton(name)) {
                            // Counted as well as reported, and the loop goes on, so one bad entry
                            // does not lose the others.
                            ++bar.m_iIgnoredOnLoad;
                            std::cerr << "The save switches off \"" << SaveGame::quotedCause(name)
                                      << "\", which is no button of the bottom bar: it is ignored." << std::endl;
                            continue;
                        }
                        bar.m_mButtonStates[name] = active;
                        bar.setButtonActive(active, name);
                    }
                });
        });
    return fields;
}

// Creates the "botBarManager" element that load looks for, and attaches it to the parent before
// its content is written.
bool BotbarManager::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* root = document.NewElement("botBarManager");
    parent->InsertEndChild(root);
    saveFields().save(*this, root);
    return true;
}

// Applies the saved switches on top of the present ones; nothing is reset first, so buttons the
// save does not mention keep their state. A missing parent or element is no failure and returns
// true.
bool BotbarManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    // Cleared before the early return, so the count belongs to this load even when there is
    // nothing to read.
    m_iIgnoredOnLoad = 0;
    tinyxml2::XMLElement* root = parent ? parent->FirstChildElement("botBarManager") : nullptr;
    if (!root) return true;
    saveFields().load(*this, root);
    return true;
}
