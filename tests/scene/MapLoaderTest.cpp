/*
 * Loads small Tiled maps with MapLoader and checks the tiles, images, overlays and objects that
 * come out, or the reason given for a refusal. The tests of good maps load small.tmx and compare
 * the prototypes, cells and objects with numbers worked out from that file. The tests of bad maps
 * alter the text of a fixture, write it through MountedMaps and load it with loadError, which
 * turns the thrown MapLoadError into a value to compare. The expected numbers rest on the
 * fixtures' contents, so a change to small.tmx has to be followed here.
 */
#include "scene/MapLoader.h"

#include "MapTestSupport.h"
#include "support/PeakMemory.h"
#include "util/Coordinates.h"
#include "visual/AtlasInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {
// What differs from image to image: the left edge, the bottom edge less the height of the whole
// picture, and the layer. The size is the same for all images tested here and so stands in
// expectImage.
struct Image {
    float x, y, layer;
};
void expectImage(const AtlasInfo& image, Image expected) {
    EXPECT_FLOAT_EQ(image.m_fX, expected.x);
    EXPECT_FLOAT_EQ(image.m_fY, expected.y);
    EXPECT_FLOAT_EQ(image.m_fLayer, expected.layer);
    EXPECT_FLOAT_EQ(image.m_fW, 128.f);
    EXPECT_FLOAT_EQ(image.m_fH, 64.f);
}
} // namespace

TEST(MapLoader, QuarterTurnsOfATerrainKey) {
    TerrainKey key{0, 1, 2, 3};
    const TerrainKey turns[4] = {{2, 0, 3, 1}, {3, 2, 1, 0}, {1, 3, 0, 2}, {0, 1, 2, 3}};
    // A turn makes (a, b, c, d) into (c, a, d, b). The key carries on from round to round, so the
    // last one also shows that four turns lead back to the start.
    for (const TerrainKey& expected : turns) {
        key = rotatedTerrainKey(key);
        EXPECT_EQ(key, expected);
    }
}

TEST(MapLoader, ReadsTheTileTilesetWithSpacingMarginAndProperties) {
    // The folders must be mounted before the load, as the loader is given only the map's name.
    mountMapFolders();
    MapLoader loader;
    int2 size, entry;
    loader.load("small.tmx", size, entry);
    // Tiles of 128 x 64 with spacing 2 and margin 1 in two columns; the image is 198 high, so
    // y is the tile's bottom edge minus 198.
    struct Row {
        int n;
        BlockerType blocker;
        int tileType;
        TerrainKey key;
        Image image;
    };
    // With margin 1 and spacing 2 the second column starts at 1 + 128 + 2 = 131. The three rows
    // end at 65, 131 and 197, which less 198 gives -133, -67 and -1.
    const Row rows[] = {
        {0, Blocker_Free, 1, {0, 0, 0, 0}, {1, -133, 0}},  {1, Blocker_Sand, 7, {0, 1, 2, 3}, {131, -133, 0}},
        {2, Blocker_Water, 0, {2, 0, 3, 1}, {1, -67, 0}},  // tileType without a value
        {3, Blocker_Road, 1, {3, 2, 1, 0}, {131, -67, 0}}, // bottom y 66 + 1 + 64 = 131
        {4, Blocker_Full, 1, {1, 3, 0, 2}, {1, -1, 2}},    // "layer": the image's value
        {5, Blocker_Free, 4, {1, 1, 1, 1}, {131, -1, 0}},  // an unknown blocker is free land
    };
    const auto& prototypes = loader.getTilePrototypes();
    ASSERT_EQ(prototypes.size(), 6u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        const Tile& tile = *prototypes.at(row.n);
        EXPECT_EQ(tile.getBlocker(), row.blocker);
        EXPECT_EQ(tile.getTileType(), row.tileType);
        EXPECT_EQ(tile.getTerrainKey(), row.key);
        expectImage(*tile.getImage(0), row.image);
    }
}

