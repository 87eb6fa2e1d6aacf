// A click on a window belongs to the window: whatever tool the player holds, it builds, drags
// and demolishes nothing on the map behind it. And what the player sees while placing: the
// ghost under the pointer, its price, whether a road reaches it.
#include "PlayerTestSupport.h"

#include "gui/BotbarManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/windows/HouseWindowManager.h"
#include "gui/windows/ProductionWindowManager.h"
#include "gui/windows/RequestWindowManager.h"
#include "gui/windows/UnitProdWindowManager.h"
#include "world/ConstructionTool.h"

#include <functional>

namespace {
const int2 kNone(-1, -1);

class ClickThrough : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        open = startSandbox({8, 8});
        ASSERT_NE(open, kNone);
        // The calendar stands, so that the treasury moves only by what the player builds.
        scene()->getTimeManager()->pause();
    }

    ButtonStateManager& buttons() { return *harness->game().getButtonStateManager(); }
    long long treasury() { return scene()->getMoneyManager()->money; }
    CEGUI::Window* label() { return window("BotBar", "LabelObjectPrice"); }
    std::string labelText() { return shownText("BotBar", "LabelObjectPrice"); }
    CEGUI::Window* bar(const std::string& path) { return window("BotBar", path); }
    // A point of a window clear of its buttons: a fraction of its width and height.
    static float2 inside(const CEGUI::Window* w, float fx, float fy) {
        const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
        return float2(r.left() + fx * r.getWidth(), r.top() + fy * r.getHeight());
    }
    // The text of a building window's child as the player reads it, markup taken out.
    static std::string windowText(WindowManager* w, const std::string& path) {
        const CEGUI::Window* child = w ? w->findChild(path) : nullptr;
        if (!child) return "<missing " + path + ">";
        return std::regex_replace(std::string(child->getText().c_str()), std::regex("\\[[^\\]]*\\]"), "");
    }
    // A missing window gives a point off the screen, which no window covers.
    static float2 centreOf(const CEGUI::Window* w) { return w ? centre(w) : float2(-1.f, -1.f); }
    void chooseDelete() {
        click(centre(bar(kBar + "Button_Delete")));
        draw();
        ASSERT_EQ(buttons().getMode(), BuildMode_Deleting);
    }
    // The window pixel of a tile's top corner: the middle of the tile and the one behind it.
    int2 topCorner(int2 t) {
        const int2 a = pixelOf(t), b = pixelOf(t - int2(1, 1));
        return int2((a.x + b.x) / 2, (a.y + b.y) / 2);
    }

    int2 open;
};

struct Tool {
    const char* name;
    std::vector<std::string> categories;
    std::string type; // empty: the demolition tool
};

struct Target {
    const char* name;
    // Puts the window on screen before the tool is chosen, or after (none: the bars stand).
    std::function<void()> before;
    // Where to click on it, the tool in hand.
    std::function<float2()> where;
    // The window covers the build panels: only the tools of the bar itself can be chosen.
    bool coversPanels = false;
};
} // namespace

