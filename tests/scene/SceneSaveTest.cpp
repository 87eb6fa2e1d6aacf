#include "app/Game.h"
#include "scene/TimeManager.h"
#include "building/CollectorBuilding.h"
#include "building/Farm.h"
#include "building/Market.h"
#include "building/ResProdBuilding.h"
#include "building/Storage.h"
#include "building/UnitProdBuilding.h"
#include "object/Building.h"
#include "object/HousePoor.h"
#include "object/HouseRich.h"
#include "object/Remains.h"
#include "object/Road.h"
#include "object/RoadBlock.h"
#include "visual/TransitionManager.h"
#include "world/units/Carrier.h"
#include "world/units/Collector.h"
#include "world/units/Follower.h"
#include "world/units/Getter.h"
#include "world/units/Migrant.h"
#include "world/units/Randomer.h"
#include "events/Event_LaunchScene.h"
#include "object/House.h"
#include "object/Object.h"
#include "object/ObjectFactory.h"
#include "object/ObjectLoader.h"
#include "object/Path.h"
#include "visual/Camera.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/World.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/ValueClasses.h"
#include "support/GameDays.h"
#include "support/GameHarness.h"
#include "util/Coordinates.h"
#include "world/ConstructionTool.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include "util/SaveFields.h"
#include "util/SaveReader.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tinyxml2.h>

#include <map>
#include <memory>
#include <ranges>
#include <set>
#include <typeindex>
#include <string>
#include <vector>

using namespace tinyxml2;

namespace {
std::string textOf(const XMLNode* node) {
    XMLPrinter printer;
    node->Accept(&printer);
    return printer.CStr();
}

// Each child element of the saved scene, as text, by name, and the scene's own attributes.
std::map<std::string, std::string> sceneParts(XMLDocument& document) {
    std::map<std::string, std::string> parts;
    const XMLElement* scene = document.FirstChildElement("game")->FirstChildElement("scene");
    for (const XMLElement* child = scene->FirstChildElement(); child; child = child->NextSiblingElement())
        parts[child->Name()] += textOf(child);
    parts["iDir"] = scene->Attribute("iDir");
    return parts;
}

// Part by part, so that a failure names the manager that did not come back.
void expectSameParts(const std::map<std::string, std::string>& actual,
                     const std::map<std::string, std::string>& expected) {
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [name, text] : expected) {
        const auto found = actual.find(name);
        ASSERT_NE(found, actual.end()) << name;
        EXPECT_TRUE(found->second == text) << name << " differs:\n" << found->second << "\ninstead of\n" << text;
    }
}

// A mission of the shipped script launched as the mission selection launches it, saved into
// a "game" element as the save file holds it, and launched again for a load.
class SavedMission : public testing::Test {
protected:
    ~SavedMission() override { g_viewRotation = 0; }

