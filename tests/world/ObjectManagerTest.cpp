#include "WorldTestSupport.h"
#include "object/Building.h"
#include "object/ComponentPartialAnimation.h"
#include "object/FillInfos.h"
#include "object/GlobalRoad.h"
#include "object/House.h"
#include "object/PlacementServices.h"
#include "object/Road.h"
#include "visual/PartialAnimation.h"
#include "events/Event_SendBackCameraSettings.h"
#include "visual/Sprite.h"

#include <tinyxml2.h>

#include <algorithm>
#include <climits>
#include <map>
#include <set>

namespace {
std::string capturedStderr(const std::function<void()>& run) {
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

// The camera of a 1280 x 720 screen over a tile, at a zoom (a divisor: larger shows more).
void lookAt(LoadedWorld& world, int2 tile, float zoom) {
    g_eventBus.dispatch(std::make_shared<Event_SendBackCameraSettings>(0.5f, 100.f, 1280, 720));
    world.camera().m_fCameraZoom = zoom;
    world.camera().m_fCameraPosition = world.camera().centredOn(tile);
}

// The object's listed partial-animation sprites as they stand.
std::vector<Sprite> partSprites(Object* object) {
    std::vector<Sprite> sprites;
    const auto listed = object->getPartialAnimationSprites();
    for (const Sprite* sprite : *listed) sprites.push_back(*sprite);
    return sprites;
}

// The object's listed parts are in the draw list, placed where a full placement puts them.
void expectPartsDrawnWhereAFullPlacementPutsThem(Object* object, const std::vector<Sprite*>& list) {
    const std::vector<Sprite> drawn = partSprites(object);
    const auto listed = object->getPartialAnimationSprites();
    for (const Sprite* sprite : *listed) EXPECT_NE(std::find(list.begin(), list.end(), sprite), list.end());
    // No time passes: only the placement runs again.
    object->updateScreenPosition(0.f);
    const std::vector<Sprite> placed = partSprites(object);
    ASSERT_EQ(drawn.size(), placed.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(drawn[i].m_vPosition, placed[i].m_vPosition);
        EXPECT_EQ(drawn[i].m_vCell, placed[i].m_vCell);
        EXPECT_EQ(drawn[i].m_vSize, placed[i].m_vSize);
        EXPECT_EQ(drawn[i].m_fDepth, placed[i].m_fDepth);
    }
}
} // namespace

TEST(ObjectRegistry, IndicesAreNeverHandedOutTwiceSoStaleLinksFindNothing) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    ObjectManager& objects = world.objects();
    Object* a = objects.createObject(-1, "Building_Well", {3, 3}, {1, 1});
    Object* b = objects.createObject(-1, "Building_Well", {4, 3}, {1, 1});
    Object* c = objects.createObject(-1, "Building_Well", {5, 3}, {1, 1});
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->getIndex() + 1, b->getIndex());
    EXPECT_EQ(b->getIndex() + 1, c->getIndex());
    const int freed = b->getIndex(), first = a->getIndex();
    objects.deleteObject(b, true, true, 0);
    objects.deleteObject(a, true, true, 0);
    Object* d = objects.createObject(-1, "Building_Road", {6, 3}, {1, 1});
    Object* e = objects.createObject(-1, "Building_Road", {7, 3}, {1, 1});
    EXPECT_EQ(d->getIndex(), c->getIndex() + 1);
    EXPECT_EQ(e->getIndex(), c->getIndex() + 2);
    // A walker still holding the freed index finds no stranger there.
    EXPECT_EQ(objects.getObjectByIndex(freed), nullptr);
    EXPECT_EQ(objects.getObjectByIndex(first), nullptr);
    EXPECT_EQ(objects.objectsOfType("Building_Well").size(), 1u);
}

TEST(ObjectRegistry, ATypesFlatListIsKeptUntilItsTableChangesAndAListHeldOutlivesTheChange) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    ObjectManager& objects = world.objects();
    Object* a = objects.createObject(-1, "Building_Well", {3, 3}, {1, 1});
    Object* b = objects.createObject(-1, "Building_Well", {4, 3}, {1, 1});
    const ObjectManager::TypeList held = objects.listOfType("Building_Well");
    EXPECT_EQ(*held, (std::vector<Object*>{a, b}));
    // Another type's change leaves the list as it is.
    objects.createObject(-1, "Building_Road", {6, 3}, {1, 1});
    EXPECT_EQ(objects.listOfType("Building_Well"), held);
    objects.deleteObject(a, true, true, 0);
    EXPECT_EQ(*objects.listOfType("Building_Well"), std::vector<Object*>{b});
    EXPECT_EQ(held->size(), 2u);
    Object* c = objects.createObject(-1, "Building_Well", {5, 3}, {1, 1});
    EXPECT_EQ(*objects.listOfType("Building_Well"), (std::vector<Object*>{b, c}));
    EXPECT_TRUE(objects.listOfType("Building_Nothing")->empty());
}

