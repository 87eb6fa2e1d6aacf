// The visual-data managers of the objects: whole-sprite and partial animations, rectangular
// pieces, sub-sprites and the sub-sprite catalog, read from the object fixtures.
#include "visual/AtlasInfo.h"
#include "visual/PartialAnimation.h"
#include "visual/PartialAnimationManager.h"
#include "visual/RectangularManager.h"
#include "visual/RectangularPart.h"
#include "visual/SubSprite.h"
#include "visual/SubSpriteCatalog.h"
#include "visual/SubSpritesManager.h"
#include "visual/TotalAnimation.h"
#include "visual/TotalAnimationManager.h"
#include "visual/VisualDataFile.h"

#include <gtest/gtest.h>
#include <physfs.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <memory>
#include <set>

namespace {
class AnimationData : public ::testing::Test {
protected:
    // The mount passes 0 for appending, so the fixture folder goes to the front of the search path
    // and its files win over equal names mounted earlier. PhysFS may already be running when this
    // suite starts, and a second PHYSFS_init would fail.
    static void SetUpTestSuite() {
        if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
        PHYSFS_mount(GEARHAVEN_FIXTURES_DIR "/objects/xml", nullptr, 0);
    }
    // Only the mount is undone and PhysFS stays initialised, so suites that run later in the same
    // process keep their file system but no longer see these fixtures.
    static void TearDownTestSuite() { PHYSFS_unmount(GEARHAVEN_FIXTURES_DIR "/objects/xml"); }
};
} // namespace

TEST_F(AnimationData, WholeSpriteAnimationsByKeyWithVariantsAndOffsets) {
    TotalAnimationManager manager;
    manager.setAnimationFile("animations.xml");
    testing::internal::CaptureStderr();
    manager.loadAnimations();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Broken/0001"), std::string::npos);
    const auto of = manager.getAnimationsOfObject("Unit_Walker");
    EXPECT_EQ(of.size(), 3u);
    const TotalAnimation* north = of.at("00_Walking_North");
    ASSERT_EQ(north->m_iFrameCount, 2);
    EXPECT_EQ(north->m_vFrames[0]->number, 1);
    EXPECT_EQ(north->m_vFrames[1]->number, 2);
    // x 10, y 20, 64 x 32, no trim: size (63, 31), cell (11, 51), trim (0, 0, 63, 31).
    const AnimationFrame& f = *north->m_vFrames[0];
    // Both dimensions lose one pixel: 64 - 1 = 63 and 32 - 1 = 31. The cell's x moves in by one,
    // 10 + 1 = 11, and its y is the top edge plus the reduced height, 20 + 31 = 51.
    EXPECT_EQ(f.size, int2(63, 31));
    EXPECT_EQ(f.cell, int3(11, 51, -1));
    EXPECT_EQ(f.frameWidth, 63);
    EXPECT_EQ(f.frameHeight, 31);
    EXPECT_EQ(north->m_vOffsets[1], float2(0, 5)); // the first element of a key wins
    EXPECT_EQ(of.at("00_Walking_North_East")->m_vOffsets[1], float2(0, 0));
    EXPECT_EQ(of.at("02_Walking_North")->m_vFrames[0]->frameX, 2);
    // The three keys looked up above carry just the prefixes 00 and 02, yet the count is 3, so it
    // must not be taken for the number of different prefixes.
    EXPECT_EQ(manager.getVarianceCount("Unit_Walker"), 3);
    EXPECT_EQ(manager.getVarianceCount("Unit_Nobody"), 0);
    // "Unit_Walk" is the beginning of "Unit_Walker". An object's name has to match as a whole, or
    // one object would pick up the animations of another with a longer name.
    EXPECT_TRUE(manager.getAnimationsOfObject("Unit_Walk").empty());
}

