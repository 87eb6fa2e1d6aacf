// The whole road of play, as a person walks it, only through injected input: the main menu,
// a campaign mission chosen with a difficulty and its briefing, a road and houses built on
// the map, game days, a save under a typed name from the in-game menu, the way back to the
// main menu, and the same city loaded from the load window.
#include "GuiTestSupport.h"

#include "app/ButtonStateManager.h"
#include "app/MouseManager.h"
#include "app/Settings.h"
#include "app/TimeManager.h"
#include "gui/menus/LoadMenuWindowManager.h"
#include "object/Object.h"
#include "render/Camera.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "util/Coordinates.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <cmath>
#include <map>

namespace {
const std::string kMenu = "Image_Background/Menuombral/";
const std::string kSel = "Background_Image/Background_Trade/";
const std::string kBrief = "Background_Image/Background_Mission/";
const std::string kBar = "Container_BotBar/Decoration_Botbar/";

class WholeRoad : public GuiGame {
protected:
    Scene* scene() { return harness->game().getScene(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    void draw() { harness->frame(); }
    void clickAndDraw(const std::string& name, const std::string& path) {
        clickWindow(name, path);
        draw();
    }
    // The window pixel over the middle of a map tile, through the camera's view transform.
    int2 pixelOf(int2 t) {
        const Camera& camera = *scene()->getCamera();
        const int2 screen = harness->game().getSettings()->getResolution();
        const float w = float(screen.x), h = float(screen.y);
        const float2 world = tileToScreen(t - int2(0, 1));
        const float nx = (world.x * (w + h) / w + camera.m_fCameraPosition.x) / camera.m_fCameraZoom;
        const float ny = (world.y * (w + h) / h + camera.m_fCameraPosition.y) / camera.m_fCameraZoom;
        return int2(int(std::lround((nx + 1.f) * w / 2.f)), int(std::lround((1.f - ny) * h / 2.f)));
    }
    void moveTo(int2 t) {
        const int2 p = pixelOf(t);
        harness->pushMouseMotion(p.x, p.y);
        harness->frames(2);
        ASSERT_EQ(g_mouseManager->getTileUnderCursor(), t);
    }
    void mouseButton(int2 t, bool down) {
        const int2 p = pixelOf(t);
        harness->pushMouseButton(p.x, p.y, SDL_BUTTON_LEFT, down);
        harness->frames(2);
    }
    // The bottom bar's button of a building, pressed with the mouse, in its category.
    void chooseOnBar(const std::string& category, const std::string& type) {
        if (!category.empty()) clickWindow("BotBar", kBar + "Category_" + category);
        CEGUI::Window* root = gui->getWindow("BotBar")->getRoot();
        CEGUI::Window* button = root->getChildRecursive(type);
        ASSERT_NE(button, nullptr) << type;
        click(centre(button));
        draw();
        ASSERT_NE(harness->game().getButtonStateManager()->getPreview(), nullptr) << type;
    }
    bool isOpen(int2 t) {
        const Tile* at = objects().getTile(t.x, t.y);
        return at && at->getBlocker() == Blocker_Free && !at->getObject() && objects().getZoneManager()->isInZone(t);
    }
    // Open ground of that size near the map's middle.
    int2 findOpenArea(int2 size) {
        const int2 map = scene()->getMap()->getSize();
        for (int r = 0; r < map.x / 2; ++r)
            for (int y = map.y / 2 - r; y <= map.y / 2 + r; ++y)
                for (int x = map.x / 2 - r; x <= map.x / 2 + r; ++x) {
                    bool open = true;
                    for (int j = 0; j < size.y && open; ++j)
                        for (int i = 0; i < size.x && open; ++i) open = isOpen({x + i, y + j});
                    if (open) return {x, y};
                }
        return {-1, -1};
    }
    void runDays(int days) {
        harness->setFrameTime(500);
        const long long until = dayNumberOf(scene()->getTimeManager()->getDate()) + days;
        for (int i = 0; i < 1000 && dayNumberOf(scene()->getTimeManager()->getDate()) < until; ++i) draw();
        harness->setFrameTime(16);
    }
    // Every placed object by index with its type and tile.
    std::map<int, std::pair<std::string, int2>> city() {
        std::map<int, std::pair<std::string, int2>> all;
        for (const Tile* tile : scene()->getMap()->getTiles())
            if (const Object* o = tile->getObject())
                all[o->getIndex()] = {o->getTypeName(), o->getPosition()};
        return all;
    }
};
} // namespace

TEST_F(WholeRoad, PlaySaveQuitAndLoadTheSameCity) {
    // The main menu, a campaign mission with the easy difficulty, its briefing.
    clickAndDraw("MainMenu", kMenu + "Button_Play");
    clickAndDraw("MissionSelection", kSel + "Button_campaign");
    clickAndDraw("MissionSelection", kSel + "Button_Easy");
    clickAndDraw("MissionSelection", kSel + "Decoration_MissionSelection/MissionSelectionWindow_1");
    clickAndDraw("MissionSelection", kSel + "Button_Play");
    ASSERT_TRUE(gui->getWindow("MissionInformation")->isVisible());
    clickAndDraw("MissionInformation", kBrief + "Button_Play");
    ASSERT_NE(scene(), nullptr);
    EXPECT_EQ(harness->game().getDifficulty(), 0);
    harness->frames(3);

    // A road of six tiles and two houses beside it, with the mouse on the map.
    const int2 area = findOpenArea({8, 4});
    ASSERT_NE(area, int2(-1, -1));
    Camera& camera = *scene()->getCamera();
    camera.m_fCameraPosition = camera.centredOn(area + int2(4, 2));
    draw();
    const int cashBefore = scene()->getMoneyManager()->money;
    chooseOnBar("", "Building_Road");
    moveTo(area);
    mouseButton(area, true);
    moveTo(area + int2(5, 0));
    mouseButton(area + int2(5, 0), false);
    for (int x = 0; x < 6; ++x) {
        const Object* piece = objects().getTile(area.x + x, area.y)->getObject();
        ASSERT_NE(piece, nullptr) << x;
        EXPECT_EQ(piece->getTypeName(), "Building_Road");
    }
    harness->game().getButtonStateManager()->onDeleteBuildingCategory(nullptr); // leaves the road tool
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    for (int2 house : {area + int2(1, 2), area + int2(4, 2)}) {
        moveTo(house);
        mouseButton(house, true);
        mouseButton(house, false);
        ASSERT_NE(objects().getTile(house.x, house.y)->getObject(), nullptr);
    }
    EXPECT_LT(scene()->getMoneyManager()->money, cashBefore);
    runDays(5);

    // Saved under a typed name from the in-game menu, which pauses the city.
    clickAndDraw("TopBar", "Button_Option");
    const auto built = city();
    const int money = scene()->getMoneyManager()->money;
    const Date date = scene()->getTimeManager()->getDate();
    const float2 cameraAt = scene()->getCamera()->m_fCameraPosition;
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Save");
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
    // The proposed name is selected in the field: typing replaces it.
    harness->typeText("road test");
    EXPECT_EQ(fromGui(window("SaveInGame", "TutorialWindow/Container_NewSave/Editbox_SaveName")->getText()), "road test");
    clickAndDraw("SaveInGame", "TutorialWindow/Container_NewSave/ValidationBar/Button_NewSaveYes");
    ASSERT_FALSE(readTextFile(GameHarness::home() + "/Save/road test.xml").empty());

    // Back to the mission selection, then to the main menu.
    clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveCancel");
    clickAndDraw("MenuInGame", "Decoration_Menu/Button_Quit");
    draw();
    EXPECT_EQ(scene(), nullptr);
    if (gui->getWindow("MissionSelection")->isVisible())
        clickAndDraw("MissionSelection", kSel + "Button_ReturnToMainMenu");
    ASSERT_TRUE(gui->getWindow("MainMenu")->isVisible());

    // The load window brings the same city back.
    clickAndDraw("MainMenu", kMenu + "Button_Load");
    const float2 entry = centre(window("LoadMenu", "Image_Background/TutorialWindow/Container_Save/Save_Window_0"));
    click(entry);
    click(entry);
    draw();
    clickAndDraw("LoadMenu", "Image_Background/TutorialWindow/Container_Load/ValidationBar/Button_LoadYes");
    ASSERT_NE(scene(), nullptr);
    draw();
    EXPECT_EQ(city(), built);
    EXPECT_EQ(scene()->getMoneyManager()->money, money);
    EXPECT_EQ(scene()->getTimeManager()->getDate(), date);
    EXPECT_EQ(scene()->getCamera()->m_fCameraPosition, cameraAt);
    harness->shot("whole-road-loaded");
}
