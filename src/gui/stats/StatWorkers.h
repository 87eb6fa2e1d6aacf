#pragma once
#include "gui/stats/StatTab.h"

#include <string>
#include <vector>

// Statistics tab: the workers. The labour figures, the workers' pay level with its - and +
// buttons, and one row per sector of the two labour pools (workers, then automatons) in the
// order of their priority, with - and + buttons that change it.
class StatWorkers : public StatTab {
public:
    // A sector's row: its window and the pool and sector it stands for.
    struct PriorityRow {
        CEGUI::Window* window = nullptr;
        std::string pool;
        std::string category;
    };

    using StatTab::StatTab;
    ~StatWorkers() override;

    void refresh() override;
    // The pay block: the wage per worker and season, the buttons and the level's line.
    void showSalary();
    // The priority of the row's sector moves by delta; the rows' figures follow at once, their
    // order at the next refresh.
    void changePriority(const CEGUI::Window* button, int delta);
    void refreshPriorityRows();
    void destroyRows();

    const std::vector<PriorityRow>& getPriorityRows() const { return m_vPriorityRows; }

    struct Paths {
        static constexpr const char* Numbers = "Decoration_WorkersNumber/Text_Steam";
        static constexpr const char* Salary = "Decoration_Salary/Text_Steam";
        static constexpr const char* Minus = "Decoration_Salary/Text_Steam/Button_Minus";
        static constexpr const char* Plus = "Decoration_Salary/Text_Steam/Button_Plus";
        static constexpr const char* Priority = "Decoration_Priority/Text_Steam";
        static constexpr const char* Prototype = "Decoration_Priority/Text_Steam/Prototype_Priority";
        static constexpr const char* Separator = "Decoration_Priority/Text_Steam/Image_SeparationHoriz";
        static constexpr const char* PriorityHeader =
            "Decoration_Priority/Text_Steam/Background_Resources/Text_Resources";
        static constexpr const char* SectorHeader =
            "Decoration_Priority/Text_Steam/Background_QtyStocked/Text_Resources";
        static constexpr const char* ActualHeader =
            "Decoration_Priority/Text_Steam/Background_Production/Text_Resources";
        static constexpr const char* NeededHeader =
            "Decoration_Priority/Text_Steam/Background_ProductionLastYear/Text_Resources";
        static constexpr const char* all[] = {Numbers,      Salary,       Minus,       Plus,
                                              Priority,     Prototype,    Separator,   PriorityHeader,
                                              SectorHeader, ActualHeader, NeededHeader};
    };
    // The children of a sector's row.
    struct RowPaths {
        static constexpr const char* Number = "Test_NumberPriority";
        static constexpr const char* Category = "Text_Category";
        static constexpr const char* Actual = "Text_ActualWorkers";
        static constexpr const char* Required = "Text_RequiredWorkers";
        static constexpr const char* Minus = "Button_CategoryMinus";
        static constexpr const char* Plus = "Button_CategoryPlus";
    };

protected:
    void setTexts() override;
    std::vector<std::string> ownButtons() const override { return {Paths::Minus, Paths::Plus}; }
    std::vector<std::string> ownChildren() const override;
    bool onOwnButton(const std::string& name) override;

private:
    void showLabourFigures();
    void buildPriorityRows();
    bool onPriorityButton(const CEGUI::EventArgs& args);

    std::vector<PriorityRow> m_vPriorityRows;
};
