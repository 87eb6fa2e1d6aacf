// A foreign city's name comes from the save as it was written, and a save may be anyone's:
// whatever the name holds, the trading post's list, the world map and the politics tab keep
// every window on screen and show the name as written, a name too long for its cell cut.
// A wonder that wants more sponsors than the windows have places fills the places they have.
#include "TradingPostGame.h"

#include "building/GlobalMonument.h"
#include "building/InventorWorkshop.h"
#include "building/Monument.h"
#include "gui/BotbarManager.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/menus/LoadWindow.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatPolitic.h"
#include "gui/stats/StatResources.h"
#include "gui/stats/StatTab.h"
#include "gui/windows/CityLabel.h"
#include "gui/windows/CommerceBuildingWindow.h"
#include "gui/windows/InventorBuildingWindow.h"
#include "gui/windows/TradeWindowManager.h"
#include "world/units/Caravan.h"

#include <tinyxml2.h>

#include <ctime>
#include <stdexcept>

namespace {
using Politic = StatPolitic::Paths;
const std::string kPanel = StatTab::kPanel;
// A frame that takes more of the processor than this is a freeze the player notices (a slow
// sanitized build included).
constexpr double kLongestFrameSeconds = 3.0;

// The text as the player reads it: tags left out, an escaped '[' shown as itself.
std::string readText(const CEGUI::Window* w) {
    if (!w) return "<no window>";
    const std::string text = fromGui(w->getText());
    std::string shown;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == '[') continue;
        if (text[at] == '[' && (at == 0 || text[at - 1] != '\\')) {
            const size_t end = text.find(']', at);
            if (end == std::string::npos) break;
            at = end;
            continue;
        }
        shown += text[at];
    }
    return shown;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kEllipsis = "\xE2\x80\xA6";