TEST(MapLoader, EachRotationShowsTheImageOfTheTurnedKey) {
    mountMapFolders();
    MapLoader loader;
    int2 size, entry;
    loader.load("small.tmx", size, entry);
    // The comparisons below are of pointers: a rotation must show the very image of the other
    // tile, not an equal copy.
    const auto& p = loader.getTilePrototypes();
    // (0,1,2,3) turns into the keys of tiles 2, 3 and 4, each the only image of its key.
    EXPECT_EQ(p.at(1)->getImage(1), p.at(2)->getImage(0));
    EXPECT_EQ(p.at(1)->getImage(2), p.at(3)->getImage(0));
    EXPECT_EQ(p.at(1)->getImage(3), p.at(4)->getImage(0));
    // Tile 4 has the key (1, 3, 0, 2), whose next turn is (0, 1, 2, 3), so the ring closes at tile
    // 1.
    EXPECT_EQ(p.at(4)->getImage(1), p.at(1)->getImage(0));
    // A key of four equal digits turns into itself, so tile 5 keeps one image in every rotation.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(p.at(5)->getImage(r), p.at(5)->getImage(0));
}

TEST(MapLoader, ReadsSizeEntryGroundOverlaysAndObjects) {
    mountMapFolders();
    // Cleared first, so that the 4 x 3 expected below can only have been set by the load and not
    // by an earlier test.
    g_mapSize = int2(0, 0);
    MapLoader loader;
    int2 size, entry;
    auto tiles = loader.load("small.tmx", size, entry);
    EXPECT_EQ(size, int2(4, 3));
    EXPECT_EQ(entry, int2(1, 2));
    EXPECT_EQ(g_mapSize, int2(4, 3));
    ASSERT_EQ(tiles->size(), 12u);
    // The number of each cell's prototype, row by row, so i = 6 is the cell (2, 1). The gids in
    // the file are one higher: tiles 2 and 3 are written as 3 and 4, which leaves 0 for an empty
    // cell.
    const int ground[12] = {0, 1, 0, 5, 2, 3, 4, 0, 0, 0, 5, 0};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const Tile& tile = *(*tiles)[size_t(i)];
        EXPECT_EQ(tile.getPosition(), int2(i % 4, i / 4));
        // Clones share their prototype's image list.
        EXPECT_EQ(tile.getImages(), loader.getTilePrototypes().at(ground[i])->getImages());
        EXPECT_EQ(tile.getTileType(), loader.getTilePrototypes().at(ground[i])->getTileType());
        // Screen positions of the 128 x 64 diamond grid in each rotation.
        for (int r = 0; r < 4; ++r) {
            const int2 v = rotateToView(tile.getPosition(), r);
            // A step in x adds half a tile width, 64, and takes half a height, 32; a step in y
            // takes 64 and 32. The view cell (3, 1) thus stands at (128, -128).
            EXPECT_EQ(tile.getScreenPosition(r), float2(float((v.x - v.y) * 64), float(-(v.x + v.y) * 32)));
        }
        // Overlays: gid 7 and 8 of the alpha tileset; gid 12 names no alpha image.
        if (i == 1) expectImage(*tile.getOverlay(), {0, 0, 1});
        else if (i == 6) expectImage(*tile.getOverlay(), {128, 0, 1});
        else EXPECT_EQ(tile.getOverlay(), nullptr);
    }
    // A cell of gid 0 or of another tileset's gid adds no object.
    const std::map<int2, std::string> objects = {{{0, 0}, "Building_MapBorder_1"},
                                                 {{0, 2}, "Building_MapCliff"},
                                                 {{3, 0}, "Building_Tree1x1_0"},
                                                 {{3, 2}, "Building_MapBorder_1"}};
    // The whole map is compared, so an object too many fails the test as much as a missing one.
    EXPECT_EQ(loader.getMapObjects(), objects);
}

// The reader gives up with the map's name and what is wrong, for the game to tell the player.
MapLoadError loadError(const std::string& map) {
    MapLoader loader;
    int2 size, entry;
    try {
        loader.load(map, size, entry);
    } catch (const MapLoadError& error) {
        return error;
    }
    // A map that loads is the failure here. The function returns a value, so the fatal FAIL cannot
    // be used; the failure is noted, and an error with an empty detail lets the caller's
    // comparisons run on.
    ADD_FAILURE() << map << " was read";
    return MapLoadError(map, "");
}

