#include "WorkplaceTown.h"

#include "building/Capacitor.h"
#include "building/GlobalMonument.h"
#include "building/InventorWorkshop.h"
#include "building/Monument.h"
#include "inventory/Slot.h"
#include "object/SubSpriteComponent.h"
#include "visual/SubSprite.h"
#include "scene/InhabitantManager.h"
#include "support/ScopedGlobal.h"
#include "support/core/StoreRecorder.h"
#include "world/ConstructionTool.h"
#include "world/units/Carrier.h"

#include <tinyxml2.h>

#include <functional>

namespace {
constexpr int kIron = 7, kCopper = 9, kGold = 10, kLens = 21;

// An observatory, a royal greenhouse, a warehouse and an inventor's workshop along the road
// of row 3, with a city office that has sponsors to give.
struct WonderSite : WorkplaceTown {
    WonderSite() : WorkplaceTown(30, 16) {
        road({1, 3}, {28, 3});
        observatory = placeAs<Monument>("Building_Observatory", {7, 7});
        warehouse = place("Building_Warehouse", {12, 6});
        workshop = placeAs<InventorWorkshop>("Building_InventorWorkshop", {16, 6});
        greenhouse = placeAs<Monument>("Building_RoyalGreenHouse", {22, 7});
        staff(warehouse);
        city.addInhabitants(120, "Building_HouseRich"); // 40 notables a sponsor: three
        city.updateSponsorLimit(&objects(), nullptr);
    }
    // The wonder's staff at work, switched on.
    static void work(Monument* wonder) {
        wonder->setWorkers(wonder->getNbWorkers());
        wonder->setActive(true);
    }
    static void deliverStep(Monument* wonder) {
        for (Slot* slot : wonder->getInventorySystem()->getStock().getSlots()) slot->m_fQty = slot->m_fSize;
    }
    static float need(Monument* wonder, int type) { return wonder->getInventorySystem()->getStock().getCapacity(type); }
    // Ticks until the bar stops moving; the ticks run.
    static int tickUntilStill(Monument* wonder) {
        for (int ticks = 0; ticks < 200; ++ticks) {
            const float before = wonder->getProgress();
            wonder->productionTick();
            if (wonder->getProgress() == before) return ticks;
        }
        return -1;
    }

    InhabitantManager city{&lua()};
    ScopedGlobal<InhabitantManager*> cityGlobal{g_inhabitantManager, &city};
    Monument* observatory = nullptr;
    Monument* greenhouse = nullptr;
    Object* warehouse = nullptr;
    InventorWorkshop* workshop = nullptr;
};

// Which of the wonder's three scaffolding stages show.
std::vector<bool> scaffolds(Object* wonder) {
    std::vector<bool> shown;
    for (const char* name : {"Scaffold1", "Scaffold2", "Scaffold3"}) {
        const auto& all = wonder->getSubSpriteComponent()->getSubSprites();
        const auto found = all.find(name);
        shown.push_back(found != all.end() && found->second[0] && found->second[0]->m_bVisible);
    }
    return shown;
}

std::string savedObjects(ObjectManager& objects) {
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("scene");
    document.InsertEndChild(root);
    objects.save(document, root);
    tinyxml2::XMLPrinter printer;
    root->FirstChildElement("objManager")->Accept(&printer);
    return printer.CStr();
}
} // namespace