    void launch(int mission) {
        harness.init();
        harness.frame();
        harness.game().launchMission(mission, true);
        ASSERT_NE(scene(), nullptr);
    }
    void launchForLoad(int mission) {
        const std::string map = lua().getMissionInfos(mission, "map").toString();
        harness.game().launchScene(Event_LaunchScene("xmlFiles/sceneloader.xml", map, mission, true));
        ASSERT_NE(scene(), nullptr);
    }
    Scene* scene() { return harness.game().getScene(); }
    LuaManager& lua() { return *harness.game().getLuaManager(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    TimeManager& calendar() { return *scene()->getTimeManager(); }
    // The days these tests count come from the calendar alone.
    void runDays(int days) { ASSERT_TRUE(passDaysQuickly(harness, days)); }
    void save(XMLDocument& document) {
        document.Clear();
        XMLElement* game = document.NewElement("game");
        document.InsertEndChild(game);
        ASSERT_TRUE(scene()->save(document, game));
    }
    void load(XMLDocument& document) { ASSERT_TRUE(scene()->load(document, document.FirstChildElement("game"))); }
    std::map<std::string, std::string> resavedParts() {
        XMLDocument again;
        save(again);
        return sceneParts(again);
    }

    // Placed the way the map's own objects are, on the first free footprint from a tile on.
    Object* place(const std::string& type, int2 from) {
        const int2 size = objects().getLoader().getPrototype(type)->getSize();
        const int2 map = scene()->getMap()->getSize();
        for (int y = from.y; y < map.y; ++y)
            for (int x = from.x; x < map.x; ++x) {
                bool free = true;
                for (int dy = 0; dy < size.y && free; ++dy)
                    for (int dx = 0; dx < size.x && free; ++dx) {
                        const Tile* tile = scene()->getMap()->getTile(x - dx, y - dy);
                        free = tile && !tile->getObject() && tile->getBlocker() == Blocker_Free;
                    }
                if (!free) continue;
                ConstructionTool* tool = objects().getConstructionTool();
                Object* object = tool->createGhost(-1, type, {x, y});
                if (object && tool->place(object, true)) return object;
                if (object) tool->cancel(object);
            }
        return nullptr;
    }

    GameHarness harness;
};
} // namespace

TEST_F(SavedMission, ANewGameStartsOnItsMissionsDateTreasuryAndPlaceInTheWorld) {
    for (int mission = 1; mission <= 4; ++mission) {
        SCOPED_TRACE(mission);
        if (mission == 1) launch(1);
        else harness.game().launchMission(mission, true);
        const Date start = lua().getMissionInfos(mission, "startDate").as<Date>();
        EXPECT_EQ(calendar().getDate(), start);
        EXPECT_DOUBLE_EQ(calendar().getTime(), double(dayNumberOf(start)) * calendar().getDayDuration());
        const World& world = *scene()->getWorld();
        EXPECT_EQ(world.getArea(), lua().getMissionInfos(mission, "area").toInt());
        EXPECT_EQ(world.getActualCity(), lua().getMissionInfos(mission, "actualCity").toString());
        EXPECT_EQ(world.getCommerceRoadCost(), getConstantInt(lua(), "CommerceRoad"));
        EXPECT_EQ(scene()->getTreasury(), lua().getMissionInfos(mission, "money").toInt());
        EXPECT_EQ(scene()->getMoneyManager()->money, scene()->getTreasury());
        // The first day runs from the start date.
        runDays(1);
        EXPECT_EQ(dayNumberOf(calendar().getDate()), dayNumberOf(start) + 1);
    }

    // A mission whose money is not a number starts with an empty treasury.
    ASSERT_EQ(luaL_dostring(lua().getState(), R"(
        for i = 1, 64 do
            local name, missions = debug.getupvalue(GetMissionInfos, i)
            if name == "missions" then missions[GetMissionIndex()].money = "plenty" end
        end)"),
              0);
    ASSERT_TRUE(lua().getMissionInfos(-1, "money").isString());
    scene()->initNewGame(&lua());
    EXPECT_EQ(scene()->getTreasury(), 0);
}

TEST_F(SavedMission, ASavedSceneLoadsIntoAFreshLaunchAsItWas) {
    launch(1);
    const int2 spawn = scene()->getMap()->getSpawnTile();
    Object* house = place("Building_HousePoor", spawn);
    ASSERT_NE(house, nullptr);
    Object* road = nullptr;
    for (const char* type :
         {"Building_Road", "Building_Road", "Building_Granary", "Building_Well", "Building_Pipeline"}) {
        Object* object = place(type, spawn);
        ASSERT_NE(object, nullptr) << type;
        if (std::string(type) == "Building_Road") road = object;
    }
    // A roadblock stands on a road: it takes the second road's place.
    ConstructionTool* tool = objects().getConstructionTool();
    Object* roadblock = tool->createGhost(-1, "Building_RoadBlock", road->getPosition());
    ASSERT_NE(roadblock, nullptr);
    ASSERT_TRUE(tool->place(roadblock, true));
    scene()->getMoneyManager()->money -= 123;
    Object* carrier = objects().createObject(-1, "Unit_Carrier", house->getPosition() + int2(1, 0), {1, 1});
    ASSERT_NE(carrier, nullptr);
    carrier->onAddedToMap(false);
    carrier->setPath(std::make_shared<Path>(std::vector<int2>{spawn, spawn + int2(0, 1)}, 1, false, house->getIndex()));
    runDays(2);

    XMLDocument north;
    save(north);
    scene()->rotateView(1);
    Camera& camera = *scene()->getCamera();
    camera.m_fCameraPosition = camera.m_fCameraPosition + float2(0.25f, -0.125f);
    runDays(2);
    harness.frame();
    harness.shot("scene-before-save");
    XMLDocument turned;
    save(turned);
    const auto saved = sceneParts(turned);
    ASSERT_EQ(saved.at("iDir"), "1");
    const size_t objectCount = objects().getObjectCount();
    const Date date = calendar().getDate();

    // The scene goes; the view rotation is the process's and stays turned for the next.
    harness.game().deleteScene();
    launchForLoad(1);
    load(turned);
    EXPECT_EQ(g_viewRotation, 1);
    EXPECT_EQ(calendar().getDate(), date);
    EXPECT_EQ(objects().getObjectCount(), objectCount);
    expectSameParts(resavedParts(), saved);
    harness.frame();
    harness.shot("scene-after-load");
    // The loaded buildings stand on their tiles again.
    for (const char* type : {"Building_HousePoor", "Building_Granary", "Building_Well", "Building_RoadBlock"}) {
        const Object* object = objects().getFirstObjectOfType(type);
        ASSERT_NE(object, nullptr) << type;
        for (const int2& t : object->getTileCoords(0))
            EXPECT_EQ(scene()->getMap()->getTile(t.x, t.y)->getObject(), object) << type;
    }

    // A save made facing north turns the view back north, from wherever it was.
    scene()->rotateView(1);
    load(north);
    EXPECT_EQ(g_viewRotation, 0);
    expectSameParts(resavedParts(), sceneParts(north));

    // A rotation outside 0..3 from an edited save refuses it.
    for (const int iDir : {7, -1, 4}) {
        turned.FirstChildElement("game")->FirstChildElement("scene")->SetAttribute("iDir", iDir);
        EXPECT_THROW(scene()->load(turned, turned.FirstChildElement("game")), SaveError) << iDir;
    }
    turned.FirstChildElement("game")->FirstChildElement("scene")->SetAttribute("iDir", 1);
    load(turned);

    // A save without a scene leaves the scene as it is, and play goes on.
    XMLDocument empty;
    ASSERT_EQ(empty.Parse("<game/>"), XML_SUCCESS);
    load(empty);
    EXPECT_EQ(objects().getObjectCount(), objectCount);
    runDays(1);
    EXPECT_GT(dayNumberOf(calendar().getDate()), dayNumberOf(date));
}

// One object of every class the object factory makes, saved, loaded into a fresh launch and
// saved again: the second save is the first, element for element. The classes are read from the
// factory's registry, so a creator added there is expected in the city too.
TEST_F(SavedMission, EveryKindOfObjectComesBackFromASaveAsItWasSaved) {
    launch(1);
    const int2 spawn = scene()->getMap()->getSpawnTile();
    std::vector<Object*> buildings;
    for (const char* type :
         {"Building_HousePoor", "Building_HouseRich", "Building_Road", "Building_Road", "Building_FarmWheat",
          "Building_Bakery", "Building_Granary", "Building_Store", "Building_Poacher", "Building_Well",
          "Building_Townhall", "Building_Pipeline", "Building_Commerce", "Building_AutomatonFactory",
          "Building_Capacitor", "Building_Observatory", "Building_InventorWorkshop", "Building_HousePoor"}) {
        Object* object = place(type, spawn);
        ASSERT_NE(object, nullptr) << type;
        buildings.push_back(object);
    }
    // A roadblock on the second road; ruins where the last house collapsed.
    ConstructionTool* tool = objects().getConstructionTool();
    Object* roadblock = tool->createGhost(-1, "Building_RoadBlock", buildings[3]->getPosition());
    ASSERT_NE(roadblock, nullptr);
    ASSERT_TRUE(tool->place(roadblock, true));
    objects().addToCollapseList(static_cast<Building*>(buildings.back()));
    objects().processCollapses();
    ASSERT_NE(objects().getFirstObjectOfType("Building_Remains"), nullptr);
    // A walker of every class on its way from the first house along a short path.
    const Object* house = buildings.front();
    for (const char* type : {"Unit_Carrier", "Unit_Poacher", "Unit_GetterFood", "Unit_RandomerWell", "Unit_Follower",
                             "Unit_MigrantPoor", "Unit_CaravanImport", "Unit_Rebel"}) {
        Object* walker = objects().createObject(-1, type, house->getPosition() + int2(1, 0), {1, 1});
        ASSERT_NE(walker, nullptr) << type;
        walker->onAddedToMap(false);
        walker->setPath(
            std::make_shared<Path>(std::vector<int2>{spawn, spawn + int2(0, 1)}, 1, false, house->getIndex()));
    }
    scene()->getMoneyManager()->money -= 77;

    // Each class of the factory is in the city, unless no shipped type is made by its creator,
    // which the game then never builds; those creators are named here.
    std::set<std::type_index> classes, shipped;
    for (const Object* object : objects().getRegistry()) classes.insert(typeid(*object));
    for (const auto& [type, prototype] : objects().getLoader().getPrototypes()) shipped.insert(typeid(*prototype));
    std::set<std::string> unshipped;
    const std::vector<std::string> creators = ObjectFactory::creators();
    for (const std::string& creator : creators) {
        const std::unique_ptr<Object> probe(
            ObjectFactory::creatorOf(creator)("Probe", std::vector<float2>(8, float2(0.f, 0.f)), 0));
        ASSERT_NE(probe, nullptr) << creator;
        const std::type_index made = typeid(*probe);
        if (!shipped.count(made)) unshipped.insert(creator);
        else EXPECT_TRUE(classes.count(made)) << creator;
    }
    EXPECT_EQ(unshipped, (std::set<std::string>{"House", "UnitProdRes"}));

    XMLDocument first;
    save(first);
    const std::string firstText = textOf(&first);
    const auto firstParts = sceneParts(first);
    harness.game().deleteScene();
    launchForLoad(1);
    load(first);
    XMLDocument second;
    save(second);
    expectSameParts(sceneParts(second), firstParts);
    EXPECT_TRUE(textOf(&second) == firstText);

    // Read from the text, the objects parsed a batch at a time as they are made, the city is the
    // same again.
    harness.game().deleteScene();
    launchForLoad(1);
    SaveReader reader(firstText);
    ASSERT_EQ(reader.problem(), "");
    load(reader.document());
    XMLDocument third;
    save(third);
    expectSameParts(sceneParts(third), firstParts);
    EXPECT_TRUE(textOf(&third) == firstText);
}

// The header line that the save lists read names the city's people, of both house kinds, and
// its map.
TEST_F(SavedMission, TheSaveHeaderCountsTheCitysPeopleAndNamesItsMap) {
    launch(2);
    scene()->getInhabitantManager()->addInhabitants(7, "Building_HousePoor");
    scene()->getInhabitantManager()->addInhabitants(3, "Building_HouseRich");
    ASSERT_EQ(scene()->getPopulation(), 10);
    ASSERT_TRUE(harness.game().save("people"));
    XMLDocument file;
    ASSERT_EQ(file.LoadFile((GameHarness::home() + "/Save/people.xml").c_str()), XML_SUCCESS);
    const XMLElement* header = file.FirstChildElement("header");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->IntAttribute("pop", -1), 10);
    EXPECT_STREQ(header->Attribute("map"), lua().getMissionInfos(2, "map").toString().c_str());
}

