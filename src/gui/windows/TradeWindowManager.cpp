/*
 * Draws the trade map, its caravan lists and the selected city's panel from the running scene's
 * world, and sends the player's clicks back to that world. The selection is held twice:
 * m_iSelectedCity is an index into the world's city list, m_pHighlighted the marker window that
 * stands for it. selectDefaultCity sets only the index, refresh derives the marker from it, and
 * showCity leaves the panel blank without a marker, so they must run in that order. A click on a
 * marker sets both and refills the panel alone. List rows are cloned prototypes, embedded through
 * tags in their container's text.
 */
#include "gui/windows/TradeWindowManager.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/windows/CityLabel.h"
#include "inventory/Inventory.h"
#include "inventory/Slot.h"
#include "scene/City.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/World.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cstdlib>

namespace {
const char* const kPlainName = "FF4A3C2E";
const char* const kSelectedName = "FF7E2A2C";
const char* const kMarkerName = "Decoration_RubanCityName/Text_CityName";
// The tooltips that say why a control is shut are read, not glanced at: the tooltip's own light
// colour.
const std::string kReasonColour = "[colour = 'FFF0E2C0']";

// Callers pass the result of childAt unchecked: a null window, or one without that property, is
// skipped.
void setProperty(CEGUI::Window* w, const char* name, const std::string& value) {
    if (w && w->isPropertyPresent(name)) w->setProperty(name, toGui(value));
}

// The player's own city may be written with blanks where the map's names have "_".
std::string markerName(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

// Both names go through markerName, so "Port Sud" and "Port_Sud" count as the same city.
bool isOwnCity(const World& world, const City& city) {
    return markerName(city.getName()) == markerName(world.getActualCity());
}

// The marker the map has for a city, or null: a name with a '/' would reach into the
// children of another marker.
CEGUI::Window* cityMarker(CEGUI::Window* map, const std::string& cityName) {
    return cityName.find('/') == std::string::npos ? childAt(map, "City_" + cityName) : nullptr;
}

Scene* runningScene() { return g_game ? g_game->getScene() : nullptr; }
} // namespace

TradeWindowManager::TradeWindowManager(GUIManager* gui) : WindowManager(gui) {}

// Fetched again on each call, so no world pointer is kept when the scene changes. It is null while
// there is no game or no scene, and callers must test for that.
World* TradeWindowManager::world() {
    Scene* scene = runningScene();
    return scene ? scene->getWorld() : nullptr;
}

// The prototypes are listed besides the declared paths because addEntry clones them by name;
// without its prototype a list would get no rows.
std::vector<std::string> TradeWindowManager::requiredChildren() const {
    std::vector<std::string> paths = declaredPaths(ChildPaths::all);
    for (const char* list : {ChildPaths::ImportList, ChildPaths::ExportList})
        paths.push_back(std::string(list) + "/Prototype_Caravane");
    paths.push_back(std::string(ChildPaths::BuyList) + "/Prototype_RessourceBuy");
    paths.push_back(std::string(ChildPaths::SellList) + "/Prototype_RessourceSell");
    return paths;
}

void TradeWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    for (const char* button : {ChildPaths::Back, ChildPaths::Road, ChildPaths::RichOverlay, ChildPaths::Rich})
        subscribePress(button, &TradeWindowManager::onButtonClicked);
    // Markers of all the region maps are subscribed here once, so a change of region needs no new
    // subscriptions. The handler tells them apart by window name.
    for (CEGUI::Window* marker : markers()) subscribePress(marker, &TradeWindowManager::onButtonClicked);
    // The tooltip belongs to the GUI context, not to this screen, so it also reports tooltips of
    // other windows; onTooltipShown has to filter them. The scoped connections end the
    // subscriptions when this object goes, so the tooltip cannot call into a destroyed manager.
    if (CEGUI::Tooltip* tooltip = m_pRoot->getGUIContext().getDefaultTooltipObject()) {
        // One subscriber each: a connection owns its subscriber's functor and frees it.
        m_tooltipShown = tooltip->subscribeEvent(CEGUI::Tooltip::EventTooltipActive,
                                                 CEGUI::Event::Subscriber(&TradeWindowManager::onTooltipShown, this));
        m_tooltipMoved = tooltip->subscribeEvent(CEGUI::Tooltip::EventTooltipTransition,
                                                 CEGUI::Event::Subscriber(&TradeWindowManager::onTooltipShown, this));
    }
    m_pRoot->show();
}

