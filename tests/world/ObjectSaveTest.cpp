#include "WorldTestSupport.h"
#include "object/Path.h"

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
    const char* save = R"(<scene><objManager biggestIndice="-5" isGhost="0" isMaintenance="1">
        <deletedIndex><deleted index="-1"/><deleted/></deletedIndex>
        <objects>
          <obj index="3" ID="Building_Well" x="4" y="4" direction="0"/>
          <obj index="3" ID="Building_Well" x="6" y="4"/>
          <obj index="-2" ID="Building_Well" x="7" y="4"/>
          <obj index="lots" ID="Building_Well" x="7" y="5"/>
          <obj index="8" x="8" y="8"/>
          <obj index="9" ID="Building_Nothing" x="8" y="8"/>
          <obj index="10" ID="Building_HousePoor" x="0" y="5"/>
          <obj index="11" ID="Building_Well" x="99" y="2"/>
          <obj index="12" ID="Building_Well" x="5" y="5" direction="9"/>
          <obj ID="Building_Road" x="2" y="2"/>
        </objects></objManager></scene>)";
    XMLDocument document;
    ASSERT_EQ(document.Parse(save), XML_SUCCESS);
    const std::string messages = capturedStderr([&] { objects.load(document, document.RootElement()); });

    for (const char* expected : {"biggestIndice -5", "index 3, already taken", "index -2", "index lots", "without an ID",
                                 "unknown type Building_Nothing", "(0, 5) lies outside the map",
                                 "(99, 2) lies outside the map", "saved direction 9"})
        EXPECT_NE(messages.find(expected), std::string::npos) << expected;
    // The wells whose index was taken or not a number are kept under fresh indices; what has
    // no type, an unknown type or lies outside the map is left out and counted.
    EXPECT_EQ(objects.getObjectCount(), 6u);
    EXPECT_EQ(objects.getObjectsLeftOutOnLoad(), 4);
    EXPECT_EQ(objects.countPlacedObjects("Building_Well"), 5);
    EXPECT_EQ(objects.getObjectByIndex(3)->getPosition(), int2(4, 4));
    EXPECT_EQ(objects.getObjectByIndex(12)->getDirection(), 0);
    // The road without an index takes a fresh one, past the largest loaded.
    const Object* road = objects.getFirstObjectOfType("Building_Road");
    ASSERT_NE(road, nullptr);
    EXPECT_EQ(road->getIndex(), 13);
    EXPECT_FALSE(objects.isGhost());
    for (const auto& [index, object] : objects.objectsOfType("Building_Well"))
        EXPECT_EQ(object->getIndex(), index) << "an object's index is the registry's";

    // A save without the objects' element leaves the scene as it is.
    XMLDocument empty;
    ASSERT_EQ(empty.Parse("<scene/>"), XML_SUCCESS);
    objects.load(empty, empty.RootElement());
    EXPECT_EQ(objects.getObjectCount(), 6u);
}
