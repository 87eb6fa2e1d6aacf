#pragma once
#include "app/Game.h"
#include "events/EventBus.h"
#include "events/Event_AskForTileOnClick.h"
#include "events/Event_ButtonClick.h"
#include "events/Event_ClickToGameplay.h"
#include "events/Event_DeleteBuildingCategory.h"
#include "gui/GUIManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/WindowManager.h"
#include "support/GameHarness.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

// The notices the top bar shows once they have faded in, one a line, as read (no markup).
inline std::string shownNotices(GameHarness& harness) {
    harness.frames(40);
    const auto messages = harness.game().getGUIManager()->getTopbarManager()->getMessageManager();
    static const std::regex markup("\\[[^\\]]*\\]");
    std::string shown;
    for (size_t i = 0; i < messages->getShownCount(); ++i)
        if (const CEGUI::Window* notice = messages->getShownWindow(i); notice && notice->isEffectiveVisible())
            shown += std::regex_replace(fromGui(notice->getTextVisual()), markup, "") + "\n";
    return shown;
}

// What the GUI posts for the game: clicks that reach the map, tile questions, bar buttons.
struct EventRecorder {
    std::vector<std::string> gameplay; // actions of Event_ClickToGameplay
    int tileQuestions = 0;
    std::vector<std::string> buttons; // names of Event_ButtonClick
    int cancels = 0;                  // Event_DeleteBuildingCategory

    EventRecorder() {
        m_subscriptions.add(g_eventBus.subscribe<Event_ClickToGameplay>(this, &EventRecorder::onGameplay));
        m_subscriptions.add(g_eventBus.subscribe<Event_AskForTileOnClick>(this, &EventRecorder::onTile));
        m_subscriptions.add(g_eventBus.subscribe<Event_ButtonClick>(this, &EventRecorder::onButton));
        m_subscriptions.add(g_eventBus.subscribe<Event_DeleteBuildingCategory>(this, &EventRecorder::onCancel));
    }
    void onGameplay(const Event_ClickToGameplay& e) { gameplay.push_back(e.m_sAction); }
    void onTile(const Event_AskForTileOnClick&) { ++tileQuestions; }
    void onButton(const Event_ButtonClick& e) { buttons.push_back(e.m_sName); }
    void onCancel(const Event_DeleteBuildingCategory&) { ++cancels; }
    void clear() {
        gameplay.clear();
        tileQuestions = 0;
        buttons.clear();
        cancels = 0;
    }
    EventSubscriptions m_subscriptions;
};

// The whole game, started, with helpers that click where a window is on screen the way the
// player does: SDL mouse events through the game's own input.
class GuiGame : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        harness->init();
        gui = harness->game().getGUIManager();
    }
    void TearDown() override { harness.reset(); }

    // The in-mission screen as a scene launch leaves it.
    void enterMission() {
        gui->showOnly("TopBar");
        gui->showWindow("BotBar");
        gui->showWindow("TopBar");
        gui->reset();
        gui->setInGame(true);
    }

    CEGUI::Window* window(const std::string& name, const std::string& path) const {
        WindowManager* w = gui->getWindow(name);
        return w ? w->findChild(path) : nullptr;
    }

    static float2 centre(const CEGUI::Window* w) {
        const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
        return float2((r.left() + r.right()) / 2.f, (r.top() + r.bottom()) / 2.f);
    }

    // One mouse step as the player makes it: the pointer moves there, the button goes down or
    // up through SDL's queue, and a frame runs so the game reads it.
    void mouse(float2 at, const std::string& action) {
        const int x = int(at.x), y = int(at.y);
        harness->pushMouseMotion(x, y);
        const bool down = action.rfind("Down", 0) == 0;
        const bool right = action.find("Right") != std::string::npos;
        harness->pushMouseButton(x, y, right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT, down);
        harness->frame();
    }
    void click(float2 at) {
        mouse(at, "Down_Left");
        mouse(at, "Up_Left");
    }
    void doubleClick(float2 at) { harness->doubleClick(int(at.x), int(at.y)); }
    void clickWindow(const std::string& name, const std::string& path) {
        CEGUI::Window* w = window(name, path);
        ASSERT_NE(w, nullptr) << path;
        click(centre(w));
    }

    std::unique_ptr<GameHarness> harness;
    GUIManager* gui = nullptr;
};

// Saves the last drawn frame as a PNG (for looking at the screen by hand).
bool saveFramePng(const std::string& path, int width, int height);
