#pragma once
#include "gui/windows/BuildingWindow.h"

#include <string>
#include <vector>

namespace CEGUI {
class Combobox;
} // namespace CEGUI

class InventorySystem;
class Object;

// The frame shared by the windows of the buildings that keep goods under the player's orders
// (storages and markets): a scrolling text that embeds an "All" row and one row per resource,
// each with an order box, and the on/off switch. The rows are built once, at start, and only
// shown, hidden and refilled afterwards. A row is "Container_<resource>" below the text and
// holds its widgets, named "<widget>_<resource>"; the resource is read back from the name
// after its last "_" (resource names hold none).
class OrderTableWindow : public BuildingWindow {
public:
    explicit OrderTableWindow(GUIManager* gui) : BuildingWindow(gui) {}
    ~OrderTableWindow() override;

    void init(const std::string& layout) override;
    // The full fill: rows shown in the list's order, each with its figures and order.
    bool fillFromInfo(const std::vector<std::string>& info) override;
    // The daily refresh: the figures only; the rows and the chosen orders stay.
    void update() override;
    bool onOrderSelected(const CEGUI::EventArgs& args);

    std::string hitArea() const override { return "BuildingWindow"; }
    std::string togglePath() const override { return textArea() + "/Decoration_DisableBuilding"; }
    std::string scrolledArea() const override { return textArea(); }
    std::vector<std::string> requiredChildren() const override;
    // The order box of a row ("All" for the All row), or null.
    CEGUI::Combobox* orderBox(const std::string& resource) const;
    CEGUI::Window* rowWidget(const std::string& resource, const std::string& widget) const;

    // A row entry of the list split at its first and last "_": resource, middle, last.
    struct RowEntry {
        std::string resource, middle, last;
        static RowEntry parse(const std::string& entry);
    };

protected:
    // The text that embeds the rows, below the root.
    virtual std::string textArea() const = 0;
    // The entries of the rows and of the switch in a list of n entries.
    virtual size_t firstRowEntry() const = 0;
    virtual size_t rowEntryEnd(size_t n) const = 0;
    virtual size_t switchEntry(size_t n) const = 0;
    // Whether the list's type keeps rows (a storage of another type shows none).
    virtual bool showsRows(const std::string&) const { return true; }
    virtual int orderCount() const = 0;
    virtual void addHeaderColumns() = 0;
    // Builds the row's widgets after its order box.
    virtual void buildRow(CEGUI::Window* row, const std::string& resource) = 0;
    // The order a row entry gives.
    virtual int rowMode(const RowEntry& entry) const = 0;
    // Writes the row's figures from its entry (both fills).
    virtual void fillRowFigures(const RowEntry& entry) = 0;
    // The order chosen for one resource; the All row's order is the frame's.
    virtual void applyOrder(InventorySystem& inventory, int resource, int mode) = 0;
    // Readies the building for the player's orders before one is applied.
    virtual void prepareOrders(InventorySystem&) {}

    CEGUI::Window* createWidget(CEGUI::Window* row, const std::string& type, const std::string& name, float x, float y,
                                float w, float h);
    CEGUI::Combobox* createOrderBox(CEGUI::Window* row, const std::string& resource, float x, float y, float w,
                                    float h);
    // The shown object's inventory, or null when it is gone or keeps none.
    InventorySystem* shownInventory() const;
    void fillRowsAndSwitch(const std::vector<std::string>& info, bool full);

    // Wide enough for the longest order in every language, beside its drop button.
    static constexpr float kOrderBoxWidth = 0.26f;
    // The header titles' look: light enough to read on the header's grey-blue bar.
    static constexpr const char* kHeading = "[padding='l:0 t:0 r:0 b:0'][font='QRNVelmeRegular-10'][colour='FFF0E2C0']";
    // Row-box and stepper positions differ between the two windows.
    float m_fOrderBoxX = 0.f;
    // The order box's height with its open list, in rows.
    float m_fOrderBoxHeight = 4.5f;
    bool m_bFilling = false;
    std::vector<CEGUI::Window*> m_vRows;

private:
    CEGUI::Window* createRow(const std::string& resource);
    void selectOrder(CEGUI::Combobox* box, int mode);
};