TEST(ObjectRegistry, TheObjectMovedIntoAFreedPlaceIsTheOneDeletedFromItLater) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    ObjectManager& objects = world.objects();
    Object* a = objects.createObject(-1, "Building_Well", {3, 3}, {1, 1});
    Object* b = objects.createObject(-1, "Building_Road", {4, 3}, {1, 1});
    Object* c = objects.createObject(-1, "Building_Well", {5, 3}, {1, 1});
    Object* d = objects.createObject(-1, "Building_Road", {6, 3}, {1, 1});
    ASSERT_TRUE(a && b && c && d);
    // The last object takes the place of each one deleted, twice over for d.
    objects.deleteObject(a, true, true, 0);
    objects.deleteObject(b, true, true, 0);
    EXPECT_EQ(objects.getRegistry(), (std::vector<Object*>{d, c}));
    objects.deleteObject(d, true, true, 0);
    EXPECT_EQ(objects.getRegistry(), std::vector<Object*>{c});
    EXPECT_EQ(objects.getObjectByIndex(c->getIndex()), c);
    EXPECT_EQ(*objects.listOfType("Building_Well"), std::vector<Object*>{c});
    EXPECT_TRUE(objects.listOfType("Building_Road")->empty());
    objects.deleteObject(c, true, true, 0);
    EXPECT_TRUE(objects.getRegistry().empty());
    EXPECT_EQ(objects.getObjectCount(), 0u);
}

TEST(ObjectRegistry, ATakenIndexOrAnUnknownObjectIsReportedAndChangesNothing) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    ObjectManager& objects = world.objects();
    Object* first = objects.createObject(5, "Building_Well", {3, 3}, {1, 1});
    Object* second = nullptr;
    const std::string taken = capturedStderr([&] {
        second = objects.createObject(5, "Building_Well", {4, 3}, {1, 1});
    });
    EXPECT_NE(taken.find("Assertion `bIndiceFree` failed in Object\\ObjectManager\\objectmanager line 614: \n"
                         "Indice for object not free !"),
              std::string::npos);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->getIndex(), 5);
    EXPECT_EQ(objects.getObjectByIndex(5), first);
    // An explicit index moves the counter past it, so fresh indices never meet it.
    EXPECT_GT(second->getIndex(), 5);

    Object* unknown = nullptr;
    capturedStderr([&] { unknown = objects.createObject(-1, "Building_NoSuchType", {4, 4}, {1, 1}); });
    EXPECT_EQ(unknown, nullptr);

    // An object the registry does not hold (a bare clone of a prototype) is refused.
    std::unique_ptr<Object> outsider(objects.getLoader().getPrototype("Building_Well")->clone(nullptr));
    outsider->setIndex(second->getIndex());
    const size_t count = objects.getObjectCount();
    const std::string stray = capturedStderr([&] { objects.deleteObject(outsider.get(), true, true, 0); });
    EXPECT_NE(stray.find("Delete inexistant object !"), std::string::npos);
    EXPECT_EQ(objects.getObjectCount(), count);
}

TEST(ObjectRegistry, ANewObjectFacesTheViewAndTurnsItsFootprint) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    g_viewRotation = 1;
    Object* object = world.objects().createObject(-1, "Building_HousePoor", {6, 6}, {3, 2});
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getDirection(), 1);
    EXPECT_EQ(object->getSize(), int2(2, 3));
    EXPECT_EQ(object->getPlacementState(), 0); // a building is a ghost until placed
    EXPECT_EQ(world.tile(6, 6).getObject(), nullptr);
}

TEST(ObjectRegistry, DeferredDeletionsHappenOnceAtTheEndOfTheFrame) {
    LoadedWorld world(plainRows(16, 16), {1, 1});
    ObjectManager& objects = world.objects();
    lookAt(world, {8, 8}, 300.f);
    Object* well = world.place("Building_Well", {8, 8});
    ASSERT_NE(well, nullptr);
    const int index = well->getIndex();
    objects.scheduleDeletion(well);
    objects.scheduleDeletion(well);
    EXPECT_TRUE(objects.isScheduledForDeletion(well));
    objects.update(&world.camera(), 0.f);
    EXPECT_EQ(objects.getObjectByIndex(index), nullptr);
    for (const Sprite* sprite : *objects.getSpriteList()) EXPECT_NE(sprite, nullptr);
    EXPECT_TRUE(objects.getSpriteList()->empty()); // it was not drawn in its last frame
    EXPECT_EQ(world.tile(8, 8).getObject(), nullptr);
}

