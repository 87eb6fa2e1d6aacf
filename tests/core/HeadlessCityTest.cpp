// A small city of a shipped mission run by the simulation core alone: no window, GL, GUI or
// sound. Two game years of it, and its save read back into a new scene.
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/Gauge.h"
#include "object/GlobalHouse.h"
#include "building/Monument.h"
#include "object/House.h"
#include "object/ObjectLoader.h"
#include "object/WorkingPlace.h"
#include "scene/CaravanLogic.h"
#include "scene/InhabitantManager.h"
#include "scene/Map.h"
#include "world/units/Caravan.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/TimeManager.h"
#include "support/core/EntryStreet.h"
#include "support/core/SeasonLedger.h"
#include "support/core/HeadlessCity.h"
#include "visual/Camera.h"
#include "visual/Sprite.h"
#include "visual/TransitionAtlasEntry.h"
#include "visual/TransitionManager.h"
#include "util/SaveFields.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <unordered_set>

namespace {
constexpr int kPotato = 0;

// The first campaign mission with a street from the map's entry, the workplaces that feed,
// serve and tax four poor houses beside it, built through the construction tool, and the
// calendar at its fastest pace.
class SmallCity : public testing::Test {
protected:
    // Two frames a game day at the fastest pace.
    SmallCity() : city(1, 250) {}

    void SetUp() override {
        Scene& scene = city.scene();
        ObjectManager& objects = *scene.getObjectManager();
        EntryStreet street(objects);
        ASSERT_GE(street.lay(30), 12u);
        for (const char* type : {"Building_Townhall", "Building_FarmPotatoe", "Building_Granary", "Building_Store",
                                 "Building_Well", "Building_Maintenance", "Building_Taxman"}) {
            Object* building = street.build(type);
            ASSERT_TRUE(building) << type;
            workplaces[type] = building->getIndex();
        }
        for (int i = 0; i < 4; ++i)
            if (Object* house = street.build("Building_HousePoor")) houses.push_back(house->getIndex());
        ASSERT_GE(houses.size(), 2u);
        Camera& camera = *scene.getCamera();
        camera.m_fCameraPosition = camera.centredOn(street.tiles()[street.tiles().size() / 2]);
        scene.getTimeManager()->speedUp();
        scene.getTimeManager()->speedUp();
    }

    Object* byIndex(int index) { return city.scene().getObjectManager()->getObjectByIndex(index); }
    // What XMLPrinter prints of the city's whole saved document.
    std::string wholeDocumentText() {
        tinyxml2::XMLDocument document;
        city.save(document);
        tinyxml2::XMLPrinter printer;
        document.Print(&printer);
        return printer.CStr();
    }

    // The 64-bit FNV-1a digest of a text.
    static std::uint64_t digestOf(const std::string& text) {
        std::uint64_t digest = 14695981039346656037ull;
        for (const unsigned char c : text) digest = (digest ^ c) * 1099511628211ull;
        return digest;
    }

