// The tag that follows the pointer while a building, a road or a mine is placed, and what a
// click and a drag of the road tool build, through the mouse over the sandbox.
#include "PlayerTestSupport.h"

#include "gui/BotbarManager.h"
#include "script/TextLookup.h"
#include "world/ConstructionTool.h"

namespace {
class PlacementTag : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        open = startSandbox({6, 6});
        ASSERT_NE(open, int2(-1, -1));
    }
    const CEGUI::Window* tag() { return window("BotBar", BotbarManager::ChildPaths::Price); }
    // The tag as the player reads it, its markup taken out; empty while it is not shown.
    std::string tagText() {
        if (tag()->getAlpha() <= 0.f || !tag()->isEffectiveVisible()) return {};
        return std::regex_replace(fromGui(tag()->getText()), std::regex("\\[[^\\]]*\\]"), "");
    }
    ConstructionTool& tool() { return *objects().getConstructionTool(); }
    int2 open{-1, -1};
};

// A farm's tag carries its price, the road it lacks and its season: at the middle of the screen
// in summer, where the season's note is long, it still stands beside the pointer.
TEST_F(PlacementTag, AFarmsGhostShowsItsPriceAndNotesBesideThePointer) {
    scene()->getTimeManager()->setDate(Date(10, 7, 1850));
    chooseOnBar(std::vector<std::string>{"CategoryFood", "CategoryFarm"}, "Building_FarmWheat");
    moveTo(open + int2(2, 2));
    draw();
    const std::string text = tagText();
    ASSERT_FALSE(text.empty()) << "the farm's ghost shows no tag";
    EXPECT_NE(text.find("180"), std::string::npos) << text;
    EXPECT_NE(text.find(getText("running", "noRoad")), std::string::npos) << text;
    // Just below the pointer, and over no window.
    const CEGUI::Rectf r = tag()->getUnclippedOuterRect().get();
    const int2 pointer = pixelOf(open + int2(2, 2));
    EXPECT_LT(std::min(std::abs(r.top() - float(pointer.y)), std::abs(r.bottom() - float(pointer.y))), 60.f);
    EXPECT_FALSE(gui->isAreaOverWindow(r, tag()));
    harness->shot("placement-tag-farm");
}

// A click of the road tool, its press and release read in one frame, builds the tile; a drag
// tells its price in parts.
TEST_F(PlacementTag, ARoadClickBuildsItsTileAndADragTellsItsPriceInParts) {
    const int stub = objects().countPlacedObjects("Building_Road");
    chooseOnBar(std::string(), "Building_Road");
    moveTo(open);
    const int2 at = pixelOf(open);
    harness->pushMouseButton(at.x, at.y, SDL_BUTTON_LEFT, true);
    harness->pushMouseButton(at.x, at.y, SDL_BUTTON_LEFT, false);
    draw();
    const Object* piece = objects().getTile(open.x, open.y)->getObject();
    ASSERT_NE(piece, nullptr) << "a click builds nothing";
    EXPECT_EQ(piece->getTypeName(), "Building_Road");

    const int2 from = open + int2(0, 2), to = open + int2(5, 2);
    moveTo(from);
    mouseButton(from, true);
    moveTo(to);
    EXPECT_NE(tagText().find(getTextWithParams({"placement", "dragPieces"}, {"count", "price"}, {"6", "5"})),
              std::string::npos)
        << tagText();
    harness->shot("placement-tag-road-drag");
    mouseButton(to, false);
    EXPECT_EQ(objects().countPlacedObjects("Building_Road"), stub + 7);

    // An architect's workshop beside the new road shows the round its walker takes.
    leaveTool(open + int2(3, 5));
    chooseOnBar(std::string("CategoryAdministration"), "Building_Maintenance");
    moveTo(open + int2(1, 4));
    draw();
    int onRound = 0;
    for (const auto& [index, road] : objects().objectsOfType("Building_Road"))
        onRound += road->getShaderPair().y == 2.f;
    EXPECT_GE(onRound, 6) << tagText();
    harness->shot("placement-architect-round");
}

// A mine away from its ore says that none lies under it, and the ore it needs glows.
TEST_F(PlacementTag, AMineOffItsOreSaysSoAndItsOreGlows) {
    chooseOnBar(std::vector<std::string>{"CategoryIndustry", "CategoryMine"}, "Building_MineIron");
    moveTo(open + int2(2, 2));
    draw();
    EXPECT_NE(tagText().find(getTextWithParams({"placement", "NeedsIronOre"}, {"tiles"}, {"9"})), std::string::npos)
        << tagText();
    int glowing = 0;
    for (const char* type : {"Building_Iron1x1", "Building_Iron2x2"})
        for (const auto& [index, ore] : objects().objectsOfType(type))
            glowing += ore->getShaderPair() == float2(1.f, 1.f);
    EXPECT_GT(glowing, 0);
    for (const auto& [index, ore] : objects().objectsOfType("Building_Copper1x1"))
        EXPECT_EQ(ore->getShaderPair(), float2(0.f, 0.f));
    // Once the tool is left, the ore glows no more.
    leaveTool(open);
    draw();
    for (const auto& [index, ore] : objects().objectsOfType("Building_Iron1x1"))
        EXPECT_EQ(ore->getShaderPair(), float2(0.f, 0.f));
}
} // namespace
