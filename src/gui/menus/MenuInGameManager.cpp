#include "gui/menus/MenuInGameManager.h"

#include "events/EventBus.h"
#include "events/Event_DeleteBuildingCategory.h"
#include "events/Event_SetInitalizeMouseManager.h"
#include "gui/GUIManager.h"
#include "gui/RebellionWindowManager.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/menus/OptionsInGameManager.h"
#include "gui/menus/SaveInGameWindowManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

namespace {
const std::pair<const char*, const char*> kButtons[] = {
    {"Decoration_Menu/Button_Return", "Return"},   {"Decoration_Menu/Button_GameOption", "Options"},
    {"Decoration_Menu/Button_Save", "Save"},       {"Decoration_Menu/Button_Load", "Load"},
    {"Decoration_Menu/Button_Quit", "Quit"},       {"Decoration_Menu/Button_Restart", "Restart"},
};
} // namespace

MenuInGameManager::MenuInGameManager(GUIManager* gui) : WindowManager(gui) {}

void MenuInGameManager::init(const std::string& layout) {
    WindowManager::init(layout);
    setVisible(true);
}

std::vector<std::string> MenuInGameManager::requiredChildren() const {
    std::vector<std::string> paths{"Decoration_Menu"};
    for (const auto& [path, key] : kButtons) paths.push_back(path);
    return paths;
}

void MenuInGameManager::subscribeButtons() {
    for (const char* path : {"Decoration_Menu/Button_Quit", "Decoration_Menu/Button_GameOption",
                             "Decoration_Menu/Button_Return", "Decoration_Menu/Button_Save",
                             "Decoration_Menu/Button_Load", "Decoration_Menu/Button_Restart"})
        subscribePress(path, &MenuInGameManager::onButtonClicked);
}

void MenuInGameManager::setTexts() {
    for (const auto& [path, key] : kButtons) setChildText(getText("Menu", key), path);
}

bool MenuInGameManager::isHit(const CEGUI::Vector2f& point) const {
    const CEGUI::Window* panel = findChild("Decoration_Menu");
    return isVisible() && panel && panel->isHit(point, false);
}

bool MenuInGameManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    GUIManager& gui = *m_pGUI;
    auto showWithBars = [&gui](const char* window) {
        gui.showOnly(window);
        gui.showWindow("TopBar");
        gui.showWindow("BotBar");
        gui.reshowBuildingWindow();
    };
    if (name == "Button_GameOption") {
        static_cast<OptionsInGameManager*>(gui.getWindow("OptionInGame"))->refreshFromSettings();
        showWithBars("OptionInGame");
    } else if (name == "Button_Return") {
        gui.resumeTime();
        gui.showOnly("BotBar");
        gui.showWindow("TopBar");
        gui.reshowBuildingWindow();
        gui.m_bInGameMenuOpen = false;
        gui.setButtonsMenuOpenedByKey(false);
    } else if (name == "Button_Save") {
        showWithBars("SaveInGame");
        static_cast<SaveInGameWindowManager*>(gui.getWindow("SaveInGame"))->refreshSaveList();
    } else if (name == "Button_Load") {
        showWithBars("LoadInGame");
        static_cast<LoadInGameWindowManager*>(gui.getWindow("LoadInGame"))->refreshSaveList();
    } else if (name == "Button_Restart") {
        g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
        // The game loop restarts the mission once this click has been handled.
        gui.requestRestart(gui.getMissionIndex());
    } else if (name == "Button_Quit") {
        g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
        gui.requestSceneDeletion();
        g_eventBus.dispatch(std::make_shared<Event_SetInitalizeMouseManager>(false));
        gui.m_bInGameMenuOpen = false;
        gui.setButtonsMenuOpenedByKey(false);
        if (gui.getRebellionWindow()) gui.getRebellionWindow()->setVisible(false);
        // The victory window has no way out yet: a won mission, like one not won, leads to the
        // mission selection, as the victory panel's quit does.
        gui.showOnly("MissionSelection");
        gui.playMusic("hymneMENU");
    } else {
        return false;
    }
    return true;
}
