/*
 * Drives animation components with chosen time steps and checks which frame, picture and offset
 * come out. One kind of component finds a whole animation by a text key of variance, state and
 * direction and writes its frame into the object's image; the other runs named parts, each with
 * its own clock, and lists the sprites to draw. The helpers build animations whose frames differ
 * in width, so the image width tells which frame is shown. Components are given plain pointers, so
 * the animations stay owned by the tests. A step of 0.041 s is just over the frame time of 0.04 s
 * and advances one frame.
 */
#include "object/Building.h"
#include "object/ComponentAnimation.h"
#include "object/ComponentPartialAnimation.h"
#include "util/Coordinates.h"
#include "visual/PartialAnimation.h"
#include "visual/Sprite.h"
#include "visual/TotalAnimation.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdlib>
#include <memory>
#include <set>

using namespace tinyxml2;

namespace {
std::string textOf(const XMLElement* element) {
    XMLPrinter printer;
    element->Accept(&printer);
    return printer.CStr();
}

// Frame i is a picture of 30 + i by 40 that sits at (3, 4) inside a full frame of 36 by 44; the
// test of mirrored drawing works out its offset from these margins.
std::unique_ptr<TotalAnimation> animation(int frames) {
    auto a = std::make_unique<TotalAnimation>();
    for (int i = 0; i < frames; ++i) {
        auto* f = new AnimationFrame();
        f->number = i;
        f->size = int2(30 + i, 40);
        f->cell = int3(100 * i, 50, 2);
        f->frameX = 3;
        f->frameY = 4;
        f->frameWidth = 36;
        f->frameHeight = 44;
        a->addFrame(f);
    }
    return a;
}

// Direction 3 turns the unit towards its western neighbour (4, 5); with 0 it stays as built.
std::unique_ptr<Building> unit(int direction) {
    auto u = std::make_unique<Building>("Unit_Walker", std::vector<float2>(8), 0);
    u->setPosition({5, 5}, false);
    if (direction) u->faceTowards(direction == 3 ? int2(4, 5) : int2(5, 4));
    return u;
}
} // namespace

// Each component draws its variance at random. With 400 draws the chance of missing one of 12
// texts is practically nothing, and since counting starts at 00, the last text is 11.
TEST(ComponentAnimation, VarianceTextsCoverTheVarianceCount) {
    std::srand(7);
    std::set<std::string> seen;
    for (int i = 0; i < 400; ++i) seen.insert(ComponentAnimation(12).getVariance());
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_TRUE(seen.count("00") && seen.count("09") && seen.count("11"));
    EXPECT_EQ(ComponentAnimation(1).getVariance(), "00");
    EXPECT_EQ(ComponentAnimation(0).getVariance(), "00"); // no variance is read as one
}

TEST(ComponentAnimation, LoopingAndOneShotFrameSelection) {
    auto frames = animation(10);
    auto object = unit(0);
    ComponentAnimation loop(1);
    loop.insert("00_Walking_North", frames.get());
    loop.selectFrame(0.f, 0, object.get()); // the first call shows a frame even with dt 0
    EXPECT_EQ(loop.getCurrentFrame(), 0);
    EXPECT_FLOAT_EQ(object->getImage().m_fW, 30.f);
    // Eight steps of 0.041 s advance eight frames and leave about 0.008 s in the timer.
    for (int i = 0; i < 8; ++i) loop.selectFrame(0.041f, 0, object.get());
    EXPECT_EQ(loop.getCurrentFrame(), 8);
    loop.setState("FinishOneLoop"); // keeps the frame
    loop.setState("RunningLoop");   // restarts from 0
    EXPECT_EQ(loop.getCurrentFrame(), 0);
    for (int i = 0; i < 8; ++i) loop.selectFrame(0.041f, 0, object.get());
    const float before = loop.getTimer();
    // The remainder plus 0.1 s holds two frame times, so the frame is 8 + 2 = 10, which is 0 in an
    // animation of ten, and 0.08 s is taken off the timer.
    loop.selectFrame(0.1f, 0, object.get()); // n = 2: wraps to frame 0
    EXPECT_EQ(loop.getCurrentFrame(), 0);
    EXPECT_NEAR(loop.getTimer(), before + 0.1f - 0.08f, 1e-5f);
    EXPECT_TRUE(loop.isRunning());

    ComponentAnimation once(1);
    once.insert("00_Walking_North", frames.get());
    once.setState("RunningOnce");
    once.selectFrame(0.f, 0, object.get());
    for (int i = 0; i < 8; ++i) once.selectFrame(0.041f, 0, object.get());
    EXPECT_EQ(once.getCurrentFrame(), 8);
    // Three frames on from 8 would be 11. A one-shot stops on its last frame, 9, drops the time
    // left over and no longer runs.
    once.selectFrame(0.13f, 0, object.get()); // n = 3 would pass the end
    EXPECT_EQ(once.getCurrentFrame(), 9);
    EXPECT_FLOAT_EQ(once.getTimer(), 0.f);
    EXPECT_FALSE(once.isRunning());

    ComponentAnimation first(1);
    first.insert("00_Walking_North", frames.get());
    first.setState("FirstFrame");
    // Half a second is worth twelve frames, but in this state time moves nothing.
    first.selectFrame(0.5f, 0, object.get());
    EXPECT_EQ(first.getCurrentFrame(), 0);
    EXPECT_FALSE(first.isRunning());
}

