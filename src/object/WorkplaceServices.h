#pragma once
#include "util/Date.h"
#include "util/int2.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Object;

// What the workplaces ask of the running scene: the calendar, the roads and zones around
// them, the road network's reachable buildings and paths, the walkers they start, the
// history, the population figures and the script's pop-ups. Each hook calls the running
// scene's service (g_objectManager and its managers); without a scene it answers as an empty
// world would. Tests replace hooks to run the rules on a world of their own.
struct WorkplaceServices {
    WorkplaceServices();
    // Every hook back to its default.
    void reset();

    std::function<Date()> today;

    // The first road tile beside the building (blocker limit 1), (-1, -1) when none.
    std::function<int2(const Object* building)> firstRoadBeside;
    // The first road tile beside the building that lies in a zone, (-1, -1) when none.
    std::function<int2(const Object* building)> roadEntryTile;
    std::function<bool(const Object* building)> hasZoneAccess;
    // Where a building's own walker starts: a tile beside it touching a road piece.
    std::function<int2(const Object* building)> unitStartTile;

    // Placed buildings of the type joined to the start by road, nearest first.
    std::function<std::vector<Object*>(const Object* start, const std::string& type)> reachableBuildings;
    // A road path between the two; it becomes the path manager's last planned path.
    std::function<bool(const Object* from, const Object* to)> planPathBetween;

    // A carrier of qty of type leaves the tile from one building to the other.
    std::function<bool(int from, int to, int2 tile, int type, float qty)> sendCarrier;
    // The building's walker of that type starts at the tile; null when it could not.
    std::function<Object*(int home, const std::string& unitType, int2 tile)> startWalker;
    // A getter of the market leaves the tile for the storage.
    std::function<Object*(int market, int storage, const std::string& getterType, int2 tile)> startGetter;

    // The random walker's reach ("distance") of a walker type; marks what it can reach.
    std::function<int(const std::string& unitType)> walkerDistance;
    std::function<void(Object* building, int distance)> computeWalkerRange;
    // The fixed round of the building's walker when its type keeps one: the road tiles it
    // passes, the days it takes and the margin in tiles within which it serves; tiles is 0
    // for a walker of random steps or a building without a road.
    struct Round {
        int tiles = 0;
        int days = 0;
        int margin = 0;
    };
    std::function<Round(Object* building, const std::string& unitType)> roundOf;
    // Marks the round's road pieces; false for a walker of random steps.
    std::function<bool(Object* building, const std::string& unitType)> showRound;
    // Adds the type to the object manager's list of types whose walker ranges show.
    std::function<void(const std::string& type)> showWalkerRangeOf;

    // A walker type's speed and the load of its first stock slot.
    std::function<float(const std::string& unitType)> walkerSpeed;
    std::function<float(const std::string& unitType)> walkerLoad;
    // Plans a collector's walk over open ground (level 3, diagonal) from one tile to the
    // other within one zone; the path becomes the path manager's last planned path.
    std::function<bool(int2 from, int2 to)> planCollectorPath;
    // The collector of the building leaves the tile for the target.
    std::function<Object*(int home, int target, const std::string& unitType, int2 tile)> startCollector;

    std::function<void(float amount, int row, int type)> addToResourceSeries;
    std::function<void(int type, float amount)> addProduced;
    std::function<void(const std::string& name)> popUp;
    // The factor of a finished royal greenhouse on farm harvests; 1 without one.
    std::function<float()> harvestBonus;

    // Population figures of the city managers.
    std::function<int()> labourMissing;
    std::function<int(const std::string& houseType)> inhabitants;
    std::function<float()> percentUnemployment;
    // The staff the placed workplaces of a labour pool ("Workers", "Automatons") ask for.
    std::function<int(const std::string& pool)> labourDemand;
    std::function<int()> employedWorkers;
};

extern WorkplaceServices g_workplaceServices;

// Gives the walkers the workplaces' answers: storages at work, the markets' shortage
// thresholds and their getters coming back.
void installWorkplaceUnitServices();
