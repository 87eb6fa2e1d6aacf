// The words a player reads about a mission, in English and in French: the objectives with their
// counted words agreeing with their numbers, a met objective's mark on its objective's line,
// the statistics button's condition and the victory panel of the won mission.
#include "support/GameHarness.h"

#include "app/Game.h"
#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "gui/TopbarManager.h"
#include "gui/WindowManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

#include <string>

namespace {
class MissionWords : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        writePlayerLanguage(GetParam());
        harness.init();
        harness.frame();
        gui = harness.game().getGUIManager();
    }
    bool french() const { return std::string(GetParam()) == "French"; }
    CEGUI::Window* child(const std::string& window, const std::string& path) {
        WindowManager* w = gui->getWindow(window);
        return w ? w->findChild(path) : nullptr;
    }
    GameHarness harness;
    GUIManager* gui = nullptr;
};

// The briefing's lines and the panel's, with a count of one and of several.
TEST_P(MissionWords, ObjectivesCountInTheirWordsWithTheRightPlural) {
    const auto objective = [](int mission, int line) {
        return getText({"missions", std::to_string(mission), "objectives", std::to_string(line)});
    };
    EXPECT_EQ(objective(1, 1), french() ? "Construire 6 maisons ouvrières" : "Build 6 worker's houses");
    EXPECT_EQ(objective(1, 2), french() ? "Construire 1 ferme à pommes de terre" : "Build 1 potato farm");
    EXPECT_EQ(objective(2, 2), french() ? "Construire 2 mines de fer" : "Build 2 iron mines");
    EXPECT_EQ(objective(3, 2), french() ? "Amener 10 demeures au niveau 2" : "Raise 10 mansions to level 2");
    const auto progress = [](int done) {
        return getTextWithParams({"objectives", "progress"}, {"done", "total"}, {std::to_string(done), "9"});
    };
    EXPECT_EQ(progress(1), french() ? "1 objectif sur 9 atteint" : "1 of 9 objectives done");
    EXPECT_EQ(progress(2), french() ? "2 objectifs sur 9 atteints" : "2 of 9 objectives done");
    EXPECT_EQ(getTextWithParams({"objectives", "more"}, {"count"}, {"1"}),
              french() ? "... et 1 autre" : "... and 1 more");
}

// Every objective of every mission, met, keeps its mark on its own line of the objectives
// panel: the mark and the objective's first word fit the panel's width together.
TEST_P(MissionWords, AMetObjectiveKeepsItsMarkOnItsLine) {
    harness.game().launchMission(1, true);
    harness.frames(3);
    CEGUI::Window* panel = child("TopBar", TopbarManager::ChildPaths::Objectives);
    ASSERT_NE(panel, nullptr);
    const CEGUI::Font* font = &CEGUI::FontManager::getSingleton().get("QRNVelmeRegular-14");
    // The text area of the panel's look, where the objectives wrap.
    const float width = panel->getUnclippedInnerRect().get().getWidth() - 10.f;
    const std::string done = getText("objectives", "done");
    for (int mission = 1; mission <= 3; ++mission)
        for (int line = 1;; ++line) {
            const std::string key = getText({"missions", std::to_string(mission), "objectives", std::to_string(line)});
            if (key.find("missions.") == 0) break;
            const std::string shown = "- " + done + " " + key.substr(0, key.find(' '));
            EXPECT_LE(font->getTextExtent(toGui(shown)), width) << shown;
        }
}

// Before a town hall works, the statistics button is disabled and says what opens it.
TEST_P(MissionWords, TheStatisticsButtonSaysWhatOpensIt) {
    harness.game().launchMission(2, true);
    harness.frames(3);
    CEGUI::Window* adviser = child("BotBar", BotbarManager::ChildPaths::Adviser);
    ASSERT_NE(adviser, nullptr);
    gui->getBotbarManager()->setButtonActive(false, BotbarManager::ChildPaths::Adviser);
    EXPECT_TRUE(adviser->isDisabled());
    const std::string closed = fromGui(adviser->getTooltipText());
    EXPECT_NE(closed.find(french() ? "dès qu'un hôtel de ville travaille" : "once a town hall is at work"),
              std::string::npos)
        << closed;
    gui->getBotbarManager()->setButtonActive(true, BotbarManager::ChildPaths::Adviser);
    EXPECT_EQ(fromGui(adviser->getTooltipText()).find(closed), std::string::npos);
}

// What the tutorial leaves out says so in its tooltip: a building and a whole category.
TEST_P(MissionWords, WhatTheMissionLeavesOutSaysSo) {
    harness.game().launchMission(1, true);
    harness.frames(3);
    const std::string reason = french() ? "Indisponible dans cette mission" : "Not available in this mission";
    for (const char* path : {"Building_Commerce", "Category_CategorySteam"}) {
        const CEGUI::Window* button = gui->getWindow("BotBar")->getRoot()->getChildRecursive(path);
        ASSERT_NE(button, nullptr) << path;
        EXPECT_TRUE(button->isDisabled()) << path;
        EXPECT_NE(fromGui(button->getTooltipText()).find(reason), std::string::npos)
            << path << ": " << fromGui(button->getTooltipText());
    }
    const CEGUI::Window* house = gui->getWindow("BotBar")->getRoot()->getChildRecursive("Building_HousePoor");
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(fromGui(house->getTooltipText()).find(reason), std::string::npos);
}

// The victory panel of the second mission names its own town; after the tutorial the disabled
// Keep playing button says why.
TEST_P(MissionWords, TheVictoryPanelNamesTheWonMission) {
    harness.game().launchMission(2, true);
    harness.frames(3);
    gui->openEventWindow(2, "", "WinWindow");
    harness.frame();
    const std::string won = fromGui(child("TopBar", TopbarManager::ChildPaths::WinText)->getText());
    EXPECT_NE(won.find("Ironvale"), std::string::npos) << won;
    EXPECT_EQ(won.find("Brassford"), std::string::npos) << won;
    EXPECT_FALSE(child("TopBar", TopbarManager::ChildPaths::Continue)->isDisabled());

    harness.game().launchMission(1, true);
    harness.frames(3);
    gui->openEventWindow(1, "", "WinWindow");
    harness.frame();
    const CEGUI::Window* keepPlaying = child("TopBar", TopbarManager::ChildPaths::Continue);
    EXPECT_TRUE(keepPlaying->isDisabled());
    EXPECT_NE(fromGui(keepPlaying->getTooltipText()).find(french() ? "didacticiel" : "tutorial"), std::string::npos)
        << fromGui(keepPlaying->getTooltipText());
}

INSTANTIATE_TEST_SUITE_P(Languages, MissionWords, testing::Values("English", "French"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
