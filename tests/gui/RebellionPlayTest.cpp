// A rebellion seen by the player of a running mission: a street with a poor house, a well and
// the town hall, built from the bottom bar; the city falls into misery, the rebellion notice
// and its pop-up come up, a click on the pop-up shows the rebel with its torch on its way, and
// what it wrecked lies in ruins on screen when the rebellion is over.
#include "PlayerTestSupport.h"

#include "gui/MessageManager.h"
#include "gui/RebellionWindowManager.h"
#include "gui/TopbarManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "scene/InhabitantManager.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {
class RebellionPlay : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        a = startSandbox({17, 8});
        ASSERT_NE(a, int2(-1, -1));
    }
    int2 at(int x, int y) const { return a + int2(x, y); }

    Object* placeBuilding(const std::vector<std::string>& categories, const std::string& type, int2 t) {
        return placeFromBar(categories, type, t, at(6, 7));
    }
    Object* rebel() {
        const auto& rebels = objects().objectsOfType("Unit_Rebel");
        return rebels.empty() ? nullptr : rebels.begin()->second;
    }

    // The pixels of a box around a tile's middle, where a walker or a building's base stands.
    std::vector<std::uint32_t> box(int2 t, int halfWidth, int above, int below) {
        const int2 p = pixelOf(t);
        std::vector<std::uint32_t> pixels;
        for (int y = p.y - above; y < p.y + below; ++y)
            for (int x = p.x - halfWidth; x < p.x + halfWidth; ++x) pixels.push_back(harness->readPixel(x, y));
        return pixels;
    }
    // The rebel's red coat and its torch's flame.
    static int fiery(const std::vector<std::uint32_t>& pixels) {
        int count = 0;
        for (std::uint32_t c : pixels) {
            const int r = int(c >> 16 & 0xFF), g = int(c >> 8 & 0xFF), b = int(c & 0xFF);
            if (r > 120 && r > 2 * g && r > 2 * b) ++count;
        }
        return count;
    }

    int2 a;
};

