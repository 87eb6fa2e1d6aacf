// Every building the bottom bar names stands behind its button: the button is there with its
// picture and price, the type is in the game's data, and a player who opens its bar with the
// mouse and clicks on open ground places it.
#include "script/LuaManager.h"
#include "script/TextLookup.h"
#include "PlayerTestSupport.h"

#include "object/ObjectLoader.h"

#include <map>
#include <set>

namespace {
constexpr int kSandbox = 4;

// The bars and the building buttons each holds, as the bar is specified: the categories
// (and sub-categories) that open it, then its buttons.
struct BarContents {
    std::vector<std::string> opens;
    std::vector<std::string> buildings;
};
const BarContents kBars[] = {
    {{"CategoryAdministration"}, {"Building_Exorcist", "Building_Maintenance", "Building_Taxman", "Building_Townhall"}},
    {{"CategoryFood"},
     {"Building_Abbey", "Building_Bakery", "Building_Distillery", "Building_Fishery", "Building_Poacher",
      "Building_Windmill"}},
    {{"CategoryFood", "CategoryFarm"}, {"Building_FarmBarley", "Building_FarmPotatoe", "Building_FarmWheat"}},
    {{"CategoryHouse"}, {"Building_HousePoor", "Building_HouseRich"}},
    {{"CategoryStockage"},
     {"Building_Commerce", "Building_Emporium", "Building_Granary", "Building_Store", "Building_Warehouse"}},
    {{"CategoryDecorations", "CategoryFlower"},
     {"Building_Flower1x101", "Building_Flower1x102", "Building_Flower1x103", "Building_Flower2x201",
      "Building_Flower2x202", "Building_Flower2x203"}},
    {{"CategoryDecorations", "CategoryFountain"},
     {"Building_Fountain1x101", "Building_Fountain2x201", "Building_Fountain3x301"}},
    {{"CategoryDecorations", "CategoryHalloween"},
     {"Building_Altar1", "Building_Altar2", "Building_Altar3", "Building_Pentagram", "Building_Cauldron",
      "Building_Gargoyle", "Building_Lamppost", "Building_Portal", "Building_Pumpkin1", "Building_Pumpkin2",
      "Building_Pumpkin3", "Building_Pumpkin4", "Building_Pumpkin5", "Building_Scarecrow"}},
    {{"CategoryDecorations", "CategoryPark"},
     {"Building_Park1x101", "Building_Park1x102", "Building_Park2x201", "Building_Park2x202", "Building_Park3x301",
      "Building_Park3x302", "Building_Park3x303"}},
    {{"CategoryDecorations", "CategoryVarious"},
     {"Building_Statue1x101", "Building_Various1x101", "Building_Various1x102", "Building_Various1x103",
      "Building_Various1x104", "Building_Various1x105", "Building_Various1x106", "Building_Various1x107",
      "Building_Various1x108", "Building_Various1x109", "Building_Various1x110", "Building_Various1x111"}},
    {{"CategoryIndustry"},
     {"Building_Greenhouse", "Building_Hardware", "Building_Jewelery", "Building_SilkwormsRanch", "Building_Tailor"}},
    {{"CategoryIndustry", "CategoryMine"}, {"Building_MineCopper", "Building_MineGold"}},
    {{"CategoryService"},
     {"Building_Cafe", "Building_Herbalist", "Building_Kiosk", "Building_PublicBath", "Building_Theater",
      "Building_Wash", "Building_Well"}},
    {{"CategorySteam"}, {"Building_Capacitor", "Building_Extractor", "Building_Pipeline"}},
    {{"CategoryMonument"}, {"Building_InventorWorkshop", "Building_ArtistWorkshop", "Building_Observatory"}},
};

// The window of each category value, and of each sub-category's bar.
const std::map<std::string, std::string> kPanels = {
    {"CategoryAdministration", "Container_BuildingAdministration"},
    {"CategoryDecorations", "Container_BuildingDecoration"},
    {"CategoryFood", "Container_BuildingBarFood"},
    {"CategoryHouse", "Container_BuildingBarHouse"},
    {"CategoryIndustry", "Container_BuildingIndustry"},
    {"CategoryService", "Container_BuildingService"},
    {"CategoryStockage", "Container_BuildingBarStorage"},
    {"CategorySteam", "Container_BuildingSteam"},
    {"CategoryMonument", "Container_BuildingMonument"},
    {"CategoryFarm", "Container_BuildingBarFood/Decoration_FarmBar"},
    {"CategoryMine", "Container_BuildingIndustry/Decoration_MineBar"},
    {"CategoryFlower", "Container_BuildingDecoration/Decoration_FlowerBar"},
    {"CategoryFountain", "Container_BuildingDecoration/Decoration_FountainBar"},
    {"CategoryHalloween", "Container_BuildingDecoration/Decoration_HalloweenBar"},
    {"CategoryPark", "Container_BuildingDecoration/Decoration_ParkBar"},
    {"CategoryVarious", "Container_BuildingDecoration/Decoration_VariousBar"},
};

class BarBuildings : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        ASSERT_NE(startSandbox(int2(5, 5)), int2(-1, -1));
        scene()->getMoneyManager()->money += 200000;
        centre = findOpenArea(int2(5, 5), tileAtScreenCentre());
        ASSERT_NE(centre, int2(-1, -1));
    }
    // The view moved so that the tile lies high on the right of the screen, clear of the bars
    // that open on the left above the bottom bar.
    void showHighOnTheRight(int2 t) {
        Camera& camera = *scene()->getCamera();
        const int2 screen = harness->game().getSettings()->getResolution();
        for (int d = 0; d < 400; ++d) {
            camera.m_fCameraPosition = camera.centredOn(t + int2(d % 20 - 10, d / 20 - 10));
            const int2 p = pixelOf(t);
            if (p.x > screen.x * 6 / 10 && p.x < screen.x * 3 / 4 && p.y > 100 && p.y < screen.y / 3) break;
        }
        harness->frames(2);
    }
    CEGUI::Window* barRoot() { return gui->getWindow("BotBar")->getRoot(); }
    // The building buttons a bar holds on screen, in the layout's order.
    std::vector<std::string> buttonsOf(const std::string& panel) {
        std::vector<std::string> names;
        CEGUI::Window* bar = window("BotBar", panel);
        for (size_t i = 0; bar && i < bar->getChildCount(); ++i) {
            const std::string name = fromGui(bar->getChildAtIdx(i)->getName());
            if (name.rfind("Building_", 0) == 0) names.push_back(name);
        }
        return names;
    }
    int2 centre;
};

