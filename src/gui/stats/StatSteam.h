#pragma once
#include "gui/stats/StatTab.h"

#include <string>
#include <vector>

class GlobalObject;

// Statistics tab: the steam network. Whether the first capacitor works and what it yields,
// the extractors, and the buildings that burn steam with their need.
class StatSteam : public StatTab {
public:
    using StatTab::StatTab;

    void refresh() override;

    // The steam a building of the type needs: per 30 days of production when perMonth, else per
    // cycle. The last steam entry of its needs counts; 0 without one, or without a production
    // cycle to spread it over.
    static int steamNeed(const GlobalObject* descriptor, bool perMonth, int steamType);

    struct Paths {
        static constexpr const char* Text = "Decoration_Text/Text_Steam";
    };

protected:
    std::vector<std::string> ownChildren() const override { return {Paths::Text}; }
};