TEST(ObjectRegistry, ACollapsedHouseLeavesOneRuinPerTileOfGroundAndNoneOnWater) {
    LoadedWorld world({"..........", "..........", "..........", "..........", "....ww....", "....ww....", "..........",
                       ".........."},
                      {1, 1});
    ObjectManager& objects = world.objects();
    Object* house = world.place("Building_HousePoor", {3, 3});
    Object* onWater = world.standAnywhere("Building_Well", {4, 4});
    ASSERT_TRUE(house && onWater);
    objects.addToCollapseList(static_cast<Building*>(house));
    objects.addToCollapseList(static_cast<Building*>(house));
    objects.addToCollapseList(static_cast<Building*>(onWater));
    EXPECT_EQ(objects.getCollapseList().size(), 2u);
    EXPECT_EQ(objects.getCollapsePosition(), int2(3, 3));

    objects.update(&world.camera(), 0.f);
    EXPECT_TRUE(objects.getCollapseList().empty());
    EXPECT_EQ(objects.countPlacedObjects("Building_HousePoor"), 0);
    EXPECT_EQ(objects.countPlacedObjects("Building_Well"), 0);
    const auto& ruins = objects.objectsOfType("Building_Remains");
    ASSERT_EQ(ruins.size(), 4u);
    std::set<int2> tiles;
    for (const auto& [index, ruin] : ruins) {
        EXPECT_EQ(ruin->getSize(), int2(1, 1));
        EXPECT_EQ(ruin->getPlacementState(), 1);
        tiles.insert(ruin->getPosition());
        // Every ruin smokes from the moment it falls.
        ComponentPartialAnimation* parts = ruin->getPartialAnimationComponent();
        ASSERT_NE(parts, nullptr);
        const auto effect = parts->getParts().find("Fx0");
        ASSERT_NE(effect, parts->getParts().end());
        EXPECT_EQ(effect->second->currentState(), AnimationState::RunningOnce);
    }
    EXPECT_EQ(tiles, (std::set<int2>{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
}

TEST(ObjectRegistry, TheFirstObjectOfATypeIsAPlacedOneAndGhostsAreNotCounted) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    ObjectManager& objects = world.objects();
    Object* ghost = objects.createObject(-1, "Building_Well", {2, 2}, {1, 1});
    EXPECT_EQ(objects.getFirstObjectOfType("Building_Well"), nullptr);
    Object* placed = world.place("Building_Well", {5, 5});
    ASSERT_TRUE(ghost && placed);
    EXPECT_LT(ghost->getIndex(), placed->getIndex());
    EXPECT_EQ(objects.getFirstObjectOfType("Building_Well"), placed);
    EXPECT_EQ(objects.countPlacedObjects("Building_Well"), 1);
    EXPECT_EQ(objects.countPlacedObjects("Building_Nothing"), 0);
    // Emptying the registry never releases a ghost's tiles: the well beside it keeps its own.
    objects.deleteAllObjects();
    EXPECT_EQ(objects.getObjectCount(), 0u);
}

TEST(DrawPass, SpritesAreSortedBackToFrontAndCulledOutsideTheView) {
    LoadedWorld world(plainRows(60, 60), {1, 1});
    ObjectManager& objects = world.objects();
    Object* road = world.place("Building_Road", {10, 4});
    Object* near = world.place("Building_HousePoor", {12, 6});
    Object* nearer = world.place("Building_Well", {9, 9});
    Object* far = world.place("Building_Well", {55, 55});
    ASSERT_TRUE(road && near && nearer && far);
    lookAt(world, {10, 6}, 300.f);
    objects.update(&world.camera(), 0.f);
    const auto& list = *objects.getSpriteList();
    ASSERT_FALSE(list.empty());
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_LE(list[i - 1]->m_fDepth, list[i]->m_fDepth);
        if (list[i - 1]->m_fDepth == list[i]->m_fDepth) {
            EXPECT_GE(list[i - 1]->m_vPosition.y, list[i]->m_vPosition.y);
        }
    }
    const auto drawn = [&](const Object* o) {
        return std::find(list.begin(), list.end(), o->getMainSprite()) != list.end();
    };
    EXPECT_TRUE(drawn(road));
    EXPECT_TRUE(drawn(near));
    EXPECT_TRUE(drawn(nearer));
    EXPECT_FALSE(drawn(far));
    // A road lies flat under whatever stands on its tiles.
    EXPECT_FLOAT_EQ(road->getMainSprite()->m_fDepth, (4 - 0.5f) + (10 - 0.5f) - 100.f);
    EXPECT_EQ(list.front(), road->getMainSprite());

    // Zoomed out, everything is in view.
    lookAt(world, {30, 30}, 20000.f);
    objects.update(&world.camera(), 0.f);
    EXPECT_TRUE(drawn(far));
}

// Out of view an object's partial animations are not placed; the frame it scrolls into view
// places them where a full placement puts them.
TEST(DrawPass, AnObjectScrolledIntoViewIsDrawnWhereAFullPlacementPutsIt) {
    LoadedWorld world(plainRows(60, 60), {1, 1});
    ObjectManager& objects = world.objects();
    Object* far = world.place("Building_Well", {55, 55});
    ASSERT_TRUE(far && far->getPartialAnimationComponent());
    // Every animated part runs, so its frame moves on while out of view.
    ComponentPartialAnimation* parts = far->getPartialAnimationComponent();
    parts->setActive(true);
    for (const auto& [name, part] : parts->getParts())
        if (part->m_pFrames) parts->setPartState(name, AnimationState::RunningLoop);
    lookAt(world, {8, 8}, 300.f);
    for (int frame = 0; frame < 20; ++frame) objects.update(&world.camera(), 0.05f);
    ASSERT_FALSE(partSprites(far).empty());

    lookAt(world, {55, 55}, 300.f);
    objects.update(&world.camera(), 0.05f);
    expectPartsDrawnWhereAFullPlacementPutsThem(far, *objects.getSpriteList());
}

// An invisible part is not placed, though its clock runs in the disabled state of a building
// at rest; the frame it shows, it is drawn where a full placement puts it.
TEST(DrawPass, APartThatStartsShowingIsDrawnWhereAFullPlacementPutsIt) {
    LoadedWorld world(plainRows(20, 20), {1, 1});
    ObjectManager& objects = world.objects();
    Object* well = world.place("Building_Well", {8, 8});
    ASSERT_TRUE(well && well->getPartialAnimationComponent());
    ComponentPartialAnimation* parts = well->getPartialAnimationComponent();
    PartialAnimation* dust = parts->getParts().at("FxSet");
    ASSERT_TRUE(dust->m_pFrames && dust->m_pFrames->m_iFrameCount > 1);
    dust->setCurrentState(AnimationState::Invisible);
    lookAt(world, {8, 8}, 300.f);
    const auto runUntilShown = [&](int frames, const std::function<void()>& show) {
        for (int frame = 0; frame < frames; ++frame) objects.update(&world.camera(), 0.05f);
        ASSERT_TRUE(partSprites(well).empty());
        show();
        objects.update(&world.camera(), 0.05f);
        ASSERT_FALSE(partSprites(well).empty());
        expectPartsDrawnWhereAFullPlacementPutsThem(well, *objects.getSpriteList());
    };
    // At rest it shows its placing dust again, then a working one loops it from its frame.
    runUntilShown(7, [&] { parts->setPartState("FxSet", AnimationState::RunningOnce); });
    dust->setCurrentState(AnimationState::Invisible);
    runUntilShown(5, [&] {
        parts->setActive(true);
        dust->setCurrentState(AnimationState::RunningLoop);
    });
}

// The clocks of every object's parts run from one flat array; they must run exactly as each
// object's own component would run them, object after object in the registry's order (the
// random pauses are drawn in that order), in view or not, and after deletions have moved
// objects about in the registry.
TEST(DrawPass, PartClocksRunAsEachObjectsOwnInRegistryOrder) {
    LoadedWorld world(plainRows(60, 60), {1, 1});
    ObjectManager& objects = world.objects();
    // Every well gets a looping part that rests for a random while between its plays.
    ComponentPartialAnimation* prototypeParts =
        objects.getLoader().getPrototype("Building_Well")->getPartialAnimationComponent();
    ASSERT_TRUE(prototypeParts);
    TotalAnimation* frames = prototypeParts->getParts().at("FxSet")->m_pFrames;
    ASSERT_TRUE(frames && frames->m_iFrameCount > 1);
    prototypeParts->insert(
        "Water", new PartialAnimation(Sprite(), frames, {}, {true, true, true, true}, AnimationState::RunningLoop, 0,
                                      AnimationState::RunningLoop, false, {1, 1, 1, 1}, true, 50, 400, {0, 0, 0, 0}, -1,
                                      -1, true));
    std::vector<Object*> wells;
    for (const int2 tile : {int2(6, 6), int2(50, 50), int2(9, 7), int2(52, 44), int2(7, 10), int2(45, 52)})
        wells.push_back(world.place("Building_Well", tile));
    for (Object* well : wells) ASSERT_TRUE(well);
    // Half of them work, so their parts play their own states rather than the disabled one.
    wells[0]->getPartialAnimationComponent()->setActive(true);
    wells[3]->getPartialAnimationComponent()->setActive(true);
    lookAt(world, {8, 8}, 300.f);

    // Each well's twin: a component of its own with the same parts and clocks.
    std::map<Object*, std::unique_ptr<ComponentPartialAnimation>> twins;
    for (Object* well : wells) {
        const ComponentPartialAnimation* own = well->getPartialAnimationComponent();
        auto twin = std::make_unique<ComponentPartialAnimation>();
        for (const auto& [name, part] : own->getParts()) {
            PartialAnimation* copy = part->clone();
            copy->setCurrentState(part->currentState());
            twin->insert(name, copy);
            copy->clock() = part->clock();
            copy->clock().part = copy;
        }
        twin->setActive(own->isActive());
        twins[well] = std::move(twin);
    }
    const auto expectSame = [&](int frame) {
        for (const auto& [well, twin] : twins)
            for (const auto& [name, part] : well->getPartialAnimationComponent()->getParts()) {
                const PartialAnimation* expected = twin->getParts().at(name);
                SCOPED_TRACE("frame " + std::to_string(frame) + ", well " + std::to_string(well->getIndex()) + ", " +
                             name);
                ASSERT_EQ(part->currentState(), expected->currentState());
                ASSERT_EQ(part->clock().frame, expected->clock().frame);
                ASSERT_EQ(part->clock().timer, expected->clock().timer);
                ASSERT_EQ(part->clock().paused, expected->clock().paused);
                ASSERT_EQ(part->clock().pauseLength, expected->clock().pauseLength);
            }
    };
    int pauses = 0;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 40) {
            // A well near the start of the registry and one in view go: others move into their slots.
            for (Object* gone : {wells[0], wells[2]}) {
                twins.erase(gone);
                objects.deleteObject(gone, false, false, 0);
            }
        }
        std::srand(unsigned(frame) + 1);
        objects.update(&world.camera(), 0.05f);
        std::srand(unsigned(frame) + 1);
        for (Object* object : objects.getRegistry())
            if (const auto twin = twins.find(object); twin != twins.end()) twin->second->advanceClocks(0.05f, object);
        expectSame(frame);
        for (const auto& [well, twin] : twins) pauses += twin->getParts().at("Water")->clock().paused ? 1 : 0;
    }
    EXPECT_GT(pauses, 0);
    EXPECT_EQ(objects.getPartClockCount(), 4 * prototypeParts->clockCount());
}

