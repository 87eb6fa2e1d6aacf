// Every object type the game ships, loaded from the laid-out game: its type file, the
// script's descriptor values, its images and its animation data.
#include "ObjectTestSupport.h"

#include "object/ComponentAnimation.h"
#include "object/ComponentPartialAnimation.h"
#include "inventory/InventorySystem.h"
#include "object/GlobalBuilding.h"
#include "object/GlobalRoad.h"
#include "object/Object.h"
#include "object/SubSpriteComponent.h"
#include "script/LuaManager.h"
#include "script/LuaRef.h"
#include "support/GameHarness.h"
#include "util/Coordinates.h"
#include "util/GameStop.h"
#include "visual/PartialAnimation.h"
#include "visual/SubSprite.h"
#include "visual/TotalAnimation.h"

#include <lua.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
// Runs against the shipped game folder, not the fixtures. One LoadedObjects serves the whole suite
// and keeps the working folder on the game until the last test is done. Prototypes are therefore
// shared state: tests read them directly but clone before changing anything.
class ShippedTypes : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_objects = new LoadedObjects(GEARHAVEN_RUN_DIR, GEARHAVEN_RUN_DIR "/Resources/XML.a", "texturesData.xml",
                                      "animations.xml", "partialanimations.xml", "rectangulars.xml", "subsprites.xml");
    }
    static void TearDownTestSuite() {
        delete s_objects;
        s_objects = nullptr;
    }
    static LoadedObjects* s_objects;
};
LoadedObjects* ShippedTypes::s_objects = nullptr;

// The type names the game's rules name.
const char* const kHardWiredTypes[] = {
    "Building_HousePoor",
    "Building_HouseRich",
    "Building_Remains",
    "Building_Road",
    "Building_RoadBlock",
    "Building_Pipeline",
    "Building_BridgeStart",
    "Building_BridgeTransi",
    "Building_Townhall",
    "Building_Taxman",
    "Building_Extractor",
    "Building_Capacitor",
    "Building_AutomatonFactory",
    "Building_Granary",
    "Building_Warehouse",
    "Building_Invisible1x1",
    "Building_AquaticPlant1x1",
    "Building_MapBorder",
    "Building_MapCliff",
    "Building_Commerce",
    "Building_Maintenance",
    "Building_Poacher",
    "Building_InventorWorkshop",
    "Building_RoyalGreenHouse",
    "Building_ZeppelinHangar",
    "Building_Observatory",
    "Building_WorldExpo",
    "Building_PublicBath",
    "Building_MineCopper",
    "Building_MineGold",
    "Building_MineIron",
    "Building_FarmBarley",
    "Building_FarmPotatoe",
    "Building_FarmPumpkin",
    "Building_FarmWheat",
    "Building_Copper1x1",
    "Building_Gold1x1",
    "Building_Iron1x1",
    "Building_Copper2x2",
    "Building_Gold2x2",
    "Building_Iron2x2",
    "Building_Tree1x1",
    "Building_Bush1x1",
    "Building_Well",
    "Building_Wash",
    "Building_Theater",
    "Building_Herbalist",
    "Building_Kiosk",
    "Building_Cafe",
    "Building_Exorcist",
    "Building_ArtistWorkshop",
    "Unit_Carrier",
    "Unit_GetterFood",
    "Unit_GetterOther",
    "Unit_GetterUtensil",
    "Unit_RandomerMarket",
    "Unit_RandomerEmporium",
    "Unit_MigrantPoor",
    "Unit_MigrantRich",
    "Unit_EmigrantPoor",
    "Unit_EmigrantRich",
    "Unit_CaravanImport",
    "Unit_CaravanExport",
    "Unit_Rebel",
    "Unit_Follower",
    "Unit_RandomerMaintenance",
    "Unit_RandomerCafe",
    "Unit_RandomerPublicBath",
};
} // namespace

namespace {
// The type names the script declares (the keys of its object constants).
std::set<std::string> declaredTypes(LuaManager& lua) {
    // Reads the table straight through the Lua C API. The stack must end as it began, because the
    // same state is used by later lookups.
    std::set<std::string> names;
    lua_State* L = lua.getState();
    LuaRef::global(L, "Logic")["objConstants"].push();
    // The nil key starts the walk. Each lua_next takes the key and pushes the next key and its
    // value; popping one slot drops the value and leaves the key for the next round. The type is
    // tested before lua_tostring because that call would turn a number key into a string in place
    // and confuse lua_next. At the end only the table is left, which the pop after the loop
    // removes.
    for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1))
        if (lua_type(L, -2) == LUA_TSTRING) names.insert(lua_tostring(L, -2));
    lua_pop(L, 1);
    return names;
}
} // namespace

