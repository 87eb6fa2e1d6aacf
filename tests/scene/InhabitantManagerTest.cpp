// The population office: labour by priority with workers and automata, happiness and its
// tooltip, rebellion, sponsors, population loss and the save form.
#include "CityWorld.h"
#include "TestWorkplace.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace {

// The shipped constants: 45 % of the poor work, half the staff makes a place active.
class Labour : public ::testing::Test {
protected:
    // The places and roads of the tests below use coordinates from 0 to 29, which this city of 30
    // by 30 tiles just holds.
    Labour() : world(cityRows(30, 30)) {}

    // The cast gives null when the world returns nothing or something other than a TestWorkplace,
    // so a test that uses the result unchecked depends on the build having worked.
    TestWorkplace* build(const std::string& type, int2 tile) {
        return dynamic_cast<TestWorkplace*>(world.build(type, tile));
    }
    // Adds to the office's count without placing a house. The working part is rounded down: 23
    // poor give 10.35 and so 10 workers, 25 give 11.25 and so 11.
    void people(int poor) { world.inhabitants().addInhabitants(poor, "Building_HousePoor"); }
    // Hires anew from all the people present. A test that needs a new date moves m_iDay on and
    // updates the history before it calls this.
    void day() { world.inhabitants().dailyUpdate(&world.objects(), &world.history(), &world.money(), nullptr); }

    // Declared before world because members are constructed in this order and destroyed in
    // reverse: the creators are there before the city is built and outlive it.
    TestWorkplaces creators;
    CityWorld world;
};

// The farms have 6 jobs each, the granary 6 and the townhall 8. The farms are served before the
// granary, and each pass gives both of them one worker: after four passes 8 of the 9 are placed,
// and the fifth gives the last one to farm A, leaving 5 and 4.
TEST_F(Labour, WorkersGoOnePerPassByPriorityAndRunOutMidPass) {
    TestWorkplace* farmA = build("Building_FarmWheat", {4, 4});
    TestWorkplace* farmB = build("Building_FarmWheat", {8, 4});
    TestWorkplace* granary = build("Building_Granary", {12, 4});
    TestWorkplace* townhall = build("Building_Townhall", {16, 4});
    ASSERT_TRUE(farmA && farmB && granary && townhall);

    people(20); // 9 workers
    day();
    EXPECT_EQ(farmA->workers, 5);
    EXPECT_EQ(farmB->workers, 4);
    EXPECT_EQ(granary->workers, 0);
    EXPECT_TRUE(farmA->active && farmB->active);
    EXPECT_FALSE(granary->active);
    EXPECT_EQ(world.inhabitants().getCategoryWorkers("Workers", "Food"), 9);
    EXPECT_EQ(world.inhabitants().getCategoryWorkersMax("Workers", "Food"), 12);
    // The demand counts filled and open jobs alike: 6 + 6 + 6 + 8 = 26. Less the 9 employed, 17
    // are missing.
    EXPECT_EQ(world.inhabitants().getLabourDemand("Workers"), 26);
    EXPECT_EQ(world.inhabitants().getLabourMissing(), 17);
    EXPECT_EQ(world.inhabitants().getEmployedWorkers(), 9);
    EXPECT_FLOAT_EQ(world.inhabitants().getUnemployment(), 0.f);
    EXPECT_NE(world.inhabitants().getPopulationTooltip().find("17 workers missing"), std::string::npos);

    people(40); // 27 workers: every place is full and one is left
    // The date moves first, then the history, then the hiring, so that the samples read at the end
    // belong to the new date.
    world.date().m_iDay += 1;
    world.history().dailyUpdate();
    day();
    EXPECT_EQ(farmA->workers, 6);
    EXPECT_EQ(farmB->workers, 6);
    EXPECT_EQ(granary->workers, 6);
    EXPECT_EQ(townhall->workers, 8);
    // A pool that covers every job gives each place all it lacks at once, as the passes would.
    EXPECT_TRUE(farmA->active && farmB->active && granary->active && townhall->active);
    EXPECT_EQ(world.inhabitants().getCategoryWorkers("Workers", "Food"), 12);
    // 1 idle worker of 27 is 3.7 %, and the figure is cut to 3, not rounded to 4.
    EXPECT_FLOAT_EQ(world.inhabitants().getUnemployment(), 3.f);
    EXPECT_EQ(world.inhabitants().getEmployedWorkers(), 26);
    EXPECT_NE(world.inhabitants().getPopulationTooltip().find("Unemployment : 3 %"), std::string::npos);
    // Each language writes the colon between a label and its figure its own way.
    for (const auto& [language, line] : {std::pair{"German", "Arbeitslose: 3 %"}, {"Chinese", "失业：3 %"}}) {
        world.lua().initGame(language);
        // The text is made again from the last hiring, so a change of language needs no further
        // day().
        world.inhabitants().updateTopBar(&world.objects());
        EXPECT_NE(world.inhabitants().getPopulationTooltip().find(line), std::string::npos)
            << world.inhabitants().getPopulationTooltip();
    }
    world.lua().initGame("English");

    // The history samples today's figures.
    EXPECT_FLOAT_EQ(world.history().getSeries(Historic_PoorInhabitants)->valueAt(world.date()), 60.f);
    EXPECT_FLOAT_EQ(world.history().getSeries(Historic_Unemployment)->valueAt(world.date()), 3.f);
}