// The draw pass culls from bounds it keeps for each object, worked out again whenever an
// object moves, turns, changes its image or shows or hides; it must list the very sprites, in
// the same order and at the same places, as reaching every object to cull it gives. The same
// seeded run is drawn both ways, through moves, image changes, rotations and deletions.
TEST(DrawPass, CullingFromKeptBoundsListsWhatReachingEveryObjectLists) {
    struct Drawn {
        float2 position, size;
        float3 cell;
        float depth, shaderValue, state;
        bool operator==(const Drawn&) const = default;
    };
    const auto run = [](bool fromBounds) {
        LoadedWorld world(plainRows(60, 60), {1, 1});
        ObjectManager& objects = world.objects();
        objects.setCullFromBounds(fromBounds);
        std::srand(7);
        std::vector<Object*> placed;
        for (int y = 3; y < 58; y += 4)
            for (int x = 3; x < 58; x += 5) {
                const char* type = (x + y) % 3 == 0   ? "Building_HousePoor"
                                   : (x + y) % 3 == 1 ? "Building_Well"
                                                      : "Building_Road";
                if (Object* object = world.place(type, {x, y})) placed.push_back(object);
            }
        // Two start hidden, as buildings standing over others hide them.
        placed[6]->setVisible(false);
        placed[7]->setVisible(false);
        Object* large = world.place("Building_Capacitor", {30, 30});
        ConstructionTool* tool = objects.getConstructionTool();
        Object* ghost = tool->createGhost(-1, "Building_Well", {20, 20});
        std::vector<std::vector<Drawn>> frames;
        for (int frame = 0; frame < 90; ++frame) {
            // The view sweeps the map, so objects enter and leave it.
            const int2 centre(5 + (frame * 3) % 50, 5 + (frame * 7) % 50);
            lookAt(world, centre, frame % 20 < 10 ? 900.f : 2500.f);
            if (ghost) ghost->followTile(int2(10 + frame % 30, 12 + frame % 20));
            if (frame == 10) {
                objects.applyLevelVariant(placed[3], 1, false);
                placed[5]->setVisible(false);
            }
            if (frame == 20)
                for (Object* shown : {placed[5], placed[6], placed[7]}) shown->setVisible(true);
            if (frame == 25 && large) large->setDirection((large->getDirection() + 1) % 4);
            // Tints, sub-sprites, effects and filters change how objects are drawn in place.
            if (frame == 15 || frame == 35)
                for (size_t i = 0; i < placed.size(); i += 4) placed[i]->setShaderPair(frame == 15 ? 1.f : 0.f, 1.f);
            if (frame == 16)
                for (Object* object : placed) object->setSubSpriteVisible("Pipeline", true);
            if (frame == 18)
                for (Object* object : placed)
                    if (ComponentPartialAnimation* parts = object->getPartialAnimationComponent())
                        parts->setPartState("FxSet", AnimationState::RunningOnce);
            if (frame == 70) objects.setMapFilter(objects.getFilters().begin()->first);
            if (frame == 75) objects.setMapFilter("");
            if (frame == 30 || frame == 60) {
                g_viewRotation = (g_viewRotation + 1) % 4;
                objects.refreshAfterRotation();
            }
            if (frame == 40) {
                // Deletions move the last objects into the slots of those gone.
                objects.deleteObject(placed[1], false, false, 0);
                objects.scheduleDeletion(placed[8]);
                if (Object* added = world.place("Building_HousePoor", {centre.x, centre.y})) placed.push_back(added);
            }
            if (frame == 50 && ghost) {
                tool->cancel(ghost);
                ghost = nullptr;
            }
            objects.update(&world.camera(), 0.03f);
            std::vector<Drawn> drawn;
            for (const Sprite* s : *objects.getSpriteList())
                drawn.push_back({s->m_vPosition, s->m_vSize, s->m_vCell, s->m_fDepth, s->m_fShaderValue, s->m_fState});
            frames.push_back(std::move(drawn));
        }
        return frames;
    };
    const auto walked = run(false);
    const auto culled = run(true);
    ASSERT_EQ(walked.size(), culled.size());
    size_t most = 0, fewest = SIZE_MAX;
    for (size_t frame = 0; frame < walked.size(); ++frame) {
        EXPECT_TRUE(walked[frame] == culled[frame]) << "frame " << frame;
        most = std::max(most, walked[frame].size());
        fewest = std::min(fewest, walked[frame].size());
    }
    // The view both holds many objects and leaves most of them out.
    EXPECT_GT(most, 3 * fewest);
}

