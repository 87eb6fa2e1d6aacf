/*
 * Exercises Object, through its subclass Building, and Path on objects built in code instead of
 * loaded from files. A test creates an object with a size and tile, calls the update or build step
 * it is about, and compares the result with values worked out by hand. Map size, view rotation and
 * resource names are globals that the code under test reads, so tests that set them save the old
 * value and put it back. The save tests write into an XML document and load it into a second
 * object, or expect a SaveError for bad values.
 */
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/Building.h"
#include "object/ComponentAnimation.h"
#include "object/Path.h"
#include "script/ScriptReaders.h"
#include "util/Coordinates.h"
#include "visual/Sprite.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <regex>
#include <tinyxml2.h>

#include <memory>

using namespace tinyxml2;

namespace {
// Gives an object facing direction 0 with eight zero offsets. Tile lists and depth are left to the
// tests, which call the matching update function before they read them.
std::unique_ptr<Building> building(const std::string& typeName, int2 tile, int2 size) {
    auto object = std::make_unique<Building>(typeName, std::vector<float2>(8), 0);
    object->setSize(size);
    object->setPosition(tile, false);
    return object;
}

// Sets the global map size for one scope. The old size is stored in the initializer, before the
// body overwrites it, and comes back even when a failed ASSERT leaves the test early. It has to be
// a named variable: a temporary would restore the size at once.
struct MapSize {
    explicit MapSize(int2 size) : saved(g_mapSize) { g_mapSize = size; }
    ~MapSize() { g_mapSize = saved; }
    int2 saved;
};
} // namespace

// The objects are all of class Building, so the results can only come from the name. The part
// before "_" has to match in full: "Buildings_X" is no building, and "Transition_Building" isn't
// one either, although the word occurs in it.
TEST(Object, KindStateAndPlacementFollowTheTypeName) {
    struct Case {
        const char* name;
        int kind, placement;
        const char* state;
    };
    const Case cases[] = {
        {"Building_Road", 0, 0, "Disabled"},   {"Unit_Carrier", 1, 1, "Walking"},
        {"Transition_Building", 2, 1, "None"}, {"Building", 0, 0, "Disabled"}, // a name without "_" is compared whole
        {"Buildings_X", 2, 1, "None"},
    };
    for (const Case& c : cases) {
        Building object(c.name, {}, 0);
        EXPECT_EQ(object.getKind(), c.kind) << c.name;
        EXPECT_EQ(object.getPlacementState(), c.placement) << c.name;
        EXPECT_EQ(object.getState(), c.state) << c.name;
        // The constructor was given an empty list and fills it up to eight, so any direction from
        // 0 to 7 can be used as an index.
        EXPECT_EQ(object.getDirectionOffsets().size(), 8u);
    }
}

// A footprint reaches from its tile towards smaller coordinates, and a quarter turn swaps 2 by 3
// into 3 by 2. At x = 1 a width of 3 would cover -1 to 1, so the turn is refused and direction and
// size both stay. At x = 4 it covers 2 to 4 and is allowed.
TEST(Object, TurningKeepsTheFootprintOnTheMap) {
    auto near = building("Building_X", {1, 5}, {2, 3});
    near->setDirection(1);
    EXPECT_EQ(near->getDirection(), 0);
    EXPECT_EQ(near->getSize(), int2(2, 3));
    auto far = building("Building_X", {4, 5}, {2, 3});
    far->setDirection(1);
    EXPECT_EQ(far->getDirection(), 1);
    EXPECT_EQ(far->getSize(), int2(3, 2));
    // From 1 to 3 is a half turn, so width and height are not swapped again.
    far->setDirection(3); // an even turn keeps the size
    EXPECT_EQ(far->getSize(), int2(3, 2));
}

