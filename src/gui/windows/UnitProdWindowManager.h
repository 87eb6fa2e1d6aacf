#pragma once
#include "gui/windows/BuildingWindow.h"

#include <iterator>

// The window of the workplaces whose work is done by a walker they send out (the collectors
// and the service buildings): name, description, the icons of up to four needed resources
// and the on/off switch. Its list, after the common entries: 6 switch ("true" = on), 7 to 10
// the needed resources.
class UnitProdWindowManager : public BuildingWindow {
public:
    explicit UnitProdWindowManager(GUIManager* gui);

    bool fillFromInfo(const std::vector<std::string>& info) override;

    const char* kindTag() const override { return "UnitProd"; }
    std::string hitArea() const override { return ChildPaths::Area; }
    std::string togglePath() const override { return ChildPaths::Toggle; }
    std::vector<std::string> requiredChildren() const override;

    struct ChildPaths {
        static constexpr const char* Area = "UnitProdBuildingWindow";
        static constexpr const char* Toggle = "UnitProdBuildingWindow/Decoration_DisableBuilding";
        static constexpr const char* Needed[] = {
            "UnitProdBuildingWindow/Image_ResNeed0", "UnitProdBuildingWindow/Image_ResNeed1",
            "UnitProdBuildingWindow/Image_ResNeed2", "UnitProdBuildingWindow/Image_ResNeed3"};
    };
    static constexpr int kNeededIcons = int(std::size(ChildPaths::Needed));
};