// The frame calls a building's frame update only while it can do something, which for most
// is while it is a ghost previewing its placement: a placed building that becomes a ghost
// again previews again from the next frame.
TEST(FramePass, ABuildingPreviewsItsPlacementWheneverItIsAGhost) {
    LoadedWorld world(plainRows(20, 20), {1, 1});
    ObjectManager& objects = world.objects();
    Object* well = world.place("Building_Well", {5, 5});
    Object* ghost = objects.getConstructionTool()->createGhost(-1, "Building_Well", {9, 9});
    ASSERT_TRUE(well && ghost);
    lookAt(world, {5, 5}, 300.f);
    const float2 unmarked(0.5f, 0.5f);
    const auto previewed = [](const Object* o) { return o->getShaderPair().y == 1.f; };
    for (int frame = 0; frame < 3; ++frame) {
        well->setShaderPair(unmarked.x, unmarked.y);
        ghost->setShaderPair(unmarked.x, unmarked.y);
        objects.update(&world.camera(), 0.f);
        EXPECT_EQ(well->getShaderPair(), unmarked);
        EXPECT_TRUE(previewed(ghost));
    }
    well->setPlacementState(PlacementState::Ghost);
    objects.update(&world.camera(), 0.f);
    EXPECT_TRUE(previewed(well));
}

