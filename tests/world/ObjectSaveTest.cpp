#include "WorldTestSupport.h"
#include "object/Path.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

#include <set>

using namespace tinyxml2;

namespace {
std::string textOf(const XMLNode* node) {
    XMLPrinter printer;
    node->Accept(&printer);
    return printer.CStr();
}

// The objects' element of a save of the world, as text.
std::string savedObjects(ObjectManager& objects) {
    XMLDocument document;
    XMLElement* root = document.NewElement("scene");
    document.InsertEndChild(root);
    objects.save(document, root);
    return textOf(root->FirstChildElement("objManager"));
}

std::string capturedStderr(const std::function<void()>& run) {
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}
} // namespace

TEST(ObjectSave, ARoundTripRestoresEveryPlacedObjectUnderItsIndexAndNoGhost) {
    LoadedWorld world(plainRows(16, 16), {1, 1});
    ObjectManager& objects = world.objects();
    Object* house = world.place("Building_HousePoor", {4, 4});
    Object* gone = world.place("Building_Well", {8, 2});
    ASSERT_TRUE(house && gone);
    ASSERT_TRUE(world.place("Building_Road", {6, 6}));
    Object* granary = world.place("Building_Granary", {11, 11});
    ASSERT_NE(granary, nullptr);
    granary->setDirection(2);
    // A gap in the indices, and a carrier on its way with a path and a load.
    objects.deleteObject(gone, false, false, 0);
    Object* carrier = objects.createObject(-1, "Unit_Carrier", {6, 5}, {1, 1});
    ASSERT_NE(carrier, nullptr);
    const int carrierIndex = carrier->getIndex(), houseIndex = house->getIndex();
    // On its way already: a new carrier without a source and a destination would leave at once.
    carrier->onAddedToMap(true);
    carrier->setPath(std::make_shared<Path>(std::vector<int2>{{6, 7}, {6, 6}}, 1, false, house->getIndex()));
    carrier->setState("Walking", "");
    // The mouse ghost is not the city's: it is neither saved nor is its index given again.
    Object* ghost = objects.getConstructionTool()->createGhost(-1, "Building_Well", {13, 3});
    ASSERT_NE(ghost, nullptr);
    const int ghostIndex = ghost->getIndex();
    objects.setGhost(false);
    objects.setMaintenance(false);

    const std::string saved = savedObjects(objects);
    XMLDocument document;
    ASSERT_EQ(document.Parse(("<scene>" + saved + "</scene>").c_str()), XML_SUCCESS);
    EXPECT_EQ(saved.find("Building_Well"), std::string::npos) << "neither the deleted well nor the ghost";

    // Into another world on the same map, and over the objects of this one.
    LoadedWorld other(plainRows(16, 16), {1, 1});
    for (LoadedWorld* into : {&other, &world}) {
        ObjectManager& loaded = into->objects();
        loaded.load(document, document.FirstChildElement("scene"));
        EXPECT_EQ(savedObjects(loaded), saved);
        EXPECT_EQ(loaded.getObjectCount(), 4u);
        EXPECT_FALSE(loaded.isGhost());
        EXPECT_FALSE(loaded.isMaintenance());
        const Object* back = loaded.getObjectByIndex(carrierIndex);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->getTypeName(), "Unit_Carrier");
        ASSERT_TRUE(back->getPath());
        EXPECT_EQ(back->getPath()->m_iTarget, houseIndex);
        EXPECT_EQ(loaded.getFirstObjectOfType("Building_HousePoor")->getIndex(), houseIndex);
        EXPECT_EQ(loaded.getFirstObjectOfType("Building_Granary")->getDirection(), 2);
        // Fresh indices continue past every index the saved scene had given.
        Object* fresh = loaded.createObject(-1, "Building_Well", {13, 13}, {1, 1});
        EXPECT_GT(fresh->getIndex(), ghostIndex);
    }
}

