// A player raises the steam network and a wonder in the sandbox through the real window:
// bottom-bar choices, clicks and drags on map tiles, the wonder and workshop windows opened
// with a click and their sponsor slots pressed, then game days at the fastest speed.
#include "PlayerTestSupport.h"

#include "building/AutomatonFactory.h"
#include "building/Capacitor.h"
#include "building/InventorWorkshop.h"
#include "building/Monument.h"
#include "gui/windows/BuildingWindow.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/TimeManager.h"

#include <tinyxml2.h>

#include <functional>
#include <iterator>

namespace {
constexpr int kSandbox = 4;
constexpr int kIron = 7, kCopper = 9, kOrchid = 22;
const char* const kWonders[] = {"Building_WorldExpo", "Building_Observatory", "Building_ZeppelinHangar",
                                "Building_RoyalGreenHouse"};

// The site, from its corner a: roads along row 2 and column 2; a capacitor with its east pipe
// side at (7, 5) and its south side at (5, 7); two extractors on the pipeline of row 5 and
// column 9; an automaton factory whose north side (5, 10) the pipe down column 5 reaches; an
// greenhouse, a warehouse and inventor's workshops on the road of row 2.
class SteamWonders : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        ASSERT_NE(harness->launchMission(kSandbox), nullptr);
        harness->frames(3);
        // The days pass at the game's fastest speed.
        for (int i = 0; i < 3; ++i) clickAndDraw("TopBar", "Decoration_TopBar/Button_Speed_Up");
        a = findOpenArea({24, 14}, tileAtScreenCentre());
        ASSERT_NE(a, int2(-1, -1));
        // Money, people to work the buildings and notables to sponsor the inventor (three sponsors).
        scene()->getMoneyManager()->money += 20000;
        city().addInhabitants(200, "Building_HousePoor");
        city().addInhabitants(120, "Building_HouseRich");
    }
    int2 at(int x, int y) const { return a + int2(x, y); }
    InhabitantManager& city() { return *scene()->getInhabitantManager(); }
    template <class T>
    T* placed(const std::string& type, int2 t) {
        Object* o = objects().getTile(t.x, t.y)->getObject();
        return o && o->getTypeName() == type && o->getPosition() == t ? dynamic_cast<T*>(o) : nullptr;
    }
    void build(const std::vector<std::string>& categories, const std::string& type, const std::vector<int2>& tiles) {
        chooseOnBar(categories, type);
        for (int2 t : tiles) clickTile(at(t.x, t.y));
        leaveTool(at(0, 0));
    }
    void lay(const std::string& category, const std::string& type, const std::vector<std::pair<int2, int2>>& lines) {
        chooseOnBar(category, type);
        for (const auto& [from, to] : lines) dragTiles(at(from.x, from.y), at(to.x, to.y));
        leaveTool(at(0, 0));
    }
    // The roads, the capacitor and the extractors that charge it by pipeline.
    void buildSteamSupply() {
        lay("", "Building_Road", {{{2, 2}, {23, 2}}, {{2, 3}, {2, 13}}});
        build({"CategorySteam"}, "Building_Capacitor", {{7, 7}});
        build({"CategorySteam"}, "Building_Extractor", {{11, 6}, {11, 8}});
        lay("CategorySteam", "Building_Pipeline", {{{8, 5}, {9, 5}}, {{9, 6}, {9, 7}}});
    }
    void buildFactory() { build({"CategorySteam"}, "Building_AutomatonFactory", {{6, 13}}); }
    // The pipe from the capacitor's south side down to the factory's north side.
    void joinFactory() { lay("CategorySteam", "Building_Pipeline", {{{5, 8}, {5, 9}}}); }
    void buildSteamNetwork() {
        buildSteamSupply();
        buildFactory();
        joinFactory();
    }
    BuildingWindow* window(BuildingWindowKind kind) { return gui->getBuildingWindow(kind); }
    void press(CEGUI::Window* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isEffectiveVisible()) << w->getNamePath();
        click(centre(w));
        draw();
    }
    CEGUI::Window* slot(int i) {
        return window(InventorWorkshop)
            ->findChild(std::string("InventorBuildingWindow/Button_Mecene_") + std::to_string(i));
    }
    bool wonderButtonEnabled(const std::string& type) {
        return !gui->getWindow("BotBar")->getRoot()->getChildRecursive(type)->isDisabled();
    }
    std::string wonderTooltip(const std::string& type) {
        return fromGui(gui->getWindow("BotBar")->getRoot()->getChildRecursive(type)->getTooltipText());
    }
    // The city of the running game's save: its scene element.
    std::string savedCity(const std::string& name) {
        EXPECT_TRUE(harness->game().save(name)) << harness->game().getSaveMessage();
        tinyxml2::XMLDocument document;
        EXPECT_EQ(document.LoadFile((GameHarness::home() + "/Save/" + name + ".xml").c_str()), tinyxml2::XML_SUCCESS);
        const tinyxml2::XMLElement* game = document.FirstChildElement("game");
        const tinyxml2::XMLElement* city = game ? game->FirstChildElement("scene") : nullptr;
        if (!city) return "";
        tinyxml2::XMLPrinter printer;
        city->Accept(&printer);
        return printer.CStr();
    }
    // Where two long texts first differ, with what follows, for a failure message.
    static std::string firstDifference(const std::string& a, const std::string& b) {
        size_t at = 0;
        while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
        return a.substr(at, 200) + "\ninstead of\n" + b.substr(at, 200);
    }

    int2 a{-1, -1};
};
} // namespace

