#pragma once
#include "gui/stats/StatTab.h"

#include <map>
#include <string>
#include <vector>

// Statistics tab: the services. For each service the houses need, its buildings, the houses
// that have it among those that need it and a grade of that coverage; then the exorcists and
// the maintenance with the buildings at risk of collapse (maintenance at or below CollapseFloor).
class StatServices : public StatTab {
public:
    // A service's placed buildings and its coverage as "covered/counted".
    struct ServiceRecord {
        int count = 0;
        std::string coverage;
    };
    using ServiceMap = std::map<std::string, ServiceRecord>;

    StatServices(GUIManager* gui, StatManager* manager);

    void refresh() override;
    void resetServiceCounts();
    // The grade of covered houses among counted ones against the script's four thresholds
    // ("1Percentage" to "4Percentage", shares from 0 to 1); a neutral line saying that no
    // house needs the service yet when none is counted.
    std::string coverageGrade(int covered, int counted) const;
    // The grade's key for a share, the thresholds ascending; a share on a threshold takes the
    // higher grade.
    static const char* gradeKey(float share, const float (&thresholds)[4]);

    const ServiceMap& getPoorServices() const { return m_mPoorServices; }
    const ServiceMap& getRichServices() const { return m_mRichServices; }

    struct Paths {
        static constexpr const char* Text = "Decoration_Text/Text_Steam";
    };

protected:
    std::vector<std::string> ownChildren() const override { return {Paths::Text}; }

private:
    void countBuildings(int& exorcists, int& maintenances);
    std::string serviceLines(const ServiceMap& services, const char* houseType) const;

    ServiceMap m_mPoorServices;
    ServiceMap m_mRichServices;
};
