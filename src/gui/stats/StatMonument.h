#pragma once
#include "gui/stats/StatTab.h"

#include <string>
#include <vector>

class Monument;

// Statistics tab: wonders. The state of the four wonders (not built, under construction with
// its progress, finished), the inventor's workshop and what it makes, and the artist's
// workshops. It only reads the city.
class StatMonument : public StatTab {
public:
    using StatTab::StatTab;

    void refresh() override;

    // How far the wonder is, in whole percent (truncated) of all the steps of all its levels;
    // 0 for a descriptor without steps.
    static int percentDone(const class Monument& wonder);

    struct Wonder {
        const char* type;
        const char* panel;
        const char* state;
    };
    static constexpr Wonder kWonders[] = {
        {"Building_Observatory", "Decoration_Observatory", "Text_Observatory"},
        {"Building_RoyalGreenHouse", "Decoration_Greenhouse", "Text_Greenhouse"},
        {"Building_WorldExpo", "Decoration_WorldExpo", "Text_WorldExpo"},
        {"Building_ZeppelinHangar", "Decoration_ZeppelinHangar", "Text_ZeppelinHangar"},
    };
    // The texts' folder below the panel.
    static constexpr const char* kTexts = "Decoration_Text/Text_Steam/";

protected:
    void setTexts() override;
    std::vector<std::string> ownChildren() const override;

private:
    std::string stateText(const class Monument* wonder) const;
    std::string workshopsText() const;
};