// Ruins blend into the ground as any placed building does: their tiles carry the building
// overlay and the ground around them its edges.
TEST_F(SavedMission, ACollapseLeavesRuinsWithTheirTerrainTransitions) {
    launch(1);
    Object* house = place("Building_HousePoor", scene()->getMap()->getSpawnTile());
    ASSERT_NE(house, nullptr);
    const std::vector<int2> footprint = ZoneManager::rectTileCoords(house->getPosition(), house->getSize());
    objects().addToCollapseList(static_cast<Building*>(house));
    objects().processCollapses();

    const TransitionManager& transitions = *scene()->getTransitionManager();
    std::set<int2> ruins;
    for (const Object* ruin : objects().objectsOfType("Building_Remains") | std::views::values) {
        ruins.insert(ruin->getPosition());
        EXPECT_NE(transitions.getTransitionName(ruin->getPosition()).find("Transition_Building"), std::string::npos)
            << ruin->getPosition().x << "," << ruin->getPosition().y;
    }
    ASSERT_EQ(ruins, std::set<int2>(footprint.begin(), footprint.end())) << "the house stood on open ground";
    // The free ground next to the ruins shows an edge towards them.
    int edges = 0;
    for (const int2& ruin : ruins)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int2 t = ruin + int2(dx, dy);
                const Tile* tile = scene()->getMap()->getTile(t.x, t.y);
                if (!tile || ruins.count(t) || tile->getObject()) continue;
                EXPECT_FALSE(transitions.getTransitionName(t).empty()) << t.x << "," << t.y;
                ++edges;
            }
    EXPECT_GT(edges, 0);
}