TEST(Object, FacingTowardsATile) {
    auto unit = building("Unit_X", {10, 10}, {1, 1});
    struct Case {
        int2 target;
        int direction;
    };
    // Directions 0 to 3 are the straight ones, starting at smaller y and going on to larger x,
    // larger y and smaller x. 4 to 7 are the diagonals. Only the signs of the distance count: {12,
    // 5} is 2 and -5 away and still gives the plain diagonal 4.
    const Case cases[] = {{{12, 5}, 4}, {{11, 10}, 1}, {{11, 11}, 5}, {{9, 9}, 7},
                          {{9, 10}, 3}, {{9, 11}, 6},  {{10, 9}, 0},  {{10, 11}, 2}};
    for (const Case& c : cases) {
        EXPECT_TRUE(unit->faceTowards(c.target));
        EXPECT_EQ(unit->getDirection(), c.direction);
    }
    // The unit's own tile gives no direction. The call reports false and keeps the 2 left by the
    // last case.
    EXPECT_FALSE(unit->faceTowards({10, 10}));
    EXPECT_EQ(unit->getDirection(), 2);
}

// Straight and diagonal directions rotate in separate groups of four. With a rotation of 1,
// direction 3 wraps to 0 and direction 7 wraps to 4, not to 8 or 0.
TEST(Object, RotatedDirectionPicksImagesAndOffsets) {
    const int saved = g_viewRotation;
    g_viewRotation = 1;
    auto a = building("Building_X", {5, 5}, {1, 1});
    a->setDirection(3);
    EXPECT_EQ(a->getRotatedDirection(), 0);
    Building unit("Unit_X", {}, 0);
    EXPECT_TRUE(unit.faceTowards(int2(-1, -1))); // direction 7
    EXPECT_EQ(unit.getRotatedDirection(), 4);
    // Put back by hand; the checks above are EXPECT macros, which go on after a failure, so this
    // line is still reached.
    g_viewRotation = saved;
}

namespace {
// std::span has no equality operator, so the lists are copied into vectors to be compared.
std::vector<int2> listed(std::span<const int2> coords) { return {coords.begin(), coords.end()}; }
} // namespace

TEST(Object, TileListsAroundAFootprint) {
    MapSize map({20, 20});
    auto house = building("Building_X", {5, 5}, {2, 2});
    house->updateTileLists();
    // List 0 is the footprint row by row. The object's tile {5, 5} comes last, as the corner with
    // the largest coordinates.
    EXPECT_EQ(listed(house->getTileCoords(0)), (std::vector<int2>{{4, 4}, {5, 4}, {4, 5}, {5, 5}}));
    // List 1 holds the neighbours that share an edge, without corners: 2 + 2 + 2 + 2 = 8 tiles,
    // clockwise from {4, 3}. The order is part of the check.
    EXPECT_EQ(listed(house->getTileCoords(1)),
              (std::vector<int2>{{4, 3}, {5, 3}, {6, 4}, {6, 5}, {5, 6}, {4, 6}, {3, 5}, {3, 4}}));
    // List 2 adds the four corners, which makes 12, and ends with the corner {3, 3}.
    EXPECT_EQ(listed(house->getTileCoords(2)),
              (std::vector<int2>{
                  {4, 3}, {5, 3}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {5, 6}, {4, 6}, {3, 6}, {3, 5}, {3, 4}, {3, 3}}));
    // List 3 has as many tiles as list 2 but starts at the corner {3, 3}, so the two can't be
    // swapped where the order matters.
    EXPECT_EQ(house->getTileCoords(3).front(), int2(3, 3));
    EXPECT_EQ(house->getTileCoords(3).size(), 12u);
    // The result can be null, so callers have to check it before use.
    EXPECT_EQ(house->getBorderTiles(false, true), nullptr);
    ASSERT_TRUE(house->getBorderTiles(true, false));
    EXPECT_EQ(house->getBorderTiles(true, false)->size(), 12u);

    // At the map's edge the ring leaves out the tiles outside.
    auto corner = building("Building_X", {1, 1}, {2, 2});
    corner->updateTileLists();
    // The full ring would have 12 tiles. Seven of them have a coordinate of -1 and drop out, and
    // the other five keep their clockwise order.
    EXPECT_EQ(listed(corner->getTileCoords(2)), (std::vector<int2>{{2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}}));
}