// Each type the script declares has its object type, and each object type its declaration.
TEST_F(ShippedTypes, EveryHardWiredTypeHasAPrototypeAndACreator) {
    // Covers the names fixed in the list above; the two loops further down compare the script's
    // table and the loader in both directions.
    for (const char* type : kHardWiredTypes) {
        EXPECT_TRUE(s_objects->prototype(type)) << type;
        EXPECT_TRUE(s_objects->lua().getObjConstants(type, "creator").isString()) << type;
    }
    const std::set<std::string> declared = declaredTypes(s_objects->lua());
    // The script must declare more types than the list names. This also keeps the next loop from
    // passing on an empty or nearly empty table.
    EXPECT_GT(declared.size(), std::size(kHardWiredTypes));
    for (const std::string& type : declared) EXPECT_TRUE(s_objects->prototype(type)) << type << " has no object type";
    for (const auto& [type, prototype] : s_objects->loader().getPrototypes())
        EXPECT_TRUE(declared.count(type)) << type << " is not declared by the script";
}

// Expected values are read from the script at run time, so a change of size or cost there needs no
// change here. Only the few types checked at the end have their numbers written out.
TEST_F(ShippedTypes, DescriptorsCarryTheScriptValues) {
    for (const auto& [type, prototype] : s_objects->loader().getPrototypes()) {
        ASSERT_TRUE(prototype->getDescriptor()) << type;
        const LuaRef size = s_objects->lua().getObjConstants(type, "size");
        EXPECT_EQ(prototype->getDescriptor()->size, size.as<int2>()) << type;
        EXPECT_EQ(prototype->getSize(), size.as<int2>()) << type;
        // The descriptor's class is tested before the name, since the names of road pieces also
        // start with Building_. Units match neither branch and have only their size checked.
        if (const auto* road = dynamic_cast<GlobalRoad*>(prototype->getDescriptor())) {
            // A type without a cost in the script must come out with cost 0, so nil is mapped to 0
            // before comparing. The building branch does the same.
            const LuaRef cost = s_objects->lua().getObjConstants(type, "cost");
            EXPECT_EQ(road->cost, cost.isNil() ? 0 : cost.toInt()) << type;
        } else if (type.rfind("Building_", 0) == 0) {
            const auto* building = dynamic_cast<GlobalBuilding*>(prototype->getDescriptor());
            ASSERT_TRUE(building) << type;
            EXPECT_EQ(building->buildingSize, building->size) << type;
            const LuaRef cost = s_objects->lua().getObjConstants(type, "cost");
            EXPECT_EQ(building->cost, cost.isNil() ? 0 : cost.toInt()) << type;
        }
    }
    const auto* townhall = dynamic_cast<GlobalBuilding*>(s_objects->prototype("Building_Townhall")->getDescriptor());
    EXPECT_EQ(townhall->nbLimit, 1);
    EXPECT_EQ(*townhall->allure, (std::vector<int32_t>{4, 3, 2, 1}));
    const auto* ore = dynamic_cast<GlobalBuilding*>(s_objects->prototype("Building_Iron2x2")->getDescriptor());
    EXPECT_FALSE(ore->destructible);
    EXPECT_FALSE(ore->collapse);
    // Asserted first because the next line goes through the pointer.
    ASSERT_TRUE(s_objects->prototype("Building_Warehouse")->getInventorySystem());
    EXPECT_TRUE(s_objects->prototype("Building_Warehouse")->getInventorySystem()->getFilter());
}