TEST_F(AnimationData, PartialAnimationRecords) {
    PartialAnimationManager manager;
    manager.setPartialAnimationFile("partialanimations.xml");
    testing::internal::CaptureStdout();
    manager.loadPartialAnimations();
    // The whole output is compared, so one line is printed although three parts come back below.
    // Any further print while loading breaks this test.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Animation: Building_Well_Water\n");
    const auto parts = manager.getPartialAnimationsOfObject("Building_Well");
    ASSERT_EQ(parts.size(), 3u);
    const PartialAnimation& water = *parts.at("Water");
    // The extra parentheses keep the commas of the template arguments and the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(water.m_vDepths, (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(water.m_vSymmetries, (std::array<int, 4>{0, 0, 2, 0}));
    EXPECT_EQ(water.m_iInitialState, AnimationState::RunningLoop);
    EXPECT_EQ(water.m_iDisabledState, AnimationState::FirstFrame);
    EXPECT_TRUE(water.m_bCanPause);
    EXPECT_EQ(water.m_iPauseMin, 500);
    EXPECT_EQ(water.m_iPauseMax, 1500);
    EXPECT_TRUE(water.m_bAffectedByActive);
    EXPECT_EQ(water.m_vRelativePositions[0], float2(3, 4));
    ASSERT_EQ(water.m_pFrames->m_iFrameCount, 2);
    EXPECT_EQ(water.m_pFrames->m_vFrames[0]->number, 0); // "x12" is no number
    EXPECT_EQ(water.m_pFrames->m_vFrames[1]->number, 7);
    EXPECT_EQ(water.m_pFrames->m_vFrames[1]->cell, int3(10, 60, -1));
    EXPECT_EQ(water.m_pFrames->m_vFrames[1]->size, int2(30, 40));
    const PartialAnimation& top = *parts.at("Water_Top");
    EXPECT_EQ(top.m_iInitialState, AnimationState::Invisible); // "Running" is no state
    EXPECT_EQ(top.m_vDepths, (std::array<float, 4>{5, 5, 5, 5}));
    EXPECT_EQ(top.m_iLevel, 2);
    EXPECT_TRUE(manager.getPartialAnimationsOfObject("Building_Wel").empty());

    // clone() hands out a raw pointer that the caller must delete, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<PartialAnimation> copy(water.clone());
    // The clone points at the same frames as its source instead of a deep copy, so a change to the
    // frames would show in both. Its running state is its own and starts from the initial state.
    EXPECT_EQ(copy->m_pFrames, water.m_pFrames);
    EXPECT_EQ(copy->currentState(), water.m_iInitialState);
}

TEST_F(AnimationData, RectangularPiecesAndTheirImages) {
    RectangularManager manager;
    manager.loadRectangularFile("rectangulars.xml");
    // The arguments are x, y, layer, width and height. The two widths differ by one, 64 and 65, so
    // that the size of a piece tells which picture it was given.
    AtlasInfo east(0, 64, 3, 64, 64), south(64, 64, 3, 65, 64);
    const AtlasMap sprites = {{"Rectangular_Townhall_East_A", &east}, {"Rectangular_Townhall_South_A", &south}};
    const auto pieces = manager.getRectangularsOfObject("Building_Townhall", sprites);
    ASSERT_EQ(pieces.size(), 2u);
    const auto& front = pieces.at("Building_Townhall_Front_A");
    EXPECT_EQ(front[1]->m_vOffset, float2(12, 0));
    EXPECT_EQ(front[0]->m_vOffset, float2(0, 0));
    EXPECT_EQ(front[0]->m_iLevel, 0);
    // There are pictures for east and south only. Entry 3 comes out with the east picture's width
    // and entry 0 with the south one's, so a side without its own picture borrows one.
    EXPECT_FLOAT_EQ(front[3]->m_vSize.x, 64.f);
    EXPECT_FLOAT_EQ(front[0]->m_vSize.x, 65.f);
    EXPECT_EQ(pieces.at("Building_Townhall_Top_B")[0]->m_iLevel, -1);
    EXPECT_TRUE(manager.getRectangularsOfObject("Building_Town", sprites).empty());
    // Spelling counts: lower-case "north" gives 8, one past the 7 of "North_West", rather than the
    // index of a direction.
    EXPECT_EQ(directionFromString("north"), 8);
    EXPECT_EQ(directionFromString("North_West"), 7);
}

