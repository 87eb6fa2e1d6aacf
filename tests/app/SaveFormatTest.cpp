// The saves of earlier versions of the game, kept as fixtures: each loads and saves again into
// the same document; a save of a later format, or with a value outside its range, is refused
// with the player told why and nothing of theirs lost.
#include "app/Game.h"
#include "app/SaveGame.h"
#include "scene/TimeManager.h"
#include "building/Capacitor.h"
#include "building/CollectorBuilding.h"
#include "building/InventorWorkshop.h"
#include "building/Monument.h"
#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "gui/RebellionWindowManager.h"
#include "gui/WinWindowManager.h"
#include "gui/TopbarManager.h"
#include "gui/stats/StatPolitic.h"
#include "building/Farm.h"
#include "building/Market.h"
#include "building/UnitProdBuilding.h"
#include "inventory/Filter.h"
#include "inventory/FilterEl.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/Building.h"
#include "object/ComponentAnimation.h"
#include "object/FillInfos.h"
#include "object/House.h"
#include "object/HousePoor.h"
#include "object/HouseRich.h"
#include "object/Path.h"
#include "object/Remains.h"
#include "object/Road.h"
#include "object/WorkingPlace.h"
#include "visual/Camera.h"
#include "scene/EmperorManager.h"
#include "scene/Historic.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MigrantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "building/Commerce.h"
#include "scene/CaravanLogic.h"
#include "platform/SteamManager.h"
#include "scene/City.h"
#include "scene/World.h"
#include "world/units/Caravan.h"
#include "support/GameHarness.h"
#include "util/Date.h"
#include "util/SaveFields.h"
#include "world/ObjectManager.h"
#include "world/units/Carrier.h"
#include "world/units/Collector.h"
#include "world/units/Follower.h"
#include "world/units/Getter.h"
#include "world/units/Migrant.h"
#include "world/units/Randomer.h"
#include "world/units/Unit.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
const char* const kFixtures[] = {"tutorial-street", "campaign-city", "every-kind"};

std::string fixture(const std::string& name) {
    return readTextFile(std::string(GEARHAVEN_FIXTURES_DIR) + "/saves/" + name + ".xml");
}
std::string savePath(const std::string& name) { return GameHarness::home() + "/Save/" + name + ".xml"; }

