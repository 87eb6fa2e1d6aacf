// The migrant quota by happiness, the release of queued newcomers and the save form.
#include "CityWorld.h"

#include "scene/MigrantManager.h"
#include "scene/Scene.h"
#include "world/units/Migrant.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cmath>
#include <tinyxml2.h>

namespace {

// The immigrant walking to a house; null when there is none.
Migrant* migrantFor(CityWorld& world, const House* house) {
    for (const auto& [index, object] : world.objects().objectsOfType("Unit_MigrantPoor"))
        if (auto* migrant = dynamic_cast<Migrant*>(object); migrant && migrant->getHouse() == house->getIndex())
            return migrant;
    return nullptr;
}

// The shipped settings: 40 a season, factor 0.2 at happiness -30 and 2.0 at 60.
class Migration : public ::testing::Test {
protected:
    Migration() : world(cityRows(16, 10)) { world.road({0, 1}, {15, 1}); }
    CityWorld world;
};

TEST_F(Migration, TheQuotaFollowsHappinessBetweenItsBounds) {
    const MigrantManager& migrants = world.migrants();
    struct Case {
        float happiness, expo;
        int limit;
    };
    for (const Case& c : {Case{0.f, 1.f, 40}, Case{30.f, 1.f, 60}, Case{60.f, 1.f, 80}, Case{500.f, 1.f, 80},
                          Case{-15.f, 1.f, 24}, Case{-30.f, 1.f, 8}, Case{-100.f, 1.f, 8}, Case{0.f, 2.f, 80}})
        EXPECT_EQ(migrants.seasonLimit(c.happiness, c.expo), c.limit) << c.happiness << " x " << c.expo;
    world.migrants().setModificator(0.5f);
    EXPECT_EQ(migrants.seasonLimit(0.f, 1.f), 20);
    world.migrants().setMaxPerSeason(0);
    EXPECT_EQ(migrants.seasonLimit(100.f, 1.f), 0);
}

TEST_F(Migration, QueuedNewcomersArriveWhenTheTimerAndTheQuotaAllow) {
    MigrantManager& migrants = world.migrants();
    House* first = world.placeHouse("Building_HousePoor", {3, 3});
    House* second = world.placeHouse("Building_HousePoor", {6, 3});
    world.day();
    ASSERT_EQ(migrants.getQueue().size(), 2u);

    // The timer (half a day) runs down frame by frame.
    migrants.update(&world.objects(), 0.4f);
    EXPECT_EQ(migrants.getQueue().size(), 2u);
    migrants.update(&world.objects(), 0.1f);
    EXPECT_EQ(migrants.getQueue().size(), 1u);
    // The newcomer sets out from the map entry and moves in when it gets there.
    Migrant* newcomer = migrantFor(world, first);
    ASSERT_TRUE(newcomer);
    EXPECT_EQ(newcomer->getPosition(), g_mapEntryTile);
    EXPECT_TRUE(newcomer->getPath());
    EXPECT_EQ(first->getInhabitants(), 0);
    newcomer->arriveAtHouse();
    EXPECT_EQ(first->getInhabitants(), 8);
    EXPECT_EQ(migrants.getPerSeason(), 1);
    EXPECT_GE(migrants.getTimer(), 0.5f);
    EXPECT_LE(migrants.getTimer(), 1.5f);

    // With the season's quota used up (1 at happiness 100: 1 x 2.0 x 0.5) the timer keeps
    // falling and nobody comes.
    migrants.setMaxPerSeason(1);
    migrants.setModificator(0.5f);
    migrants.update(&world.objects(), 10.f);
    EXPECT_EQ(migrants.getQueue().size(), 1u);
    EXPECT_LT(migrants.getTimer(), 0.f);
    migrants.setModificator(1.f);
    migrants.update(&world.objects(), 0.f);
    EXPECT_TRUE(migrants.getQueue().empty());
    ASSERT_TRUE(migrantFor(world, second));
    migrantFor(world, second)->arriveAtHouse();
    EXPECT_EQ(second->getInhabitants(), 8);
    EXPECT_EQ(world.inhabitants().getInhabitants("Building_HousePoor"), 16);

    // An empty queue keeps the timer as it is.
    const float timer = migrants.getTimer();
    migrants.update(&world.objects(), 1.f);
    EXPECT_FLOAT_EQ(migrants.getTimer(), timer);
}

TEST_F(Migration, TheSaveFormKeepsTheQueueAndRefusesOtherTypes) {
    MigrantManager& migrants = world.migrants();
    migrants.requestMigrant(4, "Building_HousePoor");
    migrants.requestMigrant(9, "Building_HouseRich");
    migrants.setModificator(1.5f);
    migrants.setTimer(0.75f);
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* objects = document.NewElement("objManager");
    document.InsertEndChild(objects);
    migrants.save(document, objects);
    tinyxml2::XMLElement* saved = objects->FirstChildElement("migrantManager");
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(saved->Attribute("tandomDelayMax"), nullptr);

    MigrantManager copy(&world.lua());
    copy.requestMigrant(1, "Building_HousePoor");
    ASSERT_TRUE(copy.load(document, objects));
    ASSERT_EQ(copy.getQueue().size(), 2u);
    EXPECT_EQ(copy.getQueue()[0].index, 4);
    EXPECT_EQ(copy.getQueue()[1].ID, "Unit_MigrantRich");
    EXPECT_FLOAT_EQ(copy.getTimer(), 0.75f);
    EXPECT_EQ(copy.seasonLimit(0.f, 1.f), 60);
    EXPECT_EQ(copy.cancelForHouse(4), 1);

    // Only the two migrant types may walk in.
    tinyxml2::XMLElement* stranger = document.NewElement("migrant");
    stranger->SetAttribute("index", 3);
    stranger->SetAttribute("ID", "Building_Townhall");
    saved->FirstChildElement("migrants")->InsertEndChild(stranger);
    MigrantManager other(&world.lua());
    EXPECT_THROW(other.load(document, objects), SaveError);
}

} // namespace

// Timers and factors of a save must lie within what the rules can use: a delay too large for an
// int, a timer that is not a number, a negative quota refuse the save.
TEST_F(Migration, SavedTimersAndFactorsOutsideTheirBoundsAreRefused) {
    MigrantManager& migrants = world.migrants();
    tinyxml2::XMLDocument good;
    good.InsertEndChild(good.NewElement("objManager"));
    migrants.save(good, good.RootElement());
    for (const auto& [attribute, value] :
         {std::pair{"nb", "-7"}, std::pair{"timer", "nan"}, std::pair{"tandomDelayMax", "1e30"},
          std::pair{"nbPerSeason", "-3"}, std::pair{"modificator", "inf"}}) {
        tinyxml2::XMLDocument document;
        document.InsertEndChild(good.RootElement()->DeepClone(&document));
        document.RootElement()->FirstChildElement("migrantManager")->SetAttribute(attribute, value);
        MigrantManager copy(&world.lua());
        EXPECT_THROW(copy.load(document, document.RootElement()), SaveError) << attribute;
    }
}
