#pragma once
#include "gui/stats/StatManager.h"
#include "gui/stats/StatTab.h"

#include <stdexcept>

// The statistics screen's tab of the given kind, as the adviser built it.
template <class Tab>
Tab& statTabOf(StatManager& stats) {
    for (StatTab* t : stats.getTabs())
        if (auto* found = dynamic_cast<Tab*>(t)) return *found;
    throw std::logic_error("no such statistics tab");
}