// The player's steps the hostile names and places are played with.
class HostileNames : public TradingPostGame {
protected:
    // Each fixture starts the mission it needs.
    void SetUp() override {}
    // Frames as the player waits for them; fails when one of them freezes the game.
    void waitFrames(int count) {
        for (int i = 0; i < count; ++i) {
            const double start = threadSeconds();
            harness->frame();
            EXPECT_LT(threadSeconds() - start, kLongestFrameSeconds) << "frame " << i;
        }
    }
    // The processor time the game's thread has used: unlike the clock, it does not count the
    // time other programs of a busy machine take.
    static double threadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
    }
    void press(CEGUI::Window* w, const std::string& what) {
        ASSERT_NE(w, nullptr) << what;
        ASSERT_TRUE(w->isEffectiveVisible()) << what;
        click(centre(w));
        waitFrames(2);
    }
    template <class T>
    T* placed(const std::string& type) {
        const ObjectManager::TypeTable& table = objects().objectsOfType(type);
        return table.empty() ? nullptr : dynamic_cast<T*>(table.begin()->second);
    }
    // Game menu, Load, the save of that name, a double click, Yes.
    void loadFromGameMenu(const std::string& name) {
        press(window("TopBar", "Button_Option"), "options");
        press(window("MenuInGame", MenuInGameManager::ChildPaths::Load), "load");
        auto* load = static_cast<LoadInGameWindowManager*>(gui->getWindow("LoadInGame"));
        int entry = -1;
        for (size_t i = 0; i < load->getSaves().size(); ++i)
            if (load->getSaves()[i].base == name) entry = int(i);
        ASSERT_GE(entry, 0) << name << " is not listed";
        doubleClick(centre(window("LoadInGame", "TutorialWindow/Container_Save/Save_Window_" + std::to_string(entry))));
        waitFrames(1);
        // The load asks only when the city has unsaved progress.
        if (gui->getWindow("LoadInGame")->isChildVisible(LoadWindow::LoadPaths::LoadPanel))
            press(window("LoadInGame", LoadWindow::LoadPaths::LoadYes), "yes");
        waitFrames(2);
        ASSERT_NE(scene(), nullptr);
    }
    // The save of that name, with every city once named Coalhaven named cityName instead.
    void plantCityName(const std::string& save, const std::string& cityName) {
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.LoadFile((GameHarness::home() + "/Save/base.xml").c_str()), tinyxml2::XML_SUCCESS);
        int renamed = 0;
        std::vector<tinyxml2::XMLElement*> pending;
        for (tinyxml2::XMLElement* e = document.FirstChildElement(); e; e = e->NextSiblingElement())
            pending.push_back(e);
        while (!pending.empty()) {
            tinyxml2::XMLElement* e = pending.back();
            pending.pop_back();
            if (std::string(e->Name()) == "city" && e->Attribute("name", "Coalhaven")) {
                e->SetAttribute("name", cityName.c_str());
                ++renamed;
            }
            for (tinyxml2::XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) pending.push_back(c);
        }
        ASSERT_EQ(renamed, 1);
        ASSERT_EQ(document.SaveFile((GameHarness::home() + "/Save/" + save + ".xml").c_str()), tinyxml2::XML_SUCCESS);
    }

    // The adviser, whose town hall is staffed, then the tab by its button.
    StatTab& openTab(const std::string& name) {
        StatManager& stats = *gui->getStatManager();
        if (!stats.isAnyVisible()) {
            auto* townhall = placed<WorkingPlace>("Building_Townhall");
            EXPECT_NE(townhall, nullptr);
            if (townhall) townhall->setActive(true);
            objects().updateAdviser();
            press(gui->getWindow("BotBar")->findChild(BotbarManager::ChildPaths::Adviser), "adviser");
        }
        for (StatTab* shown : stats.getTabs())
            if (shown->isVisible()) {
                press(shown->findChild(kPanel + "Button_" + name), name);
                break;
            }
        for (size_t i = 0; i < std::size(StatManager::kTabs); ++i)
            if (name == StatManager::kTabs[i].name) return *stats.getTabs()[i];
        throw std::logic_error("no tab " + name);
    }
    // From the resources tab: the street runs along the map's edge, out of the view's reach.
    void openTradingPost() {
        press(openTab("Resources").findChild(kPanel + StatResources::Paths::CommerceButton), "trading post");
        waitFrames(4);
        ASSERT_TRUE(gui->getCommerceWindow()->isVisible());
    }
    void openPolitics() { ASSERT_TRUE(openTab("Politic").isVisible()); }
    StatPolitic& politic() { return *gui->getStatManager()->getPolitic(); }
    void closePolitics() { press(politic().findChild(kPanel + "Button_Return"), "return"); }
    // Plays the steps, then fails when the GUI failed to draw or to handle anything meanwhile:
    // a drawing that fails leaves the screen without a single window.
    template <class Steps>
    void withoutGuiErrors(Steps steps) {
        testing::internal::CaptureStderr();
        steps();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(contains(log, "GUI error")) << log.substr(0, 2000);
    }
};

// The name in one window's line, within its width: as written when whole, else either that or
// its start and an ellipsis.
void expectNameIn(const CEGUI::Window* w, const std::string& name, bool whole) {
    ASSERT_NE(w, nullptr);
    const std::string shown = readText(w);
    if (!whole && shown.rfind(name, 0) != 0) {
        const size_t end = shown.find(kEllipsis);
        ASSERT_NE(end, std::string::npos) << shown;
        EXPECT_GT(end, 0u);
        EXPECT_EQ(name.rfind(shown.substr(0, end), 0), 0u) << shown;
    } else {
        EXPECT_EQ(shown.rfind(name, 0), 0u) << shown;
    }
    EXPECT_LE(w->getRenderedString().getHorizontalExtent(w), w->getPixelSize().d_width) << shown;
}

// A city name planted in a save; long: longer than any cell.
struct PlantedName {
    const char* what;
    std::string name;
    bool isLong;
};

