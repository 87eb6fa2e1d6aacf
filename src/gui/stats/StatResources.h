#pragma once
#include "gui/stats/StatTab.h"

// Statistics tab: resources. Its content is not built yet: its navigation button stays disabled and
// the tab is never shown.
class StatResources : public StatTab {
public:
    using StatTab::StatTab;
    void refresh() override;
    bool isBuilt() const override { return false; }
};