TEST_F(ClickThrough, AClickOnAnyWindowBuildsAndSpendsNothingWhateverTheTool) {
    // Something to demolish under the windows, and a house whose window can be opened.
    const int2 houseAt = open + int2(2, 2);
    ASSERT_NE(placeFromBar({"CategoryHouse"}, "Building_HousePoor", houseAt, open + int2(6, 6)), nullptr);

    const std::vector<Tool> tools = {{"a single building", {"CategoryService"}, "Building_Well"},
                                     {"a row of houses", {"CategoryHouse"}, "Building_HousePoor"},
                                     {"the road", {}, "Building_Road"},
                                     {"demolition", {}, ""}};
    const std::vector<Target> targets = {
        {"the minimap", {}, [this] { return centreOf(bar("Container_BotBar/Decoration_Minimap/Image_Minimap")); }},
        {"the top bar", {}, [this] { return inside(window("TopBar", "Decoration_TopBar"), 0.3f, 0.5f); }},
        {"the bottom bar", {}, [this] { return inside(bar(kBar), 0.75f, 0.2f); }},
        {"a build panel's title",
         {},
         [this] {
             // The chosen building's panel, or the houses' one opened for the road and demolition.
             for (const char* path : {"Container_BuildingService/Decoration_PannelService",
                                      "Container_BuildingBarHouse/Decoration_PannelHouse"})
                 if (bar(path)->isEffectiveVisible()) return centreOf(bar(path));
             clickAndDraw("BotBar", kBar + "Category_CategoryHouse");
             return centreOf(bar("Container_BuildingBarHouse/Decoration_PannelHouse"));
         }},
        {"a house's window", [this, houseAt] { clickTile(houseAt); },
         [this] { return centreOf(gui->getBuildingWindow(House)->findChild(HouseWindowManager::ChildPaths::Area)); },
         true},
        // The script opens it over the tool in hand: while it waits, the bar chooses nothing.
        {"the emperor's request, waited",
         {},
         [this] {
             gui->getRequestWindow()->showRequestFirst(4, "ironForFleet");
             draw();
             return centreOf(gui->getRequestWindow()->findChild(RequestWindowManager::ChildPaths::Wait));
         }},
        {"a pop-up",
         [this] {
             gui->getTopbarManager()->getMessageManager()->addMessage("NoMoney", open);
             harness->frames(40);
         },
         [this] { return centreOf(gui->getTopbarManager()->getMessageManager()->getShownWindow(0)); }},
    };
    for (const Target& target : targets)
        for (const Tool& tool : tools) {
            if (target.coversPanels && !tool.categories.empty()) continue;
            SCOPED_TRACE(std::string(target.name) + " with " + tool.name);
            leaveTool(open + int2(6, 6));
            if (target.before) target.before();
            if (tool.type.empty()) chooseDelete();
            else chooseOnBar(tool.categories, tool.type);
            // The ghost follows the pointer over the map first, then the pointer goes to the window.
            moveTo(open + int2(5, 1));
            const float2 at = target.where();
            const long long money = treasury();
            const size_t count = objects().getObjectCount();
            const int mode = buttons().getMode();
            ASSERT_TRUE(gui->isOverWindow(CEGUI::Vector2f(at.x, at.y)));
            click(at);
            draw();
            EXPECT_EQ(treasury(), money);
            EXPECT_EQ(objects().getObjectCount(), count);
            EXPECT_EQ(objects().countPlacedObjects("Building_HousePoor"), 1);
            // The tool stays in the player's hand.
            EXPECT_EQ(buttons().getMode(), mode);
            if (!tool.type.empty()) {
                EXPECT_EQ(buttons().getBuildingType(), tool.type);
            }
        }
}

TEST_F(ClickThrough, ADragBegunOnTheMapAndReleasedOverTheBottomBarBuildsNothing) {
    chooseOnBar("", "Building_Road");
    const long long money = treasury();
    // The map's own road at its entry stands before any drag.
    const size_t roads = objects().countPlacedObjects("Building_Road");
    moveTo(open);
    mouseButton(open, true);
    moveTo(open + int2(5, 0));
    EXPECT_GT(scene()->getObjectManager()->getConstructionTool()->getCurrentCost(), 0);
    const float2 overBar = inside(bar(kBar), 0.75f, 0.2f);
    harness->pushMouseMotion(int(overBar.x), int(overBar.y));
    draw();
    harness->pushMouseButton(int(overBar.x), int(overBar.y), SDL_BUTTON_LEFT, false);
    harness->frames(2);
    EXPECT_EQ(objects().countPlacedObjects("Building_Road"), roads);
    EXPECT_EQ(treasury(), money);
    // The road is still in hand: the next drag on the map builds.
    ASSERT_EQ(buttons().getBuildingType(), "Building_Road");
    dragTiles(open, open + int2(3, 0));
    EXPECT_EQ(objects().countPlacedObjects("Building_Road"), roads + 4);
    EXPECT_EQ(treasury(), money - 4 * 5);
}

TEST_F(ClickThrough, TheGhostAndItsPriceHideWhileThePointerRestsOnAWindow) {
    chooseOnBar("CategoryService", "Building_Well");
    const Object* ghost = buttons().getPreview();
    moveTo(open + int2(3, 3));
    draw();
    EXPECT_TRUE(ghost->isShown());
    EXPECT_EQ(label()->getAlpha(), 1.f);

    const float2 onBar = inside(window("TopBar", "Decoration_TopBar"), 0.3f, 0.5f);
    harness->pushMouseMotion(int(onBar.x), int(onBar.y));
    harness->frames(2);
    EXPECT_FALSE(ghost->isShown());
    EXPECT_EQ(label()->getAlpha(), 0.f);

    moveTo(open + int2(3, 3));
    EXPECT_TRUE(ghost->isShown());
    EXPECT_EQ(label()->getAlpha(), 1.f);
}