class HostileCityNames : public HostileNames, public testing::WithParamInterface<PlantedName> {
protected:
    // The sandbox, saved as "base" with a caravan of Coalhaven's under way and a sponsor there.
    void SetUp() override {
        startIn("English", {"Building_Townhall"});
        ASSERT_FALSE(HasFatalFailure());
        Inventory goods;
        goods.addSlot(kCoal, 100.f, 100.f);
        ASSERT_TRUE(world().addCaravan(CaravanLogic(kCoalhaven, -1, 20, 160.f, goods)));
        world().getCity(kCoalhaven)->setSponsor(true);
        ASSERT_TRUE(harness->game().save("base")) << harness->game().getSaveMessage();
    }
    // Coalhaven so named in a save, loaded from the game menu; then the trading post, the world
    // map and the politics tab as the player opens them.
    void playTheName(const std::string& name, bool isLong) {
        ASSERT_NO_FATAL_FAILURE(plantCityName("hostile", name));
        ASSERT_NO_FATAL_FAILURE(loadFromGameMenu("hostile"));
        ASSERT_EQ(world().getCity(kCoalhaven)->getName(), name);

        ASSERT_NO_FATAL_FAILURE(openTradingPost());
        CommerceBuildingWindow& post = *gui->getCommerceWindow();
        CEGUI::Window* header = post.findChild(std::string(CommerceBuildingWindow::ChildPaths::List) + "/" +
                                               CommerceBuildingWindow::headerName(kCoalhaven));
        ASSERT_NE(header, nullptr);
        EXPECT_TRUE(header->isEffectiveVisible());
        expectNameIn(header, name, !isLong);
        EXPECT_TRUE(contains(fromGui(header->getText()), "GuiButton2/mecene")) << "the sponsor's portrait";
        // The statistics paused the game; a day of it refills the list.
        if (scene()->getTimeManager()->isPaused()) press(window("TopBar", "Decoration_TopBar/Button_Pause"), "pause");
        EXPECT_TRUE(playDays(1));
        EXPECT_TRUE(post.isVisible());
        expectNameIn(header, name, !isLong);
        harness->shot("hostile-name-trading-post");
        press(post.findChild(CommerceBuildingWindow::ChildPaths::Close), "close");
        waitFrames(40);

        press(gui->getBotbarManager()->getTradeButton(), "world map");
        TradeWindowManager& map = *gui->getTradeWindow();
        ASSERT_TRUE(map.isVisible());
        expectNameIn(map.findChild(std::string(TradeWindowManager::ChildPaths::ImportList) +
                                   "/ImportWindow_0/Image_CityName/Text_CityName"),
                     name, false);
        // No name takes another city's marker on the map.
        const std::string markers = std::string(TradeWindowManager::ChildPaths::Maps) + "/Map_0/";
        EXPECT_FALSE(map.findChild(markers + "City_Rustmoor/Decoration_Arrow")->isVisible());
        EXPECT_FALSE(map.findChild(markers + "City_Rustmoor")->isDisabled());
        press(map.findChild(TradeWindowManager::ChildPaths::Back), "back");

        // In a list of several: the name as written, or its first characters and an ellipsis.
        const std::string listed = isLong ? name.substr(0, kShownCityNameLength) + kEllipsis : name;
        ASSERT_NO_FATAL_FAILURE(openPolitics());
        EXPECT_TRUE(contains(readText(politic().findChild(kPanel + Politic::Partners)), "- " + listed));
        EXPECT_TRUE(contains(readText(politic().findChild(kPanel + Politic::Cities)), "- " + listed));
        EXPECT_TRUE(politic().getCityButton(kCoalhaven)->isEffectiveVisible());
        harness->shot("hostile-name-politics");
        closePolitics();
    }
};