    // What the scene shows and keeps beside the saved fields: each tile's codes, terrain, zone,
    // influence, object, walkers, networks and ground overlay (by its base name: which image
    // of a kind is a draw), then each object's place, state and main sprite, one line each.
    std::vector<std::string> sceneLines() {
        Scene& scene = city.scene();
        ObjectManager& objects = *scene.getObjectManager();
        const TransitionManager& transitions = *scene.getTransitionManager();
        NetworkGrids& networks = *objects.getNetworkGrids();
        std::vector<std::string> lines;
        const int2 size = scene.getMap()->getSize();
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x) {
                Tile& tile = *scene.getMap()->getTile(x, y);
                std::string overlay = transitions.getTransitionName({x, y});
                overlay = overlay.substr(0, overlay.rfind('_'));
                const TerrainKey& terrain = tile.getTerrainKey();
                std::ostringstream line;
                line << "tile " << x << ',' << y << " blocker " << int(tile.getBlocker()) << " type "
                     << tile.getTileType() << " terrain " << terrain[0] << terrain[1] << terrain[2] << terrain[3]
                     << " zone " << objects.getZoneManager()->getZone({x, y}) << " influence " << tile.getInfluence()
                     << " object " << (tile.getObject() ? tile.getObject()->getIndex() : -1) << " walkers "
                     << tile.getUnits().size() << " road " << networks.getNetworkId({x, y}, "Building_Road") << " pipe "
                     << networks.getNetworkId({x, y}, "Building_Pipeline") << " overlay " << overlay;
                lines.push_back(line.str());
            }
        lines.push_back("overlay sprites " + std::to_string(transitions.getSprites()->size()));
        for (const Object* object : objects.getRegistry()) {
            std::ostringstream line;
            line << "object " << object->getIndex() << ' ' << object->getTypeName() << " at " << object->getPosition().x
                 << ',' << object->getPosition().y << " size " << object->getSize().x << ',' << object->getSize().y
                 << " direction " << object->getDirection() << " visible " << object->isVisible() << " level "
                 << object->getLevel() << ',' << object->getVariant() << " depth " << object->getDepth();
            if (const Sprite* sprite = object->getMainSprite())
                line << " sprite " << sprite->m_vPosition.x << ',' << sprite->m_vPosition.y << ' ' << sprite->m_vCell.x
                     << ',' << sprite->m_vCell.y << ',' << sprite->m_vCell.z << ' ' << sprite->m_vSize.x << ','
                     << sprite->m_vSize.y;
            lines.push_back(line.str());
        }
        return lines;
    }

    // Every ground overlay: its tile, name and image, then the sprites drawn of them.
    std::string transitionsText() {
        const TransitionManager& transitions = *city.scene().getTransitionManager();
        std::ostringstream text;
        for (const auto& [tile, entry] : transitions.getTileEntries())
            text << tile.x << ',' << tile.y << ' ' << entry->getName() << ' ' << entry->m_fX << ' ' << entry->m_fY
                 << ' ' << entry->m_fLayer << ' ' << entry->m_fW << ' ' << entry->m_fH << '\n';
        for (const Sprite& sprite : *transitions.getSprites())
            text << sprite.m_vPosition.x << ',' << sprite.m_vPosition.y << ' ' << sprite.m_vCell.x << ','
                 << sprite.m_vCell.y << ',' << sprite.m_vCell.z << '\n';
        return text.str();
    }

    HeadlessCity city;
    std::map<std::string, int> workplaces;
    std::vector<int> houses;
};

TEST_F(SmallCity, TwoYearsFeedTheHousesWhichRiseAndEverySeasonIsTaxedAndPaid) {
    Scene& scene = city.scene();
    MoneyManager& money = *scene.getMoneyManager();
    SeasonLedger ledger(scene);
    const int populationAtStart = scene.getPopulation();
    testing::internal::CaptureStdout();
    float grown = 0.f, stored = 0.f, atMarket = 0.f, inHouses = 0.f;
    int topLevel = 0, daysRun = 0;
    // Day by day, so the stocks are seen between deliveries.
    while (daysRun < 720) {
        const int ran = city.days(1, 100);
        if (ran == 0) break;
        daysRun += ran;
        grown = std::max(grown, stockOf(byIndex(workplaces["Building_FarmPotatoe"]), kPotato));
        stored = std::max(stored, stockOf(byIndex(workplaces["Building_Granary"]), kPotato));
        atMarket = std::max(atMarket, stockOf(byIndex(workplaces["Building_Store"]), kPotato));
        for (int index : houses) {
            auto* house = dynamic_cast<House*>(byIndex(index));
            if (!house) continue;
            inHouses = std::max(inHouses, stockOf(house, kPotato));
            topLevel = std::max(topLevel, house->getLevel());
        }
    }
    testing::internal::GetCapturedStdout();

    EXPECT_GE(daysRun, 720);
    for (const char* type : {"Building_FarmPotatoe", "Building_Granary", "Building_Store"})
        EXPECT_TRUE(byIndex(workplaces[type])) << type;
    EXPECT_GT(grown, 0.f);
    EXPECT_GT(stored, 0.f);
    EXPECT_GT(atMarket, 0.f);
    EXPECT_GT(inHouses, 0.f);
    EXPECT_GT(topLevel, 0);
    EXPECT_GT(scene.getPopulation(), populationAtStart);

    ledger.expectTaxedAndPaid();

    // What the player would have seen and heard went to the front end: the top bar's
    // treasury is the treasury, and each new year saved the game and rang.
    const std::vector<std::string> moneyTexts =
        city.frontEnd().callsTo("setWindowText TopBar Decoration_TopBar/Text_Money");
    ASSERT_FALSE(moneyTexts.empty());
    EXPECT_EQ(moneyTexts.back(), "setWindowText TopBar Decoration_TopBar/Text_Money " + std::to_string(money.money));
    EXPECT_EQ(city.frontEnd().callsTo("autosave").size(), 2u);
    EXPECT_EQ(city.frontEnd().callsTo("playSound NewYear").size(), 2u);
}