TEST_F(SteamWonders, ThePipelineChargesTheCapacitorAndTheFactorysAutomataRaiseTheWonder) {
    buildSteamNetwork();
    ASSERT_FALSE(HasFatalFailure());
    auto* capacitor = placed<Capacitor>("Building_Capacitor", at(7, 7));
    auto* factory = placed<AutomatonFactory>("Building_AutomatonFactory", at(6, 13));
    ASSERT_TRUE(capacitor && factory);
    ASSERT_EQ(objects().countPlacedObjects("Building_Extractor"), 2);
    ASSERT_EQ(objects().countPlacedObjects("Building_Pipeline"), 6);
    build({"CategoryMonument"}, "Building_RoyalGreenHouse", {{16, 6}});
    build({"CategoryStockage"}, "Building_Warehouse", {{20, 5}});
    auto* greenhouse = placed<class Monument>("Building_RoyalGreenHouse", at(16, 6));
    ASSERT_NE(greenhouse, nullptr);
    // While a placed wonder stands unfinished, no wonder can be chosen.
    draw();
    for (const char* type : kWonders) EXPECT_FALSE(wonderButtonEnabled(type)) << type;
    // Each says why: the standing wonder its limit, the others the wonder to finish.
    const std::string limit = "demolish one to build another", unfinished = "wonder under construction is finished";
    EXPECT_NE(wonderTooltip("Building_RoyalGreenHouse").find(limit), std::string::npos);
    EXPECT_NE(wonderTooltip("Building_Observatory").find(unfinished), std::string::npos);
    // The first level's goods in the warehouse (eight slots of 100).
    objects().addResource(kIron, 400.f);
    objects().addResource(kCopper, 200.f);

    // Day by day: both extractors charge the capacitor, its steam goes to the factory by
    // carrier, and the factory's automata work on the wonder beside the city's workers;
    // carriers bring the iron and copper, and the automata raise the first level step by step.
    int automata = 0, staffed = 0, stepsSeen = 0;
    for (int day = 0; day < 150 && greenhouse->getLevel() == 0; ++day) {
        playDays(1);
        automata = std::max(automata, factory->getAutomatonCount());
        if (greenhouse->getWorkers() == greenhouse->getNbWorkers()) ++staffed;
        stepsSeen = std::max(stepsSeen, greenhouse->getStep());
        if (factory->getAutomatonCount() > 0 && automata == factory->getAutomatonCount()) {
            EXPECT_EQ(city().countAutomatons(&objects()), factory->getAutomatonCount());
            EXPECT_EQ(shownNumber("TopBar", "Decoration_TopBar/Text_Automaton"), factory->getAutomatonCount());
        }
    }
    EXPECT_EQ(capacitor->getConnections(), 2);
    EXPECT_EQ(automata, 20);
    EXPECT_GT(staffed, 20);
    EXPECT_EQ(stepsSeen, 1);
    const Inventory& site = greenhouse->getInventorySystem()->getStock();
    ASSERT_EQ(greenhouse->getLevel(), 1) << "step " << greenhouse->getStep() << ", bar " << greenhouse->getProgress()
                                         << ", iron " << site.getQuantity(kIron) << ", copper "
                                         << site.getQuantity(kCopper) << ", city iron " << objects().getCityStock(kIron)
                                         << ", city copper " << objects().getCityStock(kCopper);
    EXPECT_EQ(greenhouse->getLevelAndVariant().x, 1);
    EXPECT_EQ(greenhouse->getNbWorkers(), 12);
    harness->shot("wonder-level-1");

    // Its window, opened with a click, shows the step and what the step still needs.
    clickTile(greenhouse->getPosition());
    ASSERT_EQ(gui->getBuildingWindowKind(), Monument);
    BuildingWindow* shown = window(Monument);
    EXPECT_EQ(fromGui(shown->findChild("MonumentWindowBuildingWindow/Decoration_Pannel/Text_Name")->getText()),
              "Royal greenhouse");
    const std::string body = std::regex_replace(fromGui(shown->findChild("MonumentWindowBuildingWindow")->getText()),
                                                std::regex("\\[[^\\]]*\\]"), "");
    EXPECT_NE(body.find("Construction step   2/6"), std::string::npos) << body;
    EXPECT_NE(body.find("Materials of this step"), std::string::npos) << body;
    CEGUI::Window* orchid = shown->findChild("MonumentWindowBuildingWindow/Image_ResNeed1");
    EXPECT_TRUE(orchid->isVisible());
    EXPECT_NE(fromGui(orchid->getTooltipText()).find("Royal orchid"), std::string::npos);
    for (const char* hidden : {"Image_ResNeed2", "Image_ResNeed3"})
        EXPECT_FALSE(shown->findChild(std::string("MonumentWindowBuildingWindow/") + hidden)->isVisible());
    harness->shot("wonder-window");
    leaveTool(greenhouse->getPosition());
    EXPECT_NE(gui->getBuildingWindowKind(), Monument);

    // Finished, it lets the other wonders be chosen, and its own button stays off while it
    // stands; demolished, it can be chosen again.
    objects().completeWonders();
    draw();
    EXPECT_TRUE(greenhouse->isWonderFinished());
    for (const char* type : kWonders)
        EXPECT_EQ(wonderButtonEnabled(type), std::string(type) != "Building_RoyalGreenHouse") << type;
    EXPECT_EQ(wonderTooltip("Building_Observatory").find(unfinished), std::string::npos);
    EXPECT_NE(wonderTooltip("Building_RoyalGreenHouse").find(limit), std::string::npos);
    const int2 wonderTile = greenhouse->getPosition();
    press(gui->getWindow("BotBar")->getRoot()->getChildRecursive("Button_Delete"));
    dragTiles(wonderTile, wonderTile);
    leaveTool(wonderTile);
    draw();
    EXPECT_EQ(objects().countPlacedObjects("Building_RoyalGreenHouse"), 0);
    EXPECT_TRUE(wonderButtonEnabled("Building_RoyalGreenHouse"));
}

