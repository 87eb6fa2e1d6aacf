// The tutorial played for a year and a half with what it asks for built: the architect keeps
// every building standing, the town hall lets the taxes outweigh the wages, and the houses
// grow enough for every objective to be met.
#include "app/Game.h"
#include "object/Building.h"
#include "object/House.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "support/GameDays.h"
#include "support/GameHarness.h"
#include "support/core/EntryStreet.h"
#include "visual/Camera.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <gtest/gtest.h>

#include <map>

TEST(TutorialRun, WhatTheTutorialAsksForStandsPaysItsWayAndMeetsEveryObjective) {
    GameHarness harness;
    harness.init();
    Scene* scene = harness.launchMission(1);
    ASSERT_TRUE(scene);
    ObjectManager& objects = *scene->getObjectManager();
    EntryStreet street(objects);
    ASSERT_GE(street.lay(34), 16u);
    const auto build = [&](const std::string& type) { return street.build(type); };
    // The tutorial's objectives, in its order.
    std::map<int, std::string> asked;
    for (int i = 0; i < 6; ++i) {
        Object* house = build("Building_HousePoor");
        ASSERT_TRUE(house) << "house " << i;
        asked[house->getIndex()] = "Building_HousePoor";
    }
    for (const char* type : {"Building_FarmPotatoe", "Building_Granary", "Building_Store", "Building_Well",
                             "Building_Maintenance", "Building_Townhall", "Building_Taxman"}) {
        Object* building = build(type);
        ASSERT_TRUE(building) << type;
        asked[building->getIndex()] = type;
    }

    Camera& camera = *scene->getCamera();
    camera.m_fCameraPosition = camera.centredOn(street.tiles()[street.tiles().size() / 2]);
    TimeManager& time = *scene->getTimeManager();
    time.speedUp();
    time.speedUp();
    // The days at the player's frame length, at the fastest speed.
    const AtPlayerPace pace(harness);
    const int days = 540;
    const long long frameLimit = frameLimitFor(time, days, kPlayerFrameMs);
    MoneyManager& money = *scene->getMoneyManager();
    const int afterBuilding = money.money;
    const Date start = time.getDate();
    int lowest = afterBuilding, population = 0;
    bool won = false;
    testing::internal::CaptureStdout();
    for (long long frame = 0; frame < frameLimit && dayNumberOf(time.getDate()) - dayNumberOf(start) < days; ++frame) {
        harness.frame();
        lowest = std::min(lowest, money.money);
        population = std::max(population, scene->getInhabitantManager()->getInhabitants("Building_HousePoor"));
        // The victory window stops the clock; the player plays on.
        if (time.isPaused()) {
            won = won || LuaRef::global(harness.game().getLuaManager()->getState(), "S")["won"].toBool();
            time.resume();
        }
    }
    const std::string out = testing::internal::GetCapturedStdout();
    harness.shot("tutorial-eighteen-months");
    EXPECT_GE(dayNumberOf(time.getDate()) - dayNumberOf(start), days);

    // Nothing the player was told to build fell to ruins.
    for (const auto& [index, type] : asked) {
        const Object* object = objects.getObjectByIndex(index);
        EXPECT_TRUE(object && object->getTypeName() == type) << type << " " << index;
    }
    EXPECT_EQ(objects.countPlacedObjects("Building_Remains"), 0);
    // The taxes came in and the treasury grew back from its lowest point.
    EXPECT_GT(money.seasonTaxes, money.seasonPay) << out;
    EXPECT_GT(money.money, lowest);
    // Every objective met: the script declared the victory.
    EXPECT_GE(population, 60);
    EXPECT_TRUE(won);
}