TEST_F(SmallCity, ASavedCityReadIntoANewSceneSavesTheSameDocument) {
    testing::internal::CaptureStdout();
    // A season under way: walkers out, stocks moving, houses changing.
    EXPECT_GE(city.days(100, 1000), 100);
    const int population = city.scene().getPopulation(), treasury = city.scene().getTreasury();
    tinyxml2::XMLDocument first;
    city.save(first);
    city.reload(first);
    EXPECT_EQ(city.scene().getPopulation(), population);
    EXPECT_EQ(city.scene().getTreasury(), treasury);
    tinyxml2::XMLDocument second;
    city.save(second);
    testing::internal::GetCapturedStdout();

    tinyxml2::XMLPrinter firstText, secondText;
    first.Print(&firstText);
    second.Print(&secondText);
    EXPECT_GT(std::string(firstText.CStr()).size(), 1000u);
    EXPECT_EQ(std::string(firstText.CStr()), std::string(secondText.CStr()));
}

// A day's hiring is worked out again only when something it reads has changed. A city made to
// work it out every day keeps the same staff, labour figures and save through a switched-off
// workplace, a workplace out of its month, a changed priority, people lost and a house gone.
TEST_F(SmallCity, AHiringLeftStandingStaffsTheCityAsOneWorkedOutEveryDay) {
    testing::internal::CaptureStdout();
    EXPECT_GE(city.days(60, 1000), 60);
    tinyxml2::XMLDocument start;
    city.save(start);
    const auto run = [&](bool everyDay) {
        std::srand(7);
        city.reload(start);
        InhabitantManager& office = *city.scene().getInhabitantManager();
        std::vector<std::string> days;
        for (int day = 0; day < 28; ++day) {
            auto* granary = dynamic_cast<WorkingPlace*>(byIndex(workplaces["Building_Granary"]));
            auto* farm = dynamic_cast<WorkingPlace*>(byIndex(workplaces["Building_FarmPotatoe"]));
            if (!granary || !farm) {
                ADD_FAILURE() << "the granary or the farm is gone";
                break;
            }
            const int month = city.scene().getTimeManager()->getDate().m_iMonth;
            if (day == 4) granary->setForcedActive(false);
            if (day == 8) granary->setForcedActive(true);
            if (day == 12) farm->setMonthActive(month, false);
            if (day == 16) farm->setMonthActive(month, true);
            if (day == 18) office.changeCategoryPriority("Workers", "Food", 2);
            if (day == 21) office.killPercentPop(0.5f);
            if (day == 25) city.scene().getObjectManager()->deleteObject(byIndex(houses.front()), false, false, 0);
            // Setting the excluded types anew makes the day work its hiring out.
            if (everyDay) office.setInactiveIDs(office.getInactiveIDs());
            city.days(1, 1000);
            std::string line = "employed " + std::to_string(office.getEmployedWorkers()) + " jobs " +
                               std::to_string(office.getLabourDemand("Workers")) + " left " +
                               std::to_string(office.getWorkersLeft("Workers"));
            for (const auto& [type, index] : workplaces)
                if (const auto* place = dynamic_cast<const WorkingPlace*>(byIndex(index)))
                    line +=
                        " " + type + " " + std::to_string(place->getWorkers()) + (place->isActive() ? " on" : " off");
            days.push_back(line);
        }
        days.push_back(wholeDocumentText());
        return days;
    };
    const std::vector<std::string> standing = run(false), everyDay = run(true);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(standing.size(), everyDay.size());
    for (size_t day = 0; day < standing.size(); ++day) EXPECT_EQ(standing[day], everyDay[day]) << "day " << day;
}