// A ghost shows only its own type's walker range while it is being placed; the map filter's
// ranges (the architects' rounds) come back the frame after it is built, whatever it was.
TEST(FramePass, AGhostsRangeGivesWayToTheFiltersOnceItIsBuilt) {
    LoadedWorld world(plainRows(24, 24), {1, 1});
    ObjectManager& objects = world.objects();
    for (int x = 2; x < 18; ++x) ASSERT_TRUE(world.place("Building_Road", {x, 10})) << x;
    ASSERT_TRUE(world.place("Building_Maintenance", {5, 9}));
    Object* onRound = world.tile(9, 10).getObject();
    ASSERT_TRUE(onRound);
    lookAt(world, {9, 10}, 900.f);
    const auto tinted = [&] { return onRound->getShaderPair().y == 2.f; };

    objects.setMapFilter("maintenance");
    objects.update(&world.camera(), 0.f);
    ASSERT_TRUE(tinted()) << "the architect's round is shown";

    // A well away from the road: its preview reaches nothing, and the round is not drawn.
    Object* ghost = objects.getConstructionTool()->createGhost(-1, "Building_Well", {12, 14});
    ASSERT_TRUE(ghost);
    objects.update(&world.camera(), 0.f);
    EXPECT_FALSE(tinted());
    ASSERT_TRUE(objects.getConstructionTool()->place(ghost, true));
    for (int frame = 0; frame < 2; ++frame) {
        objects.update(&world.camera(), 0.f);
        EXPECT_TRUE(tinted()) << frame;
    }
    EXPECT_EQ(objects.getWalkerRangeTypes(), std::vector<std::string>{"Building_Maintenance"});
}

// A frame update that deletes and makes objects (here a ghost's preview) changes the registry
// under the pass: that frame draws the objects as the pass found them, less the one gone, and
// the new one from the next frame on.
TEST(FramePass, ARegistryChangedDuringTheFrameIsDrawnAsThePassFoundIt) {
    LoadedWorld world(plainRows(30, 30), {1, 1});
    ObjectManager& objects = world.objects();
    std::vector<Object*> wells;
    for (const int2 tile : {int2(5, 5), int2(8, 5), int2(11, 5), int2(14, 5)})
        wells.push_back(world.place("Building_Well", tile));
    for (Object* well : wells) ASSERT_TRUE(well);
    ASSERT_TRUE(objects.getConstructionTool()->createGhost(-1, "Building_Well", {9, 12}));
    lookAt(world, {9, 7}, 900.f);
    objects.update(&world.camera(), 0.01f);
    const auto times = [&](const Object* object) {
        const std::vector<Sprite*>& list = *objects.getSpriteList();
        return std::count(list.begin(), list.end(), object->getMainSprite());
    };
    for (Object* well : wells) ASSERT_EQ(times(well), 1);

    // The first well goes (the last object takes its registry slot) and a new one is placed.
    const auto rotation = g_placementServices.getBuildingRotation;
    Object* added = nullptr;
    g_placementServices.getBuildingRotation = [&] {
        if (!added) {
            objects.deleteObject(wells[0], false, false, 0);
            added = world.place("Building_Well", {17, 5});
        }
        return rotation();
    };
    objects.update(&world.camera(), 0.01f);
    g_placementServices.getBuildingRotation = rotation;
    ASSERT_TRUE(added);
    for (size_t i = 1; i < wells.size(); ++i) EXPECT_EQ(times(wells[i]), 1) << "well " << i;
    EXPECT_EQ(times(added), 0);
    objects.update(&world.camera(), 0.01f);
    for (size_t i = 1; i < wells.size(); ++i) EXPECT_EQ(times(wells[i]), 1) << "well " << i;
    EXPECT_EQ(times(added), 1);
}

