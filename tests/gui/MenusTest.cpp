#include "GuiTestSupport.h"
#include "support/GameDays.h"

#include "app/ButtonStateManager.h"
#include "app/SaveGame.h"
#include "app/Settings.h"
#include "events/Event_Screenshot.h"
#include "gui/menus/CreditWindowManager.h"
#include "gui/menus/LoadMenuWindowManager.h"
#include "gui/menus/MissionInformationsWindow.h"
#include "gui/menus/MissionSelectionWindowManager.h"
#include "gui/menus/OptionsWindow.h"
#include "gui/menus/SaveInGameWindowManager.h"
#include "platform/SteamManager.h"
#include "scene/Scene.h"
#include "visual/Camera.h"
#include "world/ObjectManager.h"

#include <filesystem>
#include <sys/stat.h>
#include <functional>

namespace fs = std::filesystem;

namespace {
const std::string kMenu = "Image_Background/Menuombral/";
const std::string kSel = "Background_Image/Background_Trade/";
const std::string kBrief = "Background_Image/Background_Mission/";

std::string text(const CEGUI::Window* w) { return w ? fromGui(w->getText()) : "<missing>"; }

} // namespace

class Menus : public GuiGame {
protected:
    MissionSelectionWindowManager* selection() {
        return static_cast<MissionSelectionWindowManager*>(gui->getWindow("MissionSelection"));
    }
    // Windows placed by text markup get their place when the frame is drawn.
    void draw() { harness->frame(); }
    void clickAndDraw(const std::string& name, const std::string& path) {
        clickWindow(name, path);
        draw();
    }
    void writeSave(const std::string& file, const std::string& content) {
        writeTextFile(GameHarness::home() + "/Save/" + file, content);
    }
};

TEST_F(Menus, MainMenuButtonsLeadToTheirWindowsAndQuitEndsTheGame) {
    const std::pair<const char*, const char*> routes[] = {{"Button_Play", "MissionSelection"},
                                                          {"Button_Load", "LoadMenu"},
                                                          {"Button_Option", "OptionMenu"},
                                                          {"Button_Credit", "CreditWindow"}};
    for (const auto& [button, window] : routes) {
        gui->showOnly("MainMenu");
        clickWindow("MainMenu", kMenu + button);
        EXPECT_TRUE(gui->getWindow(window)->isVisible()) << button;
        EXPECT_FALSE(gui->getWindow("MainMenu")->isVisible()) << button;
    }
    EXPECT_EQ(text(window("MainMenu", kMenu + "Button_Play")), "Play");
    gui->showOnly("MainMenu");
    EXPECT_FALSE(harness->game().isQuit());
    clickWindow("MainMenu", kMenu + "Button_Quit");
    EXPECT_TRUE(harness->game().isQuit());
    // Nothing was saved on the way.
    EXPECT_TRUE(!fs::exists(GameHarness::home() + "/Save") || fs::is_empty(GameHarness::home() + "/Save"));
}

