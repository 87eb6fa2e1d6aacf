// The shipped road, pipeline and bridge types: their classes, descriptor values and
// sub-sprites, and the network sprites the game draws them with.
#include "ObjectTestSupport.h"

#include "object/Building.h"
#include "object/GlobalBuilding.h"
#include "object/GlobalRoad.h"
#include "object/Road.h"
#include "object/RoadBlock.h"
#include "object/SubSpriteComponent.h"
#include "visual/ObjectTextureDataManager.h"
#include "visual/SubSprite.h"

#include <memory>

namespace {
// The objects are loaded once for the suite and shared by its tests, so a test that needs an
// object of its own takes a clone and leaves the prototype as it was.
class ShippedRoads : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_objects = new LoadedObjects(GEARHAVEN_RUN_DIR, GEARHAVEN_RUN_DIR "/Resources/XML.a", "texturesData.xml",
                                      "animations.xml", "partialanimations.xml", "rectangulars.xml", "subsprites.xml");
    }
    static void TearDownTestSuite() {
        delete s_objects;
        s_objects = nullptr;
    }
    // The cast gives null for any other descriptor class and callers dereference the result at
    // once, so ask only for types described by a GlobalRoad.
    static GlobalRoad* road(const char* type) {
        return dynamic_cast<GlobalRoad*>(s_objects->prototype(type)->getDescriptor());
    }
    // Looks only at the first entry under the name; an unknown name or a null entry counts as not
    // visible. The object must have a sub-sprite component, which callers assert beforehand.
    static bool subSpriteVisible(Object* object, const char* name) {
        const auto& map = object->getSubSpriteComponent()->getSubSprites();
        const auto found = map.find(name);
        return found != map.end() && found->second[0] && found->second[0]->m_bVisible;
    }
    static LoadedObjects* s_objects;
};
LoadedObjects* ShippedRoads::s_objects = nullptr;

TEST_F(ShippedRoads, LinePiecesAreRoadsAndBridgesAreBuildings) {
    EXPECT_TRUE(dynamic_cast<RoadBlock*>(s_objects->prototype("Building_RoadBlock")));
    EXPECT_TRUE(dynamic_cast<Road*>(s_objects->prototype("Building_Road")));
    EXPECT_TRUE(dynamic_cast<Road*>(s_objects->prototype("Building_Pipeline")));
    for (const char* bridge : {"Building_BridgeStart", "Building_BridgeTransi"}) {
        EXPECT_FALSE(dynamic_cast<Road*>(s_objects->prototype(bridge))) << bridge;
        EXPECT_TRUE(dynamic_cast<Building*>(s_objects->prototype(bridge))) << bridge;
    }
    const auto* start = dynamic_cast<GlobalBuilding*>(s_objects->prototype("Building_BridgeStart")->getDescriptor());
    EXPECT_EQ(start->blockerKind, 4);
    EXPECT_EQ(start->blockerFirst, std::vector<int32_t>{6});
    EXPECT_EQ(start->blockerType, 0);

    EXPECT_EQ(road("Building_Road")->blockerType, 0);
    EXPECT_EQ(road("Building_RoadBlock")->blockerType, 1);
    EXPECT_EQ(road("Building_Pipeline")->blockerType, 3);
    EXPECT_EQ(road("Building_Road")->cost, 5);
    EXPECT_EQ(*road("Building_Road")->allureLevel, (std::vector<int32_t>{0, 8}));
    EXPECT_TRUE(road("Building_Road")->transition);
    EXPECT_EQ(road("Building_Road")->nbLimit, -1);
}

// The visibility is read from fresh clones, so this checks the state in which a new piece starts,
// before anything has updated it.
TEST_F(ShippedRoads, ARoadHidesItsPipeAndARoadblockShowsItsBarrier) {
    std::unique_ptr<Object> road(s_objects->prototype("Building_Road")->clone());
    ASSERT_TRUE(road->getSubSpriteComponent());
    EXPECT_FALSE(subSpriteVisible(road.get(), "Pipeline"));
    std::unique_ptr<Object> block(s_objects->prototype("Building_RoadBlock")->clone());
    ASSERT_TRUE(block->getSubSpriteComponent());
    EXPECT_TRUE(subSpriteVisible(block.get(), "Blocker"));
}

TEST_F(ShippedRoads, EveryLinkCodeHasASprite) {
    // Roads link to roads, pipelines to pipes and to roads they pass under.
    const auto& circuit = s_objects->loader().getTextureData()->getCircuitSprites();
    const char letters[3] = {'N', 'R', 'P'};
    // Four sides with three possible letters each give 3 * 3 * 3 * 3 = 81 codes, and mask counts
    // through them.
    for (int mask = 0; mask < 81; ++mask) {
        std::string code(4, 'N');
        // Reads mask as a base 3 number, lowest digit first. Mask 5 gives 5 % 3 = 2, P, then 5 / 3
        // = 1, R, then two zeros, so the code is PRNN.
        for (int s = 0, m = mask; s < 4; ++s, m /= 3) code[size_t(s)] = letters[m % 3];
        // A road never links to a pipe, so only the 16 codes made of N and R need road sprites,
        // each at levels 0 and 1. That matches the two allure thresholds of the shipped road.
        const bool road = code.find('P') == std::string::npos;
        for (int level = 0; road && level < 2; ++level) {
            EXPECT_TRUE(circuit.count("Circuit_" + code + "_Road_" + std::to_string(level) + "_0")) << code;
        }
        // A pipe whose only links lead under roads shows as unconnected, so "R" comes with "P".
        const bool pipeCode = code.find('R') == std::string::npos || code.find('P') != std::string::npos;
        // Leaves out the 15 codes that have an R but no P, such as RNNN. The other 66 need a
        // pipeline sprite, NNNN among them.
        if (pipeCode) {
            EXPECT_TRUE(circuit.count("Circuit_" + code + "_Pipeline_0_0")) << code;
        }
    }
}

} // namespace
