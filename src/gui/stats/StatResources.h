#pragma once
#include "gui/stats/StatTab.h"

#include <string>
#include <vector>

// Statistics tab: the resources. The warehouses and granaries with their stock and room, the
// trade (what the city buys and sells, its open roads, this year's imports, exports and
// balance), one row per resource held or made with its stock and this and last year's
// production, and the ways to the world map and to the commerce building.
class StatResources : public StatTab {
public:
    using StatTab::StatTab;
    ~StatResources() override;

    void refresh() override;
    // Destroys the trade images and the resource rows of the last refresh.
    void destroyRows();

    const std::vector<CEGUI::Window*>& getTradeImages() const { return m_vTradeImages; }
    const std::vector<CEGUI::Window*>& getResourceRows() const { return m_vResourceRows; }

    struct Paths {
        static constexpr const char* Stock = "Decoration_Commerce/Text_Stock";
        static constexpr const char* Commerce = "Decoration_Commerce/Text_Commerce";
        static constexpr const char* ImagePrototype = "Decoration_Commerce/Text_Commerce/Prototype_RessourceImage";
        static constexpr const char* Balance = "Decoration_Commerce/Text_Balance";
        static constexpr const char* Region = "Decoration_Commerce/Button_Region";
        static constexpr const char* CommerceButton = "Decoration_Commerce/Button_Commerce";
        static constexpr const char* Table = "Decoration_Resources/Text_Steam";
        static constexpr const char* RowPrototype = "Decoration_Resources/Text_Steam/Prototype_ResourceContainer";
        static constexpr const char* ResourceHeader = "Decoration_Resources/Background_Resources/Text_Resources";
        static constexpr const char* StockHeader = "Decoration_Resources/Background_QtyStocked/Text_Resources";
        static constexpr const char* ProductionHeader = "Decoration_Resources/Background_Production/Text_Resources";
        static constexpr const char* LastYearHeader =
            "Decoration_Resources/Background_ProductionLastYear/Text_Resources";
        static constexpr const char* all[] = {
            Stock, Commerce,     ImagePrototype, Balance,     Region,           CommerceButton,
            Table, RowPrototype, ResourceHeader, StockHeader, ProductionHeader, LastYearHeader};
    };
    // The children of a resource's row.
    struct RowPaths {
        static constexpr const char* Image = "Image_Ressource";
        static constexpr const char* Name = "Text_ResourceName";
        static constexpr const char* Stocked = "Text_QtyStocked";
        static constexpr const char* ThisYear = "Text_ProductionThisYear";
        static constexpr const char* LastYear = "Text_ProductionLastYear";
    };

protected:
    void setTexts() override;
    std::vector<std::string> ownButtons() const override { return {Paths::Region, Paths::CommerceButton}; }
    std::vector<std::string> ownChildren() const override;
    bool onOwnButton(const std::string& name) override;

private:
    void showStorage();
    void showTrade();
    void showResourceTable();
    void showBalance();
    void updateButtons();
    // A clone of the prototype with the resource's image, named from base, added to the
    // parent and kept in the list.
    CEGUI::Window* cloneFor(const char* prototypePath, const std::string& base, std::vector<CEGUI::Window*>& list);

    std::vector<CEGUI::Window*> m_vTradeImages;
    std::vector<CEGUI::Window*> m_vResourceRows;
};