TEST_F(RebellionPlay, MiseryRaisesARebelThePlayerSeesWreckingItsWayToTheTownHall) {
    // Row 3: the street, with a well in it at 8, up to the town hall over 13 .. 15 (rows 1 .. 3);
    // the poor house stands in front of the street.
    const int street = 3;
    chooseOnBar("", "Building_Road");
    dragTiles(at(0, street), at(7, street));
    dragTiles(at(9, street), at(12, street));
    leaveTool(at(6, 7));
    ASSERT_NE(placeBuilding({"CategoryHouse"}, "Building_HousePoor", at(3, street + 2)), nullptr);
    ASSERT_NE(placeBuilding({"CategoryService"}, "Building_Well", at(8, street)), nullptr);
    ASSERT_NE(placeBuilding({"CategoryAdministration"}, "Building_Townhall", at(15, street)), nullptr);
    bringIntoView(at(8, street));
    draw();
    const std::vector<std::uint32_t> wellBefore = box(at(8, street), 40, 60, 20);
    const std::vector<std::uint32_t> hallBefore = box(at(14, street - 1), 90, 120, 40);
    EXPECT_FALSE(gui->getRebellionWindow()->isVisible());

    // A crowded city in misery; the days pass at the game's fastest pace until it rises.
    scene()->getInhabitantManager()->addInhabitants(320, "Building_HousePoor");
    scene()->getInhabitantManager()->addHappinessModifier(1000.f, -500.f);
    for (int i = 0; i < 3; ++i) clickAndDraw("TopBar", "Decoration_TopBar/Button_Speed_Up");
    for (int frame = 0; frame < 400 && !rebel(); ++frame) draw();
    ASSERT_NE(rebel(), nullptr);
    ASSERT_TRUE(scene()->getInhabitantManager()->isRebellion());
    EXPECT_TRUE(gui->getRebellionWindow()->isVisible());
    EXPECT_TRUE(gui->isRebellion());
    const CEGUI::Window* text = gui->getRebellionWindow()->findChild("Decoration_TextRebellion/Text_Tuto");
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text->getText().c_str()).find("Rebellion! Nothing can be built until it ends."),
              std::string::npos);

    // The pop-up says so; a click on it brings the rebel into view.
    MessageManager& messages = *gui->getTopbarManager()->getMessageManager();
    ASSERT_GE(messages.getShownCount(), 1u);
    CEGUI::Window* notice = messages.getShownWindow(0);
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(std::string(notice->getText().c_str()).find("The people rise in rebellion!"), std::string::npos);
    harness->shot("rebellion-notice");
    const int2 start = rebel()->getPosition();
    harness->pushKey(SDL_SCANCODE_DOWN, true); // looking elsewhere
    harness->frames(40);
    harness->pushKey(SDL_SCANCODE_DOWN, false);
    draw();
    ASSERT_FALSE(inView(start));
    click(centre(notice));
    draw();
    ASSERT_TRUE(inView(start));

    // The rebel walks the street with its torch.
    bool seen = false;
    for (int frame = 0; frame < 60 && rebel() && !seen; ++frame) {
        draw();
        if (!rebel()) break;
        const int2 t = rebel()->getPosition();
        seen = inView(t) && fiery(box(t, 20, 50, 10)) > 20;
    }
    EXPECT_TRUE(seen) << "the rebel was never seen";
    harness->shot("rebellion-rebel");
    // While it lasts nothing can be built, as the notice says.
    clickWindow("BotBar", kBar + "Building_Road");
    draw();
    EXPECT_EQ(harness->game().getButtonStateManager()->getPreview(), nullptr);

    // The in-game menu opens over the notice: drawn in front of it, its last button, which the
    // notice's panel overlaps, takes the pointer there; the menu closes on the notice again.
    click(centre(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::Option)));
    draw();
    WindowManager* menu = gui->getMenuInGame();
    ASSERT_TRUE(menu->isVisible());
    EXPECT_TRUE(gui->getRebellionWindow()->isVisible());
    EXPECT_TRUE(menu->getRoot()->isInFront(*gui->getRebellionWindow()->getRoot()));
    const CEGUI::Window* quit = menu->findChild(MenuInGameManager::ChildPaths::Quit);
    const CEGUI::Rectf under = quit->getUnclippedOuterRect().get();
    const CEGUI::Rectf panel =
        gui->getRebellionWindow()->findChild("Decoration_TextRebellion")->getUnclippedOuterRect().get();
    ASSERT_GT(under.bottom(), panel.top() + 2.f);
    const CEGUI::Vector2f shared((under.left() + under.right()) / 2.f, (under.bottom() + panel.top()) / 2.f);
    EXPECT_EQ(CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow()->getTargetChildAtPosition(shared),
              quit);
    harness->shot("rebellion-menu");
    click(centre(menu->findChild(MenuInGameManager::ChildPaths::Return)));
    draw();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_TRUE(gui->getRebellionWindow()->isVisible());
    // On at longer frames to the end of its march.
    harness->setFrameTime(100);
    for (int frame = 0; frame < 1000 && rebel(); ++frame) draw();
    backToPlayerFrames(*harness);
    ASSERT_EQ(rebel(), nullptr);
    draw();
    draw();

    // The rebellion is over; the street stands, the well and the town hall are ruins on screen.
    EXPECT_FALSE(scene()->getInhabitantManager()->isRebellion());
    EXPECT_FALSE(gui->getRebellionWindow()->isVisible());
    EXPECT_FALSE(gui->isRebellion());
    EXPECT_EQ(objects().getTile(at(7, street).x, at(7, street).y)->getObject()->getTypeName(), "Building_Road");
    for (int2 t : {at(8, street), at(15, street), at(13, street - 2)})
        EXPECT_EQ(objects().getTile(t.x, t.y)->getObject()->getTypeName(), "Building_Remains") << t.x << "," << t.y;
    EXPECT_EQ(objects().countPlacedObjects("Building_Townhall"), 0);
    bringIntoView(at(8, street));
    draw();
    EXPECT_GT(differing(wellBefore, box(at(8, street), 40, 60, 20)), 300);
    EXPECT_GT(differing(hallBefore, box(at(14, street - 1), 90, 120, 40)), 3000);
    harness->shot("rebellion-ruins");
}
} // namespace