TEST_F(Menus, MissionSelectionListsUnlockedMissionsAndSavesTheDifficulty) {
    clickAndDraw("MainMenu", kMenu + "Button_Play");
    // Normal is the difficulty in force: its button is the disabled one.
    EXPECT_TRUE(window("MissionSelection", kSel + "Button_Normal")->isDisabled());
    // The screen opens on a category, the tutorial on a new profile, never on an empty panel.
    EXPECT_EQ(selection()->getCategory(), "tutorial");
    EXPECT_EQ(selection()->getListedMissions(), std::vector<int>{0});
    EXPECT_TRUE(window("MissionSelection", kSel + "Button_tutorial")->isDisabled());

    clickAndDraw("MissionSelection", kSel + "Button_tutorial");
    EXPECT_EQ(selection()->getListedMissions(), std::vector<int>{0});
    EXPECT_FALSE(window("MissionSelection", kSel + "Button_Hard")->isVisible());
    clickAndDraw("MissionSelection", kSel + "Button_sandbox");
    EXPECT_EQ(selection()->getListedMissions(), std::vector<int>{3});
    // The tutorial's one mission leads to no other: the list says nothing more.
    EXPECT_EQ(text(window("MissionSelection", kSel + "Decoration_MissionSelection")).find("open the next"),
              std::string::npos);
    clickAndDraw("MissionSelection", kSel + "Button_campaign");
    EXPECT_EQ(selection()->getListedMissions(), std::vector<int>{1});
    // The closed mission is not named, but the way to it is.
    const std::string hint = "Win “Iron valley” to open the next mission.";
    EXPECT_NE(text(window("MissionSelection", kSel + "Decoration_MissionSelection")).find(hint), std::string::npos);
    EXPECT_EQ(text(window("MissionSelection", kSel + "Decoration_MissionSelection")).find("Green fairy"),
              std::string::npos);
    EXPECT_TRUE(window("MissionSelection", kSel + "Button_campaign")->isDisabled());
    EXPECT_TRUE(window("MissionSelection", kSel + "Button_Hard")->isVisible());

    clickAndDraw("MissionSelection", kSel + "Button_Hard");
    EXPECT_EQ(harness->game().getDifficulty(), 2);
    EXPECT_TRUE(window("MissionSelection", kSel + "Button_Hard")->isDisabled());
    EXPECT_NE(readTextFile(GameHarness::home() + "/Profil/profil.xml").find("difficulty=\"2\""), std::string::npos);

    // A score on the first campaign mission opens the second.
    harness->game().getBestScores() = {{0.f, 0.f, 0.f}, {0.f, 0.f, 350.7f}};
    clickAndDraw("MissionSelection", kSel + "Button_sandbox");
    clickAndDraw("MissionSelection", kSel + "Button_campaign");
    EXPECT_EQ(selection()->getListedMissions(), (std::vector<int>{1, 2}));
    // Every campaign mission open: no line under the list.
    EXPECT_EQ(text(window("MissionSelection", kSel + "Decoration_MissionSelection")).find("open the next"),
              std::string::npos);

    clickAndDraw("MissionSelection", kSel + "Decoration_MissionSelection/MissionSelectionWindow_1");
    EXPECT_EQ(selection()->getSelectedMission(), 1);
    EXPECT_TRUE(window("MissionSelection", kSel + "Button_Play")->isVisible());
    EXPECT_EQ(
        text(window("MissionSelection", kSel + "Decoration_MissionObjective/Container_MissionName/Text_MissionName")),
        "Iron valley");
    EXPECT_EQ(
        text(window("MissionSelection", kSel + "Decoration_MissionObjective/Container_Objectives/Text_Objectives")),
        "- Reach 600 inhabitants\n- Build 2 iron mines\n- Satisfy the emperor's request: The road tax\n");
    EXPECT_EQ(
        text(window("MissionSelection", kSel + "Decoration_MissionObjective/Decoration_BestScore/Text_BestScore")),
        "Best score : 350");
    // A mission without objectives says so instead of keeping the last one's.
    clickAndDraw("MissionSelection", kSel + "Button_sandbox");
    clickAndDraw("MissionSelection", kSel + "Decoration_MissionSelection/MissionSelectionWindow_3");
    EXPECT_EQ(
        text(window("MissionSelection", kSel + "Decoration_MissionObjective/Container_Objectives/Text_Objectives")),
        "None: build the city as you please.");
    clickAndDraw("MissionSelection", kSel + "Button_campaign");

    // Return forgets the selection; Play on the main menu opens the category last looked at,
    // with Hard again.
    clickAndDraw("MissionSelection", kSel + "Button_ReturnToMainMenu");
    EXPECT_TRUE(selection()->getCategory().empty());
    EXPECT_TRUE(selection()->getListedMissions().empty());
    clickAndDraw("MainMenu", kMenu + "Button_Play");
    EXPECT_EQ(selection()->getCategory(), "campaign");
    EXPECT_EQ(selection()->getListedMissions(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(window("MissionSelection", kSel + "Button_Hard")->isDisabled());

    // A restart reads the difficulty back from the profile.
    const GameHarness::PlayerHome home = harness->playerHome();
    harness.reset();
    harness = std::make_unique<GameHarness>(home);
    harness->init();
    EXPECT_EQ(harness->game().getDifficulty(), 2);
}

TEST_F(Menus, BriefingShowsTheDiscussionAndPlayLaunchesTheMission) {
    clickAndDraw("MainMenu", kMenu + "Button_Play");
    clickAndDraw("MissionSelection", kSel + "Button_campaign");
    clickAndDraw("MissionSelection", kSel + "Decoration_MissionSelection/MissionSelectionWindow_1");
    clickAndDraw("MissionSelection", kSel + "Button_Play");
    ASSERT_TRUE(gui->getWindow("MissionInformation")->isVisible());
    auto* briefing = static_cast<MissionInformationsWindow*>(gui->getWindow("MissionInformation"));
    EXPECT_EQ(briefing->getMissionIndex(), 1);
    // Mission 2 opens with a right then a left bubble, numbered in discussion order.
    ASSERT_EQ(briefing->getDiscussion().size(), 2u);
    EXPECT_EQ(fromGui(briefing->getDiscussion()[0]->getName()), "Container_DiscussionRight_0");
    EXPECT_EQ(fromGui(briefing->getDiscussion()[1]->getName()), "Container_DiscussionLeft_1");
    EXPECT_EQ(text(window("MissionInformation", kBrief + "Decoration_MissionName/MissionName")), "Iron valley");
    EXPECT_TRUE(window("MissionInformation", kBrief + "Decoration_Timer")->isVisible());
    EXPECT_EQ(text(window("MissionInformation", kBrief + "Decoration_Timer/Text_Date")),
              "1 January 1852 - 1 January 1856");
    harness->shot("briefing");

    // Return and back: no bubble of the first visit is left.
    clickAndDraw("MissionInformation", kBrief + "Button_Return");
    EXPECT_TRUE(briefing->getDiscussion().empty());
    // Back on the campaign's list, not on an empty panel.
    EXPECT_EQ(selection()->getCategory(), "campaign");
    EXPECT_EQ(selection()->getListedMissions(), std::vector<int>{1});
    clickAndDraw("MissionSelection", kSel + "Decoration_MissionSelection/MissionSelectionWindow_1");
    clickAndDraw("MissionSelection", kSel + "Button_Play");
    EXPECT_EQ(briefing->getDiscussion().size(), 2u);

    clickAndDraw("MissionInformation", kBrief + "Button_Play");
    EXPECT_EQ(gui->getMissionIndex(), 2);
    EXPECT_NE(harness->game().getScene(), nullptr);
    EXPECT_EQ(gui->getMapName(), "campaign_1.tmx");
    EXPECT_TRUE(gui->getWindow("TopBar")->isVisible());
}

// The time line spans the campaign from 1 January 1850 over 11 years of 360 days; each
// briefing marks its mission's period on it and shows the portraits its discussion names.
TEST_F(Menus, BriefingsMarkTheirPeriodOnTheTimeLineAndShowThePortraits) {
    struct Case {
        const char* category;
        int mission;
        float start, width; // parts of the line
        std::vector<std::string> portraits;
    };
    const float line = 11.f * 360.f;
    const Case cases[] = {
        {"Button_tutorial", 0, 0.f, 1080.f / line, {"Portraits/Engineer", "Portraits/Governor"}},
        {"Button_campaign", 1, 720.f / line, 1440.f / line, {"Portraits/Governor", "Portraits/Engineer"}},
    };
    clickAndDraw("MainMenu", kMenu + "Button_Play");
    auto* briefing = static_cast<MissionInformationsWindow*>(gui->getWindow("MissionInformation"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        clickAndDraw("MissionSelection", kSel + c.category);
        clickAndDraw("MissionSelection",
                     kSel + "Decoration_MissionSelection/MissionSelectionWindow_" + std::to_string(c.mission));
        clickAndDraw("MissionSelection", kSel + "Button_Play");
        ASSERT_TRUE(gui->getWindow("MissionInformation")->isVisible());
        ASSERT_EQ(briefing->getMissionIndex(), c.mission);

        CEGUI::Window* track = window("MissionInformation", kBrief + "Decoration_Timer/Container_TimeIndicator");
        CEGUI::Window* mark =
            window("MissionInformation", kBrief + "Decoration_Timer/Container_TimeIndicator/Image_TimerIndicator");
        ASSERT_TRUE(mark->isEffectiveVisible());
        EXPECT_NEAR(mark->getPosition().d_x.d_scale, c.start, 1e-5f);
        EXPECT_NEAR(mark->getSize().d_width.d_scale, c.width, 1e-5f);
        // On screen: the mark lies on its line.
        const CEGUI::Rectf on = mark->getUnclippedOuterRect().get(), along = track->getUnclippedOuterRect().get();
        EXPECT_GE(on.left(), along.left() - 0.5f);
        EXPECT_LE(on.right(), along.right() + 0.5f);
        EXPECT_GT(on.getWidth(), 10.f);

        std::vector<std::string> shown;
        for (CEGUI::Window* bubble : briefing->getDiscussion()) {
            const std::string image = fromGui(bubble->getChild("Image_Character")->getProperty("Image"));
            EXPECT_TRUE(CEGUI::ImageManager::getSingleton().isDefined(toGui(image))) << image;
            shown.push_back(image);
        }
        EXPECT_EQ(shown, c.portraits);
        harness->shot("briefing-" + std::to_string(c.mission));
        clickAndDraw("MissionInformation", kBrief + "Button_Return");
    }
}

TEST_F(Menus, OptionsChangeVolumeLanguageAndSizeAndSurviveARestart) {
    clickAndDraw("MainMenu", kMenu + "Button_Option");
    const std::string o = "Image_Background/";
    // The list holds "Auto" and the display's sizes (the virtual display offers its own).
    auto* sizes = dynamic_cast<CEGUI::Combobox*>(window("OptionMenu", o + "Graphic/ComboboxResolution"));
    const std::size_t sizeCount = sizes->getItemCount();
    EXPECT_GE(sizeCount, 2u);
    EXPECT_NE(sizes->findItemWithText("1280x1024", nullptr), nullptr);
    EXPECT_EQ(text(sizes), "1280x720"); // the size in force, listed even when the display lacks it
    // The player opens each list with the mouse and picks an item in it.
    auto pick = [&](const std::string& combo, const std::string& item) {
        auto* box = dynamic_cast<CEGUI::Combobox*>(window("OptionMenu", o + combo));
        ASSERT_NE(box, nullptr);
        const CEGUI::Rectf r = box->getUnclippedOuterRect().get();
        click(float2(r.right() - 8.f, r.top() + 10.f));
        draw();
        CEGUI::ListboxItem* entry = box->findItemWithText(toGui(item), nullptr);
        ASSERT_NE(entry, nullptr) << item;
        box->getDropList()->ensureItemIsVisible(entry);
        draw();
        CEGUI::Listbox* list = box->getDropList();
        ASSERT_GT(list->getUnclippedOuterRect().get().getHeight(), 60.f) << combo; // opened, not a strip
        const std::size_t index = list->getItemIndex(entry);
        const float rowHeight = entry->getPixelSize().d_height;
        const CEGUI::Rectf area = list->getListRenderArea();
        const float y = list->getUnclippedInnerRect().get().top() + area.top() + rowHeight * (float(index) + 0.5f) -
                        list->getVertScrollbar()->getScrollPosition();
        click(float2(list->getUnclippedOuterRect().get().left() + 30.f, y));
        draw();
        EXPECT_EQ(text(box), item) << combo;
    };
    pick("Graphic/ComboboxResolution", "1280x1024");
    pick("Other/ComboboxLanguage", "Français");
    // The music slider has a knob; each click on its track left of the knob steps it down.
    auto* music = dynamic_cast<CEGUI::Slider*>(window("OptionMenu", o + "Other/Slider_MusicVolume"));
    const CEGUI::Window* knob = music->getThumb();
    ASSERT_GT(knob->getPixelSize().d_width, 4.f);
    ASSERT_TRUE(knob->isEffectiveVisible());
    const CEGUI::Rectf track = music->getUnclippedOuterRect().get();
    for (int i = 0; i < 5; ++i) click(float2(track.left() + 3.f, (track.top() + track.bottom()) / 2.f));
    draw();
    EXPECT_NEAR(music->getCurrentValue(), 0.25f, 0.03f);
    clickAndDraw("OptionMenu", o + "Button_Apply");
    EXPECT_TRUE(window("OptionMenu", o + OptionsWindow::ChildPaths::Message)->isVisible());
    const float musicVolume = harness->game().getSettings()->getMusicVolume();
    EXPECT_NEAR(musicVolume, 0.25f, 0.03f);
    EXPECT_EQ(harness->game().getSettings()->getResolution(), int2(1280, 1024));
    clickAndDraw("OptionMenu", o + "Button_ReturnToMainMenu");
    EXPECT_FALSE(window("OptionMenu", o + OptionsWindow::ChildPaths::Message)->isVisible());
    EXPECT_TRUE(gui->getWindow("MainMenu")->isVisible());
    // Showing the options again keeps one item each.
    gui->showOnly("OptionMenu");
    EXPECT_LE(sizes->getItemCount(), sizeCount);

    const GameHarness::PlayerHome home = harness->playerHome();
    harness.reset();
    harness = std::make_unique<GameHarness>(home);
    harness->init();
    gui = harness->game().getGUIManager();
    harness->frame();
    EXPECT_EQ(harness->game().getSettings()->getLanguage(), "French");
    EXPECT_EQ(harness->game().getSettings()->getResolution(), int2(1280, 1024));
    int w = 0, h = 0;
    SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &w, &h);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 1024);
    EXPECT_FLOAT_EQ(harness->game().getSettings()->getMusicVolume(), musicVolume);
    EXPECT_EQ(text(window("MainMenu", kMenu + "Button_Play")), "Jouer");
    EXPECT_EQ(text(window("MainMenu", kMenu + "Button_Quit")), "Quitter");
    gui->showOnly("OptionMenu");
    EXPECT_EQ(text(window("OptionMenu", o + "Other/ComboboxLanguage")), "Français");
    EXPECT_EQ(text(window("OptionMenu", o + "Graphic/ComboboxResolution")), "1280x1024");
    harness->shot("options_french");
}

// The player grabs a volume knob and drags it: the value follows the pointer while the button
// is held, and stays where it was let go.
TEST_F(Menus, DraggingAVolumeKnobChangesTheVolume) {
    clickAndDraw("MainMenu", kMenu + "Button_Option");
    for (const char* path :
         {"Image_Background/Other/Slider_SoundVolume", "Image_Background/Other/Slider_MusicVolume"}) {
        SCOPED_TRACE(path);
        auto* slider = dynamic_cast<CEGUI::Slider*>(window("OptionMenu", path));
        ASSERT_NE(slider, nullptr);
        slider->setCurrentValue(0.5f);
        draw();
        const CEGUI::Rectf track = slider->getUnclippedOuterRect().get();
        const float2 grip = centre(slider->getThumb());
        const float travel = track.getWidth() - slider->getThumb()->getPixelSize().d_width;
        mouse(grip, "Down_Left");
        // Left by a fifth of the track, in small steps as a hand moves.
        for (int step = 1; step <= 4; ++step) {
            harness->pushMouseMotion(int(grip.x - travel * 0.05f * float(step)), int(grip.y));
            harness->frame();
        }
        EXPECT_NEAR(slider->getCurrentValue(), 0.3f, 0.03f) << "the knob follows while held";
        // Past the right end: the value stops at full volume.
        harness->pushMouseMotion(int(track.right() + 40.f), int(grip.y));
        harness->frame();
        EXPECT_FLOAT_EQ(slider->getCurrentValue(), 1.f);
        harness->pushMouseMotion(int(grip.x + travel * 0.2f), int(grip.y));
        harness->frame();
        mouse(float2(grip.x + travel * 0.2f, grip.y), "Up_Left");
        const float released = slider->getCurrentValue();
        EXPECT_NEAR(released, 0.7f, 0.03f);
        // Moving the pointer after the release leaves the knob alone.
        harness->pushMouseMotion(int(track.left() + 2.f), int(grip.y));
        harness->frame();
        EXPECT_FLOAT_EQ(slider->getCurrentValue(), released);
    }
}

TEST_F(Menus, SaveWindowWritesTheSaveAndItsThumbnailAndRefusesBadNames) {
    harness->game().launchMission(4, false);
    draw();
    clickAndDraw("TopBar", "Button_Option");
    ASSERT_TRUE(gui->getWindow("MenuInGame")->isVisible());
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Save");
    ASSERT_TRUE(gui->getWindow("SaveInGame")->isVisible());
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
    CEGUI::Window* box = window("SaveInGame", "TutorialWindow/Container_NewSave/Editbox_SaveName");
    EXPECT_EQ(text(box).rfind("newSave_", 0), 0u);

    for (const char* bad : {"../escape", "a/b", ".hidden"}) {
        box->setText(bad);
        clickAndDraw("SaveInGame", "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes");
        EXPECT_TRUE(window("SaveInGame", "TutorialWindow/Container_NewSave")->isVisible()) << bad;
        EXPECT_NE(text(window("SaveInGame", "TutorialWindow/Text_Message")).find("plain name"), std::string::npos);
    }
    EXPECT_FALSE(fs::exists(GameHarness::home() + "/escape.xml"));

    box->setText("my city");
    clickAndDraw("SaveInGame", "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes");
    EXPECT_FALSE(window("SaveInGame", "TutorialWindow/Container_NewSave")->isVisible());
    const std::string save = readTextFile(GameHarness::home() + "/Save/my city.xml");
    ASSERT_FALSE(save.empty());
    EXPECT_EQ(save.rfind("<header version=\"" + std::to_string(SaveGame::kFormatVersion) +
                             "\" index=\"4\" name=\"sandbox\" map=\"sandbox.tmx\" time=",
                         0),
              0u);
    const std::string firstLine = save.substr(0, save.find('\n'));
    EXPECT_NE(firstLine.find("difficulty=\"1\""), std::string::npos);
    EXPECT_NE(save.find("<game"), std::string::npos);
    EXPECT_NE(save.find("<lua code="), std::string::npos);
    const std::string thumbnail = readTextFile(GameHarness::home() + "/SaveImage/my city.bmp");
    EXPECT_EQ(thumbnail.substr(0, 2), "BM");

    auto* saveWindow = static_cast<SaveInGameWindowManager*>(gui->getWindow("SaveInGame"));
    ASSERT_EQ(saveWindow->getSaves().size(), 1u);
    EXPECT_EQ(text(window("SaveInGame", "TutorialWindow/Decoration_Cadre/Image_Bandeau/Text_Bandeau")), "my city");

    // The same name again asks before replacing it.
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
    box->setText("my city");
    clickAndDraw("SaveInGame", "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes");
    EXPECT_TRUE(window("SaveInGame", "TutorialWindow/Container_OverwriteSave")->isVisible());
    clickAndDraw("SaveInGame", "TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveYes");
    EXPECT_FALSE(window("SaveInGame", "TutorialWindow/Container_OverwriteSave")->isVisible());
    EXPECT_EQ(saveWindow->getSaves().size(), 1u);

    // Deleting leaves an empty list with nothing selected; Yes then touches nothing.
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveDelete");
    clickAndDraw("SaveInGame", "TutorialWindow/Container_DeleteSave/ValidationBar/Button_DeleteSaveYes");
    EXPECT_TRUE(saveWindow->getSaves().empty());
    EXPECT_EQ(saveWindow->getSelected(), -1);
    EXPECT_FALSE(fs::exists(GameHarness::home() + "/Save/my city.xml"));
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveOverwrite");
    clickAndDraw("SaveInGame", "TutorialWindow/Container_OverwriteSave/OverwriteBar/Button_OverwriteSaveYes");
    EXPECT_TRUE(saveWindow->getSaves().empty());

    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveCancel");
    EXPECT_TRUE(gui->getWindow("MenuInGame")->isVisible());
}

TEST_F(Menus, HostileSavesAreListedAsNothingAndLoadingThemLeavesTheGameAsItWas) {
    const std::string date = "year=\"2016\" month=\"3\" day=\"5\" hour=\"9\" min=\"7\"";
    writeSave("outofrange.xml",
              "<header index=\"99\" name=\"x\" map=\"../../etc\" time=\"1\" pop=\"1\" " + date + "/>\n<game/>\n");
    writeSave("negative.xml",
              "<header index=\"-2147483648\" name=\"x\" map=\"m\" time=\"1\" pop=\"1\" " + date + "/>\n");
    writeSave("truncated.xml",
              "<header index=\"1\" name=\"x\" map=\"m\" time=\"1\" pop=\"1\" " + date + "/>\n<game><guiMan");
    writeSave("wrongtype.xml",
              "<header index=\"2.5e400\" name=\"x\" map=\"m\" time=\"1\" pop=\"1\" " + date + "/>\n<game/>\n");
    writeSave("foreign.xml", "<score index=\"1\" difficulty=\"0\"/>\n");
    writeSave("binary.xml", std::string("\x00\xff\xfe<header", 10));

    clickAndDraw("MainMenu", kMenu + "Button_Load");
    auto* load = static_cast<LoadMenuWindowManager*>(gui->getWindow("LoadMenu"));
    std::vector<std::string> listed;
    for (const SaveInfos& s : load->getSaves()) listed.push_back(s.base);
    std::sort(listed.begin(), listed.end());
    // Their header lines are complete (the list reads a leading integer, as "%d" does);
    // everything else is not listed.
    EXPECT_EQ(listed, (std::vector<std::string>{"negative", "outofrange", "truncated", "wrongtype"}));

    for (std::size_t i = 0; i < load->getSaves().size(); ++i) {
        load->selectSave(int(i));
        // From the main menu nothing is at stake: the save loads at once.
        clickAndDraw("LoadMenu", "Image_Background/TutorialWindow/Button_Load");
        EXPECT_EQ(harness->game().getScene(), nullptr) << i;
        EXPECT_TRUE(gui->getWindow("LoadMenu")->isVisible()) << i;
        EXPECT_NE(text(window("LoadMenu", "Image_Background/TutorialWindow/Text_Message")).find("cannot be read"),
                  std::string::npos);
    }
    for (const char* name : {"../Save/outofrange", "foreign", "binary", "missing", ""})
        EXPECT_FALSE(harness->game().load(name, true)) << name;
    EXPECT_EQ(harness->game().getScene(), nullptr);
    EXPECT_EQ(harness->game().getDifficulty(), 1);

    // In a mission a refused load keeps the mission.
    harness->game().launchMission(4, false);
    const Scene* running = harness->game().getScene();
    EXPECT_FALSE(harness->game().load("outofrange", true));
    EXPECT_EQ(harness->game().getScene(), running);
    EXPECT_EQ(gui->getMapName(), "sandbox.tmx");
}

// A save's name is the player's text: markup in it shows as written and never reaches CEGUI's
// parser as markup (an unknown font there aborted the game).
TEST_F(Menus, SaveNamesWithMarkupShowAsWritten) {
    harness->game().launchMission(4, false);
    draw();
    const std::vector<std::string> names = {"[font='X']", "[colour='zz'] city", "a [b] c", "[window='MainMenu']"};
    for (const std::string& name : names) ASSERT_TRUE(harness->game().save(name)) << name;
    gui->requestSceneDeletion();
    draw();
    gui->showOnly("MainMenu");

    testing::internal::CaptureStderr();
    clickAndDraw("MainMenu", kMenu + "Button_Load");
    auto* load = static_cast<LoadMenuWindowManager*>(gui->getWindow("LoadMenu"));
    ASSERT_EQ(load->getSaves().size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        load->selectSave(int(i));
        draw();
        CEGUI::Window* entry =
            window("LoadMenu", "Image_Background/TutorialWindow/Container_Save/Save_Window_" + std::to_string(i));
        ASSERT_NE(entry, nullptr);
        // What is drawn on the entry's first line is the name itself, every character of it.
        CEGUI::Window* infos = entry->getChild("SaveInfos");
        const float drawn = infos->getRenderedString().getPixelSize(infos, 0).d_width;
        const float written = infos->getFont()->getTextExtent(toGui(load->getSaves()[i].base));
        EXPECT_NEAR(drawn, written, 1.f) << load->getSaves()[i].base;
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find("GUI error"), std::string::npos) << err;
}

// A thumbnail is the player's file too: one that lies about its size, blocks, points elsewhere
// or is cut short shows no picture, and the save still loads.
TEST_F(Menus, HostileThumbnailsShowNoPictureAndTheSaveStillLoads) {
    harness->game().launchMission(4, false);
    draw();
    ASSERT_TRUE(harness->game().save("city"));
    gui->requestSceneDeletion();
    draw();
    gui->showOnly("MainMenu");
    const std::string thumbnail = GameHarness::home() + "/SaveImage/city.bmp";
    std::string header(54, '\0');
    header[0] = 'B';
    header[1] = 'M';
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) header[at + std::size_t(i)] = char((v >> (8 * i)) & 0xff);
    };
    put32(14, 40);
    put32(18, 100000); // width
    put32(22, 100000); // height
    header[26] = 1;    // planes
    header[28] = 24;   // bits per pixel
    TempFolder elsewhere;
    const std::function<void()> plants[] = {
        [&] { writeTextFile(thumbnail, header); },
        [&] { ASSERT_EQ(::mkfifo(thumbnail.c_str(), 0600), 0); },
        [&] {
            writeTextFile(elsewhere.file("picture.bmp"), header);
            fs::create_symlink(elsewhere.file("picture.bmp"), thumbnail);
        },
        [&] { writeTextFile(thumbnail, header.substr(0, 30)); },
    };
    for (const auto& plant : plants) {
        fs::remove(thumbnail);
        plant();
        clickAndDraw("MainMenu", kMenu + "Button_Load");
        auto* load = static_cast<LoadMenuWindowManager*>(gui->getWindow("LoadMenu"));
        ASSERT_EQ(load->getSaves().size(), 1u);
        clickAndDraw("LoadMenu", "Image_Background/TutorialWindow/Button_LoadCancel");
    }
    clickAndDraw("MainMenu", kMenu + "Button_Load");
    clickAndDraw("LoadMenu", "Image_Background/TutorialWindow/Button_Load");
    EXPECT_NE(harness->game().getScene(), nullptr);
    EXPECT_FALSE(gui->getWindow("LoadMenu")->isVisible());
}

