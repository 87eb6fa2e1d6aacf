/*
 * Checks the prototypes that a loader builds from a set of fixture files, and then the creator
 * table of the object factory. The set is loaded once, before the first fixture test, and the
 * tests reach it through one static pointer, so a test that changed a prototype would change what
 * later tests see. Lookups go by type name and compare with values that come from the fixture
 * data, so data and expectations have to change together. The clone test makes its changes on
 * copies. The factory test needs no loaded set and undoes its own registration through a guard.
 */
#include "ObjectTestSupport.h"

#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/Building.h"
#include "object/ComponentAnimation.h"
#include "object/ComponentPartialAnimation.h"
#include "object/GlobalBuilding.h"
#include "object/ObjectFactory.h"
#include "object/RectangularComponent.h"
#include "object/SubSpriteComponent.h"
#include "visual/PartialAnimation.h"
#include "visual/RectangularPart.h"
#include "visual/Sprite.h"
#include "visual/SubSprite.h"
#include "util/Coordinates.h"
#include "support/CreatorSwap.h"

#include <memory>
#include "world/units/Carrier.h"

namespace {
class ObjectLoaderTest : public ::testing::Test {
protected:
    // release() hands ownership to the raw static pointer, which TearDownTestSuite deletes.
    // GoogleTest calls both functions without a fixture object, so the set has to be static as
    // well.
    static void SetUpTestSuite() { s_objects = loadFixtureObjects().release(); }
    static void TearDownTestSuite() {
        delete s_objects;
        // Cleared so that a repeated run of the suite starts from null and not from a dangling
        // pointer.
        s_objects = nullptr;
    }
    // Gives null for an unknown type name and also for a descriptor of another class, because
    // dynamic_cast yields null on a mismatch. Tests that read many fields assert the result first,
    // so a null ends them before it is dereferenced.
    static GlobalBuilding* descriptor(const std::string& typeName) {
        Object* prototype = s_objects->prototype(typeName);
        return prototype ? dynamic_cast<GlobalBuilding*>(prototype->getDescriptor()) : nullptr;
    }
    static LoadedObjects* s_objects;
};
LoadedObjects* ObjectLoaderTest::s_objects = nullptr;
} // namespace

TEST_F(ObjectLoaderTest, EveryTypeOfTheFilesBecomesOnePrototype) {
    // The count is exact: a usable type added to the fixture files has to raise it, while a
    // rejected one such as Building_Wonderless does not.
    EXPECT_EQ(s_objects->loader().getPrototypes().size(), 9u);
    EXPECT_EQ(s_objects->prototype("Building_Missing"), nullptr);
    // A type its class finds unusable is left out (a wonder without levels).
    EXPECT_EQ(s_objects->prototype("Building_Wonderless"), nullptr);
    // Creators whose classes are not built yet fall back to Building.
    EXPECT_TRUE(dynamic_cast<Building*>(s_objects->prototype("Building_Odd")));
    EXPECT_TRUE(dynamic_cast<Carrier*>(s_objects->prototype("Unit_Walker")));
    EXPECT_EQ(s_objects->prototype("Unit_Walker")->getKind(), ObjectKind::KindUnit);
}

// Several defaults are not zero (size 1 by 1, nbLimit -1, blockerType 5, the flags true), so a
// descriptor that was merely zeroed would fail here.
TEST_F(ObjectLoaderTest, MissingKeysKeepTheDescriptorDefaults) {
    const GlobalBuilding* d = descriptor("Building_Plain");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->size, int2(1, 1));
    EXPECT_EQ(d->buildingSize, int2(1, 1));
    EXPECT_TRUE(d->affectedByFilter);
    EXPECT_TRUE(d->destructible && d->transition && d->collapse && d->remains);
    EXPECT_EQ(d->cost, 0);
    EXPECT_EQ(d->blockerKind, 0);
    EXPECT_EQ(d->nbLimit, -1);
    EXPECT_EQ(d->blockerType, 5);
    EXPECT_EQ(d->tileType, 0);
    EXPECT_TRUE(d->allure->empty());
    // A type without an inventory has a null system, not an empty one, so callers have to test the
    // pointer.
    EXPECT_EQ(s_objects->prototype("Building_Plain")->getInventorySystem(), nullptr);
}