TEST(ObjectSave, UntrustedElementsAreLeftOutOrGivenFreshIndicesWithAMessage) {
    LoadedWorld world(plainRows(12, 12), {1, 1});
    ObjectManager& objects = world.objects();
    ASSERT_TRUE(world.place("Building_Well", {9, 9}));
    ASSERT_TRUE(world.place("Building_Road", {2, 2}));
    // A well and a road as the game saves them, numbered, typed and placed by each case.
    XMLDocument saved;
    ASSERT_EQ(saved.Parse(("<scene>" + savedObjects(objects) + "</scene>").c_str()), XML_SUCCESS);
    const XMLElement* well = nullptr;
    const XMLElement* road = nullptr;
    for (const XMLElement* o = saved.RootElement()
                                   ->FirstChildElement("objManager")
                                   ->FirstChildElement("objects")
                                   ->FirstChildElement("obj");
         o; o = o->NextSiblingElement("obj"))
        (std::string(o->Attribute("ID")) == "Building_Well" ? well : road) = o;
    ASSERT_TRUE(well && road);
    const auto obj = [](const XMLElement* model, const char* index, const char* id, int x, int y, int direction = 0) {
        XMLDocument copy;
        XMLElement* e = model->DeepClone(&copy)->ToElement();
        copy.InsertEndChild(e);
        if (index) e->SetAttribute("index", index);
        else e->DeleteAttribute("index");
        if (id) e->SetAttribute("ID", id);
        else e->DeleteAttribute("ID");
        e->SetAttribute("x", x);
        e->SetAttribute("y", y);
        e->SetAttribute("direction", direction);
        return textOf(e);
    };
    const auto scene = [](const std::string& objs) {
        return R"(<scene><objManager biggestIndice="0" isGhost="0" isMaintenance="1" daysWithoutCollapse="0">
        <deletedIndex><deleted index="-1"/><deleted/></deletedIndex><objects>)" +
               objs + "</objects></objManager></scene>";
    };
    const std::string save = scene(obj(well, "3", "Building_Well", 4, 4) + obj(well, "3", "Building_Well", 6, 4) +
                                   obj(well, "-2", "Building_Well", 7, 4) + obj(well, "lots", "Building_Well", 7, 5) +
                                   obj(well, "8", nullptr, 8, 8) + obj(well, "9", "Building_Nothing", 8, 8) +
                                   obj(well, "10", "Building_HousePoor", 0, 5) +
                                   obj(well, "11", "Building_Well", 99, 2) + obj(road, nullptr, "Building_Road", 2, 2));
    XMLDocument document;
    ASSERT_EQ(document.Parse(save.c_str()), XML_SUCCESS);
    const std::string messages = capturedStderr([&] { objects.load(document, document.RootElement()); });

    for (const char* expected :
         {"index 3, already taken", "index -2", "index lots", "without an ID", "unknown type Building_Nothing",
          "(0, 5) lies outside the map", "(99, 2) lies outside the map"})
        EXPECT_NE(messages.find(expected), std::string::npos) << expected;
    // The wells whose index was taken or not a number are kept under fresh indices; what has
    // no type, an unknown type or lies outside the map is left out and counted.
    EXPECT_EQ(objects.getObjectCount(), 5u);
    EXPECT_EQ(objects.getObjectsLeftOutOnLoad(), 4);
    EXPECT_EQ(objects.countPlacedObjects("Building_Well"), 4);
    EXPECT_EQ(objects.getObjectByIndex(3)->getPosition(), int2(4, 4));
    // The road without an index takes a fresh one, past the largest loaded.
    const Object* loadedRoad = objects.getFirstObjectOfType("Building_Road");
    ASSERT_NE(loadedRoad, nullptr);
    EXPECT_FALSE(objects.isGhost());
    for (const auto& [index, object] : objects.objectsOfType("Building_Well")) {
        EXPECT_EQ(object->getIndex(), index) << "an object's index is the registry's";
        EXPECT_GT(loadedRoad->getIndex(), index);
    }

    // A value of an object outside its range refuses the whole save.
    XMLDocument turned;
    ASSERT_EQ(turned.Parse(scene(obj(well, "12", "Building_Well", 5, 5, 9)).c_str()), XML_SUCCESS);
    try {
        objects.load(turned, turned.RootElement());
        ADD_FAILURE() << "a direction of 9 was taken";
    } catch (const SaveError& error) {
        EXPECT_NE(std::string(error.what()).find("attribute \"direction\" = \"9\""), std::string::npos) << error.what();
    }
    world.place("Building_Well", {9, 9});
    world.place("Building_Road", {2, 2});
    ASSERT_EQ(document.Parse(save.c_str()), XML_SUCCESS);
    capturedStderr([&] { objects.load(document, document.RootElement()); });

    // A save without the objects' element leaves the scene as it is.
    XMLDocument empty;
    ASSERT_EQ(empty.Parse("<scene/>"), XML_SUCCESS);
    objects.load(empty, empty.RootElement());
    EXPECT_EQ(objects.getObjectCount(), 5u);
}

