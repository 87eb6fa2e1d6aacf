#pragma once
#include "gui/windows/BuildingWindow.h"

#include <iterator>

// The window of the workplaces that turn resources into others (producers, the capacitor,
// farms, the automaton factory): name, description, a progress bar of the current
// production, icons of up to three needed resources and of the produced one, and the on/off
// switch. Its list, after the common entries: 6 progress (0..1), 7 switch ("true" = on),
// 8 progress bar shown, 9 to 11 needed resources, 12 produced resource.
class ProductionWindowManager : public BuildingWindow {
public:
    explicit ProductionWindowManager(GUIManager* gui);

    bool fillFromInfo(const std::vector<std::string>& info) override;

    const char* kindTag() const override { return "Production"; }
    std::string hitArea() const override { return ChildPaths::Area; }
    std::string togglePath() const override { return ChildPaths::Toggle; }
    std::vector<std::string> requiredChildren() const override;

    // The area and the switch are checked with the frame's paths (hitArea, togglePath); all
    // lists the rest.
    struct ChildPaths {
        static constexpr const char* Area = "ProductionBuildingWindow";
        static constexpr const char* Toggle = "ProductionBuildingWindow/Decoration_DisableBuilding";
        static constexpr const char* Progress = "ProductionBuildingWindow/Decoration_ProgressBar";
        static constexpr const char* Needed[] = {"ProductionBuildingWindow/Image_ResNeed0",
                                                 "ProductionBuildingWindow/Image_ResNeed1",
                                                 "ProductionBuildingWindow/Image_ResNeed2"};
        static constexpr const char* Produced = "ProductionBuildingWindow/Image_ResProd0";
        static constexpr const char* all[] = {Progress, Needed[0], Needed[1], Needed[2], Produced};
    };
    static constexpr int kNeededIcons = int(std::size(ChildPaths::Needed));
};