TEST(Object, DepthOfCaravansAndWalkers) {
    auto caravan = building("Unit_CaravanImport", {30, 2}, {1, 1});
    caravan->updateDepth();
    // A caravan gets a fixed depth that is far larger than the 8 of the house below.
    EXPECT_FLOAT_EQ(caravan->getDepth(), 999999.f);
    auto house = building("Building_X", {5, 5}, {2, 2});
    house->updateDepth();
    EXPECT_FLOAT_EQ(house->getDepth(), 8.f);
    // updateDepth has to pass the value on to the sprite as well as store it.
    EXPECT_FLOAT_EQ(house->getMainSprite()->m_fDepth, 8.f);
    house->updateGhostSprites();
    // Ghost sprites get a depth of their own, above even the caravan's.
    EXPECT_FLOAT_EQ(house->getMainSprite()->m_fDepth, 100000000.f);
}

TEST(Object, ImageMapCompletion) {
    // The map keeps pointers to these images, so they are declared before the object and outlive
    // it. Their widths 1, 2 and 3 identify them later.
    AtlasInfo north(0, 0, 0, 1, 1), east(0, 0, 0, 2, 2), south(0, 0, 0, 3, 3);
    Building object("Building_X", {}, 0);
    object.registerImage("0", "0", "East", &east);
    object.registerImage("0", "0", "South", &south);
    object.registerImage("1", "0", "North", &north);
    object.registerImage("1", "0", "South", &south);
    object.registerImage("2", "3", "North", &north);
    object.registerImage("2", "3", "Up", &east); // not a direction: ignored
    // Comes after the registrations, as the completed map has to include them.
    object.buildImageMap();
    object.countVariants();
    const ImageMap& map = *object.getImageMap();
    EXPECT_EQ(map.at({0, 0}), (std::array<AtlasInfo*, 4>{&south, &east, &south, &east}));
    // With just North and South given, North's image serves slots 0 and 2 and South's serves 1 and
    // 3. South's image is therefore not in South's own slot.
    EXPECT_EQ(map.at({1, 0}), (std::array<AtlasInfo*, 4>{&north, &south, &north, &south}));
    EXPECT_EQ(map.at({2, 3}), (std::array<AtlasInfo*, 4>{&north, &north, &north, &north}));
    // The count is the highest variant plus one, not the number of images: level 2 has the single
    // variant 3 and counts 4.
    EXPECT_EQ(object.getVariantCounts(), (std::map<int, int>{{0, 1}, {1, 1}, {2, 4}}));
    EXPECT_EQ(object.updateOverlaySprite("money"), nullptr);

    object.setLevelAndVariant({1, 0});
    object.setSize({1, 1});
    object.setPosition({5, 5}, false);
    object.setDirection(1);
    // Level 1 in direction 1 takes slot 1, which holds South's image with width 3.
    EXPECT_FLOAT_EQ(object.getImage().m_fW, 3.f);
    object.setLevelAndVariant({7, 0}); // no image: the previous one stays
    object.updateImage();
    EXPECT_FLOAT_EQ(object.getImage().m_fW, 3.f);
}

