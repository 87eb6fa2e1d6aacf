#pragma once
#include "gui/stats/StatTab.h"

#include <string>
#include <vector>

class GlobalObject;

// Statistics tab: the steam network. Whether the first capacitor works and what it yields,
// the extractors, and the buildings that may burn steam with their need, all per 30 days.
class StatSteam : public StatTab {
public:
    using StatTab::StatTab;

    void refresh() override;

    // The steam a building of the type needs per 30 days of production. The last steam entry of
    // its needs counts; 0 without one, or without a production cycle to spread it over.
    static int steamNeed(const GlobalObject* descriptor, int steamType);
    // What a cycle of daysToProd days makes or burns, per 30 days, truncated; 0 without a cycle.
    static int perMonth(float perCycle, int daysToProd);

    struct Paths {
        static constexpr const char* Text = "Decoration_Text/Text_Steam";
    };

protected:
    std::vector<std::string> ownChildren() const override { return {Paths::Text}; }
};