// Every name the bars give has its button in its bar, with its own picture and its price, and
// its type in the game's data; and every building button of the bar is such a type.
TEST_F(BarBuildings, EveryBuildingTheBarsNameHasItsButtonPictureAndType) {
    const ObjectLoader& loader = objects().getLoader();
    for (const BarContents& bar : kBars) {
        const std::vector<std::string> shown = buttonsOf(kPanels.at(bar.opens.back()));
        for (const std::string& type : bar.buildings) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), type), shown.end())
                << type << " is not on the bar " << bar.opens.back();
            EXPECT_NE(loader.getPrototype(type), nullptr) << type << " has no type in the data";
        }
    }
    std::set<std::string> images;
    int buttons = 0;
    std::function<void(CEGUI::Window*)> visit = [&](CEGUI::Window* w) {
        const std::string name = fromGui(w->getName());
        if (name.rfind("Building_", 0) == 0) {
            ++buttons;
            EXPECT_NE(loader.getPrototype(name), nullptr) << name << " has no type in the data";
            const std::string image = fromGui(w->getProperty("Image"));
            EXPECT_TRUE(CEGUI::ImageManager::getSingleton().isDefined(toGui(image))) << name << ": " << image;
            EXPECT_TRUE(images.insert(image).second) << name << " shares its picture " << image;
            const std::string tooltip = fromGui(w->getTooltipText());
            EXPECT_NE(tooltip.find(getText("BotBar", name)), std::string::npos) << name << ": " << tooltip;
            const LuaRef cost = harness->game().getLuaManager()->getObjConstants(name, "cost");
            // The price stands between its own colour and the coin's.
            EXPECT_TRUE(cost.isNumber() &&
                        tooltip.find("']" + std::to_string(cost.toInt()) + " [colour") != std::string::npos)
                << name << ": " << tooltip;
        }
        for (size_t i = 0; i < w->getChildCount(); ++i) visit(w->getChildAtIdx(i));
    };
    visit(barRoot());
    EXPECT_GT(buttons, 90);
}