// What the screens read is the day's hiring: people who come or go during the day change the
// head count, not the employed, the jobs or the working age, and a load brings them back.
TEST_F(Labour, TheLabourFiguresAreTheDaysHiringUntilTheNextAndComeBackWithASave) {
    TestWorkplace* farm = build("Building_FarmWheat", {4, 4});
    TestWorkplace* granary = build("Building_Granary", {8, 4});
    people(20); // 9 workers for 12 jobs
    day();
    InhabitantManager& office = world.inhabitants();
    // Working age, employed, jobs and unfilled jobs, in this order, so that one comparison checks
    // all four; 9 workers for 12 jobs leave 3 unfilled.
    const auto figures = [](const InhabitantManager& o) {
        return std::vector<int>{o.getWorkingAge(), o.getEmployedWorkers(), o.getLabourDemand("Workers"),
                                o.getJobsUnfilled()};
    };
    const std::vector<int> hiring{9, 9, 12, 3};
    EXPECT_EQ(figures(office), hiring);
    EXPECT_EQ(farm->workers + granary->workers, 9);
    people(40); // arrivals after the hiring: 27 of working age tomorrow
    EXPECT_EQ(figures(office), hiring);
    // A refresh of the top bar must not count the arrivals either: the text still says 3, though
    // 27 workers would cover the 12 jobs.
    office.updateTopBar(&world.objects());
    EXPECT_NE(office.getPopulationTooltip().find("3 workers missing"), std::string::npos);

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* scene = document.NewElement("scene");
    document.InsertEndChild(scene);
    office.save(document, scene);
    InhabitantManager copy(&world.lua());
    copy.load(document, scene);
    // Employed, jobs and unfilled jobs come back as the hiring left them. The working age is
    // worked out from the 60 saved people, hence 27 where the running office still says 9.
    EXPECT_EQ(figures(copy), (std::vector<int>{27, 9, 12, 3})) << "the saved people of working age, counted anew";

    world.date().m_iDay += 1;
    world.history().dailyUpdate();
    day();
    // The 27 now fill all 12 jobs and 15 stay idle; 15 of 27 is 55.6 %, again cut to 55.
    EXPECT_EQ(figures(office), (std::vector<int>{27, 12, 12, 0}));
    EXPECT_FLOAT_EQ(office.getUnemployment(), 55.f); // 15 of 27
}

// The population tooltip's last line says how many workers the jobs lack, the word agreeing
// with the number.
TEST_F(Labour, TheMissingWorkersAgreeWithTheirNumberInThePopulationTooltip) {
    build("Building_FarmWheat", {4, 4});
    build("Building_Granary", {8, 4}); // 12 jobs
    // Takes what follows the last closing bracket, the end of a colour tag. Without a bracket
    // rfind returns npos, npos + 1 wraps to 0 and the whole tooltip comes back.
    const auto lastLine = [this] {
        const std::string& tooltip = world.inhabitants().getPopulationTooltip();
        return tooltip.substr(tooltip.rfind(']') + 1);
    };
    people(23); // 10 workers
    day();
    EXPECT_EQ(lastLine(), "2 workers missing");
    // 25 people give 11 workers for the 12 jobs, so one is missing and the singular is due.
    people(2); // 11 workers
    world.date().m_iDay += 1;
    world.history().dailyUpdate();
    day();
    EXPECT_EQ(lastLine(), "1 worker missing");
    world.lua().initGame("French");
    world.inhabitants().updateTopBar(&world.objects());
    EXPECT_EQ(lastLine(), "1 ouvrier manquant");
    world.lua().initGame("English");
}

