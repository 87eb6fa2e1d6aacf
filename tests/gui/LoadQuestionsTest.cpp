// The questions asked before a load throws the running city's progress away name the save by
// what the player played: its mission and the game's date, in F9's question and in the load
// window's alike. A save written before its header kept the game's date is named by the
// computer's, said as such.
#include "PlayerTestSupport.h"

#include "app/SaveInfos.h"
#include "gui/menus/ConfirmWindowManager.h"
#include "gui/menus/LoadWindow.h"
#include "scene/TimeManager.h"

namespace {
class LoadQuestions : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        startTutorial();
    }
    std::string quickLoadQuestion() {
        harness->pressKey(SDL_SCANCODE_F9);
        draw();
        ConfirmWindowManager& question = *gui->getConfirmWindow();
        EXPECT_TRUE(question.isVisible());
        const std::string asked = shownText("ConfirmWindow", ConfirmWindowManager::ChildPaths::Question);
        clickAndDraw("ConfirmWindow", ConfirmWindowManager::ChildPaths::No);
        EXPECT_FALSE(question.isVisible());
        return asked;
    }
    // The game menu's load list, the save of that name chosen and Load pressed; the list closed
    // again with its question unanswered.
    std::string loadWindowQuestion(const std::string& name) {
        CEGUI::Window* entry = loadListEntry(name);
        EXPECT_NE(entry, nullptr) << name << " is not listed";
        if (!entry) return "";
        click(centre(entry));
        draw();
        clickAndDraw("LoadInGame", LoadWindow::LoadPaths::Load);
        EXPECT_TRUE(gui->getWindow("LoadInGame")->isChildVisible(LoadWindow::LoadPaths::LoadPanel));
        const std::string asked = shownText("LoadInGame", LoadWindow::LoadPaths::LoadQuestion);
        clickAndDraw("LoadInGame", LoadWindow::LoadPaths::LoadNo);
        clickAndDraw("LoadInGame", LoadWindow::LoadPaths::Cancel);
        clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Return);
        return asked;
    }
};
} // namespace

TEST_F(LoadQuestions, NameTheSaveByItsMissionAndTheGamesDate) {
    // A quick save made on a day of the game's calendar, then a day more that a load would lose.
    scene()->getTimeManager()->setDate(Date(15, 8, 1851));
    harness->pressKey(SDL_SCANCODE_F5);
    playDays(1);
    ASSERT_TRUE(gui->wouldLoseProgress());
    EXPECT_EQ(quickLoadQuestion(),
              "Unsaved progress will be lost. Load the quick save of The first bricks, 15 August 1851?");
    EXPECT_EQ(loadWindowQuestion("quicksave-1"),
              "Unsaved progress will be lost. Load the save of The first bricks, 15 August 1851?");

    // A save from before the game's date was kept: the computer's date, and what it is.
    writeTextFile(GameHarness::home() + "/Save/street.xml",
                  readTextFile(std::string(GEARHAVEN_FIXTURES_DIR) + "/saves/tutorial-street.xml"));
    EXPECT_EQ(loadWindowQuestion("street"),
              "Unsaved progress will be lost. Load the save of The first bricks, saved on 2026-12-18 - 02:15?");
}
