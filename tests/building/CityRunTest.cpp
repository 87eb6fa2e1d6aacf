// Two game years of a small city in a running mission: potatoes grow in season, carriers take
// them to the granary, the market fetches them and its seller hands them to the houses, which
// rise; the tax collector walks past the houses, and each season the treasury takes what the
// visited houses owe and pays the workers.
#include "app/Game.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/Gauge.h"
#include "object/GlobalHouse.h"
#include "object/House.h"
#include "object/WorkingPlace.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/TimeManager.h"
#include "support/GameDays.h"
#include "support/GameHarness.h"
#include "support/core/EntryStreet.h"
#include "support/core/SeasonLedger.h"
#include "visual/Camera.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kPotato = 0;
} // namespace

TEST(CityRun, FoodFlowsFromTheFieldsToTheHousesWhichRiseAndTheSeasonsAreTaxedAndPaid) {
    GameHarness harness;
    harness.init();
    Scene* scene = harness.launchMission(1);
    ASSERT_TRUE(scene);
    ObjectManager& objects = *scene->getObjectManager();
    EntryStreet street(objects);
    ASSERT_GE(street.lay(30), 12u);
    const auto build = [&](const std::string& type) { return street.build(type); };
    Object* townhall = build("Building_Townhall");
    Object* farm = build("Building_FarmPotatoe");
    Object* granary = build("Building_Granary");
    Object* market = build("Building_Store");
    Object* well = build("Building_Well");
    // The architect keeps the buildings from falling into ruins over the two years.
    Object* architect = build("Building_Maintenance");
    Object* taxOffice = build("Building_Taxman");
    std::vector<House*> houses;
    for (int i = 0; i < 4; ++i)
        if (auto* house = dynamic_cast<House*>(build("Building_HousePoor"))) houses.push_back(house);
    ASSERT_TRUE(townhall && farm && granary && market && well && architect && taxOffice);
    ASSERT_GE(houses.size(), 2u);

    Camera& camera = *scene->getCamera();
    camera.m_fCameraPosition = camera.centredOn(street.tiles()[street.tiles().size() / 2]);
    TimeManager& time = *scene->getTimeManager();
    time.speedUp();
    time.speedUp();
    // The days at the player's frame length, at the fastest speed.
    const AtPlayerPace pace(harness);
    const int days = 720;
    const long long frameLimit = frameLimitFor(time, days, kPlayerFrameMs);
    SeasonLedger ledger(*scene);
    testing::internal::CaptureStdout();
    const Date start = time.getDate();
    // Buildings may fall into ruins on the way: they are looked up by index every frame.
    const auto byIndex = [&](const Object* o) { return objects.getObjectByIndex(o->getIndex()); };
    std::vector<int> houseIndices;
    for (House* house : houses) houseIndices.push_back(house->getIndex());
    const int farmIndex = farm->getIndex(), granaryIndex = granary->getIndex(), marketIndex = market->getIndex();
    (void)byIndex;
    float grown = 0.f, stored = 0.f, atMarket = 0.f, inHouses = 0.f;
    int topLevel = 0;
    for (long long frame = 0; frame < frameLimit && dayNumberOf(time.getDate()) - dayNumberOf(start) < days; ++frame) {
        harness.frame();
        grown = std::max(grown, stockOf(objects.getObjectByIndex(farmIndex), kPotato));
        stored = std::max(stored, stockOf(objects.getObjectByIndex(granaryIndex), kPotato));
        atMarket = std::max(atMarket, stockOf(objects.getObjectByIndex(marketIndex), kPotato));
        for (int index : houseIndices) {
            auto* house = dynamic_cast<House*>(objects.getObjectByIndex(index));
            if (!house) continue;
            inHouses = std::max(inHouses, stockOf(house, kPotato));
            topLevel = std::max(topLevel, house->getLevel());
        }
    }
    testing::internal::GetCapturedStdout();
    harness.shot("city-two-years");
    EXPECT_GE(dayNumberOf(time.getDate()) - dayNumberOf(start), days);
    for (int index : {farmIndex, granaryIndex, marketIndex}) EXPECT_TRUE(objects.getObjectByIndex(index)) << index;
    EXPECT_GT(grown, 0.f);
    EXPECT_GT(stored, 0.f);
    EXPECT_GT(atMarket, 0.f);
    EXPECT_GT(inHouses, 0.f);
    EXPECT_GT(topLevel, 0);

    // Eight seasons began; each took what the visited houses owed, and paid the workers.
    ledger.expectTaxedAndPaid();
}