TEST(DrawPass, FiltersAreReadByShapeAndAnUnknownOneKeepsTheColouring) {
    LoadedWorld world(plainRows(8, 8), {1, 1});
    ObjectManager& objects = world.objects();
    world.runScript(
        "filters = { { 'Water', { 1, { 'Building_Well', 'Building_Wash', 7 } } },"
        "            { 'Broken', { '1', { 'Building_Well' } } },"
        "            { 'Water', { 2, { 'Building_Kiosk' } } }, 'stray' }"
        "rebelTarget = { 'Building_Townhall', 3, 'Building_Emporium' }");
    objects.init();
    ASSERT_EQ(objects.getFilters().size(), 1u);
    const MapFilter& water = objects.getFilters().at("Water");
    EXPECT_EQ(water.walkerRangeCount, 1);
    EXPECT_EQ(water.types, (std::vector<std::string>{"Building_Well", "Building_Wash"}));
    EXPECT_EQ(objects.getRebelTargets(), (std::vector<std::string>{"Building_Townhall", "Building_Emporium"}));

    objects.setMapFilter("Water");
    EXPECT_EQ(objects.getFilterTypes(), water.types);
    EXPECT_EQ(objects.getWalkerRangeTypes(), std::vector<std::string>{"Building_Well"});
    objects.setMapFilter("NoSuchFilter");
    EXPECT_EQ(objects.getFilterTypes(), water.types);
    EXPECT_TRUE(objects.getWalkerRangeTypes().empty());
    objects.setMapFilter("");
    EXPECT_TRUE(objects.getFilterTypes().empty());

    objects.setResourceFilter(g_resourceNames.at(1));
    EXPECT_EQ(objects.getResourceFilter(), 1);
    objects.setResourceFilter("None");
    EXPECT_EQ(objects.getResourceFilter(), -1);
    objects.setResourceFilter("Unobtainium");
    EXPECT_EQ(objects.getResourceFilter(), -1);
}

TEST(DailyPass, DaysWithoutCollapseCountUpAndStartAgainOnACollapse) {
    LoadedWorld world(plainRows(8, 8), {1, 1});
    ObjectManager& objects = world.objects();
    Object* house = world.place("Building_HousePoor", {4, 4});
    objects.setLastOutZone({3, 3});
    objects.dailyUpdate();
    objects.dailyUpdate();
    EXPECT_EQ(objects.getDaysWithoutCollapse(), 2u);
    EXPECT_EQ(objects.getLastOutZone(), int2(-1, -1));
    objects.addToCollapseList(static_cast<Building*>(house));
    objects.dailyUpdate();
    EXPECT_EQ(objects.getDaysWithoutCollapse(), 0u);

    // A count at its largest stays there rather than starting again from 0.
    tinyxml2::XMLDocument saved;
    ASSERT_EQ(saved.Parse(R"(<scene><objManager biggestIndice="0" isGhost="0" isMaintenance="1"
        daysWithoutCollapse="4294967295"><deletedIndex/><objects/></objManager></scene>)"),
              tinyxml2::XML_SUCCESS);
    objects.load(saved, saved.RootElement());
    ASSERT_EQ(objects.getDaysWithoutCollapse(), UINT_MAX);
    objects.dailyUpdate();
    EXPECT_EQ(objects.getDaysWithoutCollapse(), UINT_MAX);
}

// A road whose day kept its allure level is left out of the next days until the influence
// around it changes; then it steps up one level a day as before, and a level set from outside
// is stepped back the next day.
TEST(DailyPass, ASettledRoadFollowsTheInfluenceAgainOnceItChanges) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    ObjectManager& objects = world.objects();
    auto* road = dynamic_cast<Road*>(world.place("Building_Road", {6, 6}));
    ASSERT_TRUE(road && road->getRoadDescriptor()->allureLevel);
    *road->getRoadDescriptor()->allureLevel = {0, 10, 20};
    for (int day = 0; day < 3; ++day) objects.dailyUpdate();
    EXPECT_EQ(road->getAllureLevel(), 0);

    objects.getTile(6, 6)->setInfluence(25);
    objects.dailyUpdate();
    EXPECT_EQ(road->getAllureLevel(), 1);
    objects.dailyUpdate();
    EXPECT_EQ(road->getAllureLevel(), 2);
    objects.dailyUpdate();
    EXPECT_EQ(road->getAllureLevel(), 2);

    road->setAllureLevel(0);
    objects.dailyUpdate();
    EXPECT_EQ(road->getAllureLevel(), 1);

    objects.getTile(6, 6)->setInfluence(0);
    objects.dailyUpdate();
    EXPECT_EQ(road->getAllureLevel(), 0);
}

// The ghost over a house plays on each day it is haunted, however often the haunting ends and
// comes back.
TEST(DailyPass, AHousesGhostPlaysOnEachDayItIsHaunted) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    ObjectManager& objects = world.objects();
    auto* house = dynamic_cast<class House*>(world.place("Building_HousePoor", {6, 6}));
    ASSERT_TRUE(house && house->getPartialAnimationComponent());
    const PartialAnimation* ghost = house->getPartialAnimationComponent()->getParts().at("Ghost00LittleHouse");
    objects.setGhost(true);
    // Ghosts haunt only houses from the third level; neither a fall nor a rise within the test.
    house->levelUp();
    house->levelUp();
    house->setTimerChangeLevel(100.f);
    house->setHauntedTimer(100.f);
    FillInfos exorcist;
    exorcist.needType = Need_Ghost;
    for (int round = 0; round < 2; ++round) {
        house->setHaunted(true);
        objects.dailyUpdate();
        EXPECT_EQ(ghost->currentState(), AnimationState::RunningLoop) << round;
        house->serviceVisit(exorcist);
        for (int day = 0; day < 2; ++day) {
            objects.dailyUpdate();
            EXPECT_EQ(ghost->currentState(), AnimationState::Invisible) << round;
        }
    }
}

