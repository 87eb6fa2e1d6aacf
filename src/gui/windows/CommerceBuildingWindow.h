#pragma once
#include "gui/windows/BuildingWindow.h"
#include "scene/TradeView.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class City;
class World;
struct TradeOrder;

// The trading post window: the post's description and switch, and, in an Import and an Export
// tab, the orders of every active foreign city whose trade road is open, one row per resource
// with the city's price, the player's yearly order and its minus and plus buttons, and what was
// delivered this year over the city's yearly limit. The headers, tables and rows are cloned
// from prototypes when first needed and then shown, hidden and refilled, from one scene to the
// next: a freed window searches the list of every window's subscription to font changes, so
// freeing a city's rows costs many times what refilling them does. Its list: 0 type name,
// 1 "Commerce", 2 object index, 3 description, 4 switch ("true" = on).
class CommerceBuildingWindow : public BuildingWindow, public TradeView {
public:
    explicit CommerceBuildingWindow(GUIManager* gui);
    ~CommerceBuildingWindow() override;

    void init(const std::string& layout) override;
    void openForObject(float2 point, Object* object) override;
    bool fillFromInfo(const std::vector<std::string>& info) override;
    void update() override;

    const char* kindTag() const override { return "Commerce"; }
    std::string hitArea() const override { return ChildPaths::Area; }
    std::string togglePath() const override { return ChildPaths::Toggle; }
    std::vector<std::string> requiredChildren() const override;

    // One header and table per city of the world, and one row per order, all hidden.
    void buildCityRows();
    // The rows, headers and tables of the cities gone with their scene, hidden and kept.
    void retireCityRows();
    // "Button_Import" or "Button_Export"; the tab already shown changes nothing.
    void selectTab(const std::string& buttonName);
    void selectImportTab();
    void hideResourceRows();
    void fillImportTab() { fillTab(0); }
    void refreshCurrentTab() override;
    void addResourceRow(int resource, int city, int dir) override;
    void removeResourceRow(int resource, int city, int dir, bool refill) override;
    bool onButtonClicked(const CEGUI::EventArgs& args);

    const std::string& getCurrentTab() const { return m_sCurrentTab; }
    // The list's window names, by the city's place in the world's list (its name may hold any
    // character): "Resources_<city>_<resource>_Import" or "..._Export", and the city's header
    // "CityName_<city>" and table "ResourcesTable_<city>".
    static std::string rowName(int city, int resource, int dir);
    static std::string headerName(int city);
    static std::string tableName(int city);

    struct ChildPaths {
        static constexpr const char* Area = "CommerceTextWindow";
        static constexpr const char* Toggle = "CommerceTextWindow/Decoration_DisableBuilding";
        static constexpr const char* Name = "CommerceTextWindow/Decoration_Pannel/Text_Name";
        static constexpr const char* Close = "CommerceTextWindow/Button_Close";
        static constexpr const char* RightClick = "CommerceTextWindow/Text_RightClick";
        static constexpr const char* Description = "CommerceTextWindow/Text_Description";
        static constexpr const char* Import = "CommerceTextWindow/CommerceBuildingPannel/Button_Import";
        static constexpr const char* Export = "CommerceTextWindow/CommerceBuildingPannel/Button_Export";
        static constexpr const char* List =
            "CommerceTextWindow/CommerceBuildingPannel/Image_CommerceBuildingCityTextPannel/Text_CityRessources";
        static constexpr const char* all[] = {Name, Close, RightClick, Description, Import, Export, List};
    };

private:
    // One procedure for both tabs: d = 0 Import, 1 Export.
    void fillTab(int d);
    void fillRow(CEGUI::Window* row, int resource, int city, const TradeOrder& order, int dir, bool subscribe);
    void changeOrder(CEGUI::Window* button, const std::string& name);
    void showTabImages(bool import);
    // The child of the list, or null.
    CEGUI::Window* listChild(const std::string& name) const;
    // Keeps the list's wheel step at a few whole order rows.
    bool onListScrollConfigured(const CEGUI::EventArgs& args);
    // The list's child of that name, cloned from the prototype when it does not exist yet.
    // created: it is new to the list's cities (cloned now, or retired before) and shows nothing
    // of theirs yet; cloned: it was cloned now, and its buttons need their handlers.
    CEGUI::Window* ensureClone(const std::string& prototype, const std::string& name, bool* created = nullptr,
                               bool* cloned = nullptr);
    // Hidden and kept for a city or an order to come.
    void retire(CEGUI::Window* window);
    // The header and the table of a city, made when missing (a city the script added later).
    CEGUI::Window* ensureHeader(int index, const City& city);
    CEGUI::Window* ensureTable(int index);
    // What follows a city's name in its header: its sponsor's portrait, or the empty frame.
    std::string portraitOf(int index, bool sponsored, bool exportTab);
    static World* world();

    std::string m_sCurrentTab;
    std::vector<CEGUI::Window*> m_vCloned;
    // The clones whose city or order is gone: filled whole when one is needed again.
    std::set<const CEGUI::Window*> m_sRetired;
    // The portrait (0..5) of each sponsored city, by its index.
    std::map<int, int> m_mPortraits;
};