TEST(MapLoader, BrokenMapsAreRefusedNamingTheMapAndTheFault) {
    const std::string small = fixtureText("small.tmx");
    // A map with a corner wang set, as Tiled saves it.
    const std::string resaved = mapsFixtureText("terrain.resaved.tmx");
    struct Case {
        const char* what;
        std::string text;
        const char* detail;
    };
    // In small.tmx the gids 1 to 6 are the ground tiles 0 to 5, so a gid 7 in the ground layer
    // belongs to the overlays. A wangid lists eight numbers clockwise from the top edge, which
    // makes the second, fourth, sixth and eighth the corners: a 0 in the last place unsets the
    // top-left corner, and a 5 in the second names a colour for the top-right corner that a set of
    // 4 does not have.
    const Case cases[] = {
        {"an empty ground cell",
         replaced(small, "<tile gid=\"3\"/><tile gid=\"4\"/>", "<tile gid=\"3\"/><tile gid=\"0\"/>"),
         "the cell (1, 1) of the layer \"tiles\" has no ground"},
        {"an overlay in the ground layer",
         replaced(small, "<tile gid=\"3\"/><tile gid=\"4\"/>", "<tile gid=\"7\"/><tile gid=\"4\"/>"),
         "the cell (0, 1) of the layer \"tiles\" has the gid 7, which is no tile of the tileset \"tiles\""},
        {"a terrain without four digits", replaced(small, "terrain=\"1,1,1,1\"", "terrain=\"1,1,,1\""),
         "tile 5 of the tileset \"tiles\" has an unknown terrain \"1,1,,1\" (four terrain digits expected)"},
        {"a tile without terrain", replaced(small, "<tile id=\"0\" terrain=\"0,0,0,0\"/>", "<tile id=\"0\"/>"),
         "tile 0 of the tileset \"tiles\" has an unknown terrain \"\" (four terrain digits expected)"},
        {"a key whose quarter turn has no image", replaced(small, "terrain=\"1,3,0,2\"", "terrain=\"1,3,0,0\""),
         "tile 1 of the tileset \"tiles\" (terrain 0,1,2,3) has no image for "
         "the turned terrain 1,3,0,2"},
        {"an object name without a type", replaced(small, "value=\"Building_MapCliff\"", "value=\"_2\""),
         "tile 2 of the tileset \"objects\" has the object name \"_2\" without an object type"},
        {"an object tile without a name",
         replaced(small,
                  "<tile id=\"1\"><properties><property name=\"id\" value=\"Building_Tree1x1_0\"/></properties></tile>",
                  "<tile id=\"1\"/>"),
         "tile 1 of the tileset \"objects\" has the object name \"\" without an object type"},
        {"a layer that ends early", replaced(small, "<tile gid=\"12\"/><tile gid=\"0\"/>", "<tile gid=\"12\"/>"),
         "a layer holds one \"tile\" element per cell"},
        {"a layer of another size", replaced(small, "name=\"objects\" width=\"4\"", "name=\"objects\" width=\"5\""),
         "the layer \"objects\" is 5x3 where the map is 4x3"},
        {"no ground layer",
         replaced(replaced(small, "name=\"tiles\" width", "name=\"ground\" width"), "name=\"alpha\" width",
                  "name=\"shade\" width"),
         "the map has no layer \"tiles\""},
        {"overlays before the ground", replaced(small, "name=\"tiles\" width", "name=\"ground\" width"),
         "the map has no layer \"tiles\" before its layer \"alpha\""},
        {"a missing tile tileset image",
         replaced(small, "<image source=\"small_tiles.png\" width=\"260\" height=\"198\" value=\"2\"/>", ""),
         "the tileset \"tiles\" has no image"},
        {"an unset corner",
         replaced(resaved, "tileid=\"0\" wangid=\"0,1,0,1,0,1,0,1\"", "tileid=\"0\" wangid=\"0,1,0,1,0,1,0,0\""),
         "tile 0 of the tileset \"tiles\" has no terrain of its wang set at the top-left corner"},
        {"a colour the set lacks",
         replaced(resaved, "tileid=\"1\" wangid=\"0,1,0,1,0,1,0,1\"", "tileid=\"1\" wangid=\"0,5,0,1,0,1,0,1\""),
         "tile 1 of the tileset \"tiles\" has no terrain of its wang set at the top-right corner (wangid "
         "\"0,5,0,1,0,1,0,1\", 4 colours)"},
        {"seven numbers", replaced(resaved, "wangid=\"0,1,0,1,0,1,0,1\"", "wangid=\"0,1,0,1,0,1,0\""),
         "tile 0 of the tileset \"tiles\" has the wangid \"0,1,0,1,0,1,0\" (eight numbers expected)"},
        {"a tile with properties but no terrain",
         replaced(resaved, "<wangtile tileid=\"4\"", "<wangtile tileid=\"72\""),
         "tile 4 of the tileset \"tiles\" has no terrain in its wang set"},
        {"a tile outside the tileset", replaced(resaved, "<wangtile tileid=\"4\"", "<wangtile tileid=\"128\""),
         "a \"wangtile\" of the tileset \"tiles\" has the tileid \"128\", which is none of its 128 tiles"},
        {"no corner set", replaced(resaved, "type=\"corner\"", "type=\"edge\""),
         "the tileset \"tiles\" has a wang set of type \"corner\""},
        {"a layer in CSV", replaced(resaved, "<data>", "<data encoding=\"csv\">"),
         "the layer \"tiles\" is stored as \"csv\", which is not read"},
        {"a compressed overlay layer",
         replaced(resaved, "name=\"alpha\" width=\"9\" height=\"8\">\n  <data>",
                  "name=\"alpha\" width=\"9\" height=\"8\">\n  <data encoding=\"base64\" compression=\"zlib\">"),
         "the layer \"alpha\" is stored as \"base64 zlib\", which is not read"},
        {"a layer without cells",
         replaced(small,
                  "<tile gid=\"0\"/><tile gid=\"7\"/><tile gid=\"0\"/><tile gid=\"0\"/>\n"
                  "   <tile gid=\"0\"/><tile gid=\"0\"/><tile gid=\"8\"/><tile gid=\"0\"/>\n"
                  "   <tile gid=\"12\"/><tile gid=\"0\"/><tile gid=\"0\"/><tile gid=\"0\"/>",
                  ""),
         "the layer \"alpha\" holds no cell (no \"tile\" element in its \"data\")"},
        {"ground tiles of no width",
         replaced(small, "tilewidth=\"128\" tileheight=\"64\" spacing=\"2\"",
                  "tilewidth=\"0\" tileheight=\"64\" spacing=\"2\""),
         "the tileset \"tiles\" has tiles of 0 x 64 pixels: a tile needs a width and a height above 0"},
        {"overlays of no width", replaced(small, "name=\"alpha\" tilewidth=\"128\"", "name=\"alpha\" tilewidth=\"0\""),
         "the tileset \"alpha\" has tiles of 0 x 64 pixels: a tile needs a width and a height above 0"},
        {"a spacing below 0", replaced(small, "spacing=\"2\"", "spacing=\"-128\""),
         "the tileset \"tiles\" has a spacing of -128 and a margin of "},
        {"a tile width that is no number",
         replaced(small, "tilewidth=\"128\" tileheight=\"64\" spacing=\"2\"",
                  "tilewidth=\"wide\" tileheight=\"64\" spacing=\"2\""),
         "the tileset \"tiles\" gives no number as its \"tilewidth\""},
        {"a cell whose gid is no number",
         replaced(small, "<tile gid=\"3\"/><tile gid=\"4\"/>", "<tile gid=\"3\"/><tile gid=\"four\"/>"),
         "the cell (1, 1) of the layer \"tiles\" gives no whole number as its \"gid\""},
        {"a file that is not XML", small.substr(0, small.size() / 2), "the file is not XML (line "},
        {"an empty file", "", "the file is not XML (line 0: XML_ERROR_EMPTY_DOCUMENT)"},
    };
    // One set of folders serves all the cases; each write puts the next text in the place of
    // broken.tmx.
    MountedMaps maps;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        maps.write("broken.tmx", c.text);
        const MapLoadError error = loadError("broken.tmx");
        EXPECT_EQ(error.map(), "broken.tmx");
        // Only as much as the case spells out is compared, since some messages go on with the
        // parser's line or further values. If the detail is shorter, substr returns all of it and
        // the comparison fails.
        EXPECT_EQ(error.detail().substr(0, std::strlen(c.detail)), c.detail);
        EXPECT_EQ(std::string(error.what()), "the map \"broken.tmx\" cannot be read: " + error.detail());
    }
    // No test writes this name. A file that is absent is told apart from an empty one, which is
    // found but is not XML.
    EXPECT_EQ(loadError("missing.tmx").detail(), "the file does not exist");
}