TEST_F(SteamWonders, SponsorsAreGrantedAndReleasedByClicksAndTheWholeSiteComesBackFromASave) {
    lay("", "Building_Road", {{{2, 2}, {23, 2}}});
    build({"CategoryMonument"}, "Building_RoyalGreenHouse", {{16, 6}});
    build({"CategoryMonument"}, "Building_InventorWorkshop", {{20, 5}, {23, 5}});
    auto* first = placed<class InventorWorkshop>("Building_InventorWorkshop", at(20, 5));
    auto* second = placed<class InventorWorkshop>("Building_InventorWorkshop", at(23, 5));
    ASSERT_TRUE(first && second);
    playDays(2);
    EXPECT_EQ(first->getSponsorNeeded(), 2);

    // Two slots: the first grants a sponsor, the second waits; the city has three to give.
    clickTile(first->getPosition());
    ASSERT_EQ(gui->getBuildingWindowKind(), InventorWorkshop);
    EXPECT_TRUE(slot(0)->isVisible() && !slot(0)->isDisabled());
    EXPECT_TRUE(slot(1)->isVisible() && slot(1)->isDisabled());
    EXPECT_FALSE(slot(2)->isVisible());
    press(slot(0));
    press(slot(1));
    EXPECT_EQ(first->getSponsor(), 2);
    EXPECT_EQ(fromGui(slot(1)->getProperty("HoverImage")), "GuiButton2/commerce_portrait_retirer");
    // A filled slot gives its sponsor back, and the last one becomes the add button again.
    press(slot(0));
    EXPECT_EQ(first->getSponsor(), 1);
    EXPECT_FALSE(slot(1)->isDisabled());
    press(slot(1));
    EXPECT_EQ(first->getSponsor(), 2);
    harness->shot("inventor-window");

    // The second workshop takes the city's last sponsor; the first keeps its own when the
    // second is demolished.
    leaveTool(first->getPosition());
    clickTile(second->getPosition());
    ASSERT_EQ(gui->getBuildingWindowKind(), InventorWorkshop);
    press(slot(0));
    EXPECT_EQ(second->getSponsor(), 1);
    EXPECT_TRUE(slot(1)->isDisabled()); // no sponsor left in the city
    leaveTool(second->getPosition());
    const int2 secondTile = second->getPosition();
    press(gui->getWindow("BotBar")->getRoot()->getChildRecursive("Button_Delete"));
    dragTiles(secondTile, secondTile);
    leaveTool(secondTile);
    EXPECT_EQ(objects().countPlacedObjects("Building_InventorWorkshop"), 1);
    EXPECT_EQ(first->getSponsor(), 2);
    EXPECT_EQ(city().getSponsors().size(), 2u);

    // With its sponsors and its staff the workshop makes a lot of orchids in ten days.
    playDays(12);
    EXPECT_FLOAT_EQ(first->getInventorySystem()->getStock().getQuantity(kOrchid), 200.f);

    // Saved, loaded and saved again, the city is the same document.
    const std::string before = savedCity("wonders");
    // A day more, which only the load takes back.
    const std::string day = shownText("TopBar", "Decoration_TopBar/Text_Date");
    playDays(1);
    ASSERT_NE(shownText("TopBar", "Decoration_TopBar/Text_Date"), day);
    ASSERT_TRUE(harness->game().load("wonders", true)) << harness->game().getSaveMessage();
    const std::string again = savedCity("wonders-again");
    draw();
    EXPECT_EQ(shownText("TopBar", "Decoration_TopBar/Text_Date"), day);
    EXPECT_NE(before.find("sponsorNeeded=\"2\""), std::string::npos);
    EXPECT_TRUE(again == before) << firstDifference(again, before);
}