// The saved text with what may differ between two saves of one city taken out: the wall clock
// of the save and its format version. A loaded game runs the header's mission, whatever
// mission index the saved GUI state held (the fixtures' games were started without the menu).
std::string withoutClockAndVersion(const std::string& text) {
    tinyxml2::XMLDocument document;
    EXPECT_EQ(document.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
    tinyxml2::XMLElement* header = document.FirstChildElement("header");
    EXPECT_NE(header, nullptr);
    if (!header) return "";
    // The clock's date, and the game's, which the header repeats from the calendar and a save
    // made before it kept it lacks.
    for (const char* name : {"version", "year", "month", "day", "hour", "min", "gameDay", "gameMonth", "gameYear"})
        header->DeleteAttribute(name);
    if (tinyxml2::XMLElement* game = document.FirstChildElement("game"))
        game->SetAttribute("iMissionIndex", header->Attribute("index"));
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

// The document without the foreign cities and prices of its world: a save made before the
// world traded has none, and the mission's script creates them when the save is loaded.
std::string withoutTrade(const std::string& text) {
    tinyxml2::XMLDocument document;
    EXPECT_EQ(document.Parse(text.c_str()), tinyxml2::XML_SUCCESS);
    tinyxml2::XMLElement* game = document.FirstChildElement("game");
    tinyxml2::XMLElement* scene = game ? game->FirstChildElement("scene") : nullptr;
    if (tinyxml2::XMLElement* world = scene ? scene->FirstChildElement("world") : nullptr) world->DeleteChildren();
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

class OldSaves : public testing::Test {
protected:
    void SetUp() override {
        harness.init();
        harness.frame();
    }
    void plant(const std::string& name, const std::string& text) {
        fs::create_directories(GameHarness::home() + "/Save");
        writeTextFile(savePath(name), text);
    }
    // The running city as its save holds it.
    std::string cityDocument() {
        EXPECT_TRUE(harness.game().save("running")) << harness.game().getSaveMessage();
        return withoutClockAndVersion(readTextFile(savePath("running")));
    }
    GameHarness harness;
};
} // namespace

TEST_F(OldSaves, EveryFixtureLoadsAndSavesBackTheSameDocument) {
    for (const char* name : kFixtures) {
        SCOPED_TRACE(name);
        const std::string old = fixture(name);
        ASSERT_EQ(old.find("version="), std::string::npos) << "the fixtures are saves of format version 0";
        plant(name, old);
        ASSERT_TRUE(harness.game().load(name, true)) << harness.game().getSaveMessage();
        ASSERT_TRUE(harness.game().save(std::string(name) + "-again"));
        const std::string again = readTextFile(savePath(std::string(name) + "-again"));
        EXPECT_NE(again.find("<header version=\"" + std::to_string(SaveGame::kFormatVersion) + "\" "),
                  std::string::npos);
        // The old document as the upgrade steps bring it to the current version, then line by
        // line, so that a difference shows where it is.
        tinyxml2::XMLDocument upgraded;
        ASSERT_EQ(upgraded.Parse(old.c_str()), tinyxml2::XML_SUCCESS);
        SaveGame::upgradeSave(upgraded, 0);
        tinyxml2::XMLPrinter printer;
        upgraded.Print(&printer);
        const std::string expected = withoutTrade(withoutClockAndVersion(printer.CStr())),
                          actual = withoutTrade(withoutClockAndVersion(again));
        EXPECT_NE(again.find("<priceEl "), std::string::npos) << "the world saves its prices";
        if (expected != actual) {
            size_t at = 0;
            while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
            const size_t from = expected.rfind('\n', at) == std::string::npos ? 0 : expected.rfind('\n', at) + 1;
            ADD_FAILURE() << "first difference:\n"
                          << expected.substr(from, 300) << "\ninstead:\n"
                          << actual.substr(from, 300);
        }
    }
}

// A save of before the market, the emporium, the fishery and the abbey took their bar names:
// they load under today's names as what they were, and the city staffs the workshops that
// came since.
TEST_F(OldSaves, RenamedTypesLoadAsWhatTheyWereAndTheNewWorkshopsTakeWorkers) {
    const std::string old = fixture("every-kind");
    ASSERT_NE(old.find("ID=\"Building_Market\""), std::string::npos);
    plant("every-kind", old);
    ASSERT_TRUE(harness.game().load("every-kind", true)) << harness.game().getSaveMessage();
    Scene* scene = harness.game().getScene();
    ObjectManager& objects = *scene->getObjectManager();
    EXPECT_EQ(objects.countPlacedObjects("Building_Market"), 0);
    ASSERT_EQ(objects.countPlacedObjects("Building_Store"), 1);
    for (Object* object : objects.getRegistry()) {
        if (object->getTypeName() == "Building_Store") EXPECT_NE(dynamic_cast<Market*>(object), nullptr);
    }
    const auto& workers = scene->getInhabitantManager()->getAllCategoriesPrio().at("Workers");
    const auto listed = [&](const std::string& category, const std::string& type) {
        const auto& buildings = workers.at(category).buildings;
        return std::any_of(buildings.begin(), buildings.end(), [&](const auto& b) { return b.name == type; });
    };
    for (const char* type : {"Building_Hardware", "Building_Jewelery", "Building_SilkwormsRanch", "Building_Tailor"})
        EXPECT_TRUE(listed("Industry", type)) << type;
    EXPECT_TRUE(listed("Food", "Building_Greenhouse"));
    EXPECT_TRUE(listed("Industry", "Building_Abbey"));
    EXPECT_TRUE(listed("Distribution", "Building_Emporium"));
    EXPECT_FALSE(listed("Industry", "Building_Brewery"));
    EXPECT_EQ(cityDocument().find("Building_Market"), std::string::npos);
}

TEST_F(OldSaves, ASaveOfALaterFormatIsRefusedUnlistedAndLeftAsItWas) {
    std::string later = fixture("every-kind");
    const std::string laterVersion = std::to_string(SaveGame::kFormatVersion + 1);
    later.replace(later.find("<header ") + 8, 0, "version=\"" + laterVersion + "\" ");
    plant("later", later);
    plant("tutorial", fixture("tutorial-street"));
    // Listed: the save this game can read; the later one is not offered.
    const std::vector<SaveInfos> listed = SaveGame::scanFolder("Save");
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].base, "tutorial");

    harness.game().launchMission(4, false);
    const Scene* running = harness.game().getScene();
    const size_t objects = running->getObjectManager()->getObjectCount();
    testing::internal::CaptureStderr();
    EXPECT_FALSE(harness.game().load("later", true));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("format version " + laterVersion), std::string::npos);
    EXPECT_NE(harness.game().getSaveMessage().find("newer version"), std::string::npos);
    EXPECT_EQ(harness.game().getScene(), running);
    EXPECT_EQ(running->getObjectManager()->getObjectCount(), objects);
    EXPECT_EQ(readTextFile(savePath("later")), later);
}

