// The building window frame, the production window and the nature decoration window, on a
// running mission with clicks pushed through SDL the way a player clicks, and on lists
// that are short or malformed.
#include "GuiTestSupport.h"
#include "PlayerTestSupport.h"
#include "support/FreeLand.h"

#include "scene/TimeManager.h"
#include "gui/windows/BuildingWindow.h"
#include "object/ObjectFactory.h"
#include "object/ObjectLoader.h"
#include "object/WorkingPlace.h"
#include "visual/Camera.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "support/CreatorSwap.h"
#include "script/TextLookup.h"
#include "util/Coordinates.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <cmath>
#include <sstream>

namespace {
// A workplace whose page is the production page of the producers: progress grows by a
// tenth a day while it is switched on. The real producers and farms write the same list.
class TestProducer : public WorkingPlace {
public:
    using WorkingPlace::WorkingPlace;
    Object* clone(Object* into) override {
        if (!into) into = new TestProducer(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
        return WorkingPlace::clone(into);
    }
    void dailyUpdate() override {
        WorkingPlace::dailyUpdate();
        if (m_bForcedActive) progress = std::fmod(progress + 10.f, 100.f);
    }
    BuildingWindowInfo fillInfoPanel() override {
        const bool farm = m_sTypeName.rfind("Building_Farm", 0) == 0;
        std::ostringstream figure;
        figure << progress / 100.f;
        const std::string body = "[font='QRNVelmeRegular-14']" + getText("BotBar", m_sTypeName) + "\n" +
                                 "[colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:5'][window='Decoration_ProgressBar']\n" +
                                 getText("description", m_sTypeName) + "\n" + "[window = 'Image_ResNeed0'] 20/100" +
                                 (farm ? "" : "  [window = 'Image_ResProd0'] 5/100") + "\n" + extraLines;
        return std::make_shared<std::vector<std::string>>(std::vector<std::string>{
            m_sTypeName, "Production", getText("BotBar", m_sTypeName), std::to_string(m_iIndex), body,
            "[font='QRNVelmeItalic-12']" + getText("globals", "close"), figure.str(),
            m_bForcedActive ? "true" : "false", "true",
            // A farm shows its crop as its one stock icon and produces no other icon.
            farm ? "Wheat" : "Wheat", "", "", farm ? "" : "Bread"});
    }
    float progress = 30.f;
    std::string extraLines; // a page longer than the window when set
};

// A ruin named after what stood there.
class TestRuin : public Building {
public:
    using Building::Building;
    Object* clone(Object* into) override {
        if (!into) into = new TestRuin(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
        return Building::clone(into);
    }
    BuildingWindowInfo fillInfoPanel() override {
        return std::make_shared<std::vector<std::string>>(
            std::vector<std::string>{m_sTypeName, "NatureDecoration", "Ruins of a bakery", std::to_string(m_iIndex),
                                     getText("description", m_sTypeName), getText("globals", "close")});
    }
};

void finishAnimations() {
    for (int i = 0; i < 3; ++i) CEGUI::System::getSingleton().injectTimePulse(1.f);
}

std::string text(const CEGUI::Window* w) { return w ? fromGui(w->getText()) : "<none>"; }

// The tutorial mission running, with test classes for the producers, the farms and the
// ruins (registered before the launch, so that the prototypes are of those classes).
class MapWindows : public testing::Test {
protected:
    // The real classes when false.
    virtual bool useStandIns() const { return true; }
    void SetUp() override {
        if (useStandIns()) registerStandIns();
        // The harness lets only the pointer events a test pushes reach the game.
        harness.init();
        harness.moveTo(400, 400);
        harness.game().launchMission(1, true);
        ASSERT_NE(scene(), nullptr);
        gui = harness.game().getGUIManager();
        harness.frames(3);
        // The first mouse event of a scene is the GUI's (away from the edges, where the view
        // would scroll).
        harness.pushMouseMotion(400, 400);
        harness.pushMouseButton(400, 400, SDL_BUTTON_RIGHT, true);
        harness.pushMouseButton(400, 400, SDL_BUTTON_RIGHT, false);
        harness.frame();
    }