TEST_F(SavedMission, TheScoresOfARunningMissionFollowItsCityAndCalendar) {
    launch(1);
    const ScoreConstants& constants = scene()->getScoreConstants();
    EXPECT_EQ(constants.dailyBonus, getConstantFloat(lua(), "dailyBonus"));
    EXPECT_EQ(constants.scoreBuildingDivisor, getConstantFloat(lua(), "scoreBuildingDivisor"));
    EXPECT_EQ(constants.scoreDifficultyMulti, *getConstantFloatVector(lua(), "scoreDifficultyMulti", true));
    ASSERT_GT(constants.scoreBuildingDivisor, 0.f);

    // Placed buildings count their cost; a ghost under the mouse does not.
    const int2 spawn = scene()->getMap()->getSpawnTile();
    const float before = scene()->computeBuildingScore();
    ASSERT_NE(place("Building_HousePoor", spawn), nullptr);
    ASSERT_NE(place("Building_Granary", spawn), nullptr);
    ASSERT_NE(objects().getConstructionTool()->createGhost(-1, "Building_Townhall", spawn), nullptr);
    EXPECT_FLOAT_EQ(scene()->computeBuildingScore() - before, (40.f + 400.f) / constants.scoreBuildingDivisor);

    // On the end date the time score is the perfect one; a day later it has one bonus more.
    const Date end = lua().getMissionInfos(1, "endDate").as<Date>();
    calendar().setDate(end);
    const float perfect =
        std::max(std::min(constants.scoreTimePerfect, constants.scoreTimeMax), constants.scoreTimeMin);
    EXPECT_FLOAT_EQ(scene()->computeTimeScore(), perfect);
    calendar().setDate(Date(end.m_iDay + 1, end.m_iMonth, end.m_iYear));
    EXPECT_FLOAT_EQ(scene()->computeTimeScore(), perfect + constants.dailyBonus);

    // A house counts its people by its level: level / (levelNeed entries - 2) x weight each.
    const float housesBefore = scene()->computeHouseScore();
    auto* home = dynamic_cast<class House*>(place("Building_HousePoor", spawn));
    auto* mansion = dynamic_cast<class House*>(place("Building_HouseRich", spawn));
    ASSERT_TRUE(home && mansion);
    home->levelUp();
    home->levelUp();
    home->setInhabitants(12);
    mansion->levelUp();
    mansion->setInhabitants(10);
    const LuaRef poorLevels = lua().getObjConstants("Building_HousePoor", "levelNeed");
    const LuaRef richLevels = lua().getObjConstants("Building_HouseRich", "levelNeed");
    const float poorEntries = float(poorLevels.length() + 1), richEntries = float(richLevels.length() + 1);
    ASSERT_GT(poorEntries, 2.f);
    ASSERT_GT(richEntries, 2.f);
    const float expected = 12.f * (2.f / (poorEntries - 2.f)) * constants.scoreHousePoorMax +
                           10.f * (1.f / (richEntries - 2.f)) * constants.scoreHouseRichMax;
    ASSERT_GT(expected, 0.f);
    EXPECT_FLOAT_EQ(scene()->computeHouseScore() - housesBefore, expected);

    const int difficulty = int(constants.scoreDifficultyMulti.size()) + 2;
    const float parts = scene()->computeTimeScore() + scene()->computeHouseScore() + scene()->computeMoneyScore() +
                        scene()->computeBuildingScore();
    EXPECT_FLOAT_EQ(scene()->computeTotalScore(difficulty), parts * constants.scoreDifficultyMulti.back());
}