// The scalar values and flags checked here differ from the defaults seen on Building_Plain, so a
// key that was silently skipped shows up as a failure.
TEST_F(ObjectLoaderTest, ScriptValuesFillTheDescriptorAndThePrototype) {
    const GlobalBuilding* d = descriptor("Building_Shop");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->size, int2(2, 3));
    EXPECT_EQ(d->buildingSize, int2(2, 3));
    EXPECT_FALSE(d->affectedByFilter);
    // Joined with "or", so a single flag left at its default of true is enough to fail.
    EXPECT_FALSE(d->destructible || d->transition || d->collapse || d->remains);
    EXPECT_EQ(d->cost, 120);
    EXPECT_EQ(d->nbLimit, 2);
    EXPECT_EQ(*d->allure, (std::vector<int32_t>{4, 2, 1}));
    EXPECT_EQ(d->blockerType, 1);
    EXPECT_EQ(d->tileType, 7);
    EXPECT_EQ(d->blockerKind, 1);
    // Kind 1 fills the first list and leaves the second one empty.
    EXPECT_EQ(d->blockerFirst, std::vector<int32_t>{6});
    EXPECT_TRUE(d->blockerSecond.empty());

    // From here on the prototype itself is checked: size and cost have to arrive there from the
    // script too, the integer 120 as the float 120.
    Object* shop = s_objects->prototype("Building_Shop");
    EXPECT_EQ(shop->getSize(), int2(2, 3));
    EXPECT_EQ(shop->getMiniMapType(), 3);
    EXPECT_FLOAT_EQ(shop->getCost(), 120.f);
    ASSERT_TRUE(shop->getInventorySystem());
    EXPECT_EQ(shop->getInventorySystem()->getStock().getSlotCount(), 3u);
    EXPECT_FLOAT_EQ(shop->getInventorySystem()->getFilter()->m_fMaxSize, 300.f);
}

TEST_F(ObjectLoaderTest, MalformedBlockerAndAllureValues) {
    const GlobalBuilding* pattern = descriptor("Building_Pattern");
    // The kind is kept although the rest is malformed. The 7 stands where a table is expected, so
    // the first list stays empty, and the valid table {1, 2} after it is not taken into the second
    // list either.
    EXPECT_EQ(pattern->blockerKind, 2); // {2, 7, {1, 2}}: element 2 is no table
    EXPECT_TRUE(pattern->blockerFirst.empty());
    EXPECT_TRUE(pattern->blockerSecond.empty());
    EXPECT_TRUE(pattern->allure->empty()); // a number is no list
    EXPECT_TRUE(s_objects->prototype("Building_Pattern")->getInventorySystem()->getStock().isFixedSlot());
    EXPECT_EQ(descriptor("Building_Odd")->blockerKind, 0); // not a table: the default rule
}

TEST_F(ObjectLoaderTest, OffsetsOfTheTypeFile) {
    const auto& shop = s_objects->prototype("Building_Shop")->getDirectionOffsets();
    // Comparing whole vectors also checks the length of eight. The gaps at indices 2 and 3 have to
    // stay as zero entries; if they were dropped, {7, 8} would slide from index 4 to index 2.
    const std::vector<float2> expected = {{1, 2}, {3, 4}, {0, 0}, {0, 0}, {7, 8}, {4, 4}, {5, 5}, {6, 6}};
    EXPECT_EQ(shop, expected);
    for (const float2& offset : s_objects->prototype("Building_Plain")->getDirectionOffsets())
        EXPECT_EQ(offset, float2());
}

// Image heights serve as fingerprints here: each expected number tells which atlas image ended up
// in a slot. The slots of an entry run North, East, South, West from 0 to 3.
TEST_F(ObjectLoaderTest, ImagesAreMatchedByExactTypeNameAndCompleted) {
    Object* road = s_objects->prototype("Building_Road");
    ASSERT_EQ(road->getImageMap()->size(), 1u);
    EXPECT_FLOAT_EQ(road->getImage().m_fH, 64.f); // not the road block's 80

    const ImageMap& shop = *s_objects->prototype("Building_Shop")->getImageMap();
    // East and South: North takes South's image and West East's.
    const auto& v00 = shop.at({0, 0});
    // South's image is 151 high and East's 150, so slot 0 shows 151 and slot 3 shows 150.
    EXPECT_FLOAT_EQ(v00[0]->m_fH, 151.f);
    EXPECT_FLOAT_EQ(v00[1]->m_fH, 150.f);
    EXPECT_FLOAT_EQ(v00[3]->m_fH, 150.f);
    const auto& v01 = shop.at({0, 1});
    EXPECT_FLOAT_EQ(v01[1]->m_fH, 153.f);
    EXPECT_FLOAT_EQ(v01[2]->m_fH, 152.f);
    // Level 1 has one image, which has to fill all four slots.
    for (AtlasInfo* image : shop.at({1, 0})) EXPECT_FLOAT_EQ(image->m_fH, 154.f);
    // Keys are levels and values are numbers of variants: level 0 has the two entries {0, 0} and
    // {0, 1} checked above. Level -1 is a key of its own, so code walking this map can't assume
    // that levels start at 0.
    EXPECT_EQ(s_objects->prototype("Building_Shop")->getVariantCounts(), (std::map<int, int>{{-1, 1}, {0, 2}, {1, 1}}));
    ASSERT_TRUE(s_objects->prototype("Building_Shop")->getOverlaySprite());
    EXPECT_FLOAT_EQ(s_objects->prototype("Building_Shop")->getOverlaySprite()->m_vSize.y, 40.f);
    EXPECT_EQ(s_objects->prototype("Building_Plain")->getOverlaySprite(), nullptr);

    // Three directions: the missing view takes its opposite's image.
    const auto& pattern = s_objects->prototype("Building_Pattern")->getImageMap()->at({0, 0});
    // Pointers are compared, so West has to reuse the very AtlasInfo of East and not an equal
    // copy.
    EXPECT_EQ(pattern[3], pattern[1]);
}

