#pragma once
#include "object/GlobalBuilding.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The values of a workplace type: its staff, its cycle and where its output goes.
class GlobalWorkingPlace : public GlobalBuilding {
public:
    // Staffed by automata: the panels say "automaton" instead of "employees".
    bool useAutomaton = false;
    int32_t nbWorkers = 0;
    // The scale of the production progress; amounts divide by it.
    float progressMax = 100.f;
    // Days of full staffing for one cycle; below 1 the building never produces.
    int32_t daysToProd = 0;
    // Types that take the output, in order of preference.
    std::shared_ptr<std::vector<std::string>> receiver = std::make_shared<std::vector<std::string>>();
};
