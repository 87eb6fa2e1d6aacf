#pragma once
#include "gui/windows/BuildingWindow.h"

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
    std::string hitArea() const override { return "ProductionBuildingWindow"; }
    std::string togglePath() const override { return "ProductionBuildingWindow/Decoration_DisableBuilding"; }
    std::vector<std::string> requiredChildren() const override;

    static constexpr int kNeededIcons = 3;
};