    void registerStandIns() {
        standIns.replace("ResProdBuilding", [](const std::string& t, const std::vector<float2>& o, int m) {
            return static_cast<Object*>(new TestProducer(t, o, m));
        });
        standIns.replace("Farm", [](const std::string& t, const std::vector<float2>& o, int m) {
            return static_cast<Object*>(new TestProducer(t, o, m));
        });
        standIns.replace("Remains", [](const std::string& t, const std::vector<float2>& o, int m) {
            return static_cast<Object*>(new TestRuin(t, o, m));
        });
    }

    Scene* scene() { return harness.game().getScene(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    TimeManager& calendar() { return *scene()->getTimeManager(); }
    BuildingWindow* production() { return gui->getBuildingWindow(Production); }
    BuildingWindow* nature() { return gui->getBuildingWindow(NatureDecoration); }
    CEGUI::Window* child(BuildingWindow* w, const std::string& path) { return w->findChild(path); }

    int2 freeSquare(int size) { return freeSquareNearTheMiddle(*scene()->getMap(), size); }
    Object* place(const std::string& type, int size) {
        Object* object = objects().createObject(-1, type, freeSquare(size), int2(size, size));
        object->onAddedToMap(false);
        return object;
    }

    // The window pixel at the middle of an object's front tile.
    float2 pixelOf(const Object* object) { return pixelOfObject(*harness.game().getScene()->getCamera(), *object); }
    void clickAt(float2 at, std::uint8_t button = SDL_BUTTON_LEFT) { clickAtPixel(harness, at, button); }
    void clickOn(const Object* object) { clickAt(pixelOf(object)); }
    void clickOn(BuildingWindow* w, const std::string& path) {
        const CEGUI::Rectf r = child(w, path)->getUnclippedOuterRect().get();
        clickAt(float2((r.left() + r.right()) / 2.f, (r.top() + r.bottom()) / 2.f));
    }
    // Away from the screen edges, where the view would scroll.
    void rightClick() { clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT); }
    float shownProgress() {
        return static_cast<CEGUI::ProgressBar*>(child(production(), "ProductionBuildingWindow/Decoration_ProgressBar"))
            ->getProgress();
    }
    bool switchedOn() {
        return static_cast<CEGUI::ToggleButton*>(
                   child(production(), "ProductionBuildingWindow/Decoration_DisableBuilding"))
            ->isSelected();
    }

    CreatorSwap standIns; // outlives the game, whose objects it built
    GameHarness harness;
    GUIManager* gui = nullptr;
};
} // namespace

TEST_F(MapWindows, AProducerOpensTheProductionWindowThatRefreshesDailyAndClosesOnRightClick) {
    auto* bakery = static_cast<TestProducer*>(place("Building_Bakery", 2));
    clickOn(bakery);
    ASSERT_EQ(gui->getBuildingWindowKind(), Production);
    EXPECT_EQ(gui->getOpenObjectIndex(), bakery->getIndex());
    EXPECT_EQ(production()->getObjectIndex(), bakery->getIndex());
    EXPECT_TRUE(production()->isVisible());
    EXPECT_TRUE(production()->isFadeInRunning());
    EXPECT_LT(production()->getRoot()->getAlpha(), 1.f);
    EXPECT_TRUE(gui->isModalWindowOpen());

    EXPECT_EQ(text(child(production(), "ProductionBuildingWindow/Decoration_Pannel/Text_Name")), "Bakery");
    EXPECT_NE(text(child(production(), "ProductionBuildingWindow")).find("Turns wheat into bread"), std::string::npos);
    EXPECT_EQ(text(child(production(), "ProductionBuildingWindow/Decoration_RightClick")),
              "[font='QRNVelmeItalic-12']Right click to close");
    EXPECT_FLOAT_EQ(shownProgress(), 0.3f);
    EXPECT_TRUE(child(production(), "ProductionBuildingWindow/Decoration_ProgressBar")->isVisible());
    EXPECT_TRUE(switchedOn());
    CEGUI::Window* need0 = child(production(), "ProductionBuildingWindow/Image_ResNeed0");
    EXPECT_TRUE(need0->isVisible());
    EXPECT_EQ(fromGui(need0->getProperty("Image")), "GuiButton/BuildingWindow_Wheat");
    EXPECT_EQ(fromGui(need0->getTooltipText()), "[colour = 'FFC8B89C']Wheat");
    for (const char* hidden : {"Image_ResNeed1", "Image_ResNeed2"}) {
        CEGUI::Window* icon = child(production(), std::string("ProductionBuildingWindow/") + hidden);
        EXPECT_FALSE(icon->isVisible()) << hidden;
        EXPECT_EQ(fromGui(icon->getTooltipText()), "") << hidden;
    }
    CEGUI::Window* product = child(production(), "ProductionBuildingWindow/Image_ResProd0");
    EXPECT_TRUE(product->isVisible());
    EXPECT_EQ(fromGui(product->getProperty("Image")), "GuiButton/BuildingWindow_Bread");

    // The window fades in over the running mission.
    finishAnimations();
    harness.frames(2);
    EXPECT_FLOAT_EQ(production()->getRoot()->getAlpha(), 1.f);
    harness.shot("production-window");

    // The figures follow the building once a day, not in between.
    bakery->progress = 70.f;
    harness.frames(5);
    EXPECT_FLOAT_EQ(shownProgress(), 0.3f);
    playDaysAtPlayerPace(harness, 1);
    EXPECT_NEAR(shownProgress(), bakery->progress / 100.f, 1e-5f);
    EXPECT_GE(bakery->progress, 80.f);

    // A click on the window is the window's; clicking the shown building again changes nothing.
    clickOn(production(), "ProductionBuildingWindow/Decoration_Pannel");
    EXPECT_EQ(gui->getBuildingWindowKind(), Production);
    clickOn(bakery);
    EXPECT_FALSE(production()->isFadeInRunning());

    rightClick();
    EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);
    EXPECT_EQ(gui->getOpenObjectIndex(), -1);
    EXPECT_TRUE(production()->isFadingOut());
    finishAnimations();
    harness.frame();
    EXPECT_FALSE(production()->isVisible());
    EXPECT_FALSE(gui->isModalWindowOpen());
}

TEST_F(MapWindows, ALongPageOpensAtItsFirstLineWhateverTheLastWasScrolledTo) {
    std::string longPage;
    for (int i = 0; i < 60; ++i) longPage += "Line " + std::to_string(i) + "\n";
    auto* first = static_cast<TestProducer*>(place("Building_Bakery", 2));
    auto* second = static_cast<TestProducer*>(place("Building_Bakery", 2));
    first->extraLines = second->extraLines = longPage;
    auto scrolled = [&] {
        auto* bar =
            dynamic_cast<CEGUI::Scrollbar*>(child(production(), "ProductionBuildingWindow/__auto_vscrollbar__"));
        return bar ? bar->getScrollPosition() : -1.f;
    };
    auto scrollDown = [&] {
        const CEGUI::Rectf r = child(production(), "ProductionBuildingWindow")->getUnclippedOuterRect().get();
        harness.turnWheel(static_cast<int>((r.left() + r.right()) / 2.f),
                          static_cast<int>((r.top() + r.bottom()) / 2.f), -8);
        harness.frame();
        ASSERT_GT(scrolled(), 0.f) << "the wheel scrolls the long page";
    };

    clickOn(first);
    finishAnimations();
    harness.frame();
    ASSERT_EQ(scrolled(), 0.f);
    scrollDown();

    // Another building of the same family, then the same one again after a close.
    rightClick();
    finishAnimations();
    harness.frame();
    clickOn(second);
    EXPECT_EQ(gui->getOpenObjectIndex(), second->getIndex());
    EXPECT_EQ(scrolled(), 0.f);
    scrollDown();
    rightClick();
    finishAnimations();
    harness.frame();
    clickOn(second);
    EXPECT_EQ(scrolled(), 0.f);
}

// The wheel over a resource icon scrolls the long page the icon stands in, as over its text.
TEST_F(MapWindows, TheWheelOverAnIconScrollsThePageItStandsIn) {
    auto* bakery = static_cast<TestProducer*>(place("Building_Bakery", 2));
    for (int i = 0; i < 60; ++i) bakery->extraLines += "Line " + std::to_string(i) + "\n";
    clickOn(bakery);
    finishAnimations();
    harness.frame();
    auto* bar = dynamic_cast<CEGUI::Scrollbar*>(child(production(), "ProductionBuildingWindow/__auto_vscrollbar__"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->getScrollPosition(), 0.f);
    const CEGUI::Rectf icon =
        child(production(), "ProductionBuildingWindow/Image_ResNeed0")->getUnclippedOuterRect().get();
    harness.turnWheel(int((icon.left() + icon.right()) / 2.f), int((icon.top() + icon.bottom()) / 2.f), -2);
    harness.frame();
    EXPECT_GT(bar->getScrollPosition(), 0.f);
    EXPECT_EQ(gui->getBuildingWindowKind(), Production);
}

TEST_F(MapWindows, TheSwitchStopsAndRestartsProduction) {
    auto* bakery = static_cast<TestProducer*>(place("Building_Bakery", 2));
    clickOn(bakery);
    ASSERT_EQ(gui->getBuildingWindowKind(), Production);
    finishAnimations();
    harness.frame();

    clickOn(production(), "ProductionBuildingWindow/Decoration_DisableBuilding");
    EXPECT_FALSE(bakery->isForcedActive());
    EXPECT_FALSE(switchedOn());
    EXPECT_EQ(gui->getBuildingWindowKind(), Production); // the click stayed on the window
    const float stopped = bakery->progress;
    playDaysAtPlayerPace(harness, 2);
    EXPECT_EQ(bakery->progress, stopped);
    EXPECT_FALSE(switchedOn());

    // Reopened, the window shows the building switched off.
    rightClick();
    finishAnimations();
    harness.frame();
    clickOn(bakery);
    ASSERT_EQ(gui->getBuildingWindowKind(), Production);
    EXPECT_FALSE(switchedOn());
    EXPECT_FALSE(bakery->isForcedActive());

    clickOn(production(), "ProductionBuildingWindow/Decoration_DisableBuilding");
    EXPECT_TRUE(bakery->isForcedActive());
    playDaysAtPlayerPace(harness, 1);
    EXPECT_NE(bakery->progress, stopped);
    EXPECT_TRUE(switchedOn());
}

TEST_F(MapWindows, FarmsShowTheirCropAndPlainBuildingsAndRuinsOpenTheNatureDecorationWindow) {
    Object* farm = place("Building_FarmWheat", 3);
    Object* bush = place("Building_Bush1x1", 1);
    Object* ruin = place("Building_Remains", 1);

    clickOn(farm);
    ASSERT_EQ(gui->getBuildingWindowKind(), Production);
    EXPECT_EQ(text(child(production(), "ProductionBuildingWindow/Decoration_Pannel/Text_Name")), "Wheat farm");
    EXPECT_TRUE(child(production(), "ProductionBuildingWindow/Image_ResNeed0")->isVisible());
    EXPECT_FALSE(child(production(), "ProductionBuildingWindow/Image_ResProd0")->isVisible());
    EXPECT_EQ(fromGui(child(production(), "ProductionBuildingWindow/Image_ResProd0")->getTooltipText()), "");

    // Another family: the production window fades out as the other fades in, in one click.
    clickOn(bush);
    ASSERT_EQ(gui->getBuildingWindowKind(), NatureDecoration);
    EXPECT_EQ(gui->getOpenObjectIndex(), bush->getIndex());
    EXPECT_TRUE(production()->isFadingOut());
    EXPECT_TRUE(nature()->isFadeInRunning());
    EXPECT_EQ(text(child(nature(), "NatureWindowBuildingWindow/Decoration_Pannel/Text_Name")), "Bush");
    EXPECT_NE(text(child(nature(), "NatureWindowBuildingWindow")).find("A bush growing wild."), std::string::npos);
    EXPECT_EQ(text(child(nature(), "NatureWindowBuildingWindow/Decoration_RightClick")).find("Right click to close") !=
                  std::string::npos,
              true);
    finishAnimations();
    harness.frame();
    EXPECT_FALSE(production()->isVisible());

    clickOn(ruin);
    EXPECT_EQ(gui->getBuildingWindowKind(), NatureDecoration);
    EXPECT_EQ(gui->getOpenObjectIndex(), ruin->getIndex());
    EXPECT_EQ(text(child(nature(), "NatureWindowBuildingWindow/Decoration_Pannel/Text_Name")), "Ruins of a bakery");
    EXPECT_TRUE(nature()->isVisible());
    EXPECT_FALSE(nature()->isFadingOut());
}

TEST_F(MapWindows, ADemolishedOrReplacedBuildingClosesItsWindowAtTheNextDay) {
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced);
        Object* bakery = place("Building_Bakery", 2);
        clickOn(bakery);
        ASSERT_EQ(gui->getBuildingWindowKind(), Production);
        finishAnimations();
        const int index = bakery->getIndex();
        const int2 tile = bakery->getPosition();
        objects().deleteObject(bakery, false, false, 0);
        // The index now names nothing, or a bush.
        if (replaced) objects().createObject(index, "Building_Bush1x1", tile, {1, 1})->onAddedToMap(false);
        harness.frames(3);
        EXPECT_TRUE(production()->isVisible());
        EXPECT_FALSE(production()->isFadingOut());
        // The switch acts on nothing meanwhile.
        clickOn(production(), "ProductionBuildingWindow/Decoration_DisableBuilding");

        playDaysAtPlayerPace(harness, 1);
        // Fading out, or already faded during the day's frames.
        EXPECT_TRUE(production()->isFadingOut() || !production()->isVisible());
        EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);
        EXPECT_EQ(gui->getOpenObjectIndex(), -1);
        EXPECT_FALSE(gui->m_bBuildingWindowOpen);
        finishAnimations();
        harness.frame();
        EXPECT_FALSE(production()->isVisible());
    }
}