// Every window stays drawn throughout.
TEST_P(HostileCityNames, ACityNamedAnythingInASaveIsShownAsWrittenAndTheWindowsStay) {
    withoutGuiErrors([&] { playTheName(GetParam().name, GetParam().isLong); });
}

INSTANTIATE_TEST_SUITE_P(Names, HostileCityNames,
                         testing::Values(PlantedName{"APathToAnotherMarker", "Rustmoor/Decoration_Arrow", false},
                                         PlantedName{"Quotes", "O'Brien's \"Rest\"", false},
                                         PlantedName{"Markup", "[window='N']x[font='N']y", false},
                                         PlantedName{"TheEscape", "Port\\", false},
                                         PlantedName{"HundredKilobytes", std::string(100000, 'W'), true}),
                         [](const testing::TestParamInfo<PlantedName>& info) { return info.param.what; });

// The second mission, whose street has room for a wonder, and for the town hall and the
// inventor's workshop; the world exhibition wants forty sponsors there, rich inhabitants to give
// them.
class SponsorPlaces : public HostileNames {
protected:
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        harness->init();
        gui = harness->game().getGUIManager();
        ASSERT_NE(harness->launchMission(2), nullptr);
        harness->frames(3);
        // The first mouse event of a scene is the GUI's.
        mouse(float2(400.f, 400.f), "Down_Right");
        mouse(float2(400.f, 400.f), "Up_Right");
        EntryStreet street(objects());
        ASSERT_GE(street.lay(40), 12u);
        for (const char* type : {"Building_Townhall", "Building_WorldExpo", "Building_InventorWorkshop"})
            ASSERT_NE(street.build(type), nullptr) << type;
        auto* expo = placed<class Monument>("Building_WorldExpo");
        workshop = placed<class InventorWorkshop>("Building_InventorWorkshop");
        ASSERT_TRUE(expo && workshop);
        // The descriptor is the running game's, made anew by the next one.
        GlobalMonument* wonder = expo->getMonumentDescriptor();
        ASSERT_NE(wonder, nullptr);
        wonder->uniqueRes[2] = 40;
        workshop->resetTarget();
        playDays(1);
        ASSERT_EQ(workshop->getSponsorNeeded(), 40);
        scene()->getInhabitantManager()->addInhabitants(200, "Building_HouseRich");
        playDays(1);
    }
    class InventorWorkshop* workshop = nullptr;
};

// The workshop's window shows its ten places and the politics tab its eleven, the first free
// one of either taking the next sponsor.
TEST_F(SponsorPlaces, MoreSponsorsThanPlacesFillThePlacesTheWindowsHave) {
    withoutGuiErrors([&] {
        clickTile(workshop->getPosition());
        waitFrames(4);
        BuildingWindow& shown = *gui->getBuildingWindow(InventorWorkshop);
        ASSERT_TRUE(shown.isVisible());
        const auto slot = [&](int i) {
            return shown.findChild("InventorBuildingWindow/" + InventorBuildingWindow::slotName(i));
        };
        for (int i = 0; i < InventorBuildingWindow::kSlotCount; ++i) EXPECT_TRUE(slot(i)->isEffectiveVisible()) << i;
        EXPECT_EQ(slot(InventorBuildingWindow::kSlotCount), nullptr);
        press(slot(0), "first place");
        EXPECT_EQ(workshop->getSponsor(), 1);
        harness->shot("workshop-forty-sponsors");
        press(shown.findChild("InventorBuildingWindow/" + std::string(BuildingWindow::AreaPaths::Close)), "close");
        waitFrames(40);

        ASSERT_NO_FATAL_FAILURE(openPolitics());
        for (int i = 0; i <= StatPolitic::kMeceneLast; ++i)
            EXPECT_TRUE(politic().getMeceneButton(i)->isEffectiveVisible()) << i;
        press(politic().getMeceneButton(1), "second place");
        EXPECT_EQ(workshop->getSponsor(), 2);
        closePolitics();
    });
}
} // namespace