TEST(Wonder, RisesStepByStepAndLevelByLevelAsItsGoodsArrive) {
    WonderSite site;
    Monument* wonder = site.observatory;
    ASSERT_TRUE(wonder && site.warehouse && site.workshop && site.greenhouse);
    // Level 0: two steps; 400 iron and 200 copper in all, 200 and 100 a step; ten automata.
    EXPECT_EQ(wonder->getLevel(), 0);
    EXPECT_EQ(wonder->getStepMax(), 2);
    EXPECT_EQ(wonder->getNbWorkers(), 10);
    EXPECT_FLOAT_EQ(WonderSite::need(wonder, kIron), 200.f);
    EXPECT_FLOAT_EQ(WonderSite::need(wonder, kCopper), 100.f);
    EXPECT_FALSE(wonder->isWonderFinished());
    WonderSite::work(wonder);

    // Nothing delivered: the bar does not move.
    EXPECT_EQ(WonderSite::tickUntilStill(wonder), 0);
    EXPECT_FLOAT_EQ(wonder->getProgress(), 0.f);
    // The first step's goods: the bar runs to the step's threshold (100 div 2), then the step
    // ends on a tick where the bar stays, and the next step's goods are awaited.
    WonderSite::deliverStep(wonder);
    EXPECT_EQ(WonderSite::tickUntilStill(wonder), 10);
    EXPECT_EQ(wonder->getStep(), 1);
    EXPECT_EQ(scaffolds(wonder), (std::vector<bool>{true, true, false})); // the step's scaffolding
    EXPECT_GE(wonder->getProgress(), 50.f);
    EXPECT_FLOAT_EQ(wonder->getInventorySystem()->getStock().getQuantity(kIron), 0.f);
    EXPECT_EQ(WonderSite::tickUntilStill(wonder), 0);
    // The last step runs to a full bar, which raises the level.
    WonderSite::deliverStep(wonder);
    WonderSite::tickUntilStill(wonder);
    EXPECT_EQ(wonder->getLevel(), 1);
    EXPECT_EQ(wonder->getLevelAndVariant().x, 1); // its image too
    EXPECT_EQ(wonder->getStep(), 0);
    EXPECT_EQ(wonder->getStepMax(), 2);
    EXPECT_EQ(wonder->getNbWorkers(), 15);
    EXPECT_FLOAT_EQ(WonderSite::need(wonder, kIron), 400.f);
    EXPECT_FLOAT_EQ(WonderSite::need(wonder, kGold), 200.f);
    EXPECT_FLOAT_EQ(WonderSite::need(wonder, kLens), 200.f); // one lot of the workshop
    EXPECT_FLOAT_EQ(WonderSite::need(wonder, kCopper), 0.f);

    // Its window lists the step's needs: what is here over the level's need per step.
    const BuildingWindowInfo info = wonder->fillInfoPanel();
    ASSERT_EQ(info->size(), 13u);
    EXPECT_EQ((*info)[1], "Monument");
    EXPECT_EQ((std::vector<std::string>(info->begin() + 9, info->end())),
              (std::vector<std::string>{"Iron", "Gold", "Lens", ""}));
    EXPECT_NE((*info)[4].find("0/ 400"), std::string::npos);
    EXPECT_NE((*info)[4].find("2/5"), std::string::npos); // steps done over all steps
    EXPECT_EQ((*info)[8], "true");

    // Its carriers fetch the goods from the warehouse, never the unique resource.
    Inventory& store = site.warehouse->getInventorySystem()->getStock();
    store.add(100.f, kIron);
    store.add(100.f, kLens);
    wonder->dailyUpdate();
    std::vector<int> fetched;
    for (Object* carrier : site.walkers("Unit_Carrier"))
        fetched.push_back(dynamic_cast<Carrier*>(carrier)->getResType());
    EXPECT_EQ(fetched, std::vector<int>{kIron});
}

TEST(Wonder, AGhostLeavesThePlacedWondersStaffAndTheLastLevelCompletesIt) {
    WonderSite site;
    site.observatory->setLevel(1);
    EXPECT_EQ(site.observatory->getNbWorkers(), 15);
    Object* ghost = site.objects().getConstructionTool()->createGhost(-1, "Building_Observatory", {25, 14});
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(site.observatory->getNbWorkers(), 15);
    // The player places the finished wonder's image.
    ghost->frameUpdate();
    EXPECT_EQ(ghost->getLevelAndVariant().x, 2);
    site.objects().getConstructionTool()->cancel(ghost);

    EXPECT_FALSE(site.objects().isFirstWonderFinished("Building_Observatory"));
    EXPECT_FALSE(site.objects().isFirstWonderFinished("Building_WorldExpo")); // none placed
    site.objects().completeWonders();
    for (Monument* wonder : {site.observatory, site.greenhouse}) {
        EXPECT_EQ(wonder->getLevel(), 2);
        EXPECT_TRUE(wonder->isWonderFinished());
        EXPECT_EQ(wonder->getNbWorkers(), wonder == site.observatory ? 8 : 6);
    }
    EXPECT_TRUE(site.objects().isFirstWonderFinished("Building_RoyalGreenHouse"));
    EXPECT_EQ(scaffolds(site.observatory), (std::vector<bool>{false, false, false}));
    EXPECT_FLOAT_EQ(site.greenhouse->getEffectValue(), 1.5f);
    // Beyond the last level nothing changes.
    site.observatory->setLevel(3);
    EXPECT_EQ(site.observatory->getLevel(), 2);
    EXPECT_EQ(site.observatory->fillInfoPanel()->at(8), "false");
}

