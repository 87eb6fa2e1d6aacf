#pragma once
#include "gui/windows/BuildingWindow.h"

// The town hall's window: its staff and state, and the workers' pay level with a minus and a
// plus button embedded in the text beside the pay; a press moves the level one step and the
// window shows the new pay at once. The town hall writes its type name and tag twice, so
// its entries stand two places later: 4 name, 5 object index, 6 text, 7 footer, 8 switch.
class TownhallWindowManager : public BuildingWindow {
public:
    explicit TownhallWindowManager(GUIManager* gui);

    // False for a list that is not a town hall's (a plain workplace writes the same tag and
    // nothing more): such a building opens no window.
    bool fillFromInfo(const std::vector<std::string>& info) override;
    static bool isTownhallList(const std::vector<std::string>& info);
    bool onButtonClicked(const CEGUI::EventArgs& args);

    const char* kindTag() const override { return "Townhall"; }
    std::string hitArea() const override { return ChildPaths::Area; }
    std::vector<std::string> requiredChildren() const override;

    struct ChildPaths {
        static constexpr const char* Area = "TownhallBuildingWindow";
        static constexpr const char* Minus = "TownhallBuildingWindow/Button_Minus";
        static constexpr const char* Plus = "TownhallBuildingWindow/Button_Plus";
        static constexpr const char* all[] = {Minus, Plus};
    };

protected:
    void subscribeButtons() override;
};