// The empty cell's soft check still prints the assertion text before the reader gives up.
TEST(MapLoader, AnEmptyGroundCellIsAlsoReportedAsTheAssertion) {
    MountedMaps maps;
    maps.write("empty.tmx", replaced(fixtureText("small.tmx"), "<tile gid=\"1\"/><tile gid=\"2\"/>",
                                     "<tile gid=\"0\"/><tile gid=\"2\"/>"));
    // The capture has to surround the load, as the assertion text goes to stderr. loadError
    // catches the reader's error, so the test goes on to end the capture.
    testing::internal::CaptureStderr();
    const MapLoadError error = loadError("empty.tmx");
    const std::string log = testing::internal::GetCapturedStderr();
    // The two fixed parts of the text are looked for separately; what stands between them is left
    // open.
    EXPECT_THAT(log, testing::HasSubstr("\nAssertion `ID >= 0` failed in "));
    EXPECT_THAT(log, testing::HasSubstr(": \nALL TILE NEED AN ID\n\n"));
    EXPECT_EQ(error.detail(), "the cell (0, 0) of the layer \"tiles\" has no ground");
}

// Sizes past what the scene can hold are refused from the numbers alone, before a tile or an
// image is made: none of these files holds more than twelve cells.
TEST(MapLoader, MapsAndTilesetsTooLargeToHoldAreRefusedBeforeAnythingIsMade) {
    const std::string small = fixtureText("small.tmx");
    // Changes only the size that the ground layer claims. Its cells stay as they are, so the
    // refusal has to come from the two numbers.
    const auto sized = [&](const std::string& size) {
        return replaced(small, "name=\"tiles\" width=\"4\" height=\"3\"", "name=\"tiles\" " + size);
    };
    // Changes the tile size of the overlay tileset and, if given, the size of its picture; the
    // default is the size in small.tmx. The tiles counted are the picture's sides divided by the
    // tile's.
    const auto alpha = [&](const std::string& tile, const std::string& image = "width=\"256\" height=\"64\"") {
        return replaced(replaced(small, "name=\"alpha\" tilewidth=\"128\" tileheight=\"64\"", "name=\"alpha\" " + tile),
                        "<image source=\"small_alpha.png\" width=\"256\" height=\"64\"/>",
                        "<image source=\"small_alpha.png\" " + image + "/>");
    };
    struct Case {
        const char* what;
        std::string text;
        const char* detail;
    };
    // 46341 x 46341 is 2147488281, past the 2147483647 of a 32-bit int, so the sides are tested
    // singly and not by their product; 513 x 1 has few cells and is refused as well. In the
    // tilesets 64 / 0.0001 gives 640000 rows and 8388736 / 128 gives 65537 columns, one over the
    // limit. 260 / 1e-30 is 2.6e+32, more than a 64-bit integer holds, so this count cannot pass
    // through one before it is tested.
    const Case cases[] = {
        {"65536 a side", sized("width=\"65536\" height=\"65536\""),
         "the map is 65536x65536, over the 512x512 a map can have"},
        {"100000 a side", sized("width=\"100000\" height=\"100000\""),
         "the map is 100000x100000, over the 512x512 a map can have"},
        {"more cells than an int counts", sized("width=\"46341\" height=\"46341\""),
         "the map is 46341x46341, over the 512x512 a map can have"},
        {"one column too wide", sized("width=\"513\" height=\"1\""),
         "the map is 513x1, over the 512x512 a map can have"},
        {"one row too high", sized("width=\"1\" height=\"513\""), "the map is 1x513, over the 512x512 a map can have"},
        {"overlays 0.0001 high", alpha("tilewidth=\"128\" tileheight=\"0.0001\""),
         "the tileset \"alpha\" holds 2 x 640000 tiles of 128 x 0.0001, over the 65536 a tileset can hold"},
        {"one overlay too many", alpha("tilewidth=\"128\" tileheight=\"64\"", "width=\"8388736\" height=\"64\""),
         "the tileset \"alpha\" holds 65537 x 1 tiles of 128 x 64, over the 65536 a tileset can hold"},
        {"ground tiles 0.0001 high",
         replaced(small, "tileheight=\"64\" spacing=\"2\"", "tileheight=\"0.0001\" spacing=\"0\""),
         "the tileset \"tiles\" holds 2 x 1980000 tiles of 128 x 0.0001, over the 65536 a tileset can hold"},
        {"ground tiles of almost no width",
         replaced(small, "tilewidth=\"128\" tileheight=\"64\" spacing=\"2\"",
                  "tilewidth=\"1e-30\" tileheight=\"64\" spacing=\"0\""),
         "the tileset \"tiles\" holds 2.6e+32 x 3 tiles of 1e-30 x 64, over the 65536 a tileset can hold"},
    };
    MountedMaps maps;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        maps.write("huge.tmx", c.text);
        // Read just before the load, so that the difference is what this refusal added to the peak
        // and not what earlier cases used.
        const long peak = peakMegabytes();
        const MapLoadError error = loadError("huge.tmx");
        EXPECT_LT(peakMegabytes() - peak, kMostRefusedLoadMegabytes);
        EXPECT_EQ(error.map(), "huge.tmx");
        EXPECT_EQ(error.detail(), c.detail);
        EXPECT_EQ(std::string(error.what()), "the map \"huge.tmx\" cannot be read: " + error.detail());
    }
}

