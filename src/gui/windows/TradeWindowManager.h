#pragma once
#include "gui/WindowManager.h"

#include <CEGUI/Event.h>

#include <string>
#include <vector>

class City;
class World;

// The world-map screen of foreign trade: the map of the player's region with a marker per
// foreign city, the selected city's panel (name, description, what it buys and sells at what
// price, the button that opens its trade road and its sponsor), and the caravans under way in
// both directions. A full screen: "Button_BackCity" returns to the city.
class TradeWindowManager : public WindowManager {
public:
    explicit TradeWindowManager(GUIManager* gui);

    void init(const std::string& layout) override;
    // The first active city of the player's region other than the player's own.
    void selectDefaultCity();
    // The caravan lists, the region's map and its markers.
    void refresh();
    // The selected city's panel.
    void showCity();
    bool onButtonClicked(const CEGUI::EventArgs& args);
    // Back to the city view ("Button_BackCity"): the game runs again, the bottom bar and the
    // building window open before the map come back.
    void returnToCity();
    // A new or loaded scene: no city selected, every marker plain.
    void reset();

    int getSelectedCity() const { return m_iSelectedCity; }
    std::vector<std::string> requiredChildren() const override;

    struct ChildPaths {
        static constexpr const char* Back = "Background_Trade/Button_BackCity";
        static constexpr const char* Road = "Background_Trade/Button_CommerceRoad";
        static constexpr const char* Rich = "Background_Trade/Button_Rich";
        static constexpr const char* RichOverlay = "Background_Trade/Button_Rich/ImageButton";
        static constexpr const char* Maps = "Background_Trade/Decoration_MapCadre";
        static constexpr const char* CityName = "Background_Trade/Decoration_CityInfos/Text_CityName";
        static constexpr const char* Description = "Background_Trade/Decoration_CityInfos/Text_CityDescription";
        static constexpr const char* Sells = "Background_Trade/Decoration_CityInfos/Text_Sells";
        static constexpr const char* Buy = "Background_Trade/Decoration_CityInfos/Text_Buy";
        static constexpr const char* BuyList = "Background_Trade/Decoration_CityInfos/Container_Buy";
        static constexpr const char* SellList = "Background_Trade/Decoration_CityInfos/Container_Sell";
        static constexpr const char* ImportLabel = "Background_Trade/Decoration_CaravanInfos/Text_Import";
        static constexpr const char* ExportLabel = "Background_Trade/Decoration_CaravanInfos/Text_Export";
        static constexpr const char* CaravanLabel = "Background_Trade/Decoration_CaravanInfos/Text_CityName";
        static constexpr const char* ImportList = "Background_Trade/Decoration_CaravanInfos/Container_Import";
        static constexpr const char* ExportList = "Background_Trade/Decoration_CaravanInfos/Container_Export";
        static constexpr const char* all[] = {Back,        Road,         Rich,       RichOverlay, Maps,     CityName,
                                              Description, Sells,        Buy,        BuyList,     SellList, ImportLabel,
                                              ExportLabel, CaravanLabel, ImportList, ExportList};
    };

protected:
    void setTexts() override;

private:
    // The marker windows of every region map.
    std::vector<CEGUI::Window*> markers() const;
    // The shown region's marker of the city, or null.
    CEGUI::Window* markerOf(const std::string& cityName) const;
    void highlight(CEGUI::Window* marker, bool on);
    // Clones a prototype into a list, appends its window tag to the list's text.
    CEGUI::Window* addEntry(const std::string& list, const std::string& prototype, const std::string& name,
                            std::string& listText, std::vector<CEGUI::Window*>& entries);
    void showRoadButton(const City& city);
    void showSponsor(const City& city);
    void openRoad();
    void toggleSponsor();
    // A good's name shows beside its icon, at the icon's height: under the pointer, where the
    // tooltip would go, it covers the price of the next good.
    bool onTooltipShown(const CEGUI::EventArgs& args);
    static World* world();

    std::vector<CEGUI::Window*> m_vImportWindows;
    int m_iImportCount = 0;
    std::vector<CEGUI::Window*> m_vExportWindows;
    int m_iExportCount = 0;
    std::vector<CEGUI::Window*> m_vSellWindows;
    int m_iSellCount = 0;
    std::vector<CEGUI::Window*> m_vBuyWindows;
    int m_iBuyCount = 0;
    int m_iSelectedCity = 0;
    CEGUI::Window* m_pHighlighted = nullptr;
    CEGUI::Event::ScopedConnection m_tooltipShown, m_tooltipMoved;
};