TEST_F(ObjectLoaderTest, RectangularTypeGetsPiecesAndFragmentOffsets) {
    Object* townhall = s_objects->prototype("Building_Townhall");
    EXPECT_EQ(townhall->getFragmentSize(), int2(3, 3));
    const FragmentOffsets& o = townhall->getFragmentOffsets();
    // The first row of offsets moves along x alone and the second along y alone. The zero entries
    // are checked too, since an offset in the wrong direction would shift a fragment that should
    // stay put.
    EXPECT_EQ(o[0][1], int2(2, 0));
    EXPECT_EQ(o[0][2], int2(2, 0));
    EXPECT_EQ(o[0][0], int2(0, 0));
    EXPECT_EQ(o[1][0], int2(0, 2));
    EXPECT_EQ(o[1][1], int2(0, 2));
    EXPECT_EQ(o[1][2], int2(0, 0));
    const auto& pieces = townhall->getRectangularComponent()->getPieces();
    ASSERT_EQ(pieces.size(), 2u);
    const auto& front = pieces.at("Building_Townhall_Front_A");
    EXPECT_EQ(front[0]->m_iSize, int2(1, 3)); // the first definition of a key stays
    EXPECT_EQ(front[1]->m_vOffset, float2(12, 0));
    // Town hall: East fills West too, South fills North too.
    EXPECT_FLOAT_EQ(front[1]->m_vSize.x, 64.f);
    // Widths tell the sources apart: 64 comes from East and 65 from South.
    EXPECT_FLOAT_EQ(front[3]->m_vSize.x, 64.f);
    EXPECT_FLOAT_EQ(front[2]->m_vSize.x, 65.f);
    EXPECT_FLOAT_EQ(front[0]->m_vSize.x, 65.f);
}

TEST_F(ObjectLoaderTest, AnimatedTypeGetsItsAnimationsAndVariances) {
    Object* walker = s_objects->prototype("Unit_Walker");
    ASSERT_TRUE(walker->getAnimationComponent());
    // The maximum is one more than the highest prefix looked up below: 3 goes with "02", as the
    // prefixes count from "00".
    EXPECT_EQ(walker->getAnimationComponent()->getVarianceMax(), 3);
    const auto& table = walker->getAnimationComponent()->getTable();
    EXPECT_TRUE(table.count("00_Walking_North"));
    EXPECT_TRUE(table.count("02_Walking_North"));
    // Diagonal views have keys of their own, with both direction names joined by an underscore.
    EXPECT_TRUE(table.count("00_Walking_North_East"));
}

TEST_F(ObjectLoaderTest, PartialAnimationsAndSubSpritesAreCopied) {
    Object* well = s_objects->prototype("Building_Well");
    const auto& parts = well->getPartialAnimationComponent()->getParts();
    ASSERT_EQ(parts.size(), 3u);
    // Together with the exact size of three, these names leave no room for a part taken from
    // another type.
    EXPECT_TRUE(parts.count("Water") && parts.count("Water_Top") && parts.count("FxSet"));
    const auto& subSprites = well->getSubSpriteComponent()->getSubSprites();
    ASSERT_EQ(subSprites.size(), 1u); // "Rope_1" belongs to a type "Building_Well_Rope"
    // "Bucket" takes the catalog set Bucket_Well: only South exists, so East is its mirror.
    const SubSprite* east = subSprites.at("Bucket")[1];
    // A mirrored sprite is expressed by a negative width: 16 becomes -16, while the position is
    // checked separately below.
    EXPECT_FLOAT_EQ(east->m_vSize.x, -16.f);
    EXPECT_EQ(east->m_vRelativePosition, float2(7, -3));
}