bool TradeWindowManager::onTooltipShown(const CEGUI::EventArgs& args) {
    auto* tooltip = static_cast<CEGUI::Tooltip*>(static_cast<const CEGUI::WindowEventArgs&>(args).window);
    const CEGUI::Window* target = tooltip->getTargetWindow();
    // Only a resource icon inside this screen is handled. The parent is tested as well because its
    // rectangle is used below.
    if (!target || !target->getParent() || !target->isAncestor(m_pRoot) ||
        fromGui(target->getName()) != "Image_RessourceImage")
        return false;
    const CEGUI::Rectf icon = target->getParent()->getUnclippedOuterRect().get();
    const CEGUI::Sizef size = tooltip->getPixelSize();
    // The tooltip goes 4 pixels right of the icon's frame, or left of it if it would cross the
    // screen's edge. On a screen 1280 wide, with a frame from 1200 to 1240 and a tooltip 100 wide,
    // x is first 1244; 1344 is past the edge, so x becomes 1200 - 4 - 100 = 1096.
    float x = icon.right() + 4.f;
    if (x + size.d_width > m_pRoot->getPixelSize().d_width) x = icon.left() - 4.f - size.d_width;
    // Centres the tooltip on the frame's height: a frame from 300 to 340 and a tooltip 20 high
    // give y = 310.
    const float y = (icon.top() + icon.bottom() - size.d_height) / 2.f;
    tooltip->setPosition(CEGUI::UVector2(CEGUI::UDim(0.f, x), CEGUI::UDim(0.f, y)));
    return true;
}

void TradeWindowManager::setTexts() {
    setChildText(getText("Menu", "Sells"), ChildPaths::Sells);
    setChildText(getText("Menu", "Buy"), ChildPaths::Buy);
    setChildText(getText("Menu", "Import"), ChildPaths::ImportLabel);
    setChildText(getText("Menu", "Export"), ChildPaths::ExportLabel);
    setChildText(getText("Menu", "Caravan"), ChildPaths::CaravanLabel);
    setChildText(getText("Menu", "Return"), ChildPaths::Back);
}

std::vector<CEGUI::Window*> TradeWindowManager::markers() const {
    std::vector<CEGUI::Window*> list;
    CEGUI::Window* maps = findChild(ChildPaths::Maps);
    if (!maps) return list;
    for (size_t i = 0; i < maps->getChildCount(); ++i) {
        CEGUI::Window* map = maps->getChildAtIdx(i);
        // Auto windows are parts a CEGUI widget makes for itself, so they are not markers and must
        // not be subscribed or recoloured.
        for (size_t j = 0; j < map->getChildCount(); ++j)
            if (!map->getChildAtIdx(j)->isAutoWindow()) list.push_back(map->getChildAtIdx(j));
    }
    return list;
}

CEGUI::Window* TradeWindowManager::markerOf(const std::string& cityName) const {
    const World* w = world();
    // An area of -1 is treated as no region, so no map is looked up for it.
    if (!w || w->getArea() == -1) return nullptr;
    CEGUI::Window* map = findChild(std::string(ChildPaths::Maps) + "/Map_" + std::to_string(w->getArea()));
    return cityMarker(map, cityName);
}

// The selected marker is disabled so that it cannot be clicked again. That is why its name is
// recoloured through DisabledTextColour: the disabled state is the one on view.
void TradeWindowManager::highlight(CEGUI::Window* marker, bool on) {
    if (!marker) return;
    setProperty(childAt(marker, kMarkerName), "DisabledTextColour", on ? kSelectedName : kPlainName);
    if (CEGUI::Window* arrow = childAt(marker, "Decoration_Arrow")) arrow->setVisible(on);
    marker->setEnabled(!on);
}

