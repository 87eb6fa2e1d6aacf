/*
 * Tests how ground overlays are picked around buildings. The buildings next to a tile form a mask,
 * the mask picks a base name in map orientation, the view rotation turns that name, and the turned
 * name finds an image. Plain tests check the naming rules; fixture tests drive a TransitionManager
 * through placing, removing and turning, then read its names, entries and sprites. They share the
 * globals g_mapSize and g_viewRotation, and overlay changes reach the sprites only after a rebuild
 * or a full refresh.
 */
#include "visual/TransitionManager.h"

#include "scene/Tile.h"
#include "util/Coordinates.h"
#include "visual/AtlasInfo.h"
#include "visual/Sprite.h"
#include "visual/TransitionAtlasEntry.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
// 5 undirected names plus 11 families in 4 directions give 49. Top, Right, Bottom, Left is also
// the order in which a quarter turn of the view steps through a family.
const std::vector<std::string> kBaseNames = [] {
    std::vector<std::string> names = {"Transition_Full", "Transition_Building", "Transition_ParallelH",
                                      "Transition_ParallelV", "Transition_Corners"};
    for (const char* family : {"Half", "Corner", "DCorn", "DCornOp", "TCorn", "3Quart", "U", "3QuartsCorn", "DCornHalf",
                               "CornHalf", "OpCornHalf"})
        for (const char* direction : {"Top", "Right", "Bottom", "Left"})
            names.push_back(std::string("Transition_") + family + direction);
    return names;
}();

// Mask bits as the overlay names read them.
enum : std::uint8_t { T = 1, R = 2, B = 4, L = 8, cR = 16, cT = 32, cB = 64, cL = 128 };

// A 10 x 10 patch of tiles and a transition manager over two images of every overlay name,
// each image told apart by its atlas x.
class Transitions : public testing::Test {
protected:
    Transitions() {
        g_mapSize = {10, 10};
        g_viewRotation = 0;
        std::srand(7);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) {
                m_tiles.push_back(std::make_unique<Tile>());
                m_tiles.back()->setPosition({x, y});
            }
        std::map<std::string, AtlasInfo*> sprites;
        for (const std::string& base : kBaseNames)
            for (int variant = 0; variant < 2; ++variant) {
                // The images stand at x = 0, 128, 256 and so on, all exact in a float, so x can
                // serve as a lookup key without rounding.
                const float x = float(m_images.size() * 128);
                // Held by pointer so that the addresses kept in sprites stay valid while the
                // vector grows.
                m_images.push_back(std::make_unique<AtlasInfo>(x, 64.f, 0.f, 128.f, 64.f));
                m_imageNames[x] = base;
                sprites[base + "_" + std::to_string(variant)] = m_images.back().get();
            }
        transitions.setTransitionSprites(sprites);
    }
    ~Transitions() override {
        g_viewRotation = 0;
        g_mapSize = {0, 0};
    }

    // Row-major index without a bounds check, so rectangles passed to ring must stay one tile
    // clear of the patch border.
    Tile* at(int x, int y) { return m_tiles[size_t(x + y * 10)].get(); }
    // The tiles of a rectangle, and the ring around it with its corners.
    std::vector<Tile*> rect(int x0, int y0, int w, int h) {
        std::vector<Tile*> out;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) out.push_back(at(x, y));
        return out;
    }
    std::vector<Tile*> ring(int x0, int y0, int w, int h) {
        std::vector<Tile*> out;
        for (int y = y0 - 1; y <= y0 + h; ++y)
            for (int x = x0 - 1; x <= x0 + w; ++x)
                if (x < x0 || y < y0 || x >= x0 + w || y >= y0 + h) out.push_back(at(x, y));
        return out;
    }
    // The footprint has to be paved before the ring is refreshed, because the ring tiles pick
    // their edges from the buildings next to them. Sprites are rebuilt last, from the finished
    // entries.
    void place(int x0, int y0, int w, int h) {
        transitions.setBuildingTransitions(rect(x0, y0, w, h));
        transitions.refreshTransitionsAround(ring(x0, y0, w, h));
        transitions.rebuildSprites();
    }
    void remove(int x0, int y0, int w, int h) {
        transitions.clearBuildingTransitions(rect(x0, y0, w, h));
        transitions.refreshTransitionsAroundRemoved(ring(x0, y0, w, h));
        transitions.rebuildSprites();
    }
    // The base name of the image a tile shows now.
    std::string shown(int x, int y) {
        // The entry's atlas x is mapped back to a base name. A bare tile has no entry and gives an
        // empty string; an x outside the fixture's images throws from at().
        auto it = transitions.getTileEntries().find({x, y});
        return it == transitions.getTileEntries().end() ? std::string() : m_imageNames.at(it->second->m_fX);
    }
    std::string chosen(int x, int y) {
        const std::string name = transitions.getTransitionName({x, y});
        // Cuts the variant number, so Transition_HalfTop_1 gives Transition_HalfTop whichever
        // image was picked. In an empty name rfind returns npos, and the result stays empty.
        return name.substr(0, name.rfind('_'));
    }
    // The chosen names stay in map orientation through a turn; only the shown images change. No
    // rebuildSprites is needed here, as refreshAll leaves the sprites up to date.
    void turn() {
        g_viewRotation = (g_viewRotation + 1) % 4;
        transitions.refreshAll();
    }

    TransitionManager transitions{nullptr};
    std::vector<std::unique_ptr<Tile>> m_tiles;
    std::vector<std::unique_ptr<AtlasInfo>> m_images;
    std::map<float, std::string> m_imageNames;
};
} // namespace