// Pointer comparisons draw the line between shared and owned data. What is shared must not be
// changed through a clone, and what is owned must not be the prototype's, or one object would
// alter the others.
TEST_F(ObjectLoaderTest, ClonesShareTheDescriptorAndImageMapButOwnTheRest) {
    Object* shop = s_objects->prototype("Building_Shop");
    std::unique_ptr<Object> a(shop->clone()), b(shop->clone());
    EXPECT_EQ(a->getDescriptor(), shop->getDescriptor());
    EXPECT_EQ(b->getDescriptor(), shop->getDescriptor());
    EXPECT_EQ(a->getImageMap(), shop->getImageMap());
    EXPECT_NE(a->getInventorySystem(), shop->getInventorySystem());
    EXPECT_EQ(a->getLevel(), 0);
    // Only a bound is checked, because the test doesn't rely on which variant a clone gets. Level
    // 0 of the shop has two, so 0 and 1 are both valid.
    EXPECT_LT(a->getVariant(), 2);
    EXPECT_TRUE(dynamic_cast<Building*>(a.get()));
    // Asserted first because a null overlay would also differ from the prototype's and let the
    // next check pass.
    ASSERT_TRUE(a->getOverlaySprite());
    EXPECT_NE(a->getOverlaySprite(), shop->getOverlaySprite());

    Object* well = s_objects->prototype("Building_Well");
    std::unique_ptr<Object> w(well->clone());
    // Looks below the component: the parts inside it have to be copied as well, not just the
    // component that holds them.
    EXPECT_NE(w->getPartialAnimationComponent()->getParts().at("Water"),
              well->getPartialAnimationComponent()->getParts().at("Water"));
    EXPECT_NE(w->getSubSpriteComponent()->getSubSprites().at("Bucket")[0],
              well->getSubSpriteComponent()->getSubSprites().at("Bucket")[0]);

    Object* walker = s_objects->prototype("Unit_Walker");
    std::unique_ptr<Object> u(walker->clone());
    EXPECT_NE(u->getAnimationComponent(), walker->getAnimationComponent());
    // The component is new but its table is the same map, compared by address. The copy is put off
    // until a clone inserts something.
    EXPECT_EQ(&u->getAnimationComponent()->getTable(), &walker->getAnimationComponent()->getTable());
    // An animation added to a copy is its own: the type and its other walkers keep theirs.
    std::unique_ptr<Object> v(walker->clone());
    // Taken before the insert, so the later checks compare with the untouched size.
    const size_t animations = walker->getAnimationComponent()->getTable().size();
    TotalAnimation* north = walker->getAnimationComponent()->getTable().at("00_Walking_North");
    u->getAnimationComponent()->insert("00_Dancing_North", north);
    // One more than before shows that the clone's own table kept the old entries and didn't start
    // out empty.
    EXPECT_EQ(u->getAnimationComponent()->getTable().size(), animations + 1);
    EXPECT_EQ(walker->getAnimationComponent()->getTable().size(), animations);
    EXPECT_EQ(v->getAnimationComponent()->getTable().size(), animations);
    EXPECT_FALSE(v->getAnimationComponent()->getTable().count("00_Dancing_North"));
}

TEST(ObjectFactory, CreatorTableIsExtensible) {
    // A distinct subclass lets dynamic_cast tell a registered creator from the fallback, and the
    // inherited constructors let it be built with the same arguments as a Building.
    struct Special : Building {
        using Building::Building;
    };
    EXPECT_FALSE(ObjectFactory::isRegistered("Special"));
    std::unique_ptr<Object> before(createObjectByCreator("Special", "Building_X", {}, 0));
    EXPECT_FALSE(dynamic_cast<Special*>(before.get()));
    {
        // Lives in its own block because its destructor restores the creator table. The table is
        // shared by the whole process, so an entry left behind would reach later tests.
        CreatorSwap swap;
        swap.replace("Special", [](const std::string& t, const std::vector<float2>& o, int m) {
            // The cast makes the lambda return Object* instead of Special*.
            return static_cast<Object*>(new Special(t, o, m));
        });
        std::unique_ptr<Object> after(createObjectByCreator("Special", "Building_X", {}, 0));
        EXPECT_TRUE(dynamic_cast<Special*>(after.get()));
    }
    // The guard took it back: the creator builds plain buildings again.
    EXPECT_FALSE(ObjectFactory::isRegistered("Special"));
    std::unique_ptr<Object> again(createObjectByCreator("Special", "Building_X", {}, 0));
    EXPECT_FALSE(dynamic_cast<Special*>(again.get()));
}