TEST(Wonder, ATypeWithoutLevelsOrWithAStepLessLevelIsRefused) {
    WonderSite site;
    struct Case {
        const char* values;
        const char* message;
        int levels;
    };
    const Case cases[] = {
        // levelCount is the shortest of levelWorkers, levelNeeds and levelAllure; levelStep may be longer.
        {"levelStep = { [0] = 4, 1, 1, 1 }, levelWorkers = { [0] = 5, 6, 7 }, levelNeeds = { [0] = { { 7, 1000 } }, {} "
         "}, "
         "levelAllure = { [0] = { [0] = 1 }, { [0] = 2 }, { [0] = 3 } }",
         "", 2},
        {"levelStep = { [0] = 2, 0 }, levelWorkers = { [0] = 5, 6 }, levelNeeds = { [0] = {}, {} }, "
         "levelAllure = { [0] = {}, {} }",
         "its level 1 has no step", 0},
        {"levelStep = { [0] = 2 }, levelWorkers = {}, levelNeeds = { [0] = {} }, levelAllure = { [0] = {} }",
         "has no level", 0},
        {"levelStep = { [0] = 2 }, levelWorkers = { [0] = 5 }, levelNeeds = 3, levelAllure = { [0] = {} }",
         "BUG WITH levelNeeds in Building_TestWonder", 0},
    };
    for (const Case& c : cases) {
        // A wonder type of the test's own, among the script's descriptors.
        site.runScript(std::string("local _, types = debug.getupvalue(GetObjConstants, 1)\n"
                                   "types.Building_TestWonder = { creator = 'Monument', size = int2(4, 4), ") +
                       c.values + " }");
        Monument probe("Building_TestWonder", {}, 0);
        testing::internal::CaptureStderr();
        GlobalObject* descriptor = probe.loadDescriptor(nullptr);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.message), std::string::npos) << c.message << "\n" << said;
        EXPECT_EQ(descriptor != nullptr, c.levels > 0) << c.message;
        if (!descriptor) continue;
        auto* d = static_cast<GlobalMonument*>(descriptor);
        EXPECT_EQ(d->levelCount, c.levels);
        // 1000 over 4 steps: 250, a need of 200 a step in whole hundreds; the window says 250.
        probe.setDescriptor(d);
        auto* wonder = static_cast<Monument*>(probe.clone());
        EXPECT_FLOAT_EQ(wonder->getInventorySystem()->getStock().getCapacity(kIron), 200.f);
        EXPECT_NE(wonder->fillInfoPanel()->at(4).find("0/ 250"), std::string::npos);
        delete wonder;
        delete d;
    }
}

TEST(InventorWorkshop, ServesTheFirstUnfinishedWonderWithItsSponsorsAndMakesItsResource) {
    WonderSite site;
    InventorWorkshop* workshop = site.workshop;
    WorkplaceTown::staff(workshop);
    workshop->dailyUpdate();
    // The observatory comes first in the workshop's receiver types.
    EXPECT_EQ(workshop->getTarget(), site.observatory->getIndex());
    EXPECT_EQ(workshop->getResType(), kLens);
    EXPECT_EQ(workshop->getDaysToProd(), 10);
    EXPECT_EQ(workshop->getSponsorNeeded(), 2);
    EXPECT_FALSE(workshop->canProduce());
    EXPECT_NE(workshop->fillInfoPanel()->at(4).find("needs more sponsors"), std::string::npos);

    // Sponsors up to the need, while the city has some.
    for (int i = 0; i < 3; ++i) workshop->addSponsor();
    EXPECT_EQ(workshop->getSponsor(), 2);
    EXPECT_EQ(site.city.getSponsors(), (std::vector<int>{-1, -1}));
    EXPECT_NE(workshop->fillInfoPanel()->at(4).find("makes astronomical lenses for the observatory"),
              std::string::npos);
    // Ten days of full staff make a lot of lenses (productionSize 200) for the wonder's
    // second level; the next lot waits until carriers took this one.
    for (int day = 0; day < 11; ++day) workshop->productionTick();
    Inventory& stock = workshop->getInventorySystem()->getStock();
    EXPECT_FLOAT_EQ(stock.getQuantity(kLens), 200.f);
    EXPECT_FALSE(workshop->canProduce());
    for (int day = 0; day < 20; ++day) workshop->productionTick();
    EXPECT_FLOAT_EQ(stock.getQuantity(kLens), 200.f);

    // The wonder finished: the next day the workshop gives its sponsors back, loses what it
    // made and turns to the next unfinished wonder the day after.
    site.observatory->setLevel(2);
    workshop->dailyUpdate();
    EXPECT_EQ(workshop->getTarget(), -1);
    EXPECT_EQ(workshop->getSponsor(), 0);
    EXPECT_TRUE(site.city.getSponsors().empty());
    EXPECT_FLOAT_EQ(stock.getQuantity(kLens), 0.f);
    workshop->dailyUpdate();
    EXPECT_EQ(workshop->getTarget(), site.greenhouse->getIndex());
    EXPECT_EQ(workshop->getResType(), 22);

    // A demolished wonder releases the workshop that served it.
    workshop->addSponsor();
    site.objects().deleteObject(site.greenhouse, false, false, 1);
    EXPECT_EQ(workshop->getTarget(), -1);
    EXPECT_TRUE(site.city.getSponsors().empty());
}