// Three ways to go without workers, which differ in the demand: a farm out of season and a market
// switched off offer no job, while a type set inactive keeps its 6 jobs in the demand and gets
// nobody, although there are 45 workers.
TEST_F(Labour, SwitchedOffOutOfSeasonAndInactiveTypesOfferOrGetNoJob) {
    TestWorkplace* farm = build("Building_FarmWheat", {4, 4});
    TestWorkplace* granary = build("Building_Granary", {8, 4});
    TestWorkplace* market = build("Building_Store", {12, 4});
    farm->inSeason = false;
    market->forcedActive = false;
    world.inhabitants().setInactiveIDs({"Building_Granary"});
    people(100);
    day();
    EXPECT_EQ(world.inhabitants().getLabourDemand("Workers"), 6); // the granary alone
    EXPECT_EQ(farm->workers + granary->workers + market->workers, 0);

    world.inhabitants().setReactiveIDs({"Building_Granary"});
    // The timer holds back the hiring: at 2, the next two daily updates place nobody and the third
    // fills the granary.
    world.inhabitants().setTimerNoWorker(2);
    day();
    EXPECT_EQ(granary->workers, 0);
    EXPECT_EQ(world.inhabitants().getCategoryWorkersMax("Workers", "Distribution"), 6);
    day();
    EXPECT_EQ(granary->workers, 0);
    day();
    EXPECT_EQ(granary->workers, 6);
}

// A save may list a type in two categories: its workplaces are staffed once, by the first
// category to reach them, however the hiring learns what they need.
TEST_F(Labour, AWorkplaceListedInTwoCategoriesIsStaffedOnce) {
    TestWorkplace* granary = build("Building_Granary", {8, 4});
    ASSERT_TRUE(granary);
    InhabitantManager& office = world.inhabitants();
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* scene = document.NewElement("scene");
    document.InsertEndChild(scene);
    office.save(document, scene);
    for (auto* big = scene->FirstChildElement("inhabitantManager")
                         ->FirstChildElement("allCategoriesPrio")
                         ->FirstChildElement("bigCategory");
         big; big = big->NextSiblingElement("bigCategory"))
        for (auto* category = big->FirstChildElement("category"); category;
             category = category->NextSiblingElement("category"))
            if (std::string(category->Attribute("name")) == "Food") {
                // The element is made by the same document it goes into, since tinyxml2 does not
                // insert a node of another document.
                tinyxml2::XMLElement* listed = document.NewElement("building");
                listed->SetAttribute("name", "Building_Granary");
                listed->SetAttribute("priority", 1.f);
                category->InsertEndChild(listed);
            }
    office.load(document, scene);
    people(100); // 45 workers
    day();
    // 45 workers cover every job, the case in which places are filled at once and not pass by
    // pass. The granary must still count once: 6 in Food, 0 in Distribution and 6 employed, not
    // 12.
    EXPECT_EQ(granary->workers, 6);
    EXPECT_EQ(office.getCategoryWorkers("Workers", "Food"), 6);
    EXPECT_EQ(office.getCategoryWorkers("Workers", "Distribution"), 0);
    EXPECT_EQ(office.getEmployedWorkers(), 6);
}

