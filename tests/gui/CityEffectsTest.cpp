// What happens in the city shows on screen: the effects a house, a ruin and a road play on
// their events, checked on the pixels drawn over the object in a running mission.
#include "PlayerTestSupport.h"

#include "building/Farm.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/ComponentPartialAnimation.h"
#include "object/FillInfos.h"
#include "object/Gauge.h"
#include "object/House.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "util/Coordinates.h"
#include "visual/PartialAnimation.h"
#include "visual/TotalAnimation.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <set>
#include <vector>

namespace {

class CityEffects : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        a = startSandbox({12, 8});
        ASSERT_NE(a, int2(-1, -1));
    }
    int2 at(int x, int y) const { return a + int2(x, y); }

    // The pixels of a box over an object standing on the tile: its sprite and what rises
    // above it, clipped to the screen.
    struct Area {
        int x0, y0, x1, y1;
    };
    Area areaOver(int2 t) {
        const int2 p = pixelOf(t);
        const int2 screen = harness->game().getSettings()->getResolution();
        return {std::max(0, p.x - 150), std::max(0, p.y - 230), std::min(screen.x, p.x + 150),
                std::min(screen.y, p.y + 40)};
    }
    std::vector<std::uint32_t> snapshot(const Area& r) {
        std::vector<std::uint32_t> pixels;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) pixels.push_back(harness->readPixel(x, y));
        return pixels;
    }
    // Frames at the game's own pace (16 ms), long enough for a played-once effect to end.
    void waitSeconds(float seconds) { harness->frames(int(seconds * 1000.f / 16.f)); }

    // "House" alone is also a building window's kind.
    class House* placeHouse(int2 t) {
        chooseOnBar("CategoryHouse", "Building_HousePoor");
        clickTile(t);
        leaveTool(at(11, 7));
        Object* o = objects().getTile(t.x, t.y)->getObject();
        return o ? dynamic_cast<class House*>(o) : nullptr;
    }
    Object* placeBuilding(const std::vector<std::string>& categories, const std::string& type, int2 t) {
        return placeFromBar(categories, type, t, at(11, 7));
    }
    PartialAnimation* part(Object* o, const std::string& name) {
        ComponentPartialAnimation* parts = o->getPartialAnimationComponent();
        if (!parts) return nullptr;
        const auto found = parts->getParts().find(name);
        return found == parts->getParts().end() ? nullptr : found->second;
    }

    // The window pixel over the middle of the object's footprint, as the view is turned now.
    float2 footprintMiddle(const Object& o) {
        const int2 size = o.getSize(), tile = o.getPosition();
        float2 sum(0.f, 0.f);
        for (int y = tile.y - size.y + 1; y <= tile.y; ++y)
            for (int x = tile.x - size.x + 1; x <= tile.x; ++x) sum = sum + tileMiddle(int2(x, y));
        const float n = float(size.x * size.y);
        return pixelOfPoint(*scene()->getCamera(), float2(sum.x / n, sum.y / n));
    }

    int2 a{-1, -1};
};
} // namespace