TEST(Object, SaveLoadRoundTrip) {
    const auto saved = g_resourceNames;
    // Ten names make the resource numbers 0 to 9 usable, among them the 4 stored below.
    g_resourceNames.assign(10, "Res");
    auto house = building("Building_X", {7, 9}, {2, 3});
    AtlasInfo image(0, 0, 0, 1, 1);
    // Level 1 is left out on purpose of the levels used, so the saved level 2 is checked as a key
    // and not as a position in a list.
    for (const char* level : {"0", "2"})
        for (const char* variant : {"0", "1"}) house->registerImage(level, variant, "North", &image);
    house->buildImageMap();
    house->countVariants();
    house->setLevelAndVariant({2, 1});
    house->setIndex(42);
    // Turning from 0 to 3 is an odd turn, so the saved house measures 3 by 2.
    house->setDirection(3);
    house->setVisible(false);
    house->setState("Working", "");
    house->setInventorySystem(new InventorySystem(100.f, 2, true));
    // 130 is more than the 100 given to the inventory's constructor, and the whole amount has to
    // come back after loading.
    house->getInventorySystem()->getStock().add(130, 4);
    house->setPath(std::make_shared<Path>(std::vector<int2>{{1, 2}, {3, 4}}, 1, true, 8));

    XMLDocument document;
    XMLElement* element = document.NewElement("object");
    document.InsertEndChild(element);
    house->save(document, element);
    EXPECT_STREQ(element->Attribute("ID"), "Building_X");
    EXPECT_EQ(element->IntAttribute("objType"), 0);

    // Starts unturned at 2 by 3, so the size of 3 by 2 expected below has to result from loading.
    auto loaded = building("Building_X", {7, 9}, {2, 3});
    // Must come before load, which checks the saved level and variant against these counts.
    loaded->setVariantCounts(house->getVariantCounts());
    loaded->load(document, element);
    EXPECT_EQ(element->IntAttribute("index"), 42); // the object manager reads it
    EXPECT_EQ(loaded->getDirection(), 3);
    EXPECT_EQ(loaded->getSize(), int2(3, 2));
    EXPECT_FALSE(loaded->isVisible());
    EXPECT_EQ(loaded->getState(), "Working");
    EXPECT_EQ(loaded->getLevelAndVariant(), int2(2, 1));
    ASSERT_TRUE(loaded->getInventorySystem());
    EXPECT_FLOAT_EQ(loaded->getInventorySystem()->getStock().getQuantity(4), 130.f);
    ASSERT_TRUE(loaded->getPath());
    EXPECT_EQ(loaded->getPath()->m_vCoords, (std::vector<int2>{{1, 2}, {3, 4}}));
    EXPECT_EQ(loaded->getKind(), 0);
    g_resourceNames = saved;
}

TEST(Object, LoadRefusesOutOfRangeSaveValues) {
    const std::string good =
        "index=\"3\" direction=\"1\" objType=\"0\" ID=\"Building_X\" state=\"\" visible=\"1\" x=\"7\" y=\"9\"";
    const auto load = [](const std::string& attributes, const std::string& levelAndVar) {
        XMLDocument document;
        document.Parse(
            ("<obj " + attributes + "><levelAndVar " + levelAndVar + "/><needs/><underObjs/></obj>").c_str());
        auto house = building("Building_X", {7, 9}, {2, 3});
        // Level 0 with two variants is all that exists here, so variants 0 and 1 are valid.
        house->setVariantCounts({{0, 2}});
        house->load(document, document.FirstChildElement("obj"));
        return house;
    };
    // The unchanged attributes have to load first. That way the failures below come from the one
    // value changed in each case. Variant 1 is the last valid one.
    auto house = load(good, "x=\"0\" y=\"1\"");
    EXPECT_EQ(house->getDirection(), 1);
    EXPECT_EQ(house->getSize(), int2(3, 2));
    EXPECT_EQ(house->getLevelAndVariant(), int2(0, 1));

    // A building turned as a walker, a direction that is none, a level or variant without an image.
    const std::pair<std::string, std::string> refused[] = {
        {std::regex_replace(good, std::regex("direction=\"1\""), "direction=\"5\""), "x=\"0\" y=\"0\""},
        {std::regex_replace(good, std::regex("direction=\"1\""), "direction=\"9\""), "x=\"0\" y=\"0\""},
        {good, "x=\"5\" y=\"0\""},
        {good, "x=\"0\" y=\"2\""},
    };
    for (const auto& [attributes, levelAndVar] : refused)
        EXPECT_THROW(load(attributes, levelAndVar), SaveError) << attributes << " " << levelAndVar;
}