// A value outside its range, or not a number, refuses the save; the message names the element,
// the attribute and the value, no half-read city is left running, and the city the player left
// is back as it was.
TEST_F(OldSaves, AValueOutsideItsRangeRefusesTheSaveNamingIt) {
    const std::string good = fixture("every-kind");
    struct Case {
        const char* find;    // the first occurrence is changed
        const char* replace; // into this
        const char* named;   // the message names this
    };
    const Case cases[] = {
        {"<filterEl type=\"0\"", "<filterEl type=\"7\"", "<filterEl> attribute \"type\" = \"7\""},
        {"<slot type=\"0\" qty=\"0\"", "<slot type=\"0\" qty=\"-1\"", "<slot> attribute \"qty\" = \"-1\""},
        {"<filterEl type=\"0\" qty=\"", "<filterEl type=\"0\" qty=\"x", "is not a number"},
        {"<objManager biggestIndice=\"", "<objManager biggestIndice=\"-",
         "<objManager> attribute \"biggestIndice\" = \"-423\""},
        {"<world area=\"0\"", "<world area=\"-1\"", "<world> attribute \"area\" = \"-1\""},
        {"<element name=\"Steam\" active=\"0\"", "<element name=\"Steam\"", "<element> has no attribute \"active\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replace);
        std::string bad = good;
        const size_t at = bad.find(c.find);
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, std::string(c.find).size(), c.replace);
        plant("bad", bad);
        harness.game().launchMission(4, false);
        const std::string before = cityDocument();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(harness.game().load("bad", true));
        testing::internal::GetCapturedStderr();
        EXPECT_NE(harness.game().getSaveMessage().find(c.named), std::string::npos) << harness.game().getSaveMessage();
        ASSERT_NE(harness.game().getScene(), nullptr);
        EXPECT_EQ(cityDocument(), before);
        EXPECT_EQ(readTextFile(savePath("bad")), bad);
    }
}

