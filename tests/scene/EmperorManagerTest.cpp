// The emperor's requests through their states, the reputation they move, and the save form.
#include "CityWorld.h"

#include "scene/EmperorManager.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace {

// The shipped standing rules: +10 for a met request, -15 for a failed one. The script
// records what it hears of request 7.
class Emperor : public ::testing::Test {
protected:
    Emperor() : world(cityRows(8, 8)), emperor(&world.lua()) {
        world.runScript("S.requests[7] = 'running'");
        emperor.iRep = 40;
    }
    std::string heard() { return world.scriptValue("S.requests[7]"); }

    CityWorld world;
    EmperorManager emperor;
};

TEST_F(Emperor, AMetRequestIsWarnedAboutPaidAndRewardedOnItsDeadline) {
    ASSERT_TRUE(emperor.startRequest(7, 32));
    emperor.dailyUpdate(&world.lua()); // 31 days left
    EXPECT_EQ(emperor.state, Request_Running);
    emperor.dailyUpdate(&world.lua()); // 30: the script is told
    EXPECT_EQ(emperor.state, Request_LastDays);
    EXPECT_EQ(heard(), "reminded");

    emperor.fulfilRequest(&world.lua());
    EXPECT_EQ(heard(), "paid");
    EXPECT_EQ(emperor.iRep, 40); // the reward waits for the deadline
    world.runScript("S.requests[7] = 'reminded'");
    emperor.fulfilRequest(&world.lua()); // a second payment is not taken
    EXPECT_EQ(heard(), "reminded");

    for (int day = 0; day < 29; ++day) emperor.dailyUpdate(&world.lua());
    EXPECT_EQ(emperor.index, 7);
    emperor.dailyUpdate(&world.lua());
    EXPECT_EQ(emperor.iRep, 50);
    EXPECT_EQ(heard(), "succeeded");
    EXPECT_EQ(emperor.state, Request_None);
    EXPECT_EQ(emperor.index, -1);
    EXPECT_FALSE(emperor.fulfilled);
}

TEST_F(Emperor, AnUnmetRequestFailsAndCostsStanding) {
    ASSERT_TRUE(emperor.startRequest(7, 1));
    emperor.dailyUpdate(&world.lua()); // settled at once, without a warning
    EXPECT_EQ(emperor.iRep, 25);
    EXPECT_EQ(heard(), "failed");
    EXPECT_EQ(emperor.state, Request_None);

    // Below the cost of a failure the emperor asks nothing; without a request paying does nothing.
    emperor.iRep = 14;
    EXPECT_FALSE(emperor.startRequest(8, 60));
    EXPECT_EQ(emperor.index, -1);
    world.runScript("S.requests[7] = 'running'");
    emperor.fulfilRequest(&world.lua());
    EXPECT_FALSE(emperor.fulfilled);
    EXPECT_EQ(heard(), "running");
}

TEST_F(Emperor, TheSaveFormKeepsTheRequestAndRefusesImpossibleStates) {
    emperor.name = "Ottokar";
    emperor.startRequest(7, 45);
    emperor.fulfilRequest(&world.lua());
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* scene = document.NewElement("scene");
    document.InsertEndChild(scene);
    emperor.save(document, scene);

    EmperorManager copy(&world.lua());
    ASSERT_TRUE(copy.load(document, scene));
    EXPECT_EQ(copy.name, "Ottokar");
    EXPECT_EQ(copy.getName(), "Ottokar");
    EXPECT_EQ(copy.iRep, 40);
    EXPECT_EQ(copy.index, 7);
    EXPECT_EQ(copy.timer, 45);
    EXPECT_EQ(copy.state, Request_Running);
    EXPECT_TRUE(copy.fulfilled);

    // A request that ended leaves none running; a state that is none refuses the save.
    for (int ended : {2, 3}) {
        scene->FirstChildElement("emperorM")->SetAttribute("state", ended);
        EmperorManager loaded(&world.lua());
        loaded.load(document, scene);
        EXPECT_EQ(loaded.state, Request_None) << ended;
        EXPECT_EQ(loaded.index, -1) << ended;
    }
    for (int bad : {-1, 9}) {
        scene->FirstChildElement("emperorM")->SetAttribute("state", bad);
        EmperorManager loaded(&world.lua());
        EXPECT_THROW(loaded.load(document, scene), SaveError) << bad;
    }
}

} // namespace
