// The largest buildings stand among the walkers as a player expects: whichever way the view is
// turned (with the top bar's button), a walker behind the building is hidden by it and a
// walker in front of it is drawn over it. Checked on the pixels of the walker's place.
#include "MapPixels.h"
#include "PlayerTestSupport.h"

#include "object/Path.h"
#include "scene/MoneyManager.h"
#include "world/units/Unit.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int kSandbox = 4;

class LargeBuildings : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        ASSERT_NE(harness->launchMission(kSandbox), nullptr);
        harness->frames(3);
        scene()->getMoneyManager()->money += 50000;
        a = findOpenArea({9, 9}, tileAtScreenCentre());
        ASSERT_NE(a, int2(-1, -1));
        // Nothing moves while the pictures are compared.
        harness->pressKey(SDL_SCANCODE_SPACE);
        harness->frames(2);
        ASSERT_TRUE(scene()->getTimeManager()->isPaused());
    }

    // The map tile at (u, v) from the view's back corner of the footprint, as the view is turned now.
    int2 viewTile(const Object& building, int u, int v) {
        const int2 size = building.getSize(), tile = building.getPosition();
        int2 low(INT_MAX, INT_MAX);
        for (int y = tile.y - size.y + 1; y <= tile.y; ++y)
            for (int x = tile.x - size.x + 1; x <= tile.x; ++x) {
                const int2 view = rotateToView(int2(x, y), g_viewRotation);
                low = int2(std::min(low.x, view.x), std::min(low.y, view.y));
            }
        return rotateToMap(low + int2(u, v), g_viewRotation);
    }
    // The walker's place on screen as the building and the walker show or not.
    std::vector<std::uint32_t> place(Object& walker, Object& building, bool showWalker, bool showBuilding) {
        walker.setVisible(showWalker);
        building.setVisible(showBuilding);
        draw();
        const float2 middle = pixelOfObject(*scene()->getCamera(), walker);
        std::vector<std::uint32_t> pixels;
        for (int y = int(middle.y) - 64; y < int(middle.y) + 12; ++y)
            for (int x = int(middle.x) - 28; x < int(middle.x) + 28; ++x) pixels.push_back(harness->readPixel(x, y));
        return pixels;
    }
    static bool apart(std::uint32_t a, std::uint32_t b) {
        for (int shift : {8, 16, 24})
            if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > 24) return true;
        return false;
    }
    // The walker's pixels (where it changes the bare ground), those of them where the building's
    // picture is too, and how many of each show the walker when both are drawn.
    struct Meeting {
        int walker = 0, walkerShowing = 0, overBuilding = 0, overBuildingShowing = 0;
    };
    Meeting meeting(Object& walker, Object& building) {
        const auto ground = place(walker, building, false, false);
        const auto walkerAlone = place(walker, building, true, false);
        const auto buildingAlone = place(walker, building, false, true);
        const auto both = place(walker, building, true, true);
        Meeting m;
        for (size_t i = 0; i < both.size(); ++i) {
            if (!apart(walkerAlone[i], ground[i])) continue;
            const bool showing = apart(both[i], buildingAlone[i]);
            ++m.walker;
            m.walkerShowing += showing;
            if (!apart(buildingAlone[i], ground[i])) continue;
            ++m.overBuilding;
            m.overBuildingShowing += showing;
        }
        walker.setVisible(false);
        building.setVisible(true);
        return m;
    }
    // A migrant whose way leads nowhere but the tile it stands on: it stands still there.
    Object* walkerAt(int2 tile) {
        Object* unit = objects().createObject(-1, "Unit_MigrantPoor", tile, int2(1, 1));
        if (!unit) return nullptr;
        unit->setPath(std::make_shared<Path>(std::vector<int2>(100000, tile), 0, false, -1));
        static_cast<Unit*>(unit)->addToTileList();
        return unit;
    }

    int2 a{-1, -1};
};
} // namespace

TEST_F(LargeBuildings, AWalkerBehindALargeBuildingIsHiddenByItAndOneInFrontIsDrawnOverIt) {
    Object* wonder = objects().createObject(-1, "Building_WorldExpo", a + int2(7, 7), int2(5, 5));
    ASSERT_NE(wonder, nullptr);
    wonder->onAddedToMap(false);
    // The finished wonder, its tallest picture.
    wonder->setLevelAndVariant(int2(2, 0));
    wonder->updateImage();
    for (int view = 0; view < 4; ++view) {
        SCOPED_TRACE("view " + std::to_string(view));
        if (view > 0) clickAndDraw("TopBar", "Button_Rotate_Left");
        ASSERT_EQ(g_viewRotation, view);
        bringIntoView(viewTile(*wonder, 2, 2));
        // Behind the back left side and in front of the front left side, both over the picture.
        Object* behind = walkerAt(viewTile(*wonder, -1, 2));
        Object* front = walkerAt(viewTile(*wonder, 2, 5));
        ASSERT_TRUE(behind && front);
        front->setVisible(false);
        const Meeting hidden = meeting(*behind, *wonder);
        const Meeting shown = meeting(*front, *wonder);
        EXPECT_GT(hidden.overBuilding, 30);
        EXPECT_LE(hidden.overBuildingShowing, hidden.overBuilding / 20)
            << "the walker behind shows through the building";
        EXPECT_GT(shown.walker, 100);
        EXPECT_GE(shown.walkerShowing, shown.walker * 9 / 10) << "the building hides the walker in front of it";
        objects().deleteObject(behind, false, false, 0);
        objects().deleteObject(front, false, false, 0);
        draw();
    }
}