// A save whose objects' text is not well-formed is refused: cut off or wrongly nested before the
// running city is touched, a flaw only the parse of its batch finds once the objects are read,
// with the running city brought back. Either way the city the player left is as it was.
TEST_F(OldSaves, AMalformedObjectsListRefusesTheSaveAndKeepsTheCity) {
    harness.game().launchMission(4, false);
    ASSERT_TRUE(harness.game().save("good"));
    const std::string good = readTextFile(savePath("good"));
    const size_t objects = good.find("<objects>");
    const size_t second = good.find("<obj ", good.find("<obj ", objects) + 1);
    ASSERT_NE(second, std::string::npos);
    const struct {
        const char* name;
        std::string text;
        bool untouched; // refused before the running city is replaced
        const char* reason;
    } cases[] = {
        {"cut off", good.substr(0, second + 40), true, ""},
        {"wrongly nested", std::string(good).replace(second, 4, "<obj><x>"), true, ""},
        {"a repeated attribute", std::string(good).replace(second, 4, "<obj index=\"1\""), false,
         "<objects> holds text that is not well-formed XML"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plant("bad", c.text);
        harness.game().launchMission(4, false);
        const Scene* running = harness.game().getScene();
        const std::string before = cityDocument();
        testing::internal::CaptureStderr();
        EXPECT_FALSE(harness.game().load("bad", true));
        EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot be read"), std::string::npos);
        EXPECT_NE(harness.game().getSaveMessage().find(c.reason), std::string::npos) << harness.game().getSaveMessage();
        if (c.untouched) {
            EXPECT_EQ(harness.game().getScene(), running);
        }
        ASSERT_NE(harness.game().getScene(), nullptr);
        EXPECT_EQ(cityDocument(), before);
    }
}

// The written description of the format holds the tables the field lists render of themselves,
// in the order of the file.
TEST(SaveFormatDescription, DocsHoldTheTablesOfEveryFieldList) {
    const SaveFieldsBase* lists[] = {
        &GUIManager::saveFields(),
        &BotbarManager::saveFields(),
        &TopbarManager::saveFields(),
        &StatPolitic::saveFields(),
        &WinWindowManager::saveFields(),
        &RebellionWindowManager::saveFields(),
        &Scene::saveFields(),
        &TimeManager::saveFields(),
        &InhabitantManager::saveFields(),
        &Inhabitants::saveFields(),
        &HistoricManager::saveFields(),
        &Historic::saveFields(),
        &MoneyManager::saveFields(),
        &ObjectManager::saveFields(),
        &MigrantManager::saveFields(),
        &Object::saveFields(),
        &InventorySystem::saveFields(),
        &Inventory::saveFields(),
        &Slot::saveFields(),
        &Filter::saveFields(),
        &FilterEl::saveFields(),
        &Path::saveFields(),
        &ComponentAnimation::saveFields(),
        &Building::saveFields(),
        &House::saveFields(),
        &HousePoor::saveFields(),
        &HouseRich::saveFields(),
        &Remains::saveFields(),
        &Road::saveFields(),
        &WorkingPlace::saveFields(),
        &UnitProdBuilding::saveFields(),
        &CollectorBuilding::saveFields(),
        &Farm::saveFields(),
        &Market::saveFields(),
        &Capacitor::saveFields(),
        &Monument::saveFields(),
        &InventorWorkshop::saveFields(),
        &Unit::saveFields(),
        &Carrier::saveFields(),
        &Collector::saveFields(),
        &Getter::saveFields(),
        &Randomer::saveFields(),
        &FillInfos::saveFields(),
        &Follower::saveFields(),
        &Migrant::saveFields(),
        &World::saveFields(),
        &City::saveFields(),
        &Modificator::saveFields(),
        &Price::saveFields(),
        &CaravanLogic::saveFields(),
        &Commerce::saveFields(),
        &Caravan::saveFields(),
        &EmperorManager::saveFields(),
        &Camera::saveFields(),
        &SteamManager::saveFields(),
    };
    std::string tables;
    for (const SaveFieldsBase* list : lists) tables += "\n" + list->describe();
    const std::string begin = "<!-- field tables: generated from the field lists -->\n";
    const std::string end = "<!-- end of the generated field tables -->\n";

    const std::string path = std::string(GEARHAVEN_FIXTURES_DIR) + "/../../docs/save-format.md";
    std::string text = readTextFile(path);
    const size_t from = text.find(begin), to = text.find(end);
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos && from < to)
        << "docs/save-format.md has lost its markers for the generated tables";
    const std::string current = text.substr(from + begin.size(), to - from - begin.size());
    if (std::getenv("GEARHAVEN_WRITE_SAVE_FORMAT")) {
        text.replace(from + begin.size(), current.size(), tables);
        writeTextFile(path, text);
        return;
    }
    EXPECT_TRUE(current == tables) << "docs/save-format.md is stale: regenerate with\n"
                                   << "  GEARHAVEN_WRITE_SAVE_FORMAT=1 build/tests/test_app "
                                      "--gtest_filter=SaveFormatDescription.*";
}
