#pragma once
// A small town for the workplaces: the shipped types, script and calendar on a drawn map,
// with roads, real walkers, a fixed date and the production history recorded.
#include "world/WalkerTestSupport.h"

#include "object/WorkingPlace.h"
#include "object/WorkplaceServices.h"

#include <map>
#include <utility>

class WorkplaceTown : public WalkerTown {
public:
    explicit WorkplaceTown(int width = 30, int height = 14) : WalkerTown(plainRows(width, height)) {
        time().setDate(Date(1, 6, 1850));
        g_workplaceServices.addToResourceSeries = [this](float amount, int row, int type) {
            history[{row, type}] += amount;
        };
    }
    ~WorkplaceTown() { g_workplaceServices.reset(); }

    // Every worker present; the day's staff test then finds it working.
    static WorkingPlace* staff(Object* object, int workers = -1) {
        auto* place = dynamic_cast<WorkingPlace*>(object);
        place->setWorkers(workers < 0 ? place->getNbWorkers() : workers);
        place->setActive(place->isWorking());
        return place;
    }
    template <class T>
    T* placeAs(const std::string& type, int2 tile) {
        return dynamic_cast<T*>(place(type, tile));
    }
    // The placed walkers of a type, by index.
    std::vector<Object*> walkers(const std::string& type) {
        std::vector<Object*> found;
        for (const auto& [index, object] : objects().objectsOfType(type))
            if (object->getPlacementState() == PlacementState::Placed) found.push_back(object);
        return found;
    }
    void setDate(int day, int month) { time().setDate(Date(day, month, 1850)); }

    // (row, resource) -> the amount recorded today.
    std::map<std::pair<int, int>, float> history;
};
