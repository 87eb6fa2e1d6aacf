// The day's hiring of the real workplaces, run in the scene's order: the workplaces' own day,
// then what else happens that day, then the labour count and the hiring.
#include "WorkplaceTown.h"

#include "scene/InhabitantManager.h"
#include "support/ScopedGlobal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// A road along row 5 with wells, a tax office and a farm above it, and 40 of the poor (18
// workers) for 13 jobs.
class HiringTown : public WorkplaceTown {
public:
    HiringTown() {
        road({1, 5}, {28, 5});
        zones().updateZones();
        for (int x = 2; x <= 6; ++x) wells.push_back(dynamic_cast<WorkingPlace*>(place("Building_Well", {x, 4})));
        taxman = dynamic_cast<WorkingPlace*>(place("Building_Taxman", {10, 4}));
        farm = dynamic_cast<WorkingPlace*>(place("Building_FarmWheat", {15, 4}));
        office.addInhabitants(40, "Building_HousePoor");
    }

    // One game day; between runs after the workplaces' day, before the hiring.
    void day(const std::function<void()>& between = {}) {
        objects().dailyUpdate();
        if (between) between();
        office.dailyUpdate(&objects(), nullptr, nullptr, nullptr);
    }
    std::vector<int> staff() const {
        std::vector<int> staff;
        for (const WorkingPlace* place : wells) staff.push_back(place->getWorkers());
        for (const WorkingPlace* place : {taxman, farm}) staff.push_back(place->getWorkers());
        return staff;
    }
    Object* roadAt(int2 tile) {
        for (const auto& [index, piece] : objects().objectsOfType("Building_Road"))
            if (piece->getPosition() == tile) return piece;
        return nullptr;
    }

    InhabitantManager office{&lua()};
    ScopedGlobal<InhabitantManager*> officeGlobal{g_inhabitantManager, &office};
    std::vector<WorkingPlace*> wells;
    WorkingPlace* taxman = nullptr;
    WorkingPlace* farm = nullptr;
};

TEST(Hiring, StaffsTheWorkplacesAsTheirDayLeftThemAndAgainTheNextDay) {
    HiringTown town;
    ASSERT_EQ(town.wells.size(), 5u);
    ASSERT_TRUE(town.wells.back() && town.taxman && town.farm);
    for (int day = 0; day < 3; ++day) {
        town.day();
        EXPECT_EQ(town.staff(), (std::vector<int>{1, 1, 1, 1, 1, 2, 6})) << "day " << day;
        EXPECT_EQ(town.office.getLabourDemand("Workers"), 13);
        EXPECT_EQ(town.office.getEmployedWorkers(), 13);
        for (const WorkingPlace* place : town.wells) EXPECT_TRUE(place->isActive());
    }
}

// What the workplaces' day found may change before the hiring: the hiring follows the change.
TEST(Hiring, FollowsWhatChangedBetweenTheWorkplacesDayAndTheHiring) {
    struct Case {
        const char* what;
        std::function<void(HiringTown&)> change;
        std::vector<int> staff;
        int demand;
        int withoutRoad;
    };
    const std::vector<Case> cases{
        {"a well switched off",
         [](HiringTown& t) { t.wells[1]->setForcedActive(false); },
         {1, 0, 1, 1, 1, 2, 6},
         12,
         0},
        {"the farm's month switched off",
         [](HiringTown& t) { t.farm->setMonthActive(6, false); },
         {1, 1, 1, 1, 1, 2, 0},
         7,
         0},
        {"the road beside a well taken up",
         [](HiringTown& t) {
             t.objects().deleteObject(t.roadAt({4, 5}), false, false, 0);
         },
         {1, 1, 0, 1, 1, 2, 6},
         12,
         1},
        {"another well built",
         [](HiringTown& t) {
             t.wells.push_back(dynamic_cast<WorkingPlace*>(t.place("Building_Well", {20, 4})));
         },
         {1, 1, 1, 1, 1, 1, 2, 6},
         14,
         0},
    };
    for (const Case& c : cases) {
        HiringTown town;
        // The first day's hiring lists the workplaces; the second day's notes what it asks.
        town.day();
        town.day([&] { c.change(town); });
        EXPECT_EQ(town.staff(), c.staff) << c.what;
        EXPECT_EQ(town.office.getLabourDemand("Workers"), c.demand) << c.what;
        EXPECT_EQ(town.office.getJobsWithoutRoad("Workers"), c.withoutRoad) << c.what;
    }
}

// With fewer workers than jobs, the hiring on the workplaces' notes and the hiring that asks
// every workplace itself (no office at their day) give the same staff and switches, day after day.
TEST(Hiring, OnTheDaysNotesStaffsAsAskingEveryWorkplace) {
    const auto run = [](bool noted) {
        HiringTown town;
        town.office.removeInhabitants(20, "Building_HousePoor"); // 9 workers for 13 jobs
        std::vector<int> seen;
        for (int day = 0; day < 4; ++day) {
            if (day == 2) town.wells[0]->setForcedActive(false);
            {
                ScopedGlobal<InhabitantManager*> office{g_inhabitantManager, noted ? &town.office : nullptr};
                town.objects().dailyUpdate();
            }
            town.office.dailyUpdate(&town.objects(), nullptr, nullptr, nullptr);
            for (int workers : town.staff()) seen.push_back(workers);
            for (const WorkingPlace* place : town.wells) seen.push_back(place->isActive());
            seen.push_back(town.taxman->isActive());
            seen.push_back(town.farm->isActive());
            seen.push_back(town.office.getLabourDemand("Workers"));
        }
        return seen;
    };
    const std::vector<int> asked = run(false);
    EXPECT_EQ(run(true), asked);
    EXPECT_NE(std::count(asked.begin(), asked.end(), 0), 0) << "some workplace goes without";
}

} // namespace