// Only the North animation exists, and direction 3 borrows it flipped. A negative width, with the
// start moved to the right edge at 0 + 30, reads the picture from right to left.
TEST(ComponentAnimation, MissingDirectionIsDrawnMirrored) {
    auto frames = animation(2);
    frames->m_vOffsets[3] = float2(10, 20);
    auto object = unit(3);
    object->setState("Walking", "");
    ComponentAnimation component(1);
    component.insert("00_Walking_North", frames.get());
    object->getMainSprite()->m_vPosition = float2(0, 0);
    component.selectFrame(0.f, 3, object.get());
    EXPECT_FLOAT_EQ(object->getImage().m_fW, -30.f);
    EXPECT_FLOAT_EQ(object->getImage().m_fX, 30.f);
    // The offset is measured from the far side of the full frame: 36 - 27 = 9 and 44 - 36 = 8. The
    // sprite then stands at the animation's own offset for the direction plus this one, (10 + 9,
    // 20 + 8).
    EXPECT_EQ(component.getFrameOffset(), float2(36.f - (30.f - 3.f), 44.f - (40.f - 4.f)));
    EXPECT_EQ(object->getMainSprite()->m_vPosition, float2(10.f + 9.f, 20.f + 8.f));

    // South_East has no mirror partner: nothing is drawn for it.
    AtlasInfo previous = object->getImage();
    ComponentAnimation diagonal(1);
    diagonal.insert("00_Walking_North", frames.get());
    diagonal.selectFrame(0.f, 5, object.get());
    // The width of the previous drawing is still there, because selectFrame leaves the image alone
    // when it finds no animation.
    EXPECT_FLOAT_EQ(object->getImage().m_fW, previous.m_fW);
}

TEST(ComponentAnimation, TheAnimationShownFollowsEveryChangeOfStateAndDirection) {
    auto walking = animation(2), shot = animation(2), shotEast = animation(2);
    shot->m_vFrames[0]->size = int2(50, 40);
    shotEast->m_vFrames[0]->size = int2(70, 40);
    auto object = unit(0);
    ComponentAnimation component(1);
    component.insert("00_Walking_North", walking.get());
    component.insert("00_Shot_North", shot.get());
    component.insert("00_Shot_East", shotEast.get());
    // A step of 0 s does not advance the frame, so a new width can only come from another
    // animation: 30, 50 or 70.
    const auto shownWidth = [&](int direction) {
        component.selectFrame(0.f, direction, object.get());
        return object->getImage().m_fW;
    };
    EXPECT_FLOAT_EQ(shownWidth(0), 30.f);
    object->setState("Shot", "");
    EXPECT_FLOAT_EQ(shownWidth(0), 50.f);
    EXPECT_FLOAT_EQ(shownWidth(1), 70.f);
    object->setState("Walking", "");
    EXPECT_FLOAT_EQ(shownWidth(0), 30.f);

    // A state read from a save is shown as one set by the rules.
    XMLDocument document;
    XMLElement* element = document.NewElement("obj");
    document.InsertEndChild(element);
    // The qualified calls run the base class part of saving and loading alone. The state text is
    // changed in the element and not through setState, so loading has to renew the state's number
    // as well.
    object->Object::save(document, element);
    element->SetAttribute("state", "Shot");
    object->Object::load(document, element);
    EXPECT_EQ(object->getStateId(), Object::stateIdOf("Shot"));
    EXPECT_FLOAT_EQ(shownWidth(0), 50.f);

    // Texts past the last number are told apart by their text.
    EXPECT_EQ(Object::stateIdOf("Walking"), Object::stateIdOf(std::string("Walk") + "ing"));
    EXPECT_NE(Object::stateIdOf("Walking"), Object::stateIdOf("Shot"));
    // State texts get their numbers when first met, up to a limit. This loop uses up the numbers
    // that are left, so the texts introduced below have to do without one.
    for (int i = 0; Object::stateIdOf("numbered " + std::to_string(i)) != Object::kUnnumberedState; ++i) {}
    component.insert("00_Late one_North", shot.get());
    component.insert("00_Late two_North", walking.get());
    object->setState("Late one", "");
    ASSERT_EQ(object->getStateId(), Object::kUnnumberedState);
    EXPECT_FLOAT_EQ(shownWidth(0), 50.f);
    // Both late states carry the same number, so a component comparing numbers alone would miss
    // this change and go on showing width 50.
    object->setState("Late two", "");
    EXPECT_FLOAT_EQ(shownWidth(0), 30.f);
    // Those numbered before keep their numbers.
    EXPECT_NE(Object::stateIdOf("Shot"), Object::kUnnumberedState);
}