// Corners that touch a set side add nothing: T with cT and cR is HalfTop, while cT with R is
// CornHalfTop, because cT borders only T and L. L, T and R give UBottom, named after the open
// side, and cT, cB and cL give TCornRight, after the missing corner. Mask 0 gives Corners too, so
// a tile with no building beside it has to be kept bare before this choice.
TEST(TransitionRules, EachMaskStepPicksItsOverlay) {
    const struct {
        std::uint8_t mask;
        const char* name;
    } cases[] = {
        {T | R | B | L | cT, "Transition_Full"},
        {R, "Transition_HalfRight"},
        {cL, "Transition_CornerLeft"},
        {T | B | cR | cL, "Transition_ParallelH"},
        {L | R, "Transition_ParallelV"},
        {cT | cR, "Transition_DCornTop"},
        {cL | cT, "Transition_DCornLeft"},
        {cT | cB, "Transition_DCornOpTop"},
        {cR | cL, "Transition_DCornOpRight"},
        {cT | cB | cL, "Transition_TCornRight"},
        {cT | cR | cB | cL, "Transition_Corners"},
        {0, "Transition_Corners"},
        {T | cT | cR, "Transition_HalfTop"},
        {B | cB | cL, "Transition_HalfBottom"},
        {L | cT, "Transition_HalfLeft"},
        {R | B, "Transition_3QuartTop"},
        {T | L | cT, "Transition_3QuartBottom"},
        {L | T | R, "Transition_UBottom"},
        {R | B | L | cB, "Transition_UTop"},
        {cT | R | B, "Transition_3QuartsCornTop"},
        {cL | T | R, "Transition_3QuartsCornLeft"},
        {B | cT | cR, "Transition_DCornHalfTop"},
        {cT | R, "Transition_CornHalfTop"},
        {cT | R | cL, "Transition_DCornHalfLeft"},
        {cR | L | cT, "Transition_OpCornHalfRight"},
        {cB | T | cL, "Transition_DCornHalfBottom"},
    };
    for (const auto& c : cases) EXPECT_EQ(chooseTransitionForMask(c.mask), c.name) << int(c.mask);
    // Every name a mask can give has images in the data (the generator's list).
    std::set<std::string> names(kBaseNames.begin(), kBaseNames.end());
    // All 256 masks are tried in all 4 rotations, since a name without images would leave its tile
    // bare. The _0 is a variant number, which rotateTransitionName drops.
    for (int mask = 0; mask < 256; ++mask) {
        const std::string name = chooseTransitionForMask(std::uint8_t(mask));
        EXPECT_EQ(names.count(name), 1u) << name;
        for (int r = 0; r < 4; ++r) EXPECT_EQ(names.count(rotateTransitionName(name + "_0", r)), 1u) << name << r;
    }
}