// The seeded city's ground overlays, laid for all its buildings at once as a load lays them,
// then with a house gone and the view turned, are the images recorded before the overlays
// were looked up by variant tables and a grid of the map: the same draws pick the same images.
TEST_F(SmallCity, ASeededCityKeepsTheRecordedGroundOverlays) {
    Scene& scene = city.scene();
    ObjectManager& objects = *scene.getObjectManager();
    std::vector<Object*> joining;
    for (Object* object : objects.getRegistry())
        if (ObjectManager::joinsTransitions(object)) joining.push_back(object);
    objects.applyBuildingTransitions(joining);
    std::string outcome = std::to_string(scene.getTransitionManager()->getTileEntries().size());
    outcome += " " + std::to_string(digestOf(transitionsText()));
    testing::internal::CaptureStdout();
    objects.deleteObject(byIndex(houses.front()), false, false, 0);
    outcome += " " + std::to_string(digestOf(transitionsText()));
    scene.rotateView(1);
    outcome += " " + std::to_string(digestOf(transitionsText())) + "\n";
    testing::internal::GetCapturedStdout();
    const std::string record = GEARHAVEN_FIXTURES_DIR "/runs/small-city-ground-overlays.txt";
    if (std::getenv("GEARHAVEN_WRITE_RUN_RECORD")) std::ofstream(record) << outcome;
    std::ifstream in(record);
    EXPECT_EQ(outcome, std::string(std::istreambuf_iterator<char>(in), {})) << record;
}

// The images a load picks for the roads and ground overlays are draws of the game's one random
// sequence: a seeded load picks the recorded ones and leaves the sequence where it left it
// before, so that a loaded city plays on as it did.
TEST_F(SmallCity, ASeededLoadDrawsTheRecordedImagesAndLeavesTheSequenceAsRecorded) {
    testing::internal::CaptureStdout();
    EXPECT_GE(city.days(30, 300), 30);
    tinyxml2::XMLDocument saved;
    city.save(saved);
    std::srand(7);
    city.reload(saved);
    std::string outcome = std::to_string(std::rand()) + " " + std::to_string(std::rand());
    std::ostringstream roads;
    int pieces = 0;
    for (const Object* object : city.scene().getObjectManager()->getRegistry())
        if (object->getTypeName() == "Building_Road") {
            ++pieces;
            roads << object->getPosition().x << ',' << object->getPosition().y << ' ' << object->getImage().m_fX << ','
                  << object->getImage().m_fY << '\n';
        }
    outcome += " " + std::to_string(pieces) + " " + std::to_string(digestOf(roads.str())) + " " +
               std::to_string(digestOf(transitionsText())) + "\n";
    testing::internal::GetCapturedStdout();
    EXPECT_GE(pieces, 12);
    const std::string record = GEARHAVEN_FIXTURES_DIR "/runs/small-city-loaded-draws.txt";
    if (std::getenv("GEARHAVEN_WRITE_RUN_RECORD")) std::ofstream(record) << outcome;
    std::ifstream in(record);
    EXPECT_EQ(outcome, std::string(std::istreambuf_iterator<char>(in), {})) << record;
}

// A save holding objects is read into a new scene that never made the map's own objects: the
// city is the one read over them after they were made and deleted, tile by tile and object by
// object, and saves the same document.
TEST_F(SmallCity, ASaveReadWithoutTheMapsOwnObjectsGivesTheSameCity) {
    testing::internal::CaptureStdout();
    EXPECT_GE(city.days(60, 1000), 60);
    tinyxml2::XMLDocument saved;
    city.save(saved);
    const std::string savedText = savefields::print(saved);
    std::vector<std::string> lines[2];
    std::string texts[2];
    for (const bool withMapObjects : {true, false}) {
        std::srand(7);
        city.reload(saved, withMapObjects);
        lines[withMapObjects] = sceneLines();
        texts[withMapObjects] = savefields::printBuilt([&](tinyxml2::XMLDocument& again) { city.save(again); });
    }
    testing::internal::GetCapturedStdout();
    EXPECT_GT(city.scene().getObjectManager()->getObjectCount(), 300u);
    EXPECT_EQ(texts[false], savedText);
    EXPECT_EQ(texts[true], savedText);
    ASSERT_EQ(lines[false].size(), lines[true].size());
    int differing = 0;
    for (size_t i = 0; i < lines[true].size() && differing < 5; ++i)
        if (lines[false][i] != lines[true][i]) {
            ++differing;
            ADD_FAILURE() << "after the map's objects: " << lines[true][i] << "\nwithout them: " << lines[false][i];
        }
}

