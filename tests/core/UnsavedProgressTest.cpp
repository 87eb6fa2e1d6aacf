// What a player would lose by replacing the running city: every kind of change he makes, and
// a game day passing, marks the city; a city that only stood or ran for less than a day does
// not ask, and tax or pay set back to their saved level count as unchanged.
#include "scene/City.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "scene/World.h"
#include "support/core/HeadlessCity.h"
#include "support/FreeLand.h"
#include "world/ConstructionTool.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
constexpr int kSandbox = 4, kCoalhaven = 1;

class UnsavedProgressTest : public testing::Test {
public:
    UnsavedProgressTest() : city(kSandbox) {}
    Scene& scene() { return city.scene(); }
    HeadlessCity city;
};

TEST_F(UnsavedProgressTest, EachChangeOfThePlayerAndEachDayMarksTheCity) {
    struct Change {
        const char* name;
        std::function<void(UnsavedProgressTest&)> make;
    };
    const Change changes[] = {
        {"a road built",
         [](UnsavedProgressTest& t) {
             ConstructionTool& tool = *t.scene().getConstructionTool();
             Object* road = tool.createGhost(-1, "Building_Road", freeSquareNearTheMiddle(*t.scene().getMap(), 1));
             ASSERT_NE(road, nullptr);
             ASSERT_TRUE(tool.place(road, false));
         }},
        {"the tax raised", [](UnsavedProgressTest& t) { t.scene().getMoneyManager()->taxIndex += 1; }},
        {"the pay lowered", [](UnsavedProgressTest& t) { t.scene().getMoneyManager()->payIndex -= 1; }},
        {"a priority changed",
         [](UnsavedProgressTest& t) {
             t.scene().getInhabitantManager()->changeCategoryPriority("Workers", "Food", 1);
         }},
        {"a sponsor sent", [](UnsavedProgressTest& t) { t.scene().getInhabitantManager()->addSponsor(kCoalhaven); }},
        {"a trade order",
         [](UnsavedProgressTest& t) { t.scene().getWorld()->getCity(kCoalhaven)->setResourceTrade(3, 0, 10.f); }},
        {"a day passed", [](UnsavedProgressTest& t) { t.city.days(1, 2000); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        scene().clearUnsavedProgress();
        ASSERT_FALSE(scene().hasUnsavedProgress());
        change.make(*this);
        EXPECT_TRUE(scene().hasUnsavedProgress());
    }
}

TEST_F(UnsavedProgressTest, ACityThatOnlyStoodOrRanWithinTheDayHasNothingToLose) {
    scene().clearUnsavedProgress();
    scene().getTimeManager()->pause();
    for (int i = 0; i < 200; ++i) city.frame();
    EXPECT_FALSE(scene().hasUnsavedProgress());
    scene().getTimeManager()->resume();
    city.frame();
    EXPECT_FALSE(scene().hasUnsavedProgress());

    // A level set and set back again is the saved one.
    MoneyManager& money = *scene().getMoneyManager();
    money.taxIndex += 1;
    money.taxIndex -= 1;
    EXPECT_FALSE(scene().hasUnsavedProgress());
}
} // namespace