TEST(TransitionRules, NamesTurnWithTheViewAndOffsetsFollowTheMaskTable) {
    EXPECT_EQ(rotateTransitionName("Transition_HalfTop_3", 1), "Transition_HalfRight");
    EXPECT_EQ(rotateTransitionName("Transition_HalfTop_3", 0), "Transition_HalfTop");
    EXPECT_EQ(rotateTransitionName("Transition_Full_0", 1), "Transition_Full");
    EXPECT_EQ(rotateTransitionName("Transition_CornerLeft_1", 1), "Transition_CornerTop");
    EXPECT_EQ(rotateTransitionName("Transition_DCornOpTop_0", 2), "Transition_DCornOpBottom");
    EXPECT_EQ(rotateTransitionName("Transition_3QuartsCornRight_1", 3), "Transition_3QuartsCornTop");
    EXPECT_EQ(neighbourOffset(0), int2(0, -1));
    EXPECT_EQ(neighbourOffset(4), int2(1, -1));
    EXPECT_EQ(neighbourOffset(5), int2(-1, -1));
    EXPECT_EQ(neighbourOffset(7), int2(-1, 1));
    EXPECT_EQ(countMaskBits(0xA5), 4);
    EXPECT_DEATH(neighbourOffset(8), "false");
}

TEST_F(Transitions, ABuildingPavesItsFootprintAndEdgesItsRing) {
    place(4, 4, 2, 2);
    for (const Tile* tile : rect(4, 4, 2, 2))
        EXPECT_EQ(chosen(tile->getPosition().x, tile->getPosition().y), "Transition_Building");
    // The building covers x and y from 4 to 5. From (3, 3) its tile (4, 4) lies at offset (1, 1),
    // which is cB, hence CornerBottom.
    EXPECT_EQ(chosen(3, 3), "Transition_CornerBottom");
    EXPECT_EQ(chosen(6, 3), "Transition_CornerLeft");
    EXPECT_EQ(chosen(6, 6), "Transition_CornerTop");
    EXPECT_EQ(chosen(3, 6), "Transition_CornerRight");
    EXPECT_EQ(chosen(4, 3), "Transition_HalfBottom");
    EXPECT_EQ(chosen(6, 4), "Transition_HalfLeft");
    EXPECT_EQ(chosen(5, 6), "Transition_HalfTop");
    EXPECT_EQ(chosen(3, 5), "Transition_HalfRight");
    EXPECT_EQ(transitions.getTileEntries().size(), 16u);

    // One sprite per entry, in tile order, at the tile's view point with the entry's image.
    const auto sprites = transitions.getSprites();
    ASSERT_EQ(sprites->size(), 16u);
    const Sprite& first = sprites->front(); // tile (3, 3)
    // x is (3 - 3) * 64 = 0 and y is -(3 + 3) * 32 = -192.
    EXPECT_EQ(first.m_vPosition, float2(0.f, -192.f));
    const TransitionAtlasEntry* entry = transitions.getTileEntries().begin()->second;
    EXPECT_EQ(first.m_vCell, float3(entry->m_fX, 64.f, 0.f));
    EXPECT_EQ(first.m_vSize, float2(128.f, 64.f));
    EXPECT_EQ(first.m_fDepth, 0.f);
}

TEST_F(Transitions, BandsAndCornerPairs) {
    place(5, 4, 1, 1);
    place(5, 6, 1, 1);
    // The buildings at (5, 4) and (5, 6) set T and B here. After a quarter turn the band runs the
    // other way on screen, so the shown name swaps H for V.
    EXPECT_EQ(chosen(5, 5), "Transition_ParallelH");
    EXPECT_EQ(shown(5, 5), "Transition_ParallelH");
    turn();
    EXPECT_EQ(chosen(5, 5), "Transition_ParallelH");
    EXPECT_EQ(shown(5, 5), "Transition_ParallelV");

    // The rotation is set back without a refresh; the removals below drop the turned images, which
    // the empty entry map confirms.
    g_viewRotation = 0;
    remove(5, 4, 1, 1);
    remove(5, 6, 1, 1);
    EXPECT_TRUE(transitions.getTileEntries().empty());
    place(1, 1, 1, 1);
    place(3, 3, 1, 1);
    // (1, 1) and (3, 3) lie at offsets (-1, -1) and (1, 1) from (2, 2), bits cT and cB. The next
    // two buildings add cR and cL.
    EXPECT_EQ(chosen(2, 2), "Transition_DCornOpTop");
    place(3, 1, 1, 1);
    place(1, 3, 1, 1);
    EXPECT_EQ(chosen(2, 2), "Transition_Corners");
}