// The wonder and workshop windows read only lists of their own kind, show nothing of what a
// short list lacks, and draw sponsor slots only for a workshop under the list's index.
TEST_F(GuiGame, TheWonderAndWorkshopWindowsReadOnlyTheirOwnListsAndObjects) {
    enterMission();
    BuildingWindow* wonder = gui->getBuildingWindow(Monument);
    auto icon = [&](int i) {
        return wonder->findChild("MonumentWindowBuildingWindow/Image_ResNeed" + std::to_string(i))->isVisible();
    };
    EXPECT_FALSE(wonder->fillFromInfo(
        {"Building_Bakery", "Production", "Bakery", "7", "Body", "Footer", "0.5", "true", "true", "Wheat"}));
    struct Case {
        std::vector<std::string> info;
        std::vector<bool> icons;
        bool bar;
    } cases[] = {
        {{"Building_Observatory", "Monument", "Observatory", "9", "Body", "", "0.25", "true", "true", "Iron", "Copper",
          "", ""},
         {true, true, false, false},
         true},
        // A list cut short: what it lacks shows as nothing.
        {{"Building_Observatory", "Monument", "Observatory", "9", "Body"}, {false, false, false, false}, false},
        {{"Building_Observatory", "Monument", "Observatory", "9", "Body", "", "x", "true", "true", "Unobtainium",
          "Lens"},
         {false, true, false, false},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.info.size());
        ASSERT_TRUE(wonder->fillFromInfo(c.info));
        for (int i = 0; i < 4; ++i) EXPECT_EQ(icon(i), c.icons[size_t(i)]) << i;
        EXPECT_EQ(wonder->findChild("MonumentWindowBuildingWindow/Decoration_ProgressBar")->isVisible(), c.bar);
        EXPECT_EQ(fromGui(wonder->findChild("MonumentWindowBuildingWindow/Decoration_RightClick")->getText()), "");
    }

    // No workshop under the index: the slots stay as they were, hidden.
    BuildingWindow* workshop = gui->getBuildingWindow(InventorWorkshop);
    EXPECT_FALSE(workshop->fillFromInfo({"Building_Observatory", "Monument", "Observatory", "9"}));
    EXPECT_TRUE(workshop->fillFromInfo(
        {"Building_InventorWorkshop", "InventorWorkshop", "Workshop", "9", "Body", "", "0.5", "2", "true"}));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(workshop->findChild("InventorBuildingWindow/Button_Mecene_" + std::to_string(i))->isVisible());
}