// Of the 5 automata the unfinished expo takes 3, which leaves 2. The extractor's 4 and the
// finished hangar's 3 come out of the 45 workers instead.
TEST_F(Labour, AutomataStaffUnfinishedWondersAndWorkersTheSteamNetworkAndFinishedOnes) {
    TestWorkplace* factory = build("Building_AutomatonFactory", {4, 4});
    TestWorkplace* extractor = build("Building_Extractor", {8, 4});
    TestWorkplace* expo = build("Building_WorldExpo", {16, 8});
    TestWorkplace* hangar = build("Building_ZeppelinHangar", {24, 8});
    // The factory asks for nobody itself, so all it brings to the figures is its 5 automata.
    factory->nbWorkers = 0;
    factory->automatons = 5;
    expo->nbWorkers = 3;
    hangar->nbWorkers = 3;
    hangar->finished = true;
    people(100);
    day();
    EXPECT_EQ(extractor->workers, 4); // from the workers: the network runs before there are automata
    EXPECT_EQ(expo->workers, 3);
    EXPECT_EQ(world.inhabitants().getWorkersLeft("Automatons"), 2);
    EXPECT_EQ(hangar->workers, 3); // from the workers
    EXPECT_EQ(world.inhabitants().getLabourDemand("Automatons"), 3);
    EXPECT_NE(world.inhabitants().getAutomatonTooltip().find("Automatons : 5"), std::string::npos);
    EXPECT_NE(world.inhabitants().getAutomatonTooltip().find("Idle automatons : 2"), std::string::npos);
    EXPECT_EQ(world.inhabitants().getPopulationTooltip().find("Automatons"), std::string::npos);
}

// A priority is held between 0 and 5. Food starts at 0, so a step down leaves it there, and ten
// steps up stop at 5 after the fifth.
TEST_F(Labour, PrioritiesStayWithinTheirPool) {
    InhabitantManager& office = world.inhabitants();
    office.changeCategoryPriority("Workers", "Food", -1);
    EXPECT_FLOAT_EQ(office.getAllCategoriesPrio().at("Workers").at("Food").priority, 0.f);
    for (int i = 0; i < 10; ++i) office.changeCategoryPriority("Workers", "Food", +1);
    EXPECT_FLOAT_EQ(office.getAllCategoriesPrio().at("Workers").at("Food").priority, 5.f);
    // A pool of an unknown name must not make the change fail, and its count of workers reads 0.
    office.changeCategoryPriority("Nobody", "Food", 1);
    EXPECT_EQ(office.getCategoryWorkers("Nobody", "Food"), 0);
}

// Happiness.

TEST_F(Labour, HappinessSumsItsTermsAndShowsThemInTheTooltip) {
    InhabitantManager& office = world.inhabitants();
    office.computeHappiness(&world.objects(), &world.money());
    EXPECT_FLOAT_EQ(office.getHappiness(), 100.f);
    EXPECT_NE(office.getHappinessTooltip().find("Too few workers"), std::string::npos);
    // Switched off, the result is 100 whatever the city is like, so it has to be switched on again
    // before the terms can be tested.
    office.setHappinessActivated(false);
    people(100);
    office.computeHappiness(&world.objects(), &world.money());
    EXPECT_FLOAT_EQ(office.getHappiness(), 100.f);
    EXPECT_NE(office.getHappinessTooltip().find("does not count"), std::string::npos);
    office.setHappinessActivated(true);

    world.road({0, 1}, {29, 1});
    House* house = world.placeHouse("Building_HousePoor", {3, 3});
    house->getInventorySystem()->getStock().add(10.f, 0);
    house->getInventorySystem()->getStock().add(10.f, 3);
    // Called once the stock is filled, so that the gauge takes in both kinds; 2 of 4 gives the 10
    // for food below.
    house->updateGauges(); // two kinds of food of four
    TestWorkplace* townhall = build("Building_Townhall", {16, 8});
    townhall->active = true;
    office.addHappinessModifier(2.f, 5.f);
    office.addHappinessModifier(1.f, -3.f);
    // An event of 0 days is left out: its 100 shows neither in the sum nor among the two modifiers
    // counted below.
    office.addHappinessModifier(0.f, 100.f);
    office.computeHappiness(&world.objects(), &world.money());
    // food 10, tax 1/2 x -15, pay 1/1 x 15, housing 20, events 5 - 3.
    EXPECT_FLOAT_EQ(office.getHappiness(), 39.5f);
    const std::string& tooltip = office.getHappinessTooltip();
    // Compared whole, which fixes the order of the terms, the single decimal and the blank line
    // before the total. The terms that are not 0 add up to it: 10 - 7.5 + 15 + 20 + 2 = 39.5.
    EXPECT_EQ(tooltip,
              "[colour='FFF0E2C0']Food: 10.0\nDrink: 0.0\nTaxes: -7.5\nWages: 15.0\nHousing: 20.0\n"
              "Unemployment: 0.0\nWonders: 0.0\nEvents: 2.0\n\nHappiness: 39.5");
    EXPECT_EQ(office.getHappinessIcon(), 4);
    EXPECT_EQ(office.getHappinessModifiers().size(), 2u);

    // The next day the second event is over; without a working townhall taxes count 0.
    townhall->active = false;
    // The one-day event counted in the first computation and is dropped by this one; the two-day
    // event still gives its 5.
    office.computeHappiness(&world.objects(), &world.money());
    EXPECT_FLOAT_EQ(office.getHappiness(), 10.f + 15.f + 20.f + 5.f);
    EXPECT_EQ(office.getHappinessModifiers().size(), 1u);
}

