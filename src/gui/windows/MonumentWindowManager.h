#pragma once
#include "gui/windows/BuildingWindow.h"

#include <iterator>

// The window of the wonders: name, description block (construction state, automata on the
// site, current step, or the finished wonder's effect), a progress bar of the current step,
// icons of up to four resources the step needs, and the on/off switch. Its list, after the
// common entries: 6 progress (0..1), 7 switch ("true" = on), 8 progress bar shown, 9 to 12
// the resources the step needs.
class MonumentWindowManager : public BuildingWindow {
public:
    explicit MonumentWindowManager(GUIManager* gui);

    bool fillFromInfo(const std::vector<std::string>& info) override;

    const char* kindTag() const override { return "Monument"; }
    std::string hitArea() const override { return ChildPaths::Area; }
    std::string togglePath() const override { return ChildPaths::Toggle; }
    std::vector<std::string> requiredChildren() const override;

    struct ChildPaths {
        static constexpr const char* Area = "MonumentWindowBuildingWindow";
        static constexpr const char* Toggle = "MonumentWindowBuildingWindow/Decoration_DisableBuilding";
        static constexpr const char* Progress = "MonumentWindowBuildingWindow/Decoration_ProgressBar";
        static constexpr const char* Needed[] = {
            "MonumentWindowBuildingWindow/Image_ResNeed0", "MonumentWindowBuildingWindow/Image_ResNeed1",
            "MonumentWindowBuildingWindow/Image_ResNeed2", "MonumentWindowBuildingWindow/Image_ResNeed3"};
        static constexpr const char* all[] = {Progress, Needed[0], Needed[1], Needed[2], Needed[3]};
    };
    static constexpr int kNeededIcons = int(std::size(ChildPaths::Needed));

protected:
    // A site under construction without a road: no carrier brings its goods, no automaton comes.
    std::string pageNote() const override;
};
