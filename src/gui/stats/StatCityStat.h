#pragma once
#include "gui/stats/StatTab.h"

#include <map>
#include <string>
#include <vector>

class HistoricManager;

// Statistics tab: the city. The population of the last five years as monthly bars, the
// workers and the rich by house level, and a text with inhabitants, free places, newcomers
// and months of food in stock.
class StatCityStat : public StatTab {
public:
    StatCityStat(GUIManager* gui, StatManager* manager, int barCount) : StatTab(gui, manager), m_iBarCount(barCount) {}

    void refresh() override;

    // The top of a chart's axis for its largest value: 10 up to 10, else the next step of the
    // value's decade, strictly above it (50 gives 60, 101 gives 200), 1,000,000,000 at most.
    static int axisMaximum(int largest);
    // The population on the 30th of each of the count - 1 months before today's, newest
    // first, after the current population. Months before year 0 count 0.
    static std::vector<int> populationByMonth(const HistoricManager& history, int current, int count);

    struct Paths {
        static constexpr const char* Population = "Decoration_Population/";
        static constexpr const char* Workers = "Decoration_PopulationWorker/";
        static constexpr const char* Rich = "Decoration_PopulationRich/";
        static constexpr const char* Text = "Decoration_Habitants/Text_Habitants";
        static constexpr const char* Bars = "Container_InformationsStat";
        static constexpr const char* Prototype = "Container_InformationsStat/Prototype_Bar";
        static constexpr const char* Axis = "Text_Cran3";
    };

protected:
    void setTexts() override;
    void buildClones() override;
    std::vector<std::string> ownChildren() const override;

private:
    // Draws the values as the chart's bars; bar k of the chart holds values[k].
    void drawChart(const char* panel, const char* barPrefix, int firstBar, const std::vector<int>& values, int largest);
    std::string habitantsText(int arrivals) const;
    // Makes the panel's level chart hold one bar per level of the loaded data.
    void fitLevelBars(const char* panel, const char* barPrefix, int levels);

    int m_iBarCount;
    std::map<std::string, int> m_mLevelBars; // bars built in each level chart
};