TEST_F(ShippedTypes, BuildingsHaveImagesForEveryLevelAndAnOverlay) {
    for (const auto& [type, prototype] : s_objects->loader().getPrototypes()) {
        // Types with an animation component are drawn from its frame tables, so still images are
        // not asked of them.
        if (prototype->getAnimationComponent()) continue;
        EXPECT_TRUE(prototype->getVariantCounts().count(0)) << type << " has no level 0 image";
        EXPECT_TRUE(prototype->getOverlaySprite()) << type;
        for (const auto& [key, images] : *prototype->getImageMap())
            for (const AtlasInfo* image : images) EXPECT_TRUE(image) << type;
    }
    // The counts are ordered by level, so the last key is the highest level that has an image: 10
    // for the poor house and 5 for the rich one.
    EXPECT_EQ(s_objects->prototype("Building_HousePoor")->getVariantCounts().rbegin()->first, 10);
    EXPECT_EQ(s_objects->prototype("Building_HouseRich")->getVariantCounts().rbegin()->first, 5);
    // Exact names: the road takes none of the road block's images.
    const AtlasInfo* road = s_objects->prototype("Building_Road")->getImageMap()->at({0, 0})[0];
    // Building_Road is a prefix of Building_RoadBlock, so matching image names by prefix would mix
    // the two. Comparing the first level 0 image of each by address would show it.
    const AtlasInfo* block = s_objects->prototype("Building_RoadBlock")->getImageMap()->at({0, 0})[0];
    EXPECT_NE(road, block);
}

TEST_F(ShippedTypes, WalkersWalkInEightDirections) {
    for (const auto& [type, prototype] : s_objects->loader().getPrototypes()) {
        // rfind with position 0 can match only at the start of the string, so this is a prefix
        // test that does not search the rest of the name.
        if (type.rfind("Unit_", 0) != 0) continue;
        ComponentAnimation* animation = prototype->getAnimationComponent();
        ASSERT_TRUE(animation) << type;
        EXPECT_EQ(animation->getVarianceMax(), 1) << type;
        for (const char* direction :
             {"North", "East", "South", "West", "North_East", "South_East", "South_West", "North_West"}) {
            // Table keys join the action and the direction, as in 00_Walking_North_East. The find
            // must succeed before its entry is read, hence the assertion on the next line.
            const auto found = animation->getTable().find(std::string("00_Walking_") + direction);
            ASSERT_NE(found, animation->getTable().end()) << type << " " << direction;
            EXPECT_EQ(found->second->m_iFrameCount, 4);
        }
    }
}

TEST_F(ShippedTypes, PartialAnimationsAndSubSpritesHaveTheirImages) {
    for (const auto& [type, prototype] : s_objects->loader().getPrototypes()) {
        // Having no partial animations is allowed here. The types that must have some are listed
        // by name in the table of effects below.
        if (!prototype->getPartialAnimationComponent()) continue;
        const auto& parts = prototype->getPartialAnimationComponent()->getParts();
        // Every building set down raises its dust; ruins and road pieces are laid, not built.
        if (type != "Building_Remains" && type != "Building_Road" && type != "Building_RoadBlock") {
            ASSERT_TRUE(parts.count("FxSet")) << type;
            EXPECT_EQ(parts.at("FxSet")->m_pFrames->m_iFrameCount, 8) << type;
        }
        for (const auto& [name, part] : parts) EXPECT_GT(part->m_pFrames->m_iFrameCount, 0) << type << " " << name;
    }
    // The effects the game asks for by name on its events.
    const std::map<std::string, std::vector<std::string>> effects = {
        {"Building_HousePoor",
         {"FxUpgrade02", "FxUpgrade36", "FxUpgrade710", "FxDowngrade02", "FxDowngrade36", "FxDowngrade710",
          "Ghost00LittleHouse"}},
        {"Building_HouseRich", {"FxUpgrade02", "FxUpgrade36", "FxDowngrade02", "FxDowngrade36", "Ghost00LittleHouse"}},
        {"Building_Remains", {"Fx0"}},
        {"Building_Road", {"SteamFx"}},
        {"Building_RoadBlock", {"SteamFx"}},
        {"Building_FarmWheat", {"Farmer1", "Farmer2", "Farmer3"}},
    };
    // These names are plain strings with nothing at compile time to tie them to the data, so
    // renaming an effect in the XML shows up here.
    for (const auto& [type, names] : effects) {
        ComponentPartialAnimation* component = s_objects->prototype(type)->getPartialAnimationComponent();
        ASSERT_TRUE(component) << type;
        for (const std::string& name : names) EXPECT_TRUE(component->getParts().count(name)) << type << " " << name;
    }
    // A storage's slots and a farm's field columns have their places.
    for (const auto& [type, names] :
         std::map<std::string, std::vector<std::string>>{{"Building_Granary", {"Stock1", "Stock8"}},
                                                         {"Building_Warehouse", {"Stock1", "Stock8"}},
                                                         {"Building_FarmPumpkin", {"Part1", "Part3"}}}) {
        // For most of these, checking the first and last name of a numbered series stands for the
        // whole series.
        SubSpriteComponent* component = s_objects->prototype(type)->getSubSpriteComponent();
        ASSERT_TRUE(component) << type;
        for (const std::string& name : names)
            EXPECT_TRUE(component->getSubSprites().count(name)) << type << " " << name;
    }
    // addSubSprite changes the object it is called on, so a clone carries the wood and the shared
    // prototype stays empty-handed for other tests.
    Object* carrier = s_objects->prototype("Unit_Carrier");
    ASSERT_TRUE(carrier->getSubSpriteComponent());
    std::unique_ptr<Object> walker(carrier->clone());
    walker->addSubSprite(true, "Carry", "Wood", "NoQuantity");
    const SubSprite* carry = walker->getSubSpriteComponent()->getSubSprites().at("Carry")[2];
    EXPECT_TRUE(carry->m_bVisible);
    // A width above zero shows that the sprite took its size from a real image and was not merely
    // switched on.
    EXPECT_GT(carry->m_vSize.x, 0.f);
    const SubSprite* pipe =
        s_objects->prototype("Building_Road")->getSubSpriteComponent()->getSubSprites().at("Pipeline")[0];
    EXPECT_FLOAT_EQ(pipe->m_vSize.x, 128.f); // the set "Pipeline_Road"
}