TEST_F(Labour, ARebellionBreaksOutOnceBelowTheThresholdInAPopulousCity) {
    InhabitantManager& office = world.inhabitants();
    int raised = 0;
    int2 start(5, 5);
    // Gives the rebel's id through the reference and returns its tile. start is captured by
    // reference, so the test can change what the next call returns; (-1, -1) means nobody was
    // placed, even though an id was set.
    office.setRebelSpawner([&](ObjectManager*, int& rebel) {
        ++raised;
        rebel = 42;
        return start;
    });
    // One short of the 300 at which a rebellion can begin; the single person added below makes the
    // difference.
    people(299);
    office.addHappinessModifier(100.f, -100.f);
    office.computeHappiness(&world.objects(), &world.money());
    ASSERT_LE(office.getHappiness(), -40.f);
    office.checkRebellion(&world.objects());
    EXPECT_FALSE(office.isRebellion()); // too few workers' people

    people(1);
    start = int2(-1, -1); // no rebel could be placed: tried again later
    office.checkRebellion(&world.objects());
    EXPECT_FALSE(office.isRebellion());
    start = int2(5, 5);
    office.checkRebellion(&world.objects());
    EXPECT_TRUE(office.isRebellion());
    office.checkRebellion(&world.objects());
    // The spawner ran for the failed try and for the successful one. Neither the check with 299
    // people nor the one during the rebellion reached it.
    EXPECT_EQ(raised, 2);
    world.runScript("assert(S.rebellions == 1)");
    // Only the rebel leading it ends the rebellion.
    EXPECT_FALSE(office.endRebellion(7));
    EXPECT_TRUE(office.isRebellion());
    EXPECT_TRUE(office.endRebellion(42));
    EXPECT_FALSE(office.isRebellion());
    EXPECT_EQ(office.getRebel(), -1);
}

TEST_F(Labour, SponsorsFollowTheNotablesLastGivenFirstWithdrawn) {
    InhabitantManager& office = world.inhabitants();
    TestWorkplace* workshop = build("Building_InventorWorkshop", {6, 6});
    world.inhabitants().addInhabitants(100, "Building_HouseRich");
    // Here 100 rich people allow 2 sponsors, 50 allow 1 and none allow 0. The call has to follow
    // each change in their number, as it withdraws the sponsors above the limit.
    office.updateSponsorLimit(&world.objects(), nullptr);
    EXPECT_EQ(office.getSponsorAuthorized(), 2);
    ASSERT_TRUE(office.canAddSponsor());
    office.addSponsor(-1);
    office.addSponsor(3);
    EXPECT_FALSE(office.canAddSponsor());
    world.inhabitants().removeInhabitants(50, "Building_HouseRich");
    office.updateSponsorLimit(&world.objects(), nullptr);
    EXPECT_EQ(office.getSponsors(), std::vector<int>{-1});
    world.inhabitants().removeInhabitants(50, "Building_HouseRich");
    office.updateSponsorLimit(&world.objects(), nullptr);
    EXPECT_TRUE(office.getSponsors().empty());
    EXPECT_EQ(workshop->sponsorsLost, 1);

    // The limit is 0 by now and all three are still taken: addSponsor does not test it, so a
    // caller asks canAddSponsor first.
    office.addSponsor(-1);
    office.addSponsor(2);
    office.addSponsor(-1);
    // The second argument is how many to release, the latest first: of the two -1 the later goes
    // and {-1, 2} stays. A count of -1 releases all that match.
    office.releaseSponsors(-1, 1);
    EXPECT_EQ(office.getSponsors(), (std::vector<int>{-1, 2}));
    office.releaseSponsors(-1, -1);
    EXPECT_EQ(office.getSponsors(), std::vector<int>{2});
}