// Lists that are short, of another family or carry no numbers where numbers belong: the
// windows fill what the list holds and never read past it.
TEST_F(GuiGame, WindowsShowWhatShortOrMalformedListsHold) {
    enterMission();
    BuildingWindow* window = gui->getBuildingWindow(Production);
    auto child = [&](const std::string& path) { return window->findChild("ProductionBuildingWindow" + path); };
    auto progress = [&] { return static_cast<CEGUI::ProgressBar*>(child("/Decoration_ProgressBar"))->getProgress(); };
    const std::vector<std::string> full = {"Building_Bakery", "Production", "Bakery", "7",    "Body", "Footer", "0.5",
                                           "false",           "true",       "Wheat",  "Iron", "",     "Bread"};
    ASSERT_TRUE(window->fillFromInfo(full));
    EXPECT_EQ(window->getObjectIndex(), 7);
    EXPECT_FLOAT_EQ(progress(), 0.5f);
    EXPECT_TRUE(child("/Decoration_DisableBuilding")->isVisible());
    EXPECT_TRUE(child("/Image_ResNeed1")->isVisible());

    // Nothing, or another family's list: nothing is read and the window keeps its texts.
    EXPECT_FALSE(window->fillFromInfo({}));
    EXPECT_FALSE(window->fillFromInfo({"Building_HousePoor", "House", "House", "3", "x", "y", "true", "a", "b"}));
    EXPECT_EQ(text(child("/Decoration_Pannel/Text_Name")), "Bakery");
    EXPECT_EQ(window->getObjectIndex(), 7);

    struct Case {
        std::vector<std::string> info;
        int index;
        float progress;
        bool bar, toggle, need0, product;
    } cases[] = {
        // The routing test's four entries: name and index only.
        {{"Building_Bakery", "Production", "Bakery", "12"}, 12, 0.f, false, false, false, false},
        {{"Building_Bakery"}, -1, 0.f, false, false, false, false},
        // Not numbers: no index, no progress; an unknown switch state hides the switch.
        {{"Building_Bakery", "Production", "B", "twelve", "", "", "lots", "maybe", "true", "Wheat"},
         -1,
         0.f,
         true,
         false,
         true,
         false},
        // Out of range figures are clamped; unknown resources show no icon.
        {{"Building_Bakery", "Production", "B", "99999999999", "", "", "1.5", "true", "true", "Unobtainium", "", "",
          "Bread", "extra", "entries"},
         -1,
         1.f,
         true,
         true,
         false,
         true},
        {{"Building_Bakery", "Production", "B", "4", "", "", "-2", "true", "false", "", "", "", ""},
         4,
         0.f,
         false,
         true,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.size());
        EXPECT_TRUE(window->fillFromInfo(c.info));
        EXPECT_EQ(window->getObjectIndex(), c.index);
        EXPECT_FLOAT_EQ(progress(), c.progress);
        EXPECT_EQ(child("/Decoration_ProgressBar")->isVisible(), c.bar);
        EXPECT_EQ(child("/Decoration_DisableBuilding")->isVisible(), c.toggle);
        EXPECT_EQ(child("/Image_ResNeed0")->isVisible(), c.need0);
        EXPECT_EQ(child("/Image_ResProd0")->isVisible(), c.product);
        EXPECT_FALSE(child("/Image_ResNeed2")->isVisible());
        // Entries the list does not hold show as nothing rather than the last building's.
        if (c.info.size() < 5) {
            EXPECT_EQ(text(child("")), "");
        }
    }

    // The nature decoration window reads a production list's common part only when the
    // list is its own kind.
    BuildingWindow* nature = gui->getBuildingWindow(NatureDecoration);
    EXPECT_FALSE(nature->fillFromInfo(full));
    EXPECT_TRUE(nature->fillFromInfo({"Building_Tree1x1", "NatureDecoration", "Tree"}));
    EXPECT_EQ(text(nature->findChild("NatureWindowBuildingWindow/Decoration_Pannel/Text_Name")), "Tree");
    EXPECT_EQ(text(nature->findChild("NatureWindowBuildingWindow")), "");
}