// A shown building holds its place alone: a second one saved on any of its tiles is left out
// and counted, whatever index it has. A building saved hidden under another, a walker and a
// pipeline on a road's tile share their tiles by right and load.
TEST(ObjectSave, ABuildingOnAPlaceAnotherHoldsIsLeftOutAndWhatSharesTilesByRightLoads) {
    LoadedWorld world(plainRows(16, 16), {1, 1});
    ObjectManager& objects = world.objects();
    ASSERT_TRUE(world.place("Building_Well", {4, 4}));
    Object* granary = world.place("Building_Granary", {11, 11});
    ASSERT_NE(granary, nullptr);
    ASSERT_GT(granary->getSize().x, 1);
    ASSERT_TRUE(world.place("Building_Road", {6, 6}));
    ASSERT_TRUE(world.place("Building_Pipeline", {8, 6}));
    ASSERT_NE(objects.createObject(-1, "Unit_Carrier", {6, 5}, {1, 1}), nullptr);
    const std::string good = savedObjects(objects);
    // The first saved object of the type, moved to the tile and given the index.
    const auto copy = [&](const char* type, int2 tile, int index, bool hidden = false) {
        XMLDocument document;
        document.Parse(good.c_str());
        XMLElement* o = document.RootElement()->FirstChildElement("objects")->FirstChildElement("obj");
        while (o && std::string(o->Attribute("ID")) != type) o = o->NextSiblingElement("obj");
        EXPECT_NE(o, nullptr) << type;
        if (!o) return std::string();
        o->SetAttribute("x", tile.x);
        o->SetAttribute("y", tile.y);
        o->SetAttribute("index", index);
        if (hidden) o->SetAttribute("visible", "0");
        return textOf(o);
    };
    const int2 inner = granary->getPosition() - int2(1, 1);
    const std::string planted = copy("Building_Well", {4, 4}, 50) + copy("Building_Well", inner, 51) +
                                copy("Building_Granary", granary->getPosition() + int2(1, 0), 52) +
                                copy("Building_Well", {4, 4}, 53, true) + copy("Unit_Carrier", {6, 6}, 54) +
                                copy("Building_Pipeline", {6, 6}, 55);
    std::string save = good;
    save.insert(save.find("</objects>"), planted);
    XMLDocument document;
    ASSERT_EQ(document.Parse(("<scene>" + save + "</scene>").c_str()), XML_SUCCESS);
    const std::string messages = capturedStderr([&] { objects.load(document, document.RootElement()); });

    EXPECT_EQ(objects.getObjectsLeftOutOnLoad(), 3) << messages;
    for (int left : {50, 51, 52}) EXPECT_EQ(objects.getObjectByIndex(left), nullptr) << left;
    for (int kept : {53, 54, 55}) EXPECT_NE(objects.getObjectByIndex(kept), nullptr) << kept;
    EXPECT_NE(messages.find("saved Building_Well at (4, 4) stands on a place another building already holds"),
              std::string::npos)
        << messages;
    EXPECT_EQ(objects.countPlacedObjects("Building_Granary"), 1);
    EXPECT_NE(objects.getTile(4, 4)->getObject(), objects.getObjectByIndex(53)) << "the hidden well stays hidden";
}