TEST_F(ClickThrough, APlaceOutOfReachOfARoadSaysSoAndStaysAllowed) {
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    moveTo(open + int2(2, 2));
    draw();
    EXPECT_NE(labelText().find("No road access"), std::string::npos) << labelText();
    EXPECT_EQ(buttons().getPreview()->getShaderPair().x, 1.f);
    leaveTool(open + int2(6, 6));

    // Beside a road the note goes.
    chooseOnBar("", "Building_Road");
    dragTiles(open + int2(0, 3), open + int2(5, 3));
    leaveTool(open + int2(6, 6));
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    moveTo(open + int2(2, 2));
    draw();
    EXPECT_EQ(labelText().find("No road access"), std::string::npos) << labelText();
    leaveTool(open + int2(6, 6));

    // Placed away from the road, a house and a workplace say it in their windows.
    const int2 house = open + int2(7, 7), well = open + int2(4, 7);
    ASSERT_NE(placeFromBar({"CategoryHouse"}, "Building_HousePoor", house, open + int2(1, 1)), nullptr);
    ASSERT_NE(placeFromBar({"CategoryService"}, "Building_Well", well, open + int2(1, 1)), nullptr);
    clickTile(house);
    draw();
    EXPECT_NE(windowText(gui->getBuildingWindow(House), HouseWindowManager::ChildPaths::Area).find("No road access"),
              std::string::npos);
    leaveTool(open + int2(1, 1));
    clickTile(well);
    draw();
    const std::string page = windowText(gui->getBuildingWindow(UnitProd), UnitProdWindowManager::ChildPaths::Area);
    EXPECT_NE(page.find("No road access"), std::string::npos) << page;
}

TEST_F(ClickThrough, TheCapacitorStandsOnTheTileUnderThePointer) {
    // The ground as it shows with the tool in hand (the grid drawn), the ghost away.
    const int2 t = open + int2(6, 6);
    chooseOnBar("CategorySteam", "Building_Capacitor");
    moveTo(t + int2(8, 0));
    draw();
    const int2 corner = topCorner(t);
    const std::uint32_t ground = harness->readPixel(corner.x, corner.y);
    moveTo(t);
    draw();
    const Object* ghost = buttons().getPreview();
    const int2 last = ghost->getPosition(), first = last - ghost->getSize() + int2(1, 1);
    EXPECT_TRUE(t.x >= first.x && t.x <= last.x && t.y >= first.y && t.y <= last.y);
    // The picture covers the tile the pointer is on, as every building's does.
    EXPECT_NE(harness->readPixel(corner.x, corner.y), ground);
    EXPECT_EQ(labelText().find("600"), 0u) << labelText();
}

TEST_F(ClickThrough, AHouseClickOnAHouseBuildsNothingOpensNothingAndKeepsTheTool) {
    const int2 houseAt = open + int2(3, 3);
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    clickTile(houseAt);
    ASSERT_EQ(objects().countPlacedObjects("Building_HousePoor"), 1);
    const long long money = treasury();
    // One tile of the new footprint lies on the house.
    const int2 overlapping = houseAt + int2(1, 1);
    moveTo(overlapping);
    draw();
    EXPECT_EQ(buttons().getPreview()->getShaderPair().x, -1.f);
    mouseButton(overlapping, true);
    mouseButton(overlapping, false);
    draw();
    EXPECT_EQ(objects().countPlacedObjects("Building_HousePoor"), 1);
    EXPECT_EQ(treasury(), money);
    EXPECT_EQ(gui->getBuildingWindowKind(), NoBuildingWindow);
    EXPECT_EQ(buttons().getMode(), BuildMode_Placing);
    EXPECT_EQ(buttons().getBuildingType(), "Building_HousePoor");
    ASSERT_NE(buttons().getPreview(), nullptr);
    moveTo(overlapping);
    EXPECT_EQ(buttons().getPreview()->getShaderPair().x, -1.f);
}

TEST_F(ClickThrough, TheRoadGhostOverWaterStaysUnderThePointerInRed) {
    // The nearest water to the middle of the screen.
    const int2 middle = tileAtScreenCentre();
    const int2 map = scene()->getMap()->getSize();
    int2 water = kNone;
    for (int r = 0; r < map.x && water == kNone; ++r)
        for (int y = middle.y - r; y <= middle.y + r && water == kNone; ++y)
            for (int x = middle.x - r; x <= middle.x + r && water == kNone; ++x) {
                const Tile* tile = objects().getTile(x, y);
                if (tile && (tile->getTileType() == 4 || tile->getTileType() == 5) && !tile->getObject())
                    water = int2(x, y);
            }
    ASSERT_NE(water, kNone);
    chooseOnBar("", "Building_Road");
    for (const int2 t : {water, water + int2(1, 0), water}) {
        moveTo(t);
        draw();
        const Object* ghost = buttons().getPreview();
        ASSERT_NE(ghost, nullptr);
        EXPECT_EQ(ghost->getPosition(), t);
        EXPECT_TRUE(ghost->isShown());
        EXPECT_EQ(ghost->getShaderPair().x, -1.f);
    }
}