// Index 0 is a real position in the city list, not a mark for "none". It is the null
// m_pHighlighted that keeps showCity's panel blank until refresh finds a marker. The player's own
// marker is enabled here too; refresh disables it again.
void TradeWindowManager::reset() {
    m_iSelectedCity = 0;
    m_pHighlighted = nullptr;
    for (CEGUI::Window* marker : markers()) {
        marker->setEnabled(true);
        if (CEGUI::Window* arrow = childAt(marker, "Decoration_Arrow")) arrow->hide();
        setProperty(childAt(marker, kMarkerName), "DisabledTextColour", kPlainName);
    }
}

void TradeWindowManager::selectDefaultCity() {
    const World* w = world();
    if (!w) return;
    const std::vector<City>& cities = w->getCities();
    // Every city of the list is a candidate, the last one too.
    for (size_t i = 0; i < cities.size(); ++i) {
        const City& city = cities[i];
        // With area 2 and a list holding the player's city in zone 2, an active city in zone 1 and
        // an active one in zone 2, the result is index 2. If no city qualifies, the former index
        // stays.
        if (city.getZone() == w->getArea() && !isOwnCity(*w, city) && city.isActive()) {
            m_iSelectedCity = int(i);
            return;
        }
    }
}

// The clone becomes a child of the container and is also named in a window tag, which is what
// places it in the text. The row therefore appears in the list only once the caller sets listText
// on the container. Names must be unique within the container, hence the callers' counters.
// Without a prototype the result is null, and text and entries stay unchanged.
CEGUI::Window* TradeWindowManager::addEntry(const std::string& list, const std::string& prototype,
                                            const std::string& name, std::string& listText,
                                            std::vector<CEGUI::Window*>& entries) {
    CEGUI::Window* container = findChild(list);
    CEGUI::Window* source = childAt(container, prototype);
    if (!source) return nullptr;
    CEGUI::Window* clone = source->clone(true);
    clone->setName(name);
    // A clone takes over the prototype's properties, so one made from a hidden prototype has to be
    // shown.
    clone->show();
    container->addChild(clone);
    listText += "[window = '" + name + "']";
    entries.push_back(clone);
    return clone;
}

