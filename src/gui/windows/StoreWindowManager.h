#pragma once
#include "gui/windows/OrderTableWindow.h"

// The window of the markets: one row per stock slot, saying whether it holds goods, with an
// order box (accept or refuse the resource), an All row, and the on/off switch. Its list,
// after the common entries 0 to 4: 5 the switch ("true" = on), then one
// "<resource>_<state text>_<order>" per slot.
class StoreWindowManager : public OrderTableWindow {
public:
    explicit StoreWindowManager(GUIManager* gui);

    // Switching the market off refills the window, so its text tells the new state at once.
    bool onDisableToggled(const CEGUI::EventArgs& args) override;

    const char* kindTag() const override { return "Store"; }

protected:
    std::string textArea() const override { return "BuildingWindow/StoreTextArea"; }
    size_t firstRowEntry() const override { return 6; }
    size_t rowEntryEnd(size_t n) const override { return n; }
    size_t switchEntry(size_t) const override { return 5; }
    int orderCount() const override { return 2; }
    void addHeaderColumns() override;
    void buildRow(CEGUI::Window* row, const std::string& resource) override;
    int rowMode(const RowEntry& entry) const override { return parseInfoInt(entry.last, -1); }
    void fillRowFigures(const RowEntry& entry) override;
    void applyOrder(InventorySystem& inventory, int resource, int mode) override;
    // A market takes orders from the first one the player gives (older cities' markets had none).
    void prepareOrders(InventorySystem& inventory) override;
};