TEST_F(ClickThrough, AHeldArrowKeyScrollsAsFastAsThePointerAtTheEdge) {
    const int2 screen = harness->game().getSettings()->getResolution();
    Camera& camera = *scene()->getCamera();
    // Half a second each way, in the middle of the map where the clamp leaves the view alone.
    const auto distance = [&](const std::function<void()>& start, const std::function<void()>& stop) {
        const float2 before = camera.m_fCameraPosition;
        start();
        harness->frames(30);
        stop();
        harness->frame();
        const float2 d = camera.m_fCameraPosition - before;
        return std::sqrt(d.x * d.x + d.y * d.y);
    };
    const float byKey = distance([&] { harness->pushKey(SDL_SCANCODE_RIGHT, true); },
                                 [&] { harness->pushKey(SDL_SCANCODE_RIGHT, false); });
    const float byEdge = distance([&] { harness->pushMouseMotion(screen.x - 1, screen.y / 2); },
                                  [&] { harness->pushMouseMotion(screen.x / 2, screen.y / 2); });
    ASSERT_GT(byEdge, 0.f);
    EXPECT_NEAR(byKey / byEdge, 1.f, 0.05f) << byKey << " by the key, " << byEdge << " by the edge";
}

TEST_F(ClickThrough, ARefusedPlaceSaysWhyUnderItsPriceAndAnAllowedOneShowsThePriceAlone) {
    // An iron deposit in the open: only there may an iron mine stand.
    const int2 ore = open + int2(2, 2);
    Object* deposit = objects().createObject(-1, "Building_Iron1x1", ore, {1, 1});
    ASSERT_NE(deposit, nullptr);
    deposit->onAddedToMap(true);
    chooseOnBar(std::vector<std::string>{"CategoryIndustry", "CategoryMine"}, "Building_MineIron");
    struct Case {
        const char* where;
        int2 tile;
        long long treasury;
        const char* reason; // empty: allowed
    } cases[] = {
        {"plain grass", open + int2(6, 6), 20000, "No iron ore under its 9 tiles"},
        {"over the ore", open + int2(3, 3), 20000, ""},
        {"over the ore, short of money", open + int2(3, 3), 100, "Not enough money"},
    };
    const char* const reasons[] = {"No iron ore under its 9 tiles", "Not enough money", "In the way"};
    for (const Case& c : cases) {
        scene()->getMoneyManager()->money = c.treasury;
        scene()->getMoneyManager()->maxNegativeAuthorized = 0;
        moveTo(c.tile);
        draw();
        const std::string text = labelText();
        EXPECT_NE(text.find("500"), std::string::npos) << c.where << ": " << text;
        for (const char* reason : reasons)
            EXPECT_EQ(text.find(reason) != std::string::npos, std::string(c.reason) == reason)
                << c.where << ": " << text;
        EXPECT_EQ(buttons().getPreview()->getShaderPair().x, *c.reason ? -1.f : 1.f) << c.where;
    }
    scene()->getMoneyManager()->money = 20000;
    leaveTool(open + int2(7, 7));

    // Any other building on the deposit is in its way.
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    moveTo(ore);
    draw();
    EXPECT_NE(labelText().find("In the way: Iron ore"), std::string::npos) << labelText();
    EXPECT_EQ(labelText().find("No road access"), std::string::npos) << labelText();
    moveTo(open + int2(6, 6));
    draw();
    EXPECT_EQ(labelText().find("In the way"), std::string::npos) << labelText();
    leaveTool(open + int2(7, 7));
}