// A load makes each object's tile lists once: what it holds after entering the map is what
// making them again gives, for buildings, roads and the map's own objects alike.
TEST_F(SmallCity, ObjectsReadFromASaveHoldTheTileListsOfTheirFootprint) {
    testing::internal::CaptureStdout();
    EXPECT_GE(city.days(100, 1000), 100);
    tinyxml2::XMLDocument document;
    city.save(document);
    city.reload(document);
    testing::internal::GetCapturedStdout();

    ObjectManager& objects = *city.scene().getObjectManager();
    size_t checked = 0;
    for (int index = 0; checked < objects.getObjectCount() && index < 1000000; ++index) {
        Object* object = objects.getObjectByIndex(index);
        if (!object) continue;
        ++checked;
        std::array<std::vector<int2>, 4> coords;
        std::array<std::vector<Tile*>, 4> tiles;
        for (int list = 0; list < 4; ++list) {
            coords[size_t(list)].assign(object->getTileCoords(list).begin(), object->getTileCoords(list).end());
            tiles[size_t(list)] = *object->getTileList(list);
        }
        object->updateTileLists();
        for (int list = 0; list < 4; ++list) {
            EXPECT_TRUE(std::ranges::equal(coords[size_t(list)], object->getTileCoords(list)))
                << object->getTypeName() << " list " << list;
            EXPECT_EQ(tiles[size_t(list)], *object->getTileList(list)) << object->getTypeName() << " list " << list;
        }
        EXPECT_FALSE(coords[0].empty()) << object->getTypeName();
    }
    EXPECT_EQ(checked, objects.getObjectCount());
}

// A save's objects are printed one by one as they are written, to the text of the whole
// document the city saves: a save, the same city again in the room the last save left, and
// the city grown well past that room.
TEST_F(SmallCity, ASaveTextIsTheWholeDocumentsText) {
    testing::internal::CaptureStdout();
    city.days(2, 400);
    testing::internal::GetCapturedStdout();
    ObjectManager& objects = *city.scene().getObjectManager();
    const int2 mapSize = city.scene().getMap()->getSize();
    std::vector<size_t> sizes;
    for (int round = 0; round < 3; ++round) {
        // Roads along the map's south rows, where they fit.
        for (int i = 0; round == 2 && i < 2 * (mapSize.x - 4); ++i) {
            ConstructionTool& tool = *objects.getConstructionTool();
            Object* ghost = tool.createGhost(-1, "Building_Road", int2(2 + i / 2, mapSize.y - 3 - 2 * (i % 2)));
            if (ghost && !tool.place(ghost, true)) tool.cancel(ghost);
        }
        const std::string text = savefields::printBuilt([&](tinyxml2::XMLDocument& built) { city.save(built); });
        EXPECT_NE(text.find("<obj "), std::string::npos);
        EXPECT_EQ(text, wholeDocumentText()) << "save " << round;
        sizes.push_back(text.size());
    }
    EXPECT_GT(sizes[2], sizes[1] + 20000);
}