// A level gained or lost plays its effect over the house; once played, the house shows alone
// again, and the drawn difference between the two is the effect.
TEST_F(CityEffects, AHouseRisingOrFallingALevelShowsItsEffectOverTheHouse) {
    class House* house = placeHouse(at(4, 4));
    ASSERT_NE(house, nullptr);
    bringIntoView(house->getPosition());
    const Area area = areaOver(house->getPosition());
    struct Case {
        const char* name;
        void (::House::*change)();
    };
    for (const Case& c : {Case{"FxUpgrade02", &::House::levelUp}, Case{"FxDowngrade02", &::House::levelDown}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(part(house, c.name), nullptr);
        (house->*c.change)();
        harness->frames(4);
        EXPECT_EQ(part(house, c.name)->currentState(), AnimationState::RunningOnce);
        const auto during = snapshot(area);
        waitSeconds(1.5f);
        EXPECT_EQ(part(house, c.name)->currentState(), AnimationState::Invisible);
        const auto after = snapshot(area);
        EXPECT_GT(differing(during, after), 400);
    }
}

// An effect plays on its object however the view is turned (with the top bar's button): in
// each of the four views the sparks of a house rising a level stand over the house, centred
// on it.
TEST_F(CityEffects, AnEffectSitsOnItsHouseInEveryView) {
    class House* house = placeHouse(at(4, 4));
    ASSERT_NE(house, nullptr);
    for (int view = 0; view < 4; ++view) {
        SCOPED_TRACE("view " + std::to_string(view));
        if (view > 0) clickAndDraw("TopBar", "Button_Rotate_Left");
        ASSERT_EQ(g_viewRotation, view);
        bringIntoView(house->getPosition());
        const float2 middle = footprintMiddle(*house);
        const int2 screen = harness->game().getSettings()->getResolution();
        const Area area{std::max(0, int(middle.x) - 200), std::max(0, int(middle.y) - 260),
                        std::min(screen.x, int(middle.x) + 200), std::min(screen.y, int(middle.y) + 80)};
        house->levelUp();
        harness->frames(4);
        const auto during = snapshot(area);
        waitSeconds(1.5f);
        const auto after = snapshot(area);
        // Where the picture changed: the effect alone, the house being at its new level in both.
        long count = 0;
        double sumX = 0., sumY = 0.;
        const int width = area.x1 - area.x0;
        for (size_t i = 0; i < during.size(); ++i)
            if (differing({during[i]}, {after[i]}) > 0) {
                ++count;
                sumX += double(area.x0 + int(i) % width);
                sumY += double(area.y0 + int(i) / width);
            }
        ASSERT_GT(count, 400);
        EXPECT_NEAR(sumX / double(count), middle.x, 24.);
        EXPECT_LT(sumY / double(count), middle.y);
        EXPECT_GT(sumY / double(count), middle.y - 160.);
    }
}

// A building set down raises a cloud of dust over its middle, which settles: a new granary,
// which has no staff yet and so does not work, is left without it.
TEST_F(CityEffects, ABuildingSetDownRaisesDustThatSettles) {
    Object* granary = placeBuilding({"CategoryStockage"}, "Building_Granary", at(5, 5));
    ASSERT_NE(granary, nullptr);
    ASSERT_NE(part(granary, "FxSet"), nullptr);
    waitSeconds(2.f);
    EXPECT_EQ(part(granary, "FxSet")->currentState(), AnimationState::Invisible);
    // Where the cloud last stood: over the middle of the granary's picture.
    const Sprite& dust = part(granary, "FxSet")->m_sprite;
    const Sprite& picture = *granary->getMainSprite();
    EXPECT_NEAR(dust.m_vPosition.x + dust.m_vSize.x / 2.f, picture.m_vPosition.x + picture.m_vSize.x / 2.f, 2.f);
}

// A haunted house shows its ghost until an exorcist's visit ends the haunting.
TEST_F(CityEffects, AHauntedHouseShowsItsGhost) {
    class House* house = placeHouse(at(4, 4));
    ASSERT_NE(house, nullptr);
    objects().setGhost(true);
    bringIntoView(house->getPosition());
    const Area area = areaOver(house->getPosition());
    // Ghosts haunt only houses from the third level, where the mission lets them.
    house->levelUp();
    house->levelUp();
    house->setTimerChangeLevel(100.f);
    objects().forceGhost(1, "Building_HousePoor");
    ASSERT_TRUE(house->isHaunted());
    // A haunted house falls a level after a while; not within this test.
    house->setHauntedTimer(100.f);
    playDays(1);
    ASSERT_TRUE(house->isHaunted());
    EXPECT_EQ(part(house, "Ghost00LittleHouse")->currentState(), AnimationState::RunningLoop);
    draw();
    const auto haunted = snapshot(area);
    // The exorcist's visit ends the haunting; the ghost is gone from the next day on, and the
    // picture is the house alone.
    FillInfos exorcist;
    exorcist.needType = Need_Ghost;
    house->serviceVisit(exorcist);
    EXPECT_FALSE(house->isHaunted());
    playDays(1);
    EXPECT_EQ(part(house, "Ghost00LittleHouse")->currentState(), AnimationState::Invisible);
    draw();
    EXPECT_GT(differing(haunted, snapshot(area)), 400);
}

// A collapsed building leaves ruins that smoke for a moment, then lie still.
TEST_F(CityEffects, ACollapseLeavesSmokingRuins) {
    class House* house = placeHouse(at(4, 4));
    ASSERT_NE(house, nullptr);
    const int2 t = house->getPosition();
    bringIntoView(t);
    const Area area = areaOver(t);
    objects().addToCollapseList(house);
    objects().processCollapses();
    Object* ruin = objects().getTile(t.x, t.y)->getObject();
    ASSERT_NE(ruin, nullptr);
    ASSERT_EQ(ruin->getTypeName(), "Building_Remains");
    harness->frames(4);
    ASSERT_NE(part(ruin, "Fx0"), nullptr);
    EXPECT_EQ(part(ruin, "Fx0")->currentState(), AnimationState::RunningOnce);
    const auto smoking = snapshot(area);
    waitSeconds(2.f);
    EXPECT_EQ(part(ruin, "Fx0")->currentState(), AnimationState::Invisible);
    EXPECT_GT(differing(smoking, snapshot(area)), 400);
}

// Where a pipeline crosses a road the road lets off steam; without the crossing it does not.
TEST_F(CityEffects, ARoadCrossedByAPipelineLetsOffSteam) {
    chooseOnBar("", "Building_Road");
    dragTiles(at(5, 2), at(5, 6));
    leaveTool(at(0, 0));
    const int2 crossing = at(5, 4);
    Object* road = objects().getTile(crossing.x, crossing.y)->getObject();
    ASSERT_NE(road, nullptr);
    ASSERT_NE(part(road, "SteamFx"), nullptr);
    bringIntoView(crossing);
    const Area area = areaOver(crossing);
    const auto plain = snapshot(area);
    EXPECT_EQ(part(road, "SteamFx")->currentState(), AnimationState::Invisible);
    chooseOnBar("CategorySteam", "Building_Pipeline");
    dragTiles(at(3, 4), at(7, 4));
    leaveTool(at(0, 0));
    harness->frames(3);
    ASSERT_EQ(part(road, "SteamFx")->currentState(), AnimationState::RunningLoop);
    const auto steaming = snapshot(area);
    // The same view without the steam: the pipeline alone is not what changed the picture.
    road->getPartialAnimationComponent()->setPartState("SteamFx", AnimationState::Invisible);
    draw();
    EXPECT_GT(differing(steaming, snapshot(area)), 300);
    EXPECT_GT(differing(plain, steaming), 300);
}

// A granary's piles grow with its stock: empty, a half slot and a full slot each look
// different over the building, and every pile shows the resource it holds.
TEST_F(CityEffects, AGranarysPilesGrowWithItsStock) {
    Object* granary = placeBuilding({"CategoryStockage"}, "Building_Granary", at(5, 5));
    ASSERT_NE(granary, nullptr);
    bringIntoView(granary->getPosition());
    const Area area = areaOver(granary->getPosition());
    Inventory& stock = granary->getInventorySystem()->getStock();
    const int potato = 0, wheat = 1;
    draw();
    const auto empty = snapshot(area);
    stock.add(50.f, potato);
    harness->frames(2);
    const auto half = snapshot(area);
    stock.add(50.f, potato);
    harness->frames(2);
    const auto full = snapshot(area);
    stock.add(100.f, wheat);
    harness->frames(2);
    const auto twoSlots = snapshot(area);
    EXPECT_GT(differing(empty, half), 80);
    EXPECT_GT(differing(half, full), 80);
    EXPECT_GT(differing(full, twoSlots), 80);
}

// A field's crop follows its growth through the season: sown, sprouting, green, ripe and,
// once harvested, bare soil again.
TEST_F(CityEffects, AFieldsCropFollowsItsGrowth) {
    auto* farm = dynamic_cast<Farm*>(placeBuilding({"CategoryFood", "CategoryFarm"}, "Building_FarmWheat", at(5, 5)));
    ASSERT_NE(farm, nullptr);
    ASSERT_FALSE(farm->getParts().empty());
    bringIntoView(farm->getPosition());
    const Area area = areaOver(farm->getPosition());
    std::vector<std::vector<std::uint32_t>> shown;
    for (float progress : {0.f, 10.f, 30.f, 60.f, 90.f, 0.f}) {
        farm->getParts()[0].progressBar = progress;
        harness->frames(2);
        shown.push_back(snapshot(area));
    }
    for (size_t i = 0; i + 2 < shown.size(); ++i) EXPECT_GT(differing(shown[i], shown[i + 1]), 80) << i;
    EXPECT_GT(differing(shown[4], shown[5]), 80);
    EXPECT_LT(differing(shown[0], shown[5]), 20);
}

// Two years of a small city at the default zoom: a street of houses with a well, a wheat farm,
// a granary and upkeep. The farm's field follows the seasons on screen, sown in spring, ripe by late
// summer and bare in winter. With GEARHAVEN_SHOT_DIR set, a picture of each season is kept.
TEST_F(CityEffects, TwoYearsOfACityShowTheFieldsFollowingTheSeasons) {
    const int street = 3;
    chooseOnBar("", "Building_Road");
    dragTiles(at(0, street), at(11, street));
    leaveTool(at(11, 7));
    for (int i = 0; i < 4; ++i) ASSERT_NE(placeHouse(at(2 * i + 1, street + 2)), nullptr);
    auto* farm = dynamic_cast<Farm*>(placeBuilding({"CategoryFood", "CategoryFarm"}, "Building_FarmWheat", at(3, 2)));
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(placeBuilding({"CategoryStockage"}, "Building_Granary", at(7, 2)), nullptr);
    ASSERT_NE(placeBuilding({"CategoryService"}, "Building_Well", at(9, 2)), nullptr);
    // Upkeep, without which the buildings fall to ruins within the two years.
    ASSERT_NE(placeBuilding({"CategoryAdministration"}, "Building_Maintenance", at(11, 2)), nullptr);
    scene()->getInhabitantManager()->addInhabitants(60, "Building_HousePoor");
    bringIntoView(at(6, street));
    // The days pass at the game's fastest speed.
    for (int i = 0; i < 3; ++i) clickAndDraw("TopBar", "Decoration_TopBar/Button_Speed_Up");
    const Area field = areaOver(farm->getPosition());

    std::set<std::string> stages;
    std::vector<std::uint32_t> bare, ripe;
    for (int month = 1; month <= 24; ++month) {
        playDays(30);
        draw();
        const int2 f = farm->getPosition();
        ASSERT_EQ(objects().getTile(f.x, f.y)->getObject(), farm) << "the farm fell in month " << month;
        const std::string stage = farm->getParts()[0].getStage();
        stages.insert(stage);
        if (stage == "-1" && bare.empty()) bare = snapshot(field);
        if (stage == "3" && ripe.empty()) ripe = snapshot(field);
        if (month % 3 == 0) harness->shot("two-year-city-month-" + std::to_string(month));
    }
    EXPECT_TRUE(stages.count("-1"));
    EXPECT_TRUE(stages.count("3"));
    EXPECT_GE(stages.size(), 3u);
    ASSERT_FALSE(bare.empty());
    ASSERT_FALSE(ripe.empty());
    EXPECT_GT(differing(bare, ripe), 400);
}