// A price above the button's says what the rest pays for (a tree cleared), and a place
// refused for what stands on it names that.
TEST_F(ClickThrough, ThePriceNamesItsClearingAndARefusalNamesWhatStandsInTheWay) {
    const int2 treeAt = open + int2(2, 2), wellAt = open + int2(6, 2), roadAt = open + int2(2, 6);
    Object* tree = objects().createObject(-1, "Building_Tree1x1", treeAt, {1, 1});
    ASSERT_NE(tree, nullptr);
    tree->onAddedToMap(true);
    ASSERT_NE(placeFromBar({"CategoryService"}, "Building_Well", wellAt, open + int2(7, 7)), nullptr);
    ASSERT_NE(placeFromBar({}, "Building_Road", roadAt, open + int2(7, 7)), nullptr);

    chooseOnBar("CategoryHouse", "Building_HousePoor");
    const int price = int(buttons().getPreview()->getCost());
    const int clearing = objects().getZoneManager()->getCostDestroyTile();
    ASSERT_GT(clearing, 0);
    moveTo(treeAt);
    draw();
    const std::string surcharge = "(" + std::to_string(price) + " + " + std::to_string(clearing) + " for clearing)";
    EXPECT_EQ(labelText().find(std::to_string(price + clearing) + " "), 0u) << labelText();
    EXPECT_NE(labelText().find(surcharge), std::string::npos) << labelText();
    // The words fit the label, which grows with them.
    const CEGUI::Font& font = CEGUI::FontManager::getSingleton().get("QRNVelmeRegular-12");
    EXPECT_GT(label()->getPixelSize().d_width, font.getTextExtent(toGui(surcharge)));
    moveTo(open + int2(5, 5));
    draw();
    EXPECT_EQ(labelText().find("for clearing"), std::string::npos) << labelText();
    EXPECT_EQ(labelText().find(std::to_string(price) + " "), 0u) << labelText();

    struct Case {
        const char* type;
        std::vector<std::string> categories;
        int2 tile;
        const char* said;
    } cases[] = {
        {"Building_HousePoor", {"CategoryHouse"}, wellAt, "In the way: Well"},
        {"Building_HousePoor", {"CategoryHouse"}, roadAt, "In the way: Road"},
        {"Building_Road", {}, wellAt, "In the way: Well"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " over " + c.said);
        leaveTool(open + int2(7, 7));
        chooseOnBar(c.categories, c.type);
        moveTo(c.tile);
        draw();
        EXPECT_NE(labelText().find(c.said), std::string::npos) << labelText();
        EXPECT_EQ(labelText().find("Something stands in the way"), std::string::npos) << labelText();
        EXPECT_EQ(buttons().getPreview()->getShaderPair().x, -1.f);
    }
    leaveTool(open + int2(7, 7));
}

// A farm's ghost says when it sows and, placed after its sowing day, how little this year may
// still bring.
TEST_F(ClickThrough, AFarmsPriceSaysWhenItSowsAndWhenItsFirstHarvestComes) {
    chooseOnBar(std::vector<std::string>{"CategoryFood", "CategoryFarm"}, "Building_FarmPotatoe");
    struct Case {
        Date today;
        const char* said;
    } cases[] = {
        {{15, 1, 1851}, "Sows on 1 March, harvests on 1 August"},
        // 45 days of the 150 the season lasts: 180 of a crop of 600, in whole hundreds.
        {{15, 6, 1851}, "Sown on 1 March: at most 100 on 1 August, a full harvest next year"},
        {{20, 7, 1851}, "Sown on 1 March: its first harvest is next year, on 1 August"},
        {{1, 8, 1851}, "Sown on 1 March: its first harvest is next year, on 1 August"},
        {{15, 10, 1851}, "Sown on 1 March: its first harvest is next year, on 1 August"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today.toString());
        scene()->getTimeManager()->setDate(c.today);
        moveTo(open + int2(4, 4));
        draw();
        EXPECT_NE(labelText().find(c.said), std::string::npos) << labelText();
    }
    leaveTool(open + int2(7, 7));
}

TEST_F(ClickThrough, ASteamBuildingsWindowSaysWhetherAPipelineJoinsIt) {
    const int2 extractor = open + int2(3, 3);
    ASSERT_NE(placeFromBar({"CategorySteam"}, "Building_Extractor", extractor, open + int2(7, 7)), nullptr);
    auto page = [&] {
        clickTile(extractor);
        draw();
        const std::string text =
            windowText(gui->getBuildingWindow(Production), ProductionWindowManager::ChildPaths::Area);
        leaveTool(open + int2(7, 7));
        return text;
    };
    std::string text = page();
    EXPECT_NE(text.find("No pipeline joins it"), std::string::npos) << text;
    EXPECT_EQ(text.find("Joined to the pipeline"), std::string::npos) << text;

    // A pipeline laid from the tile east of it.
    ConstructionTool& tool = *objects().getConstructionTool();
    for (int x = 1; x <= 4; ++x)
        ASSERT_TRUE(tool.place(tool.createGhost(-1, "Building_Pipeline", extractor + int2(x, 0)), false)) << x;
    ASSERT_EQ(objects().countPlacedObjects("Building_Pipeline"), 4);
    // Its steam goes nowhere until a capacitor stands on that pipe.
    text = page();
    EXPECT_NE(text.find("No capacitor is built to take its steam"), std::string::npos) << text;
    EXPECT_EQ(text.find("No pipeline joins it"), std::string::npos) << text;
}