// The workshop's window says it makes the wonder's resource only while it can: a lot waiting
// for carriers, a wonder that cannot take a whole lot, or too few hands each have their line.
TEST(InventorWorkshop, ItsWindowSaysWhyItDoesNotWork) {
    struct Case {
        const char* state;
        std::function<void(WonderSite&)> set;
        const char* line;
    };
    const Case cases[] = {
        {"working", [](WonderSite&) {}, "The inventor makes astronomical lenses for the observatory."},
        {"a lot made", [](WonderSite& site) { site.workshop->getInventorySystem()->getStock().add(200.f, kLens); },
         "The inventor has made astronomical lenses: they wait to be carried to the observatory."},
        {"the step's lot delivered",
         [](WonderSite& site) {
             site.observatory->setLevel(1);
             site.observatory->getInventorySystem()->getStock().add(200.f, kLens);
         },
         "The inventor stands idle: he makes astronomical lenses again once the observatory can take a whole lot."},
        {"no staff", [](WonderSite& site) { WorkplaceTown::staff(site.workshop, 0); }, "No workers"},
    };
    for (const Case& c : cases) {
        WonderSite site;
        WorkplaceTown::staff(site.workshop);
        site.workshop->dailyUpdate();
        site.workshop->addSponsor();
        site.workshop->addSponsor();
        c.set(site);
        const std::string body = site.workshop->fillInfoPanel()->at(4);
        EXPECT_NE(body.find(c.line), std::string::npos) << c.state << "\n" << body;
        const bool makes = body.find("makes astronomical lenses for") != std::string::npos;
        EXPECT_EQ(makes, site.workshop->canProduce() && site.workshop->isActive()) << c.state;
    }
}

// With every material of the step on the site, the wonder's window says the automata build
// only while there are enough of them to move the bar.
TEST(Wonder, ItsWindowSaysTheSiteWaitsForItsAutomata) {
    WonderSite site;
    Monument* wonder = site.observatory;
    WonderSite::deliverStep(wonder);
    for (const bool staffed : {false, true}) {
        WorkplaceTown::staff(wonder, staffed ? wonder->getNbWorkers() : 0);
        const std::string body = wonder->fillInfoPanel()->at(4);
        const float before = wonder->getProgress();
        wonder->productionTick();
        EXPECT_EQ(wonder->getProgress() > before, staffed);
        EXPECT_NE(body.find(staffed ? "the automatons are building" : "the site waits for its automatons"),
                  std::string::npos)
            << body;
    }
}

