#pragma once
#include "gui/WindowManager.h"
#include "util/ISerializable.h"
#include "world/ConstructionTool.h"

#include <CEGUI/Size.h>
#include <CEGUI/UDim.h>

#include <map>
#include <string>
#include <vector>

template <class T>
class SaveFields;

// The construction bar at the bottom of a mission: categories of building buttons, roads,
// demolition, statistics, trade, the map filters, the price under the cursor and the minimap.
// It places nothing itself: it tells the input's buttons through events, and remembers which
// of its buttons the game switched off.
class BotbarManager : public WindowManager, public ISerializable {
public:
    explicit BotbarManager(GUIManager* gui) : WindowManager(gui) {}
    ~BotbarManager() override;

    void init(const std::string& layout) override;
    void reset();
    void update();

    bool onButtonClicked(const CEGUI::EventArgs& args);
    void onCategoryKey(const std::string& action);
    bool onMinimapClicked(const CEGUI::EventArgs& args);
    void onFilterButton(CEGUI::Window* window, const std::string& name);

    void setButtonActive(bool active, const std::string& name);
    // The bar offers the type now: its button and the category button that opens its bar are
    // on, and no rebellion holds the bar. A building key chooses only what the bar offers.
    bool offersBuilding(const std::string& type) const;
    void closeAllCategories();
    void hideDecorationSubBars();
    void hideFilterBars();
    void setCategoryOfBuilding(const std::string& name);
    void setBuildingTooltip(CEGUI::Window* window);
    // A building's name and price and, while its button is off, why.
    void showBuildingTooltip(CEGUI::Window* button);
    void refreshBuildingTooltips();
    void setCategoryTooltips();
    CEGUI::Window* getTradeButton() const;
    void clearBuildingChosen() { m_bBuildingChosen = false; }
    const std::map<std::string, bool>& getButtonStates() const { return m_mButtonStates; }

    static void enableAllChildren(CEGUI::Window* window);
    static void unsubscribeChildren(CEGUI::Window* window);

    // The wonder rule: disabled while any placed wonder is unfinished; once all are finished,
    // the unplaced wonders the mission allows (missionWonder "none" allows all) come back.
    struct WonderState {
        std::string type;
        int placed = 0;
        bool finished = true;
    };
    // For each wonder, whether its button is switched on (1), off (0) or left alone (-1).
    static std::vector<int> wonderRule(const std::vector<WonderState>& wonders, const std::string& missionWonder);

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<BotbarManager>& saveFields();
    std::vector<std::string> requiredChildren() const override;
    // The saved button names the last load ignored: none of a button the game switches off.
    int getIgnoredOnLoad() const { return m_iIgnoredOnLoad; }

    // The bar's fixed children; its categories, sub-bars and map filters are checked from the
    // tables that drive them.
    struct ChildPaths {
        static constexpr const char* Bar = "Container_BotBar/Decoration_Botbar";
        static constexpr const char* Delete = "Container_BotBar/Decoration_Botbar/Button_Delete";
        static constexpr const char* Filter = "Container_BotBar/Decoration_Botbar/Button_Filter";
        static constexpr const char* DisableFilter =
            "Container_BotBar/Decoration_Botbar/Button_Filter/Button_DisableFilter";
        static constexpr const char* Adviser = "Container_BotBar/Decoration_Botbar/Button_Adviser";
        static constexpr const char* Minimap = "Container_BotBar/Decoration_Minimap";
        static constexpr const char* Trade = "Container_BotBar/Decoration_Minimap/Button_Trade";
        static constexpr const char* MinimapImage = "Container_BotBar/Decoration_Minimap/Image_Minimap";
        static constexpr const char* Price = "LabelObjectPrice";
        static constexpr const char* FilterBar = "Decoration_FilterBar";
        static constexpr const char* ResourcesFilter = "Decoration_FilterBar/Button_resources_Filter";
        static constexpr const char* ServicesFilter = "Decoration_FilterBar/Button_service_Filter";
        static constexpr const char* DistributionFilter = "Decoration_FilterBar/Button_distribution_Filter";
        static constexpr const char* Resources = "Decoration_Resources";
        static constexpr const char* Services = "Decoration_Services";
        // The filter buttons are checked with the table of their tooltips.
        static constexpr const char* all[] = {Bar,   Delete,       Filter, DisableFilter, Adviser,   Minimap,
                                              Trade, MinimapImage, Price,  FilterBar,     Resources, Services};
    };

private:
    // What a named button's own step leaves to do: the press ends unhandled or handled, or
    // goes on to the steps every button of the bar shares.
    enum class PressEnd { Ignored, Handled, GoOn };
    // A button with a step of its own, found by the name at the end of its path.
    struct NamedButton {
        const char* path;
        PressEnd (BotbarManager::*handler)(CEGUI::Window* window);
    };
    static const NamedButton kNamedButtons[];

    PressEnd pressDelete(CEGUI::Window* window);
    PressEnd pressTrade(CEGUI::Window* window);
    PressEnd pressFilter(CEGUI::Window* window);
    PressEnd pressDisableFilter(CEGUI::Window* window);
    PressEnd pressAdviser(CEGUI::Window* window);
    void refreshAdviserTooltip();

    void setTexts() override;
    void subscribeButtons(CEGUI::Window* window);
    void updatePriceLabel();
    // "No road access" while the ghost of a house or workplace touches no road, else empty.
    std::string roadNote() const;
    // A farm's ghost: when it sows and what it may still reap this year.
    std::string sowingNote() const;
    // The text of a placement refusal, the object in the way named; tiles: the ghost's
    // footprint, which some refusals count.
    static std::string refusalText(const std::string& refusal, int tiles);
    // A drag's or a bridge's price in its parts ("10 x 5 + 20 for clearing"); empty for a
    // single ghost.
    static std::string costPartsText(const ConstructionTool::CostParts& parts, int clearing);
    CEGUI::USize fittedLabelSize(const std::string& priceLine, const std::vector<std::string>& notes) const;
    void updateWonders();
    void openCategory(const std::string& category);
    std::vector<CEGUI::Window*> subBars() const;
    // Buttons of windows and overlays that have nothing to show yet.
    static bool isUnavailable(const std::string& path);
    const char* disabledReason(const std::string& type) const;
    void showCategoryTooltip(const std::string& category, const std::string& key);
    void disableUnavailableButtons();
    // A name the game itself switches off: a building's button, a category's (by its key, as
    // "Steam") or the statistics button.
    bool isSwitchableButton(const std::string& name) const;

    std::map<std::string, bool> m_mButtonStates;
    int m_iIgnoredOnLoad = 0;
    bool m_bBuildingChosen = false;
    bool m_bFilterBarOpen = false;
    // The mission's wonder, asked of the script once per scene.
    std::string m_sMissionWonder;
    bool m_bMissionWonderKnown = false;
    // The price label's size in the layout; the road note makes it taller for a while.
    CEGUI::USize m_priceLabelSize;
    bool m_bPriceLabelSizeKnown = false;
};