// The factory's window, opened with a click, says what it makes and what it lacks: without a
// pipeline to the capacitor it warns of the missing steam and has made nothing; joined and fed,
// it shows the day's automata. Its page has no progress bar and no empty product stock.
TEST_F(SteamWonders, TheAutomatonFactorysWindowShowsItsAutomataAndWarnsWithoutSteam) {
    buildSteamSupply();
    buildFactory();
    ASSERT_FALSE(HasFatalFailure());
    auto* factory = placed<AutomatonFactory>("Building_AutomatonFactory", at(6, 13));
    ASSERT_NE(factory, nullptr);
    playDays(2);
    auto page = [&] {
        BuildingWindow* shown = window(Production);
        return std::regex_replace(fromGui(shown->findChild("ProductionBuildingWindow")->getText()),
                                  std::regex("\\[[^\\]]*\\]"), "");
    };
    auto notes = [&] {
        return fromGui(window(Production)->findChild("ProductionBuildingWindow/Decoration_RightClick")->getText());
    };
    clickTile(factory->getPosition());
    ASSERT_EQ(gui->getBuildingWindowKind(), Production);
    EXPECT_EQ(fromGui(window(Production)->findChild("ProductionBuildingWindow/Decoration_Pannel/Text_Name")->getText()),
              "Automaton factory");
    EXPECT_NE(page().find("Automatons made today: 0 of 20"), std::string::npos) << page();
    EXPECT_EQ(page().find("0/0"), std::string::npos) << page();
    EXPECT_NE(page().find("/300"), std::string::npos) << "the steam stock: " << page();
    EXPECT_NE(notes().find("No pipeline joins this factory to a charged capacitor"), std::string::npos) << notes();
    EXPECT_FALSE(window(Production)->findChild("ProductionBuildingWindow/Decoration_ProgressBar")->isVisible());
    CEGUI::Window* steam = window(Production)->findChild("ProductionBuildingWindow/Image_ResNeed0");
    EXPECT_TRUE(steam->isVisible());
    EXPECT_NE(fromGui(steam->getTooltipText()).find("Steam"), std::string::npos);
    EXPECT_FALSE(window(Production)->findChild("ProductionBuildingWindow/Image_ResProd0")->isVisible());
    harness->frames(30);
    harness->shot("automaton-factory-unjoined");
    leaveTool(factory->getPosition());
    harness->frames(40);

    // Joined to the charged capacitor and fed its steam, the window shows the day's automata and
    // no warning once the day has made them.
    joinFactory();
    ASSERT_FALSE(HasFatalFailure());
    for (int day = 0; day < 60 && factory->getAutomatonCount() == 0; ++day) playDays(1);
    ASSERT_GT(factory->getAutomatonCount(), 0);
    clickTile(factory->getPosition());
    ASSERT_EQ(gui->getBuildingWindowKind(), Production);
    EXPECT_NE(page().find("Automatons made today: " + std::to_string(factory->getAutomatonCount()) + " of 20"),
              std::string::npos)
        << page();
    EXPECT_EQ(notes().find("No pipeline"), std::string::npos) << notes();
    harness->frames(30);
    harness->shot("automaton-factory-working");
}