TEST(InventorWorkshop, EachWorkshopKeepsItsProductAndItsOwnSponsors) {
    WonderSite site;
    InventorWorkshop* first = site.workshop;
    auto* second = site.placeAs<InventorWorkshop>("Building_InventorWorkshop", {26, 6});
    ASSERT_NE(second, nullptr);
    first->dailyUpdate(); // the observatory
    site.observatory->setLevel(2);
    second->dailyUpdate(); // the greenhouse, while the observatory stands finished
    site.observatory->setLevel(0);
    EXPECT_EQ(first->getResType(), kLens);
    EXPECT_EQ(second->getResType(), 22);

    first->addSponsor();
    first->addSponsor();
    second->addSponsor();
    EXPECT_EQ(site.city.getSponsors().size(), 3u);
    // Demolishing the second gives back its own sponsor only.
    site.objects().deleteObject(second, false, false, 1);
    EXPECT_EQ(first->getSponsor(), 2);
    EXPECT_EQ(site.city.getSponsors().size(), 2u);
    // The city losing its notables takes the sponsors back from the workshop.
    site.city.removeInhabitants(120, "Building_HouseRich");
    site.city.updateSponsorLimit(&site.objects(), nullptr);
    EXPECT_EQ(first->getSponsor(), 0);
    EXPECT_TRUE(site.city.getSponsors().empty());
}

TEST(Wonder, TheSteamAndWonderBuildingsComeBackFromASaveAsTheyWere) {
    WonderSite site;
    auto* capacitor = site.placeAs<Capacitor>("Building_Capacitor", {7, 13});
    Object* factory = site.place("Building_AutomatonFactory", {12, 13});
    ASSERT_TRUE(capacitor && factory);
    capacitor->setConnections(3);
    site.observatory->setLevel(1);
    site.observatory->nextStep();
    site.observatory->getInventorySystem()->getStock().add(100.f, kIron);
    site.observatory->setProgress(37.5f);
    site.workshop->dailyUpdate();
    site.workshop->addSponsor();
    const std::string saved = savedObjects(site.objects());
    EXPECT_NE(saved.find("connections=\"3\""), std::string::npos);
    EXPECT_NE(saved.find("level=\"1\" step=\"1\" stepMax=\"2\" workersMax=\"15\""), std::string::npos);
    EXPECT_NE(saved.find("target=\"" + std::to_string(site.observatory->getIndex()) +
                         "\" resType=\"21\" daysToProd=\"10\" sponsor=\"1\" sponsorNeeded=\"2\""),
              std::string::npos);

    tinyxml2::XMLDocument document;
    ASSERT_EQ(document.Parse(("<scene>" + saved + "</scene>").c_str()), tinyxml2::XML_SUCCESS);
    WonderSite other;
    other.objects().load(document, document.FirstChildElement("scene"));
    EXPECT_EQ(savedObjects(other.objects()), saved);
    auto* wonder = dynamic_cast<Monument*>(other.objects().getObjectByIndex(site.observatory->getIndex()));
    ASSERT_NE(wonder, nullptr);
    EXPECT_EQ(wonder->getNbWorkers(), 15);
    EXPECT_FLOAT_EQ(wonder->getInventorySystem()->getStock().getQuantity(kIron), 100.f);

    // A wonder saved before wonders kept their levels (as a plain building) starts afresh.
    tinyxml2::XMLElement* obj =
        document.FirstChildElement("scene")->FirstChildElement("objManager")->FirstChildElement("objects");
    obj = obj ? obj->FirstChildElement("obj") : nullptr;
    while (obj && std::string(obj->Attribute("ID") ? obj->Attribute("ID") : "") != "Building_Observatory")
        obj = obj->NextSiblingElement();
    ASSERT_NE(obj, nullptr);
    for (const char* name :
         {"level", "step", "stepMax", "workersMax", "carrierDispo", "progressBar", "active", "forcedActive", "workers"})
        obj->DeleteAttribute(name);
    obj->DeleteChild(obj->FirstChildElement("monthsActif"));
    WonderSite older;
    older.objects().load(document, document.FirstChildElement("scene"));
    wonder = dynamic_cast<Monument*>(older.objects().getObjectByIndex(site.observatory->getIndex()));
    ASSERT_NE(wonder, nullptr);
    EXPECT_EQ(wonder->getLevel(), 0);
    EXPECT_EQ(wonder->getNbWorkers(), 10);
    EXPECT_TRUE(wonder->isForcedActive());
}

TEST(WonderLevels, EachLevelReachedIsReportedToTheStoreStatisticsWithTheLastLevel) {
    WonderSite site;
    StoreRecorder recorder;
    site.observatory->onProductionDone();
    site.observatory->onProductionDone();
    EXPECT_EQ(recorder.levels, (std::vector<std::string>{"Building_Observatory 1/2", "Building_Observatory 2/2"}));
}