TEST(ComponentAnimation, SaveLoadKeepsTheLookAndBoundsTheFrame) {
    std::srand(3);
    ComponentAnimation saved(12);
    saved.setState("RunningOnce");
    XMLDocument document;
    XMLElement* object = document.NewElement("object");
    document.InsertEndChild(object);
    saved.save(document, object);
    ComponentAnimation loaded(1);
    loaded.load(document, object->FirstChildElement("componentAnim"));
    EXPECT_EQ(loaded.getVariance(), saved.getVariance());
    EXPECT_EQ(loaded.getVarianceMax(), 12);
    EXPECT_EQ(loaded.getAnimationState(), AnimationState::RunningOnce);

    // A frame beyond the animation is bounded when it is drawn; a frame time of 0, which
    // divides the timer, or a state that is none refuses the save.
    XMLElement* edited = object->FirstChildElement("componentAnim");
    edited->SetAttribute("varianceNb", "00");
    edited->SetAttribute("currentFrame", 400);
    ComponentAnimation broken(1);
    // Loading accepts frame 400 because this component has no animation yet to measure it against;
    // selectFrame bounds it later, to 3 in an animation of four. The variance was set to 00 so
    // that the key inserted below is found.
    broken.load(document, edited);
    for (const auto& [attribute, value] : {std::pair{"frameTimer", "0"}, std::pair{"animState", "5"}}) {
        XMLDocument bad;
        bad.Parse(textOf(edited).c_str());
        bad.RootElement()->SetAttribute(attribute, value);
        ComponentAnimation refused(1);
        EXPECT_THROW(refused.load(bad, bad.RootElement()), SaveError) << attribute;
    }
    auto frames = animation(4);
    auto u = unit(0);
    broken.insert("00_Walking_North", frames.get());
    broken.selectFrame(0.02f, 0, u.get());
    EXPECT_EQ(broken.getCurrentFrame(), 3);
}

namespace {
// Fixes the arguments these tests do not vary. Pauses are in milliseconds, and with level -1 a
// part is not tied to a building level.
PartialAnimation* part(TotalAnimation* frames, int state, bool canPause, int pauseMin, int pauseMax, int level = -1,
                       bool affectedByActive = false) {
    return new PartialAnimation(Sprite(), frames, {}, {true, true, true, true}, state, 0, AnimationState::FirstFrame,
                                false, {1, 1, 1, 1}, canPause, pauseMin, pauseMax, {0, 0, 0, 0}, level, -1,
                                affectedByActive);
}
} // namespace