// A save that is not a small regular file, or holds no city, is refused with the player told
// why; one whose objects are partly damaged loads what it can and says what it left out.
TEST_F(Menus, HostileSaveFilesAreRefusedOrLoadedWithWhatTheyLeftOut) {
    harness->game().launchMission(4, false);
    draw();
    ASSERT_TRUE(harness->game().save("city"));
    const std::string good = readTextFile(GameHarness::home() + "/Save/city.xml");
    const std::string save = GameHarness::home() + "/Save/bad.xml";
    TempFolder elsewhere;
    writeTextFile(elsewhere.file("other.xml"), good);
    const std::function<void()> refused[] = {
        [&] { fs::create_symlink(elsewhere.file("other.xml"), save); },
        [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
        [&] { writeTextFile(save, good.substr(0, good.find('\n') + 1) + "<game/>\n<lua code=\"\"/>\n"); },
        [&] { writeTextFile(save, good.substr(0, good.find('\n') + 1)); },
    };
    const Scene* running = harness->game().getScene();
    for (const auto& plant : refused) {
        fs::remove(save);
        plant();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(harness->game().load("bad", true));
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(harness->game().getScene(), running);
        EXPECT_NE(harness->game().getSaveMessage().find("cannot be read"), std::string::npos);
    }

    // Two objects share an index and one has no type: the first keeps its index, the second
    // takes a fresh one, the third is left out and counted.
    std::string damaged = good;
    const std::size_t first = damaged.find("<obj ");
    const std::size_t second = damaged.find("<obj ", first + 1);
    ASSERT_NE(second, std::string::npos);
    const auto indexOf = [&](std::size_t at) {
        const std::size_t start = damaged.find("index=\"", at) + 7;
        return damaged.substr(start, damaged.find('"', start) - start);
    };
    const std::string firstIndex = indexOf(first);
    damaged.replace(damaged.find("index=\"", second) + 7, indexOf(second).size(), firstIndex);
    const std::size_t third = damaged.find("<obj ", second + 1);
    damaged.replace(damaged.find("ID=\"", third) + 4, 0, "Nothing_");
    writeTextFile(save, damaged);
    const std::size_t before = harness->game().getScene()->getObjectManager()->getObjectCount();
    testing::internal::CaptureStderr();
    ASSERT_TRUE(harness->game().load("bad", true));
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(harness->game().getScene()->getObjectManager()->getObjectCount(), before - 1);
    EXPECT_EQ(harness->game().getScene()->getObjectManager()->getObjectsLeftOutOnLoad(), 1);
    EXPECT_NE(harness->game().getSaveMessage().find("left out (1)"), std::string::npos);
    EXPECT_EQ(readTextFile(elsewhere.file("other.xml")), good);
}

// The buildings of every mission's city hold their places alone: each city saved as it starts
// and a few days on loads back whole, nothing left out as standing on another's place.
TEST_F(Menus, EveryMissionsCityLoadsBackWithNothingLeftOut) {
    for (int mission = 1; mission <= 4; ++mission) {
        SCOPED_TRACE(mission);
        harness->game().launchMission(mission, false);
        draw();
        playDaysAtPlayerPace(*harness, 3);
        ASSERT_TRUE(harness->game().save("city")) << harness->game().getSaveMessage();
        const size_t objects = harness->game().getScene()->getObjectManager()->getObjectCount();
        testing::internal::CaptureStderr();
        ASSERT_TRUE(harness->game().load("city", true)) << harness->game().getSaveMessage();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(harness->game().getScene()->getObjectManager()->getObjectsLeftOutOnLoad(), 0) << log;
        EXPECT_EQ(harness->game().getScene()->getObjectManager()->getObjectCount(), objects);
    }
}

TEST_F(Menus, ASaveLoadsBackFromTheMainMenu) {
    harness->game().setDifficulty(0);
    harness->game().launchMission(4, false);
    draw();
    ASSERT_TRUE(harness->game().save("city"));
    gui->requestSceneDeletion();
    draw();
    gui->showOnly("MainMenu");
    harness->game().setDifficulty(2);

    clickAndDraw("MainMenu", kMenu + "Button_Load");
    auto* load = static_cast<LoadMenuWindowManager*>(gui->getWindow("LoadMenu"));
    ASSERT_EQ(load->getSaves().size(), 1u);
    // A double click on the entry loads it: from the main menu nothing is at stake to ask about.
    const float2 entry = centre(window("LoadMenu", "Image_Background/TutorialWindow/Container_Save/Save_Window_0"));
    doubleClick(entry);
    draw();
    EXPECT_FALSE(window("LoadMenu", "Image_Background/TutorialWindow/Container_Load")->isVisible());
    ASSERT_NE(harness->game().getScene(), nullptr);
    EXPECT_EQ(harness->game().getDifficulty(), 0);
    EXPECT_EQ(gui->getMissionIndex(), 4);
    EXPECT_TRUE(gui->getWindow("TopBar")->isVisible());
    EXPECT_FALSE(gui->getWindow("LoadMenu")->isVisible());
}

TEST_F(Menus, ScreenshotIsTheDrawableFrame) {
    g_eventBus.dispatch(std::make_shared<Event_Screenshot>());
    draw();
    const std::string bmp = readTextFile(GameHarness::home() + "/screen.bmp");
    ASSERT_GT(bmp.size(), 26u);
    auto le32 = [&bmp](std::size_t at) {
        return int(std::uint8_t(bmp[at])) | int(std::uint8_t(bmp[at + 1])) << 8 | int(std::uint8_t(bmp[at + 2])) << 16;
    };
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(SDL_GL_GetCurrentWindow(), &w, &h);
    EXPECT_EQ(le32(18), w);
    EXPECT_EQ(le32(22), h);

    // Its achievement comes with a screenshot of a running city, taken with the key, only.
    ASSERT_NE(g_steamManager, nullptr);
    ASSERT_TRUE(g_steamManager->isReady());
    EXPECT_FALSE(g_steamManager->isAchievementUnlocked(ACH_SCREENSHOT));
    harness->game().launchMission(4, false);
    draw();
    harness->pressKey(SDL_SCANCODE_F12);
    draw();
    EXPECT_TRUE(g_steamManager->isAchievementUnlocked(ACH_SCREENSHOT));
}

TEST_F(Menus, TheSaveNameIsTypedKeyByKeyAndTheKeysStayInTheField) {
    harness->game().launchMission(4, false);
    draw();
    clickAndDraw("TopBar", "Button_Option");
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Save");
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
    CEGUI::Window* box = window("SaveInGame", "TutorialWindow/Container_NewSave/Editbox_SaveName");
    CEGUI::Window* panel = window("SaveInGame", "TutorialWindow/Container_NewSave");
    ButtonStateManager* buttons = harness->game().getButtonStateManager();
    const float2 cameraAt = harness->game().getScene()->getCamera()->m_fCameraPosition;

    // The proposed name is selected: the first key replaces it. "h", "e" and "w" are bound
    // to buildings and the arrows to the camera; typed here they are text.
    harness->typeText("hew 2");
    EXPECT_EQ(text(box), "hew 2");
    harness->pressKey(SDL_SCANCODE_BACKSPACE);
    harness->pressKey(SDL_SCANCODE_LEFT);
    harness->pressKey(SDL_SCANCODE_LEFT);
    harness->typeText("x");
    EXPECT_EQ(text(box), "hexw ");
    EXPECT_EQ(buttons->getPreview(), nullptr);
    EXPECT_EQ(harness->game().getScene()->getCamera()->m_fCameraPosition, cameraAt);

    // Escape closes the panel and nothing is saved; the in-game menu stays under it.
    harness->pressKey(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(gui->getWindow("SaveInGame")->isVisible());
    EXPECT_FALSE(fs::exists(GameHarness::home() + "/Save/hexw .xml"));

    // A click into the field puts the caret there; Return saves under the typed name.
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
    harness->typeText("town");
    click(centre(box));
    harness->pressKey(SDL_SCANCODE_END);
    harness->typeText("é1");
    EXPECT_EQ(text(box), "towné1");
    harness->pressKey(SDL_SCANCODE_RETURN);
    draw();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(readTextFile(GameHarness::home() + "/Save/towné1.xml").empty());
}

// Many saves: one entry a line, each whole and reachable, the list scrolled by the wheel.
TEST_F(Menus, EverySaveOfALongListCanBeSeenAndChosen) {
    for (int i = 0; i < 8; ++i)
        writeSave("city" + std::to_string(i) + ".xml",
                  "<header index=\"4\" name=\"sandbox\" map=\"sandbox.tmx\" time=\"1\" pop=\"" +
                      std::to_string(10 * i) + "\" year=\"2024\" month=\"5\" day=\"1\" hour=\"10\" min=\"" +
                      std::to_string(i) + "\"/>\n<game/>\n");
    clickAndDraw("MainMenu", kMenu + "Button_Load");
    draw();
    auto* load = static_cast<LoadMenuWindowManager*>(gui->getWindow("LoadMenu"));
    ASSERT_EQ(load->getSaves().size(), 8u);
    const std::string list = "Image_Background/TutorialWindow/Container_Save";
    const CEGUI::Rectf inside = window("LoadMenu", list)->getInnerRectClipper();
    auto entry = [&](int n) { return window("LoadMenu", list + "/Save_Window_" + std::to_string(n)); };
    auto rect = [&](int n) { return entry(n)->getUnclippedOuterRect().get(); };

    for (int n = 1; n < 8; ++n) {
        EXPECT_FLOAT_EQ(rect(n).left(), rect(0).left()) << n;
        EXPECT_GE(rect(n).top(), rect(n - 1).bottom()) << n;
    }
    EXPECT_GE(rect(0).left(), inside.left());
    EXPECT_LE(rect(0).right(), inside.right());
    EXPECT_GE(rect(0).top(), inside.top());
    EXPECT_GT(rect(7).bottom(), inside.bottom()); // below the fold until scrolled

    const float2 overList = centre(entry(1));
    harness->turnWheel(int(overList.x), int(overList.y), -20);
    draw();
    EXPECT_LE(rect(7).bottom(), inside.bottom() + 1.f);
    EXPECT_GE(rect(7).top(), inside.top());
    click(centre(entry(7)));
    draw();
    EXPECT_EQ(load->getSelected(), 7);
    EXPECT_EQ(text(window("LoadMenu", "Image_Background/TutorialWindow/Decoration_Cadre/Image_Bandeau/Text_Bandeau")),
              "city0");
    harness->shot("load_list_scrolled");
}

TEST_F(Menus, CreditsTurnTheirPagesWithinBoundsAndTheLastOneUnlocksItsAchievement) {
    auto* credits = static_cast<CreditWindowManager*>(gui->getWindow("CreditWindow"));
    const std::string left = CreditWindowManager::ChildPaths::Left, right = CreditWindowManager::ChildPaths::Right;
    auto visible = [&](const std::string& path) { return credits->isChildVisible(path); };
    // The platform answers the request for the statistics on the first frames.
    harness->frames(2);
    ASSERT_NE(g_steamManager, nullptr);
    ASSERT_TRUE(g_steamManager->isReady());

    clickAndDraw("MainMenu", kMenu + "Button_Credit");
    ASSERT_TRUE(credits->isVisible());
    EXPECT_EQ(credits->getCurrentPage(), 0);
    clickAndDraw("CreditWindow", left);
    EXPECT_EQ(credits->getCurrentPage(), 0);
    // Page by page: the portraits shown, the emblems on the portrait pairs only, the text last.
    const std::vector<std::vector<int>> portraits = {{1, 2}, {3, 4}, {5, 6}, {7}, {}};
    for (int page = 0; page < 5; ++page) {
        EXPECT_EQ(credits->getCurrentPage(), page);
        for (int n = 1; n <= CreditWindowManager::kPortraits; ++n) {
            const bool shown = std::find(portraits[size_t(page)].begin(), portraits[size_t(page)].end(), n) !=
                               portraits[size_t(page)].end();
            EXPECT_EQ(visible(CreditWindowManager::portraitPath(n)), shown) << "page " << page << " portrait " << n;
        }
        EXPECT_EQ(visible("Decoration_Team"), page < 3) << page;
        EXPECT_EQ(visible("Decoration_Studio"), page < 3) << page;
        EXPECT_EQ(visible("Text_Credit"), page == 4) << page;
        EXPECT_EQ(g_steamManager->isAchievementUnlocked(ACH_CREDITS), page == 4) << page;
        if (page < 4) clickAndDraw("CreditWindow", right);
    }
    // Past the last page the window stays on it; the achievement is kept in the player's file.
    clickAndDraw("CreditWindow", right);
    EXPECT_EQ(credits->getCurrentPage(), 4);
    EXPECT_TRUE(visible("Text_Credit"));
    harness->frame();
    EXPECT_NE(readTextFile(GameHarness::home() + "/stats.xml").find("name=\"ACH_CREDITS\" achieved=\"1\""),
              std::string::npos);
    const std::string credited = text(window("CreditWindow", "Text_Credit"));
    for (const char* named : {"Gearhaven", "libVLC (LGPL 2.1 or later)", "CEGUI 0.8", "Special Thanks"})
        EXPECT_NE(credited.find(named), std::string::npos) << named;

    // Left goes back one page; Return leaves, and the credits open again on the first page.
    clickAndDraw("CreditWindow", left);
    EXPECT_EQ(credits->getCurrentPage(), 3);
    clickAndDraw("CreditWindow", "Button_Return");
    EXPECT_TRUE(gui->getWindow("MainMenu")->isVisible());
    EXPECT_FALSE(credits->isVisible());
    clickAndDraw("MainMenu", kMenu + "Button_Credit");
    EXPECT_EQ(credits->getCurrentPage(), 0);
    EXPECT_TRUE(visible(CreditWindowManager::portraitPath(1)));
    EXPECT_FALSE(visible(CreditWindowManager::portraitPath(7)));
    EXPECT_FALSE(visible("Text_Credit"));
}
