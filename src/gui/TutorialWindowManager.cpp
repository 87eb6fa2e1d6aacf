#include "gui/TutorialWindowManager.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "script/LuaManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/TextLookup.h"
#include "util/Checks.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

namespace {
TimeManager* calendar() {
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    return scene ? scene->getTimeManager() : nullptr;
}
} // namespace

TutorialWindowManager::TutorialWindowManager(GUIManager* gui) : WindowManager(gui) {}

void TutorialWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    m_pRoot->hide();
}

void TutorialWindowManager::subscribeButtons() {
    subscribePress(ChildPaths::Next, &TutorialWindowManager::onButtonClicked);
}

void TutorialWindowManager::setTexts() { setChildText(getText("Menu", "Next"), ChildPaths::Next); }

LuaRef TutorialWindowManager::pages(int mission, int part) const {
    LuaManager* lua = m_pGUI->getLuaManager();
    return lua ? lua->getMissionInfos(mission, "tutoStructure", part) : LuaRef();
}

void TutorialWindowManager::start(int mission, int part) {
    const LuaRef list = pages(mission, part);
    // A part the script does not give as a list of pages has nothing to show: the window
    // stays closed rather than opening on an empty page that pauses the game.
    const bool hasPages = list.isTable() && list.length() > 0;
    const std::string problem =
        "tutorial part " + std::to_string(part) + " of mission " + std::to_string(mission) + " is not a list of pages";
    SOFT_CHECK(hasPages, problem.c_str());
    if (!hasPages) return;

    if (isVisible()) {
        const std::pair<int, int> asked(mission, part);
        const bool known = asked == std::pair(m_iMission + 1, m_iPart + 1) ||
                           std::find(m_vWaiting.begin(), m_vWaiting.end(), asked) != m_vWaiting.end();
        if (!known) m_vWaiting.push_back(asked);
        return;
    }

    // The construction tools are put aside while the pages show.
    m_pGUI->m_bTutorialRunning = true;
    BotbarManager* bar = m_pGUI->getBotbarManager();
    bar->closeAllCategories();
    bar->hideFilterBars();
    bar->clearBuildingChosen();
    m_pGUI->setCurrentCategory("None");
    m_pGUI->m_bBuildToolChosen = false;
    m_pGUI->m_bDeleteToolChosen = false;
    m_pGUI->m_bFilterBarsOpen = false;
    if (ButtonStateManager* buttons = m_pGUI->getButtonStateManager()) {
        // The speed keys stay the player's; the building, save and load keys wait for the page.
        buttons->setWindowOpen(true, !buttons->isNonTradeWindowOpen());
        // As a right click on the map: the ghost or the demolition area goes.
        buttons->onRightButtonDown();
        buttons->onRightButtonUp();
    }
    open(mission, part, list.length());
}

void TutorialWindowManager::open(int mission, int part, int pageCount) {
    m_iMission = mission - 1;
    m_iPart = part - 1;
    m_iCurrentPage = 1;
    m_iPageCount = pageCount;
    showPage();
}

void TutorialWindowManager::showPage() {
    const int mission = m_iMission + 1;
    // Items the script leaves out (nil, or without a known type) change nothing.
    const LuaRef page = pages(mission, m_iPart + 1)[m_iCurrentPage];
    for (int i = 1; i <= page.length(); ++i) {
        const LuaRef item = page[i];
        const LuaRef type = item["type"];
        if (!type.isString()) continue;
        const std::string kind = type.toString();
        if (kind == "title" || kind == "text") {
            const LuaRef n = item["text"];
            if (!n.isNumber()) continue;
            const bool title = kind == "title";
            setChildText(getTextWithTwoIndices("missions", mission, title ? "tutotitle" : "tutotext", n.toInt()),
                         title ? ChildPaths::Title : ChildPaths::Text);
        } else if (kind == "image" || kind == "portrait") {
            const LuaRef image = item["image"];
            if (image.isString())
                setChildImage(image.toString(), kind == "image" ? ChildPaths::Image : ChildPaths::Portrait);
        }
    }
    // Each page is read from its first line.
    if (CEGUI::Window* text = findChild(ChildPaths::Text)) text->setProperty("VertScrollPosition", "0");
    // The pages hold the calendar while they show; one the player paused stays his.
    if (TimeManager* time = calendar(); time && !time->getSpeeds().empty())
        m_pGUI->pauseGameTime(GUIManager::kTutorialPause);
    m_pRoot->show();
    // The pages stay readable over any window the player has open.
    m_pRoot->moveToFront();
}

bool TutorialWindowManager::onButtonClicked(const CEGUI::EventArgs& e) {
    if (eventWindowName(e) != "Button_NextTuto") return false;
    if (++m_iCurrentPage <= m_iPageCount) {
        showPage();
        return true;
    }
    // The parts that waited follow, the calendar still held.
    if (!m_vWaiting.empty()) {
        const auto [mission, part] = m_vWaiting.front();
        m_vWaiting.pop_front();
        open(mission, part, pages(mission, part).length());
        return true;
    }
    close();
    return true;
}

void TutorialWindowManager::close() {
    m_vWaiting.clear();
    if (!isVisible()) return;
    m_pRoot->hide();
    m_pGUI->resumeGameTime(GUIManager::kTutorialPause);
    m_pGUI->m_bTutorialRunning = false;
    // What the page covered decides again: a building window may still be open under it.
    m_pGUI->setButtonsWindowOpen(m_pGUI->m_bBuildingWindowOpen);
}

bool TutorialWindowManager::isHit(const CEGUI::Vector2f& point) const {
    if (!isVisible()) return false;
    for (const char* path :
         {ChildPaths::TextPanel, ChildPaths::Next, ChildPaths::ImagePanel, ChildPaths::PortraitPanel})
        if (const CEGUI::Window* w = findChild(path); w && w->isEffectiveVisible() && w->isHit(point, false))
            return true;
    return false;
}