// The descriptors are compared by address: clones must point at the prototype's own descriptor,
// not at an equal copy. Both clones are destroyed at the end of each round while the prototype
// lives on, so a clone must not delete the descriptor it shares.
TEST_F(ShippedTypes, ClonesOfEveryTypeShareTheirDescriptor) {
    for (const auto& [type, prototype] : s_objects->loader().getPrototypes()) {
        std::unique_ptr<Object> a(prototype->clone()), b(prototype->clone());
        ASSERT_TRUE(a && b) << type;
        EXPECT_EQ(a->getDescriptor(), prototype->getDescriptor());
        EXPECT_EQ(b->getDescriptor(), prototype->getDescriptor());
        EXPECT_EQ(a->getTypeName(), type);
    }
}

// The largest buildings are drawn in pieces, so that walkers sort between them. Whichever way
// a building was built and however the view is turned, the pieces it lists lay the columns of
// its whole picture side by side, each showing its own stretch of the picture where that
// stretch belongs, and the pieces nearer the front corner sort later.
TEST_F(ShippedTypes, LargeBuildingsAreDrawnInPiecesThatMakeUpTheirWholePicture) {
    // Map size and view rotation are globals that other tests also see, so they are kept here and
    // put back at the end.
    const int2 savedMap = g_mapSize;
    const int savedRotation = g_viewRotation;
    g_mapSize = int2(40, 40);
    for (const char* type : {"Building_AutomatonFactory", "Building_Capacitor", "Building_WorldExpo",
                             "Building_Observatory", "Building_ZeppelinHangar", "Building_RoyalGreenHouse"}) {
        std::unique_ptr<Object> building(s_objects->prototype(type)->clone());
        // The clone must have the component that cuts the picture into pieces; without it there is
        // nothing to list below.
        ASSERT_TRUE(building && building->getRectangularComponent()) << type;
        // Only the x size is used, so the check assumes a square footprint of n by n tiles.
        const int n = building->getSize().x;
        building->setPosition(int2(20, 20), false);
        for (const auto& [level, variants] : building->getVariantCounts()) {
            // Negative keys are not building levels to draw here, so they are passed over.
            if (level < 0) continue;
            for (int d = 0; d < 4; ++d)
                for (int r = 0; r < 4; ++r) {
                    SCOPED_TRACE(std::string(type) + " level " + std::to_string(level) + " direction " +
                                 std::to_string(d) + " view " + std::to_string(r));
                    // The order matters. View, direction and level are set first, because the
                    // image depends on them; then the image, the screen position and the depth are
                    // refreshed, and only then are the pieces collected. Pieces gathered earlier
                    // would still describe the previous round.
                    g_viewRotation = r;
                    building->setDirection(d);
                    building->setLevelAndVariant(int2(level, 0));
                    building->updateImage();
                    building->updateScreenPosition(0.f);
                    building->updateDepth();
                    std::vector<Sprite*> pieces;
                    ASSERT_TRUE(building->appendRectangularSprites(false, nullptr, pieces));
                    // An n by n footprint seen corner on has 2n - 1 columns, so n = 3 gives 5
                    // pieces. This is an assertion because the depth checks below rely on the
                    // middle piece having index n - 1.
                    ASSERT_EQ(pieces.size(), size_t(2 * n - 1));
                    // The pieces may be listed in any order; sorting by x lets the loop walk them
                    // from left to right.
                    std::sort(pieces.begin(), pieces.end(),
                              [](const Sprite* a, const Sprite* b) { return a->m_vPosition.x < b->m_vPosition.x; });
                    const Sprite& whole = *building->getMainSprite();
                    // x is where the next piece must start. It begins at the left edge of the
                    // whole picture and grows by each piece's width.
                    float x = whole.m_vPosition.x;
                    for (size_t i = 0; i < pieces.size(); ++i) {
                        const Sprite& p = *pieces[i];
                        EXPECT_FLOAT_EQ(p.m_vPosition.x, x);
                        EXPECT_FLOAT_EQ(p.m_vPosition.y, whole.m_vPosition.y);
                        // A piece must be shifted by the same amount in the atlas as on the
                        // screen. One that stands 64 pixels right of the whole picture's edge has
                        // to read its image 64 pixels further right, or it would show another
                        // column's stretch.
                        EXPECT_FLOAT_EQ(p.m_vCell.x - whole.m_vCell.x, p.m_vPosition.x - whole.m_vPosition.x);
                        EXPECT_FLOAT_EQ(p.m_vCell.y, whole.m_vCell.y);
                        EXPECT_FLOAT_EQ(p.m_vSize.y, whole.m_vSize.y);
                        x += p.m_vSize.x;
                        // Depth rises from either side towards the front corner, the middle piece.
                        if (i > 0 && i < size_t(n)) {
                            // With n = 3, pieces 1 and 2 must each be deeper than the one to their
                            // left, which makes piece 2 the highest.
                            EXPECT_GT(p.m_fDepth, pieces[i - 1]->m_fDepth);
                        }
                        if (i >= size_t(n)) {
                            // The other half for n = 3: pieces 3 and 4 fall away again from the
                            // middle.
                            EXPECT_LT(p.m_fDepth, pieces[i - 1]->m_fDepth);
                        }
                    }
                    // Together with the start check in the loop, this shows that the widths add up
                    // to the whole picture with no gap or overlap.
                    EXPECT_FLOAT_EQ(x, whole.m_vPosition.x + whole.m_vSize.x);
                }
        }
    }
    g_mapSize = savedMap;
    g_viewRotation = savedRotation;
}