TEST_F(AnimationData, SubSpritesByNameWithDefaults) {
    SubSpritesManager manager;
    manager.loadSubSpriteFile("subsprites.xml");
    const auto list = manager.getSubSpritesOfObject("Building_Well");
    // "Building_Well_Rope" is an object of its own in the same file. Its entry must not turn up
    // under "Building_Well", although the name continues after an underscore.
    ASSERT_EQ(list.size(), 1u);
    const SubSprite& bucket = *list.at("Bucket")[0];
    EXPECT_FALSE(bucket.m_bVisible);
    EXPECT_FLOAT_EQ(bucket.m_fDepthOffset, 0.5f);
    EXPECT_EQ(bucket.m_iLevel, -1);
    EXPECT_EQ(bucket.m_iVariance, -1);
    EXPECT_EQ(list.at("Bucket")[1]->m_vRelativePosition, float2(7, -3));
    const auto rope = manager.getSubSpritesOfObject("Building_Well_Rope");
    ASSERT_EQ(rope.size(), 1u);
    EXPECT_TRUE(rope.at("1")[0]->m_bVisible); // "1" reads as true
}

TEST(SubSpriteCatalog, FillsMissingDirectionsWithCopiesAndMirrors) {
    // Nearly every picture has its own width, so the width of a filled-in entry names the picture
    // it was made from, and a minus sign marks a mirrored one.
    AtlasInfo n(0, 10, 1, 8, 8), e(10, 10, 1, 9, 8), s(20, 10, 1, 10, 8), w(30, 10, 1, 11, 8);
    AtlasInfo wheat1(40, 10, 1, 12, 8), wheat2(50, 10, 1, 13, 8), cliffN(0, 0, 1, 1, 1), cliffS(0, 0, 1, 2, 2),
        cliffW(0, 0, 1, 3, 3), odd(0, 0, 1, 4, 4);
    const AtlasMap sprites = {
        {"Subsprite_Ressource_Stone_South", &s},
        {"Subsprite_Ressource_NS_North", &n},
        {"Subsprite_Ressource_NS_South", &s},
        {"Subsprite_Ressource_EW_East", &e},
        {"Subsprite_Ressource_EW_West", &w},
        {"Subsprite_Ressource_ES_East", &e},
        {"Subsprite_Ressource_ES_South", &s},
        {"Subsprite_Farm_Wheat_1_North", &wheat1},
        {"Subsprite_Farm_Wheat_2_North", &wheat2},
        {"Subsprite_Other_Cliff-1_MapBorder_North", &cliffN},
        {"Subsprite_Other_Cliff-1_MapBorder_South", &cliffS},
        {"Subsprite_Other_Cliff-1_MapBorder_West", &cliffW},
        {"Subsprite_Ressource_Odd_Up", &odd},
        {"Subsprite_Unknown_X_North", &odd},
    };
    SubSpriteCatalog catalog;
    // Captured only to keep the test's output quiet; the text is dropped unchecked.
    testing::internal::CaptureStderr();
    catalog.build(sprites);
    testing::internal::GetCapturedStderr();

    // The entries run north, east, south, west. With a south picture alone, north takes that very
    // picture, south keeps its width, and east and west are mirrored. A mirror starts at the right
    // edge and runs back: x is 20 + 10 = 30 and the width is -10.
    const auto& stone = *catalog.find("Stone");
    EXPECT_EQ(stone[0], &s);
    EXPECT_FLOAT_EQ(stone[1]->m_fW, -10.f);
    EXPECT_FLOAT_EQ(stone[1]->m_fX, 30.f);
    EXPECT_FLOAT_EQ(stone[2]->m_fW, 10.f);
    EXPECT_FLOAT_EQ(stone[3]->m_fW, -10.f);
    // With north and south given, the two gaps are filled crosswise: east mirrors south (-10) and
    // west mirrors north (-8).
    const auto& ns = *catalog.find("NS");
    EXPECT_EQ(ns[0], &n);
    EXPECT_FLOAT_EQ(ns[1]->m_fW, -10.f);
    EXPECT_EQ(ns[2], &s);
    EXPECT_FLOAT_EQ(ns[3]->m_fW, -8.f);
    // With east and west given, north mirrors west (-11) and south mirrors east (-9).
    const auto& ew = *catalog.find("EW");
    EXPECT_FLOAT_EQ(ew[0]->m_fW, -11.f);
    EXPECT_EQ(ew[1], &e);
    EXPECT_FLOAT_EQ(ew[2]->m_fW, -9.f);
    EXPECT_EQ(ew[3], &w);
    // East and south are given, but the south picture itself sits in entry 0, while entry 2 holds
    // its mirror (-10) and entry 3 the mirror of east (-9).
    const auto& es = *catalog.find("ES");
    EXPECT_EQ(es[0], &s);
    EXPECT_EQ(es[1], &e);
    EXPECT_FLOAT_EQ(es[2]->m_fW, -10.f);
    EXPECT_FLOAT_EQ(es[3]->m_fW, -9.f);
    // The number in Wheat_1 and Wheat_2 is not part of the name, so both pictures compete for the
    // same entry and the second one holds it.
    EXPECT_EQ((*catalog.find("Wheat"))[0], &wheat2);
    const auto& cliff = *catalog.find("Cliff-1_MapBorder");
    // Only east is missing here, and it is the mirror of west, whose width is 3.
    EXPECT_FLOAT_EQ(cliff[1]->m_fW, -3.f);
    EXPECT_EQ(cliff[3], &cliffW);
    EXPECT_EQ(catalog.find("Odd"), nullptr); // "Up" is no direction
    EXPECT_EQ(catalog.find("X"), nullptr);

    // The caller owns the returned vector but not the pictures it points to. A part of a name is
    // enough to find a set, and no match gives a null pointer.
    std::unique_ptr<std::vector<AtlasInfo*>> one(pickRandomSubSpriteSet(&catalog, "Whe"));
    ASSERT_TRUE(one);
    EXPECT_EQ((*one)[0], &wheat2);
    EXPECT_EQ(pickRandomSubSpriteSet(&catalog, "Nothing"), nullptr);
    // "S" occurs in Stone, NS and ES, so the text may stand anywhere in the name. Their first
    // entries are s, n and s, so two different pointers are the most that can be drawn, and both
    // must appear. The fixed seed makes the draws of std::rand repeatable.
    std::srand(5);
    std::set<AtlasInfo*> drawn;
    for (int i = 0; i < 40; ++i) {
        std::unique_ptr<std::vector<AtlasInfo*>> set(pickRandomSubSpriteSet(&catalog, "S"));
        drawn.insert((*set)[0]);
    }
    EXPECT_GT(drawn.size(), 1u);
}

// The atlases' numbers read as tinyxml2 reads them, whatever the text: the same result and
// the same value, a plain number or not.
TEST(VisualDataFile, WholeNumbersReadAsTinyxmlReadsThem) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("SubTexture");
    // The texts cover signs, leading zeros and blanks, hexadecimal, trailing letters, a fraction,
    // empty text and both sides of the int limits, such as 2147483647 and 2147483648.
    const char* const texts[] = {"12",         "-7",          "0",          "007", "-0",  "+5",        " 5",
                                 "0x1A",       "12a",         "",           "-",   "1.5", "999999999", "2147483647",
                                 "2147483648", "-2147483648", "99999999999"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        element->SetAttribute("x", text);
        // Both start from the same odd value, so a reader that leaves its output alone on failure
        // can be told from one that writes something.
        int ours = -1234, theirs = -1234;
        EXPECT_EQ(queryIntAttribute(element, "x", &ours), int(element->QueryIntAttribute("x", &theirs)));
        EXPECT_EQ(ours, theirs);
    }
    int untouched = 5;
    EXPECT_EQ(queryIntAttribute(element, "y", &untouched), int(tinyxml2::XML_NO_ATTRIBUTE));
    EXPECT_EQ(untouched, 5);
}
