#pragma once
#include "gui/windows/BuildingWindow.h"

#include <iterator>
#include <string>
#include <vector>

class Object;

// One walker as the road window introduces it.
struct RoadUnitInfo {
    std::string name; // markup, between two ornaments
    std::string description;
    std::string quote;    // chosen by the state of the city
    std::string portrait; // an image name, or "None"
};

// The window of a road piece, or of a tile where walkers stand: the walkers on the tile and
// its four neighbours, one at a time (name, description, a saying about the city, portrait)
// with two arrows to page through them; for a roadblock or a road that carries a steam
// pipeline a short panel says so first. A plain road with nobody near opens no window.
// Its list: 0 type name ("Tile" for a tile), 1 "Road", 2 name, 3 object index (the first
// walker's for a tile), 4 the panels' tags, 5 footer, 6 roadblock, 7 pipeline, 8 "x,y".
class RoadWindowManager : public BuildingWindow {
public:
    explicit RoadWindowManager(GUIManager* gui);

    // False when there is nothing to show (no walker near, no roadblock, no pipeline).
    bool fillFromInfo(const std::vector<std::string>& info) override;
    // Stays open, unchanged, while its object exists; fades out once it is gone.
    void update() override;
    bool onButtonClicked(const CEGUI::EventArgs& args);

    const std::vector<RoadUnitInfo>& getUnits() const { return m_vUnits; }
    int getShownUnit() const { return m_iShownUnit; }

    const char* kindTag() const override { return "Road"; }
    std::string hitArea() const override { return ChildPaths::Area; }
    std::vector<std::string> requiredChildren() const override;

    struct ChildPaths {
        static constexpr const char* Area = "RoadWindowBuildingWindow";
        static constexpr const char* Text = "RoadWindowBuildingWindow/RoadWindowBuildingText";
        static constexpr const char* Roadblock = "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Roadblock";
        static constexpr const char* RoadblockName =
            "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Roadblock/Text_RoadblockTraduction";
        static constexpr const char* RoadblockDescription =
            "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Roadblock/Text_RoadblockDescription";
        static constexpr const char* Pipeline = "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Pipeline";
        static constexpr const char* PipelineName =
            "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Pipeline/Text_PipelineTraduction";
        static constexpr const char* PipelineDescription =
            "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Pipeline/Text_PipelineDescription";
        static constexpr const char* Unit = "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit";
        static constexpr const char* UnitName =
            "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit/Text_UnitName";
        static constexpr const char* UnitDescription =
            "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit/Text_Description";
        static constexpr const char* UnitQuote =
            "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit/Text_Quote";
        static constexpr const char* Left =
            "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit/Button_LeftUnit";
        static constexpr const char* Right =
            "RoadWindowBuildingWindow/RoadWindowBuildingText/Window_Unit/Button_RightUnit";
        static constexpr const char* Portrait = "Image_Character";
        static constexpr const char* all[] = {Text,     Roadblock,       RoadblockName,       RoadblockDescription,
                                              Pipeline, PipelineName,    PipelineDescription, Unit,
                                              UnitName, UnitDescription, UnitQuote,           Left,
                                              Right,    Portrait};
    };

protected:
    void subscribeButtons() override;

private:
    // The walkers of the tile and its four neighbours, in that order.
    static std::vector<Object*> walkersNear(int x, int y);
    static bool describe(Object* unit, RoadUnitInfo& record);
    void showUnit(size_t index);

    int m_iShownUnit = 0;
    std::vector<RoadUnitInfo> m_vUnits;
};
