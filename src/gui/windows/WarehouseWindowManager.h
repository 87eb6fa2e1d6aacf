#pragma once
#include "gui/windows/OrderTableWindow.h"

// The window of the storages (granary and warehouse): one row per resource the storage type
// keeps, with its stock, its order (accept, refuse, empty out, get up to, keep up to) and its
// maximum stock with -/+ buttons that move it by one slot, and an All row that gives every
// resource one order. The choices go straight into the storage's filter. Its list, after
// the common entries 0 to 4: one "<resource>_<stock>_<order>_<maximum>" per resource, then
// the switch ("true" = on).
class WarehouseWindowManager : public OrderTableWindow {
public:
    explicit WarehouseWindowManager(GUIManager* gui);

    bool onButtonClicked(const CEGUI::EventArgs& args);

    const char* kindTag() const override { return "Warehouse"; }

protected:
    std::string textArea() const override { return "BuildingWindow/BuildingWindowTextArea"; }
    size_t firstRowEntry() const override { return 5; }
    size_t rowEntryEnd(size_t n) const override { return n > 0 ? n - 1 : 0; }
    size_t switchEntry(size_t n) const override { return n - 1; }
    bool showsRows(const std::string& type) const override;
    int orderCount() const override { return 5; }
    void addHeaderColumns() override;
    void buildRow(CEGUI::Window* row, const std::string& resource) override;
    int rowMode(const RowEntry& entry) const override;
    void fillRowFigures(const RowEntry& entry) override;
    void applyOrder(InventorySystem& inventory, int resource, int mode) override;
};
