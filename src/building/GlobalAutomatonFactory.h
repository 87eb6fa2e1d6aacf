#pragma once
#include "building/GlobalResProdBuilding.h"

#include <cstdint>

// The values of an automaton factory type: the automata a full day's work makes.
class GlobalAutomatonFactory : public GlobalResProdBuilding {
public:
    int32_t maxAutomaton = 0;
};