void TradeWindowManager::refresh() {
    for (const char* list : {ChildPaths::ExportList, ChildPaths::ImportList})
        if (auto* bar = dynamic_cast<CEGUI::Scrollbar*>(findChild(std::string(list) + "/__auto_vscrollbar__")))
            bar->setScrollPosition(0.f);
    // The old rows go before the counters return to 0, because the new clones reuse the same names
    // from ImportWindow_0 and ExportWindow_0 upwards.
    destroyWindows(m_vImportWindows);
    destroyWindows(m_vExportWindows);
    m_iImportCount = m_iExportCount = 0;
    const World* w = world();
    std::string importText, exportText;
    const std::vector<CaravanLogic> caravans = w ? w->getCaravans() : std::vector<CaravanLogic>();
    for (const CaravanLogic& caravan : caravans) {
        // A dir of -1 means a caravan bound for the player, whose partner city is in from;
        // otherwise dir is itself the index of the destination. So dir -1 with from 3 is an import
        // labelled with city 3, and dir 3 is an export labelled with the same city.
        const bool toPlayer = caravan.dir == -1;
        CEGUI::Window* entry =
            toPlayer ? addEntry(ChildPaths::ImportList, "Prototype_Caravane",
                                "ImportWindow_" + std::to_string(m_iImportCount++), importText, m_vImportWindows)
                     : addEntry(ChildPaths::ExportList, "Prototype_Caravane",
                                "ExportWindow_" + std::to_string(m_iExportCount++), exportText, m_vExportWindows);
        if (!entry) continue;
        (toPlayer ? importText : exportText) += "\n";
        std::string cargo;
        // Each slot adds its quantity and then its picture to one line. The cast drops fractions,
        // so 12.7 reads as 12.
        for (const Slot* slot : caravan.cargo().getSlots())
            cargo += "[vert-alignment='bottom'][colour = 'FFC8B89C']" + std::to_string(int(slot->m_fQty)) +
                     " [vert-alignment='centre'][colour = 'FFFFFFFF'][image = 'GuiButton/BuildingWindow_" +
                     resourceNameOf(slot->m_iType) + "']";
        if (CEGUI::Window* res = childAt(entry, "Text_Res")) res->setText(toGui(cargo));
        showCityLabel(childAt(entry, "Image_CityName/Text_CityName"),
                      w->getCityName(toPlayer ? caravan.from : caravan.dir));
    }
    // Set after the loop, when the windows named in the tags exist. With no caravans the texts
    // hold no tags.
    setChildText(exportText, ChildPaths::ExportList);
    setChildText(importText, ChildPaths::ImportList);

    // Every region map is hidden before one is shown, so after a change of region the former map
    // does not stay on view.
    CEGUI::Window* maps = findChild(ChildPaths::Maps);
    if (maps)
        for (size_t i = 0; i < maps->getChildCount(); ++i)
            if (!maps->getChildAtIdx(i)->isAutoWindow()) maps->getChildAtIdx(i)->hide();
    CEGUI::Window* shown = w && w->getArea() != -1 ? childAt(maps, "Map_" + std::to_string(w->getArea())) : nullptr;
    if (shown) shown->show();
    if (shown)
        for (const City& city : w->getCities()) {
            if (city.getZone() != w->getArea()) continue;
            // A city the map has no marker for is not shown.
            CEGUI::Window* marker = cityMarker(shown, city.getName());
            if (!marker) continue;
            const bool isOwn = isOwnCity(*w, city);
            // The player's own city is shown even when it is not active, but disabled, so it
            // cannot be picked as a partner by a click.
            if (city.isActive() || isOwn) {
                marker->show();
                marker->setEnabled(!isOwn);
                showCityLabel(childAt(marker, kMarkerName), city.getName());
            } else {
                marker->hide();
                marker->setEnabled(true);
            }
        }
    // This must follow the marker loop, which enables each shown foreign marker and would undo the
    // selected one's disabled state. The old marker is released before the new one is looked up;
    // if the selected city has no marker in this region, m_pHighlighted ends up null.
    if (m_pHighlighted) highlight(m_pHighlighted, false);
    const City* selected = w ? w->getCity(m_iSelectedCity) : nullptr;
    m_pHighlighted = selected ? markerOf(selected->getName()) : nullptr;
    highlight(m_pHighlighted, true);
}