// The bottom bar's map filters: with one on, the buildings it does not name show their value
// for it as a coloured footprint instead of their image.
TEST(DrawPass, MaintenanceAndBeautyFiltersColourTheBuildingsByTheirGauges) {
    LoadedWorld world(plainRows(30, 30), {1, 1});
    ObjectManager& objects = world.objects();
    Object* farm = world.place("Building_FarmPotatoe", {8, 8});
    Object* architect = world.place("Building_Maintenance", {12, 8});
    Object* well = world.place("Building_Well", {14, 14});
    Object* road = world.place("Building_Road", {10, 10});
    ASSERT_TRUE(farm && architect && well && road);
    ASSERT_TRUE(farm->getOverlaySprite());
    Gauge* wear = static_cast<Building*>(farm)->findGauge(Need_Maintenance);
    ASSERT_TRUE(wear);
    wear->actual = 30.f;
    lookAt(world, {10, 10}, 2000.f);
    const auto drawn = [&](const Sprite* sprite) {
        const auto& list = *objects.getSpriteList();
        return sprite && std::find(list.begin(), list.end(), sprite) != list.end();
    };

    objects.setMapFilter("maintenance");
    objects.update(&world.camera(), 0.f);
    // The worn farm: its footprint overlay, coloured by its maintenance, instead of its image.
    EXPECT_TRUE(drawn(farm->getOverlaySprite()));
    EXPECT_FALSE(drawn(farm->getMainSprite()));
    EXPECT_EQ(farm->getOverlaySprite()->m_fState, 3.f);
    EXPECT_FLOAT_EQ(farm->getOverlaySprite()->m_fShaderValue, 0.3f);
    EXPECT_FLOAT_EQ(well->getOverlaySprite()->m_fShaderValue, 1.f);
    // The architect and the roads his walker takes stay as they are.
    EXPECT_TRUE(drawn(architect->getMainSprite()));
    EXPECT_TRUE(drawn(road->getMainSprite()));
    EXPECT_EQ(objects.getWalkerRangeTypes(), std::vector<std::string>{"Building_Maintenance"});

    // Beauty: the well's allure lifts the tiles around it, so its own footprint reads higher
    // than the farm's bare ground (value 0.5 at influence 0).
    objects.setMapFilter("decoration");
    objects.update(&world.camera(), 0.f);
    EXPECT_TRUE(drawn(farm->getOverlaySprite()));
    EXPECT_TRUE(drawn(architect->getOverlaySprite()));
    EXPECT_EQ(farm->getOverlaySprite()->m_fState, 3.f);
    EXPECT_FLOAT_EQ(farm->getOverlaySprite()->m_fShaderValue, 0.5f);
    EXPECT_GT(well->getOverlaySprite()->m_fShaderValue, 0.5f);

    // Every button of the filter bar and of the service panel names a filter of the script.
    for (const char* name : {"decoration", "distribution", "ghost", "maintenance", "money", "monument", "road", "steam",
                             "Coffee", "Herbalist", "Kiosk", "PublicBath", "Theater", "Wash", "Well"})
        EXPECT_TRUE(objects.getFilters().count(name)) << name;

    objects.setMapFilter("");
    objects.update(&world.camera(), 0.f);
    EXPECT_TRUE(drawn(farm->getMainSprite()));
    EXPECT_FALSE(drawn(farm->getOverlaySprite()));
}

// Buildings of one kind wearing out on one day share a notice; each other kind has its own.
TEST(DailyPass, BuildingsOfAKindWearingOutTogetherBringOneNoticePointingAtTheFirst) {
    LoadedWorld world(plainRows(30, 30), {1, 1});
    ObjectManager& objects = world.objects();
    world.runScript(
        "shown = {} C_PopUp = function(text, tile) shown[#shown + 1] = text .. '@' .. tile.x .. ',' .. tile.y end");
    Object* first = world.place("Building_Granary", {8, 8});
    Object* second = world.place("Building_Granary", {14, 8});
    ASSERT_TRUE(first && second);
    for (Object* o : {first, second})
        static_cast<Building*>(o)->findGauge(Need_Maintenance)->actual = collapseWarning + 0.1f;
    objects.dailyUpdate();
    objects.dailyUpdate();
    const LuaRef shown = LuaRef::global(world.lua().getState(), "shown");
    ASSERT_EQ(shown.length(), 1);
    const std::string notice = shown[1].toString();
    EXPECT_EQ(notice.substr(notice.find('@')), "@8,8");
    // The text is the player's, not a key.
    EXPECT_NE(notice.find("architect"), std::string::npos) << notice;
}
