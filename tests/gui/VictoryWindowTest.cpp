// The victory window after a won campaign mission: the top bar's quit button leads to it, it
// shows the closing dialogue, the mission's name and the scores, and its button leads to the
// campaign's missions. The scores come back with a saved game.
#include "PlayerTestSupport.h"

#include "gui/TopbarManager.h"
#include "gui/WinWindowManager.h"
#include "gui/menus/ConfirmWindowManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/menus/MissionSelectionWindowManager.h"

namespace {
constexpr int kCampaign = 2;
using Paths = WinWindowManager::ChildPaths;

class Victory : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        ASSERT_NE(harness->launchMission(kCampaign), nullptr);
        harness->frames(3);
    }
    WinWindowManager& window() { return *gui->getWinWindow(); }
    std::string shown(const char* path) { return fromGui(window().findChild(path)->getText()); }
    // The script's victory: the top bar's panel with the scores.
    void win() {
        gui->openEventWindow(kCampaign, "", "WinWindow");
        draw();
        ASSERT_TRUE(gui->getTopbarManager()->isChildVisible(TopbarManager::ChildPaths::WinPanel));
    }
};

TEST_F(Victory, QuittingTheWonMissionShowsTheDialogueAndScoresThenTheCampaign) {
    win();
    const float total = window().getTotalScore();
    EXPECT_GT(total, 0.f);
    clickAndDraw("TopBar", TopbarManager::ChildPaths::QuitWin);
    draw();
    EXPECT_EQ(scene(), nullptr);
    ASSERT_TRUE(window().isVisible());
    EXPECT_FALSE(gui->getWindow("MissionSelection")->isVisible());
    EXPECT_GT(harness->game().getBestScore(kCampaign - 1), 0.f);

    // The mission's closing words: the governor's bubble, then a plain line.
    ASSERT_EQ(window().getDiscussion().size(), 1u);
    EXPECT_EQ(window().getDiscussion()[0]->getName(), "Container_DiscussionRight_0");
    EXPECT_NE(fromGui(window().getDiscussion()[0]->getChild("Decoration_RightBubble/Text_Bubble")->getText())
                  .find("The forges roar day and night."),
              std::string::npos);
    const std::string dialogue = shown(Paths::Discussion);
    const size_t tag = dialogue.find("[window = 'Container_DiscussionRight_0']");
    const size_t words = dialogue.find("The empire thanks you.");
    ASSERT_NE(tag, std::string::npos) << dialogue;
    ASSERT_NE(words, std::string::npos) << dialogue;
    EXPECT_LT(tag, words);
    EXPECT_EQ(shown(Paths::Name), "Iron valley");
    const std::string scores = shown(Paths::Scores);
    for (const char* line :
         {"Time score : ", "Population score : ", "Buildings score : ", "Treasury score : ", "Difficulty bonus : "})
        EXPECT_NE(scores.find(line), std::string::npos) << line << " in " << scores;
    EXPECT_EQ(shown(Paths::Total), "Total : " + std::to_string(static_cast<long long>(total)) + "\n");
    harness->shot("victory-window");

    clickAndDraw("WinWindow", Paths::Quit);
    EXPECT_FALSE(window().isVisible());
    ASSERT_TRUE(gui->getWindow("MissionSelection")->isVisible());
    EXPECT_EQ(gui->getMissionSelection()->getCategory(), "campaign");
}

// Played on after the victory and left through the in-game menu: the mission still ends in its
// results, not at the mission selection.
TEST_F(Victory, QuittingFromTheMenuAfterPlayingOnShowsTheResults) {
    win();
    const float total = window().getTotalScore();
    clickAndDraw("TopBar", TopbarManager::ChildPaths::Continue);
    ASSERT_FALSE(gui->getTopbarManager()->isChildVisible(TopbarManager::ChildPaths::WinPanel));
    harness->pressKey(SDL_SCANCODE_ESCAPE);
    draw();
    ASSERT_TRUE(gui->getWindow("MenuInGame")->isVisible());
    clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Quit);
    // The city changed since its last save: the question comes first.
    if (gui->getConfirmWindow()->isVisible()) {
        harness->pressKey(SDL_SCANCODE_RETURN);
        draw();
    }
    draw();
    EXPECT_EQ(scene(), nullptr);
    ASSERT_TRUE(window().isVisible());
    EXPECT_FALSE(gui->getWindow("MissionSelection")->isVisible());
    EXPECT_EQ(shown(Paths::Name), "Iron valley");
    EXPECT_EQ(shown(Paths::Total), "Total : " + std::to_string(static_cast<long long>(total)) + "\n");
    clickAndDraw("WinWindow", Paths::Quit);
    EXPECT_TRUE(gui->getWindow("MissionSelection")->isVisible());
}

TEST_F(Victory, AWonGameSavedAndLoadedShowsTheSameScores) {
    win();
    const float total = window().getTotalScore();
    ASSERT_TRUE(harness->game().save("won"));
    window().setScores(0.f, 0.f, 0.f, 0.f, 0.f, 1.f);
    ASSERT_TRUE(harness->game().load("won", true));
    draw();
    EXPECT_FLOAT_EQ(window().getTotalScore(), total);
}

// A refresh replaces the bubbles of the one before, and the multiplicator keeps one decimal.
TEST_F(Victory, ARefreshLeavesOnlyItsOwnBubblesAndWritesTheScoresAsTheyAre) {
    window().setScores(120.9f, 99.9f, 5.f, 7.f, 9.f, 2.f);
    window().refresh(kCampaign);
    window().refresh(kCampaign);
    EXPECT_EQ(window().getDiscussion().size(), 1u);
    const std::string scores = shown(Paths::Scores);
    EXPECT_NE(scores.find("Time score : 99\n"), std::string::npos) << scores;
    EXPECT_NE(scores.find("Difficulty bonus : 2.0\n"), std::string::npos) << scores;
    EXPECT_EQ(shown(Paths::Total), "Total : 120\n");
}
} // namespace
