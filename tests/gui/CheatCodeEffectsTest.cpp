// The cheat codes that act on the city's houses, its wonders, its music and its stock, typed into the cheat
// bar of a running sandbox the way a player types them: F10, the code key by key, then OK.
#include "PlayerTestSupport.h"
#include "support/FreeLand.h"

#include "app/MusicManager.h"
#include "building/Monument.h"
#include "gui/CheatWindow.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/House.h"

#include <set>
#include <string>

namespace {
constexpr int kSandbox = 4;
constexpr int kStone = 6, kBread = 13;

class CheatCodes : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        ASSERT_NE(harness->launchMission(kSandbox), nullptr);
        harness->frames(3);
        corner = freeSquareNearTheMiddle(*scene()->getMap(), 9);
    }
    void enter(const std::string& code) {
        CheatWindow& bar = *gui->getCheatWindow();
        harness->pressKey(SDL_SCANCODE_F10);
        ASSERT_TRUE(bar.isVisible());
        harness->typeText(code);
        click(centre(bar.findChild(CheatWindow::ChildPaths::Ok)));
        draw();
        ASSERT_FALSE(bar.isVisible()) << code;
    }
    // A building of the type standing at that offset from the free square's corner.
    Object* build(const char* type, int2 offset, int2 size) {
        Object* o = objects().createObject(-1, type, corner + offset, size);
        if (o) o->onAddedToMap(false);
        return o;
    }
    float stock(const Object* store, int resource) {
        return store->getInventorySystem()->getStock().getQuantity(resource);
    }
    int2 corner;
};

TEST_F(CheatCodes, HurlakHauntsThePoorHousesHighEnoughForGhosts) {
    auto* high = dynamic_cast<class House*>(build("Building_HousePoor", {0, 0}, {2, 2}));
    auto* low = dynamic_cast<class House*>(build("Building_HousePoor", {4, 0}, {2, 2}));
    ASSERT_TRUE(high && low);
    high->levelUp();
    high->levelUp();
    ASSERT_EQ(high->getLevel(), 2);
    ASSERT_EQ(low->getLevel(), 0);
    ASSERT_FALSE(high->isHaunted());
    enter("Hurlak");
    EXPECT_TRUE(high->isHaunted());
    EXPECT_FALSE(low->isHaunted());
}

// Every building beside an upkeep depot that leaves ruins falls to them; the roads and the depot
// stand.
TEST_F(CheatCodes, QuillMarowenBringsDownTheBuildingsBesideAnUpkeepDepot) {
    Object* depot = build("Building_Maintenance", {2, 2}, {2, 2});
    Object* house = build("Building_HousePoor", {0, 2}, {2, 2});
    Object* bakery = build("Building_Bakery", {4, 2}, {2, 2});
    Object* far = build("Building_HousePoor", {7, 6}, {2, 2});
    Object* road = build("Building_Road", {2, 4}, {1, 1});
    ASSERT_TRUE(depot && house && bakery && far && road);
    const int2 housePlace = house->getPosition(), bakeryPlace = bakery->getPosition();
    enter("QuillMarowen");
    ASSERT_TRUE(playDays(1));
    for (const int2 place : {housePlace, bakeryPlace}) {
        const Object* standing = objects().getTile(place.x, place.y)->getObject();
        ASSERT_NE(standing, nullptr) << place.x << "," << place.y;
        EXPECT_EQ(standing->getTypeName(), "Building_Remains") << place.x << "," << place.y;
    }
    for (const Object* spared : {depot, far, road}) {
        const int2 p = spared->getPosition();
        EXPECT_EQ(objects().getTile(p.x, p.y)->getObject(), spared) << spared->getTypeName();
    }
}

TEST_F(CheatCodes, BrandolvexisRaisesAStandingWonderToItsLastLevel) {
    auto* wonder = dynamic_cast<class Monument*>(build("Building_Observatory", {0, 0}, {4, 4}));
    ASSERT_NE(wonder, nullptr);
    ASSERT_GT(wonder->getLastLevel(), wonder->getLevel());
    ASSERT_FALSE(wonder->isWonderFinished());
    enter("Brandolvexis");
    EXPECT_EQ(wonder->getLevel(), wonder->getLastLevel());
    EXPECT_TRUE(wonder->isWonderFinished());
}

TEST_F(CheatCodes, FarewellToGasconyFillsTheStorageOfStoneOrOfBread) {
    Object* warehouse = build("Building_Warehouse", {0, 0}, {3, 3});
    Object* granary = build("Building_Granary", {4, 0}, {3, 3});
    ASSERT_TRUE(warehouse && granary);
    // The code picks one of the two at random; typed until both have come up, each fills only
    // its own.
    bool stoneSeen = false, breadSeen = false;
    for (int typed = 0; typed < 12 && !(stoneSeen && breadSeen); ++typed) {
        const float stone = stock(warehouse, kStone), bread = stock(granary, kBread);
        enter("FarewellToGascony");
        const bool moreStone = stock(warehouse, kStone) > stone, moreBread = stock(granary, kBread) > bread;
        EXPECT_NE(moreStone, moreBread) << "typed " << typed + 1 << " times";
        // A full storage takes no more: empty the one filled, so the next time shows again.
        if (moreStone) warehouse->getInventorySystem()->getStock().remove(stock(warehouse, kStone), kStone);
        if (moreBread) granary->getInventorySystem()->getStock().remove(stock(granary, kBread), kBread);
        stoneSeen |= moreStone;
        breadSeen |= moreBread;
    }
    EXPECT_TRUE(stoneSeen);
    EXPECT_TRUE(breadSeen);
}

TEST_F(CheatCodes, FlemishChoirPlaysOneOfItsTwoTracks) {
    MusicManager& music = *harness->game().getMusicManager();
    std::set<std::string> heard;
    for (int typed = 0; typed < 12 && heard.size() < 2; ++typed) {
        enter("FlemishChoir");
        const std::string track = music.getCurrentTrack();
        EXPECT_TRUE(track == "musette" || track == "balmacabre") << track;
        heard.insert(track);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"musette", "balmacabre"}));
}
} // namespace