// buildings.xml cut on a line boundary still parses, with most types gone: the game stops
// naming the object files instead of offering buttons that build nothing.
TEST(ShippedTypesDamaged, ObjectFilesCutShortStopTheGameNamingThem) {
    // Works on a copy in a temporary folder, so the shipped files that the other tests load are
    // not touched. It is a plain TEST because it needs none of the shared objects.
    const TempFolder game;
    std::filesystem::copy(GEARHAVEN_RUN_DIR, game.path(), std::filesystem::copy_options::recursive);
    const std::string buildings = game.file("luaFiles/objects/buildings.xml");
    std::ifstream in(buildings);
    std::string kept, line;
    // Keeps the first 26 lines. getline strips the line end, so it is added back.
    for (int i = 0; i < 26 && std::getline(in, line); ++i) kept += line + '\n';
    in.close();
    // The temporary stream is flushed and closed at the end of this statement, so the shortened
    // file is complete before the loader reads it.
    std::ofstream(buildings, std::ios::trunc) << kept;
    // The constructor runs in a child process, which must end with the game's stop code and print
    // a matching message; its change of folder does not reach this process. The message is a
    // regular expression, so the bracket is escaped. The count of 69 goes with the 26 lines kept
    // above: adding types to the script or moving entries in buildings.xml means adjusting it.
    EXPECT_EXIT(LoadedObjects(game.path(), game.file("Resources/XML.a"), "texturesData.xml", "animations.xml",
                              "partialanimations.xml", "rectangulars.xml", "subsprites.xml"),
                ::testing::ExitedWithCode(kGameStopExitCode),
                "The game's file luaFiles/objects is damaged: reinstall the game. \\(its object files lack 69 types");
}