// The extractor's window says it is joined only once its pipeline reaches a capacitor, and
// otherwise what is missing: the pipe, any capacitor at all, or the pipe's way to one.
TEST_F(SteamWonders, TheExtractorsWindowSaysWhatItsPipelineReaches) {
    // The window reads the network as it stands: no day needs to pass.
    harness->pressKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(scene()->getTimeManager()->isPaused());
    build({"CategorySteam"}, "Building_Extractor", {{11, 6}});
    const Object* extractor = placed<Object>("Building_Extractor", at(11, 6));
    ASSERT_NE(extractor, nullptr);
    const struct {
        std::function<void()> step;
        const char* says;
    } steps[] = {
        {[] {}, "No pipeline joins it"},
        {[&] {
             lay("CategorySteam", "Building_Pipeline", {{{8, 5}, {9, 5}}, {{9, 6}, {9, 7}}});
         },
         "No capacitor is built to take its steam"},
        // A capacitor away from the pipe, then one on its end.
        {[&] {
             build({"CategorySteam"}, "Building_Capacitor", {{20, 12}});
         },
         "Its pipeline reaches no capacitor"},
        {[&] {
             build({"CategorySteam"}, "Building_Capacitor", {{7, 7}});
         },
         "Its pipeline reaches a capacitor"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const auto& [step, says] = steps[i];
        SCOPED_TRACE(says);
        step();
        ASSERT_FALSE(HasFatalFailure());
        clickTile(extractor->getPosition());
        ASSERT_EQ(gui->getBuildingWindowKind(), Production);
        const std::string page =
            std::regex_replace(fromGui(window(Production)->findChild("ProductionBuildingWindow")->getText()),
                               std::regex("\\[[^\\]]*\\]"), "");
        EXPECT_NE(page.find(says), std::string::npos) << page;
        EXPECT_EQ(page.find("Joined to the pipeline"), std::string::npos) << page;
        harness->frames(30);
        harness->shot("extractor-" + std::to_string(i));
        leaveTool(extractor->getPosition());
        harness->frames(40);
    }
}

// A wonder raised where no road passes says so in its window, as its preview did before it was
// placed; a road beside the site takes the line away.
TEST_F(SteamWonders, AWondersWindowSaysItsSiteHasNoRoad) {
    harness->pressKey(SDL_SCANCODE_SPACE);
    ASSERT_TRUE(scene()->getTimeManager()->isPaused());
    build({"CategoryMonument"}, "Building_RoyalGreenHouse", {{16, 6}});
    const auto* greenhouse = placed<class Monument>("Building_RoyalGreenHouse", at(16, 6));
    ASSERT_NE(greenhouse, nullptr);
    const auto page = [&] {
        clickTile(greenhouse->getPosition());
        EXPECT_EQ(gui->getBuildingWindowKind(), Monument);
        const std::string text =
            std::regex_replace(fromGui(window(Monument)->findChild("MonumentWindowBuildingWindow")->getText()),
                               std::regex("\\[[^\\]]*\\]"), "");
        harness->frames(30);
        harness->shot("wonder-road-" + std::to_string(objects().countPlacedObjects("Building_Road")));
        leaveTool(greenhouse->getPosition());
        harness->frames(40);
        return text;
    };
    const std::string roadless = page();
    EXPECT_EQ(roadless.rfind("No road access\n", 0), 0u) << roadless;
    lay("", "Building_Road", {{{2, 2}, {23, 2}}});
    const std::string served = page();
    EXPECT_EQ(served.find("No road access"), std::string::npos) << served;
    EXPECT_NE(served.find("Under construction"), std::string::npos) << served;
}
