/*
 * Checks that the GUI's state goes into a save document and comes back from it, and when a
 * thumbnail is written. The round trip sets state, saves it, clears it, loads the same element and
 * saves once more, so each stage rests on the one before. The document owns that element and has
 * to outlive the load.
 */
#include "GuiTestSupport.h"

#include "gui/BotbarManager.h"
#include "gui/RebellionWindowManager.h"
#include "gui/TopbarManager.h"

namespace {
// Prints the whole document as text, so two saves are compared in attributes and element order at
// once.
std::string saved(tinyxml2::XMLDocument& doc) {
    tinyxml2::XMLPrinter printer;
    doc.Print(&printer);
    return printer.CStr();
}
} // namespace

TEST_F(GuiGame, GuiStateSurvivesASaveAndALoad) {
    enterMission();
    gui->setMapName("valley.tmx");
    gui->setMissionIndex(2);
    gui->setRebellion(true);
    gui->getBotbarManager()->setButtonActive(false, "Food");
    // The second quantity, 2.5, is looked up below in the second resource element; a whole number
    // would not show a lost fraction.
    gui->setTributeInfos(3, {4, 7}, {100.f, 2.5f});
    gui->openEventWindow(0, "request", "RequestWindowFirst");

    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* game = doc.NewElement("game");
    doc.InsertEndChild(game);
    ASSERT_TRUE(gui->save(doc, game));
    const std::string first = saved(doc);
    EXPECT_STREQ(game->Attribute("sMapName"), "valley.tmx");
    EXPECT_EQ(game->IntAttribute("iMissionIndex"), 2);
    EXPECT_EQ(game->IntAttribute("bIsRebellion"), 1);
    const tinyxml2::XMLElement* topbar = game->FirstChildElement("guiManager")->FirstChildElement("topBarManager");
    ASSERT_NE(topbar, nullptr);
    EXPECT_STREQ(topbar->FirstChildElement("resource")->NextSiblingElement("resource")->Attribute("resQty"), "2.5");

    // A new scene clears it all.
    gui->reset();
    // Given other values after the reset, so the checks below pass only if the load brings the
    // saved ones back.
    gui->setRebellion(false);
    gui->setMapName("other.tmx");
    EXPECT_FALSE(gui->getRebellionWindow()->isVisible());
    EXPECT_TRUE(gui->getBotbarManager()->getButtonStates().empty());
    EXPECT_TRUE(gui->getTopbarManager()->getTributeQuantities().empty());

    ASSERT_TRUE(gui->load(doc, game));
    EXPECT_EQ(gui->getMapName(), "valley.tmx");
    EXPECT_EQ(gui->getMissionIndex(), 2);
    EXPECT_TRUE(gui->isRebellion());
    EXPECT_TRUE(gui->getRebellionWindow()->isVisible());
    EXPECT_TRUE(window("BotBar", "Container_BotBar/Decoration_Botbar/Category_CategoryFood")->isDisabled());
    EXPECT_EQ(gui->getTopbarManager()->getTributeIndex(), 3);
    EXPECT_EQ(gui->getTopbarManager()->getTributeResources(), (std::vector<int>{4, 7}));
    EXPECT_TRUE(gui->getTopbarManager()->isChildVisible("Button_SendResources"));
    EXPECT_FALSE(window("TopBar", "Button_Messages")->isDisabled());

    // Saving again writes the same document.
    tinyxml2::XMLDocument again;
    tinyxml2::XMLElement* game2 = again.NewElement("game");
    again.InsertEndChild(game2);
    gui->save(again, game2);
    EXPECT_EQ(saved(again), first);

    // A save without the GUI element keeps the managers as they are.
    tinyxml2::XMLDocument bare;
    tinyxml2::XMLElement* plain = bare.NewElement("game");
    bare.InsertEndChild(plain);
    for (const char* flag : {"isGameWon", "bIsSave", "bIsRebellion"}) plain->SetAttribute(flag, 0);
    plain->SetAttribute("iMissionIndex", 1);
    plain->SetAttribute("sMapName", "tutorial.tmx");
    // The flags sit on the element itself and are still read, so the rebellion ends. The Food
    // button stays disabled from the load before, as no guiManager element is there to change it.
    gui->load(bare, plain);
    EXPECT_FALSE(gui->isRebellion());
    EXPECT_TRUE(window("BotBar", "Container_BotBar/Decoration_Botbar/Category_CategoryFood")->isDisabled());
}

TEST_F(GuiGame, ThumbnailIsWrittenOnlyAfterAGrabAndForBareNames) {
    EXPECT_FALSE(gui->saveThumbnail("first"));
    gui->grabThumbnailPixels(1280, 720);
    EXPECT_TRUE(gui->saveThumbnail("first"));
    EXPECT_FALSE(readTextFile(GameHarness::home() + "/SaveImage/first.bmp").empty());
    // The first name would lead out of the image folder and the second into a folder below it;
    // both must be refused.
    EXPECT_FALSE(gui->saveThumbnail("../escape"));
    EXPECT_FALSE(gui->saveThumbnail("a/b"));
}