// The manager is declared outside the block so that it outlives the store and can be asked again
// afterwards. The store is marked global before it is added to the map, and what is then put into
// its stock shows up in the global inventory.
TEST(Object, GlobalStockSlotsLeaveWithTheirObject) {
    ObjectManager manager;
    {
        auto store = building("Building_Emporium", {5, 5}, {2, 2});
        store->setInventorySystem(new InventorySystem(100.f, 2, true));
        store->getInventorySystem()->setGlobal(true);
        store->onAddedToMap(false);
        store->getInventorySystem()->getStock().add(60, 3);
        EXPECT_FLOAT_EQ(manager.getGlobalInventory()->getQuantity(3), 60.f);
    }
    // The store was destroyed at the end of the block and has to take its slots with it, or the
    // global inventory would still refer to them.
    EXPECT_EQ(manager.getGlobalInventory()->getSlotCount(), 0u);
}

TEST(Path, SaveLoadKeepsTheOrderAndValues) {
    // Needed before loading, since steps are checked against the map size.
    MapSize map({20, 20});
    Path path({{9, 9}, {4, 1}, {2, 3}}, 3, true, 17);
    XMLDocument document;
    XMLElement* unit = document.NewElement("unit");
    document.InsertEndChild(unit);
    path.save(document, unit);
    // Starts with other values in the fields, so one that load forgot to set would be noticed.
    Path loaded({{1, 1}}, 5, false, -1);
    loaded.load(document, unit->FirstChildElement("path"));
    EXPECT_EQ(loaded.m_vCoords, path.m_vCoords); // replaced, not appended
    EXPECT_EQ(loaded.back(), int2(2, 3));
    EXPECT_EQ(loaded.m_iBlocker, 3);
    EXPECT_TRUE(loaded.m_bDiagonal);
    EXPECT_EQ(loaded.m_iTarget, 17);

    Path empty({}, 1, false, -1);
    XMLDocument other;
    XMLElement* holder = other.NewElement("unit");
    other.InsertEndChild(holder);
    empty.save(other, holder);
    // An empty path still writes its coords element, because load refuses a path without one.
    ASSERT_TRUE(holder->FirstChildElement("path")->FirstChildElement("coords"));
    Path back({}, 0, false, -1);
    back.load(other, holder->FirstChildElement("path"));
    EXPECT_TRUE(back.m_vCoords.empty());
}

TEST(Path, LoadRefusesStepsOutsideTheMapAndMissingValues) {
    MapSize map({20, 20});
    // The cases differ in what is wrong: x = 25 beyond a width of 20, a negative x, a step without
    // y, no coords element and no blocker. The last one has an empty coords element, which is
    // allowed, so the missing blocker alone makes it fail.
    const char* refused[] = {
        "<path blocker=\"1\" diagonal=\"0\" target=\"-1\"><coords><coord x=\"25\" y=\"1\"/></coords></path>",
        "<path blocker=\"1\" diagonal=\"0\" target=\"-1\"><coords><coord x=\"-1\" y=\"2\"/></coords></path>",
        "<path blocker=\"1\" diagonal=\"0\" target=\"-1\"><coords><coord x=\"4\"/></coords></path>",
        "<path blocker=\"1\" diagonal=\"0\" target=\"-1\"/>",
        "<path diagonal=\"0\" target=\"-1\"><coords/></path>",
    };
    for (const char* text : refused) {
        XMLDocument document;
        // Makes sure the text is well-formed, so that the SaveError comes from the values and not
        // from broken XML.
        ASSERT_EQ(document.Parse(text), XML_SUCCESS);
        Path path({}, 5, false, -1);
        EXPECT_THROW(path.load(document, document.FirstChildElement("path")), SaveError) << text;
    }
}