TEST(Scores, TheTimeScoreCountsDaysFromTheEndDateWithinItsBounds) {
    ScoreConstants c;
    c.dailyBonus = -2.f;
    c.scoreTimePerfect = 1500.f;
    c.scoreTimeMin = 0.f;
    c.scoreTimeMax = 3000.f;
    const Date end(1, 3, 1853);
    const struct {
        Date today;
        float score;
    } cases[] = {
        {end, 1500.f},
        {Date(2, 3, 1853), 1498.f},
        {Date(30, 2, 1853), 1502.f},
        {Date(1, 3, 1854), 1500.f - 720.f},
        {Date(1, 1, 1840), 3000.f}, // long before: the upper bound
        {Date(1, 1, 1900), 0.f},    // long after: the lower bound
    };
    for (const auto& c2 : cases) EXPECT_FLOAT_EQ(Scene::timeScore(c2.today, end, c), c2.score) << c2.today.toString();

    // Bounds that cross: the lower one wins.
    c.scoreTimeMin = 2000.f;
    c.scoreTimeMax = 1000.f;
    EXPECT_FLOAT_EQ(Scene::timeScore(end, end, c), 2000.f);
}

TEST(Scores, AHouseCountsItsPeopleByLevelAndABrokenLevelTableCountsNothing) {
    EXPECT_FLOAT_EQ(Scene::houseScore(10, 2, 4, 5.f), 50.f);
    EXPECT_FLOAT_EQ(Scene::houseScore(7, 1, 5, 2.f), 7.f * (1.f / 3.f) * 2.f);
    EXPECT_FLOAT_EQ(Scene::houseScore(12, 0, 5, 2.f), 0.f);
    testing::internal::CaptureStderr();
    EXPECT_FLOAT_EQ(Scene::houseScore(10, 1, 2, 5.f), 0.f);
    EXPECT_FLOAT_EQ(Scene::houseScore(10, 1, 0, 5.f), 0.f);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("fewer than three levelNeed entries"), std::string::npos);
}

TEST(Scores, TheDifficultyMultiplierIsItsEntryTheLastBeyondAndOneWithoutAList) {
    const std::vector<float> list = {0.8f, 1.f, 1.5f};
    EXPECT_FLOAT_EQ(Scene::difficultyMultiplier(list, 0), 0.8f);
    EXPECT_FLOAT_EQ(Scene::difficultyMultiplier(list, 2), 1.5f);
    EXPECT_FLOAT_EQ(Scene::difficultyMultiplier(list, 3), 1.5f);
    EXPECT_FLOAT_EQ(Scene::difficultyMultiplier(list, -1), 1.5f);
    testing::internal::CaptureStderr();
    EXPECT_FLOAT_EQ(Scene::difficultyMultiplier({}, 1), 1.f);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("scoreDifficultyMulti is empty"), std::string::npos);
}