void TradeWindowManager::showCity() {
    m_iSellCount = m_iBuyCount = 0;
    destroyWindows(m_vSellWindows);
    destroyWindows(m_vBuyWindows);
    const World* w = world();
    const City* selected = w ? w->getCity(m_iSelectedCity) : nullptr;
    // A city without a marker on the shown map counts as unselected, even if its index is valid.
    if (!m_pHighlighted || !selected) {
        for (const char* path :
             {ChildPaths::CityName, ChildPaths::Description, ChildPaths::BuyList, ChildPaths::SellList})
            setChildText("", path);
        for (const char* path : {ChildPaths::Road, ChildPaths::Rich}) setChildVisible(false, path);
        return;
    }
    const City city = *selected;
    showCityLabel(findChild(ChildPaths::CityName), city.getName());
    std::string description;
    if (LuaManager* lua = m_pGUI->getLuaManager()) {
        // Descriptions are keyed by the city's name. If the Lua manager, the table or the entry is
        // missing, description stays empty and the previous city's text does not linger.
        const LuaRef table = lua->getTradTable(std::string("world"), std::string("description"));
        if (table.isTable() && table[city.getName()].isString()) description = table[city.getName()].toString();
    }
    setChildText(description, ChildPaths::Description);
    // The player's own city (the only one of a region with no partner) trades with nobody: no
    // road to open, no sponsor to send, nothing sold or bought.
    const bool own = isOwnCity(*w, city);
    // Set in both directions, because an earlier call may have hidden these controls for the
    // player's own city or for lack of a selection.
    for (const char* path : {ChildPaths::Sells, ChildPaths::Buy, ChildPaths::Road, ChildPaths::Rich})
        setChildVisible(!own, path);
    if (own) {
        setChildText("", ChildPaths::BuyList);
        setChildText("", ChildPaths::SellList);
        return;
    }
    std::string buyText, sellText;
    for (const auto& [resource, order] : city.getOrders()) {
        // The city buys what the player exports and sells what the player imports, each at the
        // price of that direction.
        const bool buys = order.dir == 1;
        // A dir of 1 gives a row in the buy list and 0 one in the sell list; an order with another
        // value gets no row.
        if (!buys && order.dir != 0) continue;
        CEGUI::Window* entry = buys
                                   ? addEntry(ChildPaths::BuyList, "Prototype_RessourceBuy",
                                              "BuyWindow_" + std::to_string(m_iBuyCount++), buyText, m_vBuyWindows)
                                   : addEntry(ChildPaths::SellList, "Prototype_RessourceSell",
                                              "SellWindow_" + std::to_string(m_iSellCount++), sellText, m_vSellWindows);
        if (!entry) continue;
        const std::string name = resourceNameOf(resource);
        if (CEGUI::Window* icon = childAt(entry, "Decoration_RessourceBackground/Image_RessourceImage")) {
            const std::string image = "GuiButton/BuildingWindow_" + name;
            // A resource with no known picture keeps the prototype's image; its tooltip and price
            // are still filled in.
            if (isKnownImage(image)) icon->setProperty("Image", image);
            icon->setTooltipText(toGui("[colour = 'FFC8B89C']" + getText("ressources", name)));
        }
        // The price depends on the order's direction as well as on the resource, and is cut to a
        // whole number: 7.9 shows as 7.
        if (CEGUI::Window* price = childAt(entry, "Text_RessourcePrice"))
            price->setText(toGui(std::to_string(int(w->getCityPrice(m_iSelectedCity, resource, order.dir)))));
    }
    setChildText(buyText, ChildPaths::BuyList);
    setChildText(sellText, ChildPaths::SellList);
    showRoadButton(city);
    showSponsor(city);
}

// An open road is tested first, so its button stays disabled however much money there is.
// Otherwise the treasury decides: at a cost of 500, 500 in hand enables the button and 499
// disables it and gives the cost in the tooltip. A missing world or money manager counts as 0.
void TradeWindowManager::showRoadButton(const City& city) {
    const World* w = world();
    const int cost = w ? w->getCommerceRoadCost() : 0;
    const int money = g_moneyManager ? g_moneyManager->money : 0;
    // A button that works reads in the buttons' own colour; a disabled one says in its
    // tooltip what would enable it.
    if (city.isRoadOpen()) {
        setChildEnabled(false, ChildPaths::Road);
        setChildText(getText("commerce", "roadOpened"), ChildPaths::Road);
        setChildTooltip(kReasonColour + getText("commerce", "roadOpenedTip"), ChildPaths::Road);
    } else if (money >= cost) {
        setChildEnabled(true, ChildPaths::Road);
        setChildText(getText("commerce", "roadClosed") + " " + std::to_string(cost) +
                         " [colour = 'FFFFFFFF'][image = 'GuiButton/moneyBuilding']",
                     ChildPaths::Road);
        setChildTooltip("", ChildPaths::Road);
    } else {
        setChildEnabled(false, ChildPaths::Road);
        setChildText(getText("commerce", "notEnoughMoney"), ChildPaths::Road);
        setChildTooltip(
            kReasonColour + getTextWithParams({"commerce", "notEnoughMoneyTip"}, {"cost"}, {std::to_string(cost)}),
            ChildPaths::Road);
    }
}

