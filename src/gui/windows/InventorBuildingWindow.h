#pragma once
#include "gui/windows/BuildingWindow.h"

#include <vector>

// The window of the inventor's workshop: name, description block, the progress of the
// current invention, the on/off switch, and a row of sponsor slots, one per sponsor the
// workshop needs. A filled slot shows its sponsor's portrait and gives the sponsor back
// when clicked; the first empty slot grants one, while the city has sponsors to give; the
// other empty slots show disabled. Its list, after the common entries: 6 progress (0..1),
// 7 sponsors granted, 8 switch ("true" = on).
class InventorBuildingWindow : public BuildingWindow {
public:
    explicit InventorBuildingWindow(GUIManager* gui);

    // The frame, then ten sponsor slots cloned from the prototype button; the frame removes
    // their subscriptions with the others.
    void init(const std::string& layout) override;
    bool fillFromInfo(const std::vector<std::string>& info) override;
    // A press on a sponsor slot: grants (add slot) or gives back (filled slot) a sponsor,
    // then refreshes. False for any other window, another slot state or no workshop.
    bool onButtonClicked(const CEGUI::EventArgs& args);

    const char* kindTag() const override { return "InventorWorkshop"; }
    std::string hitArea() const override { return ChildPaths::Area; }
    std::string togglePath() const override { return ChildPaths::Toggle; }
    std::vector<std::string> requiredChildren() const override;

    // Slot states: never drawn, empty and disabled, the add button, filled.
    enum SlotState { Undrawn = 0, Empty = 1, Add = 2, Filled = 3 };
    int getSlotState(int slot) const;
    static constexpr int kSlotCount = 10;

    struct ChildPaths {
        static constexpr const char* Area = "InventorBuildingWindow";
        static constexpr const char* Toggle = "InventorBuildingWindow/Decoration_DisableBuilding";
        static constexpr const char* Progress = "InventorBuildingWindow/Decoration_ProgressBar";
        static constexpr const char* Prototype = "InventorBuildingWindow/Prototype_Mecene";
        static constexpr const char* all[] = {Progress, Prototype};
    };
    // The name of slot i's button, a child of the hit area.
    static std::string slotName(int slot) { return "Button_Mecene_" + std::to_string(slot); }

private:
    // The workshop under the shown index, null when the index holds none.
    // (The class is named in full: the window kinds name an InventorWorkshop too.)
    class InventorWorkshop* shownWorkshop() const;
    void drawSlots(const class InventorWorkshop& workshop);

    std::vector<CEGUI::Window*> m_vSponsorButtons;
    std::vector<int> m_vSlotStates;
};