TEST(ComponentPartialAnimation, LoopsRestOnFrameZeroForARandomPause) {
    std::srand(11);
    auto frames = animation(5);
    auto building = std::make_unique<Building>("Building_Well", std::vector<float2>(8), 0);
    ComponentPartialAnimation component;
    component.setActive(true);
    component.insert("Water", part(frames.get(), AnimationState::RunningLoop, true, 500, 1500));
    PartialAnimation* water = component.getParts().at("Water");
    std::set<int> pauses;
    for (int loop = 0; loop < 30; ++loop) {
        // Five frames need five steps to come round to frame 0, where the pause begins.
        for (int i = 0; i < 5 && !water->clock().paused; ++i) component.updatePositions(0.041f, building.get());
        ASSERT_TRUE(water->clock().paused);
        EXPECT_EQ(water->clock().frame, 0);
        EXPECT_GE(water->clock().pauseLength, 500);
        EXPECT_LE(water->clock().pauseLength, 1500);
        pauses.insert(water->clock().pauseLength);
        float rested = 0.f;
        while (water->clock().paused) {
            component.updatePositions(0.05f, building.get());
            rested += 0.05f;
            EXPECT_EQ(water->clock().frame, 0);
        }
        EXPECT_GE(rested * 1000.f, float(*pauses.rbegin() > 0 ? 500 : 0));
    }
    EXPECT_GT(pauses.size(), 5u);

    // A range that ends before it starts is one fixed pause, never a division by zero.
    PartialAnimation* odd = part(frames.get(), AnimationState::RunningLoop, true, 900, 100);
    // The constructor raises the maximum to the minimum, here from 100 to 900.
    EXPECT_EQ(odd->m_iPauseMax, 900);
    delete odd;
}

TEST(ComponentPartialAnimation, OneShotEndsInvisibleAndSpritesFollowLevelAndActivity) {
    auto frames = animation(3);
    auto building = std::make_unique<Building>("Building_Well", std::vector<float2>(8), 0);
    ComponentPartialAnimation component;
    component.insert("FxSet", part(frames.get(), AnimationState::Invisible, false, 0, 0, -1, true));
    component.insert("Top", part(frames.get(), AnimationState::RunningLoop, false, 0, 0, 2));
    component.insert("Smoke", part(frames.get(), AnimationState::RunningLoop, false, 0, 0, -1, true));
    component.setPartState("FxSet", AnimationState::RunningOnce);
    // An unknown part name is passed over without an error.
    component.setPartState("Nothing", AnimationState::RunningOnce);

    // Inactive: only parts affected by activity, in their disabled state.
    EXPECT_EQ(component.getSprites(building.get())->size(), 2u);
    component.setActive(true);
    EXPECT_EQ(component.getSprites(building.get())->size(), 2u); // "Top" wants level 2
    building->setLevelAndVariant({2, 0});
    EXPECT_EQ(component.getSprites(building.get())->size(), 3u);

    // FxSet passes its last frame on the third step and turns invisible; the fourth step is one to
    // spare. Top and Smoke remain.
    for (int i = 0; i < 4; ++i) component.updatePositions(0.041f, building.get());
    EXPECT_EQ(component.getParts().at("FxSet")->currentState(), AnimationState::Invisible);
    EXPECT_EQ(component.getSprites(building.get())->size(), 2u);
}

// The looping parts of a clone share one start frame, so A and B stay in step with each other
// while buildings differ among themselves. The start has to exist in the shorter loop, hence below
// 30. The invisible effect starts at 0, so it plays from its beginning once set off.
TEST(ComponentPartialAnimation, ClonesStartLongAnimationsOutOfStep) {
    auto thirty = animation(30), forty = animation(40), effect = animation(25);
    auto building = std::make_unique<Building>("Building_Well", std::vector<float2>(8), 0);
    ComponentPartialAnimation component;
    component.insert("A", part(thirty.get(), AnimationState::RunningLoop, false, 0, 0));
    component.insert("B", part(forty.get(), AnimationState::RunningLoop, false, 0, 0));
    component.insert("FxSet", part(effect.get(), AnimationState::Invisible, false, 0, 0));
    std::set<int> starts;
    for (int i = 0; i < 40; ++i) {
        ComponentPartialAnimation copy;
        copy.setParts(component.copyFrom(building.get()));
        EXPECT_EQ(copy.getParts().at("A")->clock().frame, copy.getParts().at("B")->clock().frame);
        EXPECT_LT(copy.getParts().at("A")->clock().frame, 30);
        EXPECT_EQ(copy.getParts().at("FxSet")->clock().frame, 0);
        starts.insert(copy.getParts().at("A")->clock().frame);
    }
    EXPECT_GT(starts.size(), 1u);
}