void TradeWindowManager::showSponsor(const City& city) {
    CEGUI::Window* button = findChild(ChildPaths::Rich);
    CEGUI::Window* overlay = findChild(ChildPaths::RichOverlay);
    if (!button || !overlay) return;
    Scene* scene = runningScene();
    if (city.hasSponsor()) {
        // Drawn anew on each call, from mecene_grand0 to mecene_grand5, so the same city may show
        // another portrait after a refill. One draw serves all three states, so the portrait does
        // not change under the pointer.
        const std::string portrait = "portraitGUI/mecene_grand" + std::to_string(std::rand() % 6);
        setProperty(button, "DisabledImage", "");
        for (const char* state : {"HoverImage", "NormalImage", "PushedImage"}) setProperty(button, state, portrait);
        button->setEnabled(true);
        button->setTooltipText("");
        // The overlay is a child of the sponsor button and is shown only while the city has a
        // sponsor. A click on it arrives as "ImageButton", which onButtonClicked treats like the
        // button itself.
        setProperty(overlay, "HoverImage", "portraitGUI/mecene_delet_hover");
        setProperty(overlay, "NormalImage", "");
        setProperty(overlay, "PushedImage", "portraitGUI/mecene_delet_hover");
        overlay->show();
        return;
    }
    setProperty(button, "DisabledImage", "portraitGUI/no_mecene");
    setProperty(button, "HoverImage", "portraitGUI/portrait_ajout_hover");
    setProperty(button, "NormalImage", "portraitGUI/portrait_ajout");
    setProperty(button, "PushedImage", "portraitGUI/portrait_ajout_hover");
    for (const char* state : {"HoverImage", "NormalImage", "PushedImage"}) setProperty(overlay, state, "");
    overlay->hide();
    // Only adding a sponsor depends on canAddSponsor; with one in place the button was enabled
    // above without asking. No scene counts as no sponsor free.
    const bool canAdd = scene && scene->getInhabitantManager()->canAddSponsor();
    button->setEnabled(canAdd);
    button->setTooltipText(toGui(canAdd ? "" : kReasonColour + getText("commerce", "noSponsorFree")));
}

void TradeWindowManager::openRoad() {
    World* w = world();
    // The treasury is looked at again: the game may have run since the panel was filled.
    if (w && g_moneyManager) w->openRoad(m_iSelectedCity, *g_moneyManager);
    // Runs whether or not the road was opened, so the button then matches the present treasury.
    showCity();
}

void TradeWindowManager::toggleSponsor() {
    World* w = world();
    Scene* scene = runningScene();
    if (!w || !scene) return;
    w->toggleSponsor(m_iSelectedCity, *scene->getInhabitantManager());
    // The refill makes showSponsor look at hasSponsor again and swap the pictures and the overlay.
    showCity();
}

void TradeWindowManager::returnToCity() {
    m_pGUI->resumeGameTime(GUIManager::kTradePause);
    m_pGUI->showOnly("TopBar");
    m_pGUI->showWindow("BotBar");
    m_pGUI->reshowBuildingWindow();
}

bool TradeWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    CEGUI::Window* clicked = eventWindow(args);
    const std::string name = eventWindowName(args);
    if (name == "Button_BackCity") {
        returnToCity();
        return true;
    }
    if (name == "Button_CommerceRoad") openRoad();
    else if (name == "Button_Rich" || name == "ImageButton") toggleSponsor();
    // The first underscore ends the prefix, so "City_Port_Sud" gives "Port_Sud" with its own
    // underscore kept. "Button_CommerceRoad" has the prefix "Button" and goes no further.
    const size_t cut = name.find('_');
    if (cut != std::string::npos && name.substr(0, cut) == "City" && clicked) {
        if (m_pHighlighted) highlight(m_pHighlighted, false);
        m_pHighlighted = clicked;
        highlight(m_pHighlighted, true);
        const std::string cityName = name.substr(cut + 1);
        if (const World* w = world()) {
            const std::vector<City>& cities = w->getCities();
            for (size_t i = 0; i < cities.size(); ++i)
                if (cities[i].getName() == cityName) m_iSelectedCity = int(i);
        }
        // Needs the marker stored above, since showCity blanks the panel while m_pHighlighted is
        // null. The lists and map are left alone: a new selection changes neither.
        showCity();
    }
    return false;
}