// Objects are written straight as text, to the bytes their document prints: the street's
// working town after a few days, with one object of every type the game has beside it, a
// caravan with goods and a state holding every escaped character.
TEST_F(SmallCity, ObjectsOfEveryTypeWriteTheTextTheirDocumentPrints) {
    testing::internal::CaptureStdout();
    city.days(3, 600);
    ObjectManager& objects = *city.scene().getObjectManager();
    const int2 mapSize = city.scene().getMap()->getSize();
    int placed = 0;
    std::set<std::string> kinds;
    for (const auto& [type, prototype] : objects.getLoader().getPrototypes()) {
        const int2 tile(2 + (placed * 5) % (mapSize.x - 8), 2 + (placed * 5) / (mapSize.x - 8) * 5 % (mapSize.y - 8));
        Object* object = objects.createObject(-1, type, tile, prototype->getSize());
        ASSERT_NE(object, nullptr) << type;
        ++placed;
        if (auto* caravan = dynamic_cast<Caravan*>(object)) {
            Inventory goods;
            goods.addSlot(kPotato, 40.f, 100.f);
            caravan->setCargo(CaravanLogic(-1, 0, 30, 90.5f, goods));
            kinds.insert("caravan");
        }
        if (dynamic_cast<Monument*>(object)) kinds.insert("wonder");
        if (dynamic_cast<House*>(object)) kinds.insert("house");
        for (const char* kind : {"Bridge", "Pipeline", "Road", "Granary", "Unit"})
            if (type.find(kind) != std::string::npos) kinds.insert(kind);
    }
    EXPECT_EQ(kinds,
              (std::set<std::string>{"Bridge", "Granary", "Pipeline", "Road", "Unit", "caravan", "house", "wonder"}));
    objects.getObjectByIndex(houses[0])->setState("a \"b\" & 'c' <d> \n\te\xc3\xa9", "");
    testing::internal::GetCapturedStdout();

    const std::string text = savefields::printBuilt([&](tinyxml2::XMLDocument& built) { city.save(built); });
    EXPECT_EQ(text, wholeDocumentText());
    EXPECT_NE(text.find("state=\"a &quot;b&quot; &amp; &apos;c&apos; &lt;d&gt;"), std::string::npos);
}

// A seeded run keeps its recorded outcome: frames with the view moving between both ends of
// the street, so objects leave and enter it, and the days they make, save the very document
// recorded before the frame and day passes were made cheaper. Every frame's draw list, kept
// in order from the last frame's, is the one a full sort gives. A change of the rules or of the
// save form records it anew with GEARHAVEN_WRITE_RUN_RECORD=1.
TEST_F(SmallCity, ASeededRunOfFramesAndDaysSavesTheRecordedDocument) {
    Scene& scene = city.scene();
    Camera& camera = *scene.getCamera();
    const float2 ends[2] = {camera.centredOn(int2(2, 2)), camera.m_fCameraPosition};
    camera.m_fCameraZoom *= 0.5f;
    testing::internal::CaptureStdout();
    ObjectManager& objects = *scene.getObjectManager();
    int framesDrawingWalkers = 0, firstMisordered = -1;
    for (int frame = 0; frame < 400; ++frame) {
        camera.m_fCameraPosition = ends[(frame / 7) % 2];
        city.frame();
        // The draw list kept up from frame to frame is the list sorted from scratch.
        const std::vector<Sprite*>& drawn = *objects.getSpriteList();
        if (firstMisordered < 0 && drawn != objects.sortDrawListAnew()) firstMisordered = frame;
        std::unordered_set<const Sprite*> walkers;
        for (const Object* object : objects.getRegistry())
            if (object->getKind() == ObjectKind::KindUnit) walkers.insert(object->getMainSprite());
        framesDrawingWalkers +=
            std::any_of(drawn.begin(), drawn.end(), [&](const Sprite* s) { return walkers.count(s); });
    }
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(firstMisordered, -1);
    EXPECT_GT(framesDrawingWalkers, 30);
    tinyxml2::XMLDocument document;
    city.save(document);
    tinyxml2::XMLPrinter text;
    document.Print(&text);

    // The record is the document's length and 64-bit FNV-1a digest; a differing document is
    // left beside the test's folder for comparison.
    const std::string saved = text.CStr();
    std::uint64_t digest = 14695981039346656037ull;
    for (const unsigned char c : saved) digest = (digest ^ c) * 1099511628211ull;
    const std::string outcome = std::to_string(saved.size()) + " " + std::to_string(digest) + "\n";
    const std::string record = GEARHAVEN_FIXTURES_DIR "/runs/small-city-400-frames.txt";
    if (std::getenv("GEARHAVEN_WRITE_RUN_RECORD")) std::ofstream(record) << outcome;
    std::ifstream in(record);
    ASSERT_TRUE(in) << record;
    std::stringstream recorded;
    recorded << in.rdbuf();
    EXPECT_EQ(outcome, recorded.str());
    if (outcome != recorded.str()) std::ofstream("small-city-400-frames.xml") << saved;
}
} // namespace