// Icons: an empty entry hides its icon and clears its tooltip; a later list shows it again
// with the new picture.
TEST_F(GuiGame, ResourceIconsFollowEachFill) {
    enterMission();
    BuildingWindow* window = gui->getBuildingWindow(Production);
    CEGUI::Window* icon = window->findChild("ProductionBuildingWindow/Image_ResNeed2");
    std::vector<std::string> info = {"Building_Abbey", "Production", "Abbey",  "3", "",       "", "0",
                                     "true",           "true",       "Barley", "",  "Copper", ""};
    window->fillFromInfo(info);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(fromGui(icon->getProperty("Image")), "GuiButton/BuildingWindow_Copper");
    info[11] = "";
    window->fillFromInfo(info);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(fromGui(icon->getTooltipText()), "");
    info[11] = "Gold";
    window->fillFromInfo(info);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(fromGui(icon->getProperty("Image")), "GuiButton/BuildingWindow_Gold");
    EXPECT_EQ(fromGui(icon->getTooltipText()), "[colour = 'FFC8B89C']Gold");
}

// The same windows over the game's own producer, farm and ruins.
class RealMapWindows : public MapWindows {
protected:
    bool useStandIns() const override { return false; }
    Object* placeType(const std::string& type) {
        return place(type, objects().getLoader().getPrototype(type)->getSize().x);
    }
};