TEST_F(Transitions, RemovingABuildingLeavesOverlaysOnlyWhereBuildingsStillTouch) {
    place(2, 2, 2, 2);
    place(4, 2, 1, 2); // a neighbour sharing the right side
    // This ring takes in (4, 2) and (4, 3), tiles of the other building, so the refresh must not
    // turn paved tiles into edges.
    remove(2, 2, 2, 2);
    // The ring's far side no longer touches a building.
    EXPECT_EQ(transitions.getTransitionName({1, 1}), "");
    EXPECT_EQ(transitions.getTransitionName({1, 3}), "");
    EXPECT_EQ(transitions.getTransitionName({2, 4}), "");
    // The old footprint next to the remaining building is edged by it; its far column is bare.
    EXPECT_EQ(chosen(3, 2), "Transition_HalfRight");
    EXPECT_EQ(chosen(3, 3), "Transition_HalfRight");
    EXPECT_EQ(transitions.getTransitionName({2, 2}), "");
    // The remaining building keeps its paving.
    EXPECT_EQ(chosen(4, 2), "Transition_Building");
    EXPECT_EQ(chosen(4, 3), "Transition_Building");
    EXPECT_EQ(transitions.getSprites()->size(), transitions.getTileEntries().size());
}

TEST_F(Transitions, AWideMarginLeavesUntouchedTilesBare) {
    transitions.setBuildingTransitions(rect(4, 4, 1, 1));
    transitions.refreshTransitionsAround(rect(2, 2, 5, 5)); // the footprint plus a margin of 2
    EXPECT_EQ(chosen(4, 4), "Transition_Building");
    EXPECT_EQ(chosen(3, 4), "Transition_HalfRight");
    EXPECT_EQ(transitions.getTransitionName({2, 2}), "");
    // The footprint and its 8 neighbours; the other 16 of the 25 tiles get no entry.
    EXPECT_EQ(transitions.getTileEntries().size(), 9u);
}

TEST_F(Transitions, FourTurnsBringBackTheMapOrientedImages) {
    place(2, 2, 2, 2);
    place(6, 6, 1, 3);
    std::map<int2, std::string> before;
    for (const auto& [tile, entry] : transitions.getTileEntries()) {
        before[tile] = shown(tile.x, tile.y);
        EXPECT_EQ(before[tile], chosen(tile.x, tile.y));
    }
    turn();
    EXPECT_EQ(chosen(1, 2), "Transition_HalfRight");
    EXPECT_EQ(shown(1, 2), "Transition_HalfBottom"); // seen a quarter turn on
    // The sprite of the first tile, (1, 1), moved to its rotated view point.
    const int2 v = rotateToView({1, 1}, 1);
    const float2 expected(float((v.x - v.y) * 64), float(-(v.x + v.y) * 32));
    EXPECT_EQ(transitions.getSprites()->front().m_vPosition, expected);
    turn();
    turn();
    turn();
    EXPECT_EQ(g_viewRotation, 0);
    for (const auto& [tile, name] : before) EXPECT_EQ(shown(tile.x, tile.y), name);
}

TEST(TransitionData, ANameWithoutImagesLeavesTheTileBare) {
    g_viewRotation = 0;
    AtlasInfo building(0.f, 64.f, 0.f, 128.f, 64.f);
    TransitionManager transitions(nullptr);
    transitions.setTransitionSprites({{"Transition_Building_0", &building}});
    EXPECT_EQ(transitions.getVariantCount("Transition_Building"), 1);
    Tile footprint, beside;
    footprint.setPosition({1, 1});
    beside.setPosition({2, 1});
    testing::internal::CaptureStderr();
    transitions.setBuildingTransitions({&footprint});
    transitions.refreshTransitionsAround({&beside});
    transitions.rebuildSprites();
    const std::string err = testing::internal::GetCapturedStderr();
    // (2, 1) has the building on its left, mask L, so it asks for HalfLeft, which has no image
    // here.
    EXPECT_NE(err.find("Transition_HalfLeft"), std::string::npos) << err;
    EXPECT_EQ(transitions.getTransitionName({1, 1}), "Transition_Building_0");
    EXPECT_EQ(transitions.getTransitionName({2, 1}), "");
    EXPECT_EQ(transitions.getSprites()->size(), 1u);
}