// A map of the largest side, either way, and a tileset of the most tiles still load.
TEST(MapLoader, TheLargestSidesAndTilesetsLoad) {
    const std::string small = fixtureText("small.tmx");
    // The three layers as one row or one column of cells.
    const auto strip = [&](int width, int height) {
        std::string text = small;
        for (const std::string layer : {"tiles", "alpha", "objects"}) {
            const std::string header = "name=\"" + layer + "\" width=\"" + std::to_string(width) + "\" height=\"" +
                                       std::to_string(height) + "\">";
            // All three layers get the new size, since a layer whose size differs from the map's
            // is refused.
            text = replaced(text, "name=\"" + layer + "\" width=\"4\" height=\"3\">", header);
            std::string cells;
            // A ground cell needs a real tile, so it gets gid 1. The other layers may be empty,
            // but still need one element per cell.
            for (int i = 0; i < width * height; ++i) cells += layer == "tiles" ? "<tile gid=\"1\"/>" : "<tile/>";
            // The search starts at this layer's header, so the "<data>" found is its own and not
            // that of an earlier layer. The positions are worked out anew in each round because
            // the text has changed length.
            const size_t begin = text.find("<data>", text.find(header)) + std::strlen("<data>");
            text.replace(begin, text.find("</data>", begin) - begin, cells);
        }
        return text;
    };
    MountedMaps maps;
    for (const int2 side : {int2(MapLoader::kMaxSide, 1), int2(1, MapLoader::kMaxSide)}) {
        SCOPED_TRACE(std::to_string(side.x) + "x" + std::to_string(side.y));
        maps.write("strip.tmx", strip(side.x, side.y));
        MapLoader loader;
        int2 size, entry;
        const auto tiles = loader.load("strip.tmx", size, entry);
        EXPECT_EQ(size, side);
        ASSERT_EQ(tiles->size(), size_t(MapLoader::kMaxSide));
        // The last tile is in the far corner: (511, 0) for the single row and (0, 511) for the
        // single column.
        EXPECT_EQ(tiles->back()->getPosition(), side - int2(1, 1));
    }
    // 8388608 / 128 is 65536, exactly the most tiles a tileset can hold; the case with one column
    // more is refused above.
    maps.write("wide.tmx", replaced(small, "<image source=\"small_alpha.png\" width=\"256\" height=\"64\"/>",
                                    "<image source=\"small_alpha.png\" width=\"8388608\" height=\"64\"/>"));
    MapLoader loader;
    int2 size, entry;
    loader.load("wide.tmx", size, entry);
    // Has to stop the test on failure, because rbegin() of an empty container must not be read
    // below.
    ASSERT_EQ(loader.getAlphaImages().size(), size_t(MapLoader::kMaxTilesetTiles));
    // The last of the 65536 images starts at 65535 x 128 = 8388480, a whole number that a float
    // still holds exactly.
    expectImage(*loader.getAlphaImages().rbegin()->second, {8388480, 0, 1});

    // Tiles of a negative size, both ways, make no count of tiles out of two negative sides:
    // the tileset is refused for its size.
    maps.write("negative.tmx", replaced(small, "name=\"alpha\" tilewidth=\"128\" tileheight=\"64\"",
                                        "name=\"alpha\" tilewidth=\"-128\" tileheight=\"-64\""));
    // 256 / -128 is -2 and 64 / -64 is -1, and their product 2 would pass as a small count. The
    // size must therefore be tested before the tiles are counted.
    EXPECT_EQ(loadError("negative.tmx").detail(),
              "the tileset \"alpha\" has tiles of -128 x -64 pixels: a tile needs a width and a height above 0");
}