TEST_F(Labour, APopulationLossEndsAndIsBounded) {
    world.road({0, 1}, {29, 1});
    std::vector<House*> houses;
    for (int x : {3, 6, 9}) {
        houses.push_back(world.placeHouse("Building_HousePoor", {x, 3}));
        // Filling a house also raises the office's count: three houses of 8 make the 24 below.
        houses.back()->fillWithInhabitants();
    }
    InhabitantManager& office = world.inhabitants();
    office.killPercentPop(0.01f); // less than one person
    EXPECT_EQ(office.getInhabitants("Building_HousePoor"), 24);
    office.killPercentPop(0.5f);
    EXPECT_EQ(office.getInhabitants("Building_HousePoor"), 12);
    int living = 0;
    // The people are counted both in the office and in the houses, and the loss must leave 12 in
    // each count.
    for (House* house : houses) living += house->getInhabitants();
    EXPECT_EQ(living, 12);
    // A share above 1 is held to everybody; 5 x 24 would be 120 and carry the count below 0.
    office.killPercentPop(5.f); // everybody, and no more
    EXPECT_EQ(office.getInhabitants("Building_HousePoor"), 0);
    office.killPercentPop(1.f);
    EXPECT_EQ(office.getInhabitants("Building_HousePoor"), 0);
}

TEST_F(Labour, TheSaveFormKeepsTheOfficeAndChecksWhatItReads) {
    InhabitantManager& office = world.inhabitants();
    people(40);
    office.addInhabitants(7, "Building_HouseRich");
    office.addCapacity(50, "Building_HousePoor");
    office.addHappinessModifier(3.f, -2.5f);
    office.addSponsor(-1);
    office.setInactiveIDs({"Building_Taxman"});
    office.setTimerNoWorker(4);
    office.changeCategoryPriority("Workers", "Food", 2);

    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* scene = document.NewElement("scene");
    document.InsertEndChild(scene);
    office.save(document, scene);
    // A tampered priority and an unknown category are brought back or ignored.
    tinyxml2::XMLElement* saved = scene->FirstChildElement("inhabitantManager");
    ASSERT_NE(saved, nullptr);
    for (auto* big = saved->FirstChildElement("allCategoriesPrio")->FirstChildElement("bigCategory"); big;
         big = big->NextSiblingElement("bigCategory"))
        for (auto* category = big->FirstChildElement("category"); category;
             category = category->NextSiblingElement("category"))
            if (std::string(category->Attribute("name")) == "Administration") category->SetAttribute("priority", 99.f);

    InhabitantManager copy(&world.lua());
    copy.load(document, scene);
    EXPECT_EQ(copy.getInhabitants("Building_HousePoor"), 40);
    EXPECT_EQ(copy.getInhabitants("Building_HouseRich"), 7);
    EXPECT_EQ(copy.getMaxInhabitants("Building_HousePoor"), 50);
    ASSERT_EQ(copy.getHappinessModifiers().size(), 1u);
    EXPECT_FLOAT_EQ(copy.getHappinessModifiers()[0].value, -2.5f);
    EXPECT_EQ(copy.getSponsors(), std::vector<int>{-1});
    EXPECT_EQ(copy.getInactiveIDs(), std::vector<std::string>{"Building_Taxman"});
    EXPECT_EQ(copy.getTimerNoWorker(), 4);
    EXPECT_FLOAT_EQ(copy.getAllCategoriesPrio().at("Workers").at("Food").priority, 2.f);
    // The 99 put into the save is held to 5, the same upper bound as for changes made through
    // changeCategoryPriority.
    EXPECT_FLOAT_EQ(copy.getAllCategoriesPrio().at("Workers").at("Administration").priority, 5.f);
    EXPECT_EQ(copy.getAllCategoriesPrio().at("Workers").at("Food").buildings.size(), 9u);
}

} // namespace