TEST_F(RealMapWindows, AFarmAndAProducerOpenTheProductionWindowWhoseSwitchStopsThem) {
    auto* bakery = dynamic_cast<WorkingPlace*>(placeType("Building_Bakery"));
    ASSERT_NE(bakery, nullptr);
    clickOn(bakery);
    ASSERT_EQ(gui->getBuildingWindowKind(), Production);
    EXPECT_EQ(gui->getOpenObjectIndex(), bakery->getIndex());
    EXPECT_FALSE(text(child(production(), "ProductionBuildingWindow/Decoration_Pannel/Text_Name")).empty());
    finishAnimations();
    harness.frame();
    clickOn(production(), "ProductionBuildingWindow/Decoration_DisableBuilding");
    EXPECT_FALSE(bakery->isForcedActive());
    // Reopened, it shows the building off; the switch turns it on again.
    rightClick();
    finishAnimations();
    harness.frame();
    clickOn(bakery);
    ASSERT_EQ(gui->getBuildingWindowKind(), Production);
    EXPECT_FALSE(switchedOn());
    clickOn(production(), "ProductionBuildingWindow/Decoration_DisableBuilding");
    EXPECT_TRUE(bakery->isForcedActive());
    rightClick();
    finishAnimations();
    harness.frame();
    EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);

    Object* farm = placeType("Building_FarmWheat");
    clickOn(farm);
    ASSERT_EQ(gui->getBuildingWindowKind(), Production);
    EXPECT_EQ(gui->getOpenObjectIndex(), farm->getIndex());
    EXPECT_EQ(text(child(production(), "ProductionBuildingWindow/Decoration_Pannel/Text_Name")), "Wheat farm");
    harness.shot("real-farm-window");
}