// Every type with a price has its button on a bar: a type without one could never be built.
TEST_F(BarBuildings, EveryTypeWithAPriceIsOfferedByABar) {
    std::set<std::string> offered;
    std::function<void(CEGUI::Window*)> visit = [&](CEGUI::Window* w) {
        if (const std::string name = fromGui(w->getName()); name.rfind("Building_", 0) == 0) offered.insert(name);
        for (size_t i = 0; i < w->getChildCount(); ++i) visit(w->getChildAtIdx(i));
    };
    visit(barRoot());
    int priced = 0;
    for (const auto& [type, prototype] : objects().getLoader().getPrototypes()) {
        const LuaRef cost = harness->game().getLuaManager()->getObjConstants(type, "cost");
        // The bridge's span is laid by the bridge tool between its two ends.
        if (!cost.isNumber() || cost.toInt() <= 0 || type == "Building_BridgeTransi") continue;
        ++priced;
        EXPECT_TRUE(offered.count(type)) << type << " costs " << cost.toInt() << " but no bar offers it";
    }
    EXPECT_GT(priced, 90);
}

// Each building button of each bar, reached through its category and sub-category buttons with
// the mouse, places its building with a click on open ground where it may stand.
TEST_F(BarBuildings, EveryButtonOfEveryBarPlacesItsBuildingByMouse) {
    std::set<std::string> seen;
    for (const auto& [category, panel] : kPanels) {
        std::vector<std::string> opens = {category};
        if (panel.find('/') != std::string::npos) {
            const std::string container = panel.substr(0, panel.find('/'));
            for (const auto& [c, p] : kPanels)
                if (p == container) opens.insert(opens.begin(), c);
        }
        for (const std::string& type : buttonsOf(panel)) {
            if (!seen.insert(type).second) continue;
            SCOPED_TRACE(type);
            if (type == "Building_Pipeline") continue; // a line piece: laid by the road tests
            const int2 size = objects().getLoader().getPrototype(type)->getSize();
            const int2 at = findOpenArea(size, centre);
            ASSERT_NE(at, int2(-1, -1));
            // The mouse is over the footprint's corner of largest x and y.
            const int2 corner(at.x + size.x - 1, at.y + size.y - 1);
            // A mine stands only over its ore: a deposit under the corner first.
            if (type.rfind("Building_Mine", 0) == 0) {
                Object* ore = objects().createObject(-1, "Building_" + type.substr(13) + "1x1", corner, {1, 1});
                ASSERT_NE(ore, nullptr);
                ore->onAddedToMap(true);
            }
            showHighOnTheRight(corner);
            Object* placed = placeFromBar(opens, type, corner, corner + int2(3, 0));
            ASSERT_NE(placed, nullptr) << "no " << type << " at " << corner.x << "," << corner.y;
            // Cleared again for the next one: the ground, and a wonder's hold on the other wonders.
            objects().scheduleDeletion(placed);
            harness->frames(2);
        }
    }
    EXPECT_GT(seen.size(), 85u);
}
} // namespace
