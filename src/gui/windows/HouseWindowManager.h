#pragma once
#include "gui/windows/BuildingWindow.h"

#include <iterator>

// The window of the houses, poor and rich: the level's name, the people, the needs and their
// icons, a footer that says whether the house is haunted and pays its taxes, and a ghost
// while it is haunted. It has no controls. Its list, after the common entries (entry 5 is the
// footer): 6 haunted ("true"/"false"), 7 to 21 the needed goods and services.
class HouseWindowManager : public BuildingWindow {
public:
    explicit HouseWindowManager(GUIManager* gui);

    bool fillFromInfo(const std::vector<std::string>& info) override;
    // Right after an opening fill: the haunted house moans, a poor house creaks (other houses
    // sounded already, by their type's name, when the click was routed).
    void playSelectionSound();

    const char* kindTag() const override { return "House"; }
    std::string hitArea() const override { return ChildPaths::Area; }
    std::vector<std::string> requiredChildren() const override;

    struct ChildPaths {
        static constexpr const char* Area = "HouseBuildingWindow";
        static constexpr const char* HauntedTax = "HouseBuildingWindow/HauntedTax";
        static constexpr const char* Ghost = "HouseBuildingWindow/Image_Ghost";
        static constexpr const char* Needed[] = {
            "HouseBuildingWindow/Image_ResNeed0",  "HouseBuildingWindow/Image_ResNeed1",
            "HouseBuildingWindow/Image_ResNeed2",  "HouseBuildingWindow/Image_ResNeed3",
            "HouseBuildingWindow/Image_ResNeed4",  "HouseBuildingWindow/Image_ResNeed5",
            "HouseBuildingWindow/Image_ResNeed6",  "HouseBuildingWindow/Image_ResNeed7",
            "HouseBuildingWindow/Image_ResNeed8",  "HouseBuildingWindow/Image_ResNeed9",
            "HouseBuildingWindow/Image_ResNeed10", "HouseBuildingWindow/Image_ResNeed11",
            "HouseBuildingWindow/Image_ResNeed12", "HouseBuildingWindow/Image_ResNeed13",
            "HouseBuildingWindow/Image_ResNeed14"};
        static constexpr const char* Name = "HouseBuildingWindow/Decoration_Pannel/Text_Name";
        static constexpr const char* Close = "HouseBuildingWindow/Button_Close";
    };
    static constexpr int kNeededIcons = int(std::size(ChildPaths::Needed));
};
