#pragma once
#include "object/FootprintTerrain.h"
#include "object/Object.h"

template <class T>
class SaveFields;

class GlobalRoad;

// A line piece laid one tile at a time by dragging: the road and the other types whose
// creator is "Road" (pipelines). A placed piece joins its network, writes its blocker code
// and, for the road kinds, rises and falls in allure with the decoration around it.
class Road : public Object {
public:
    Road(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Road>& saveFields();
    void dailyUpdate() override;
    void frameUpdate() override;
    FrameWork frameWork() const override { return FrameWork::WhileGhost; }
    // Its allure level follows the average influence over its tile one step a day: once a day
    // keeps it, the next ones do too until the influence changes.
    DayWork dayWork() const override { return DayWork::UntilTilesChange; }
    bool daySettled() const override { return m_bDaySettled; }
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onAddedToMap(bool loading) override;
    void onRemoved(int silent) override;
    float getCost() override;
    BuildingWindowInfo fillInfoPanel() override;

    // New operations, in slot order.
    // The placement test at the current position; the positions of the list count as empty
    // of pipelines (a null list is an empty one).
    virtual bool canBePlaced(const std::shared_ptr<std::vector<int2>>& positions, bool flag);
    virtual void previewPlacement();

    // The road test: free land, a clearable object, or a pipeline that the road may cross.
    bool checkTiles(const std::shared_ptr<std::vector<int2>>& positions);
    // The plain tile test: code 0 asks for a road under the piece, any other code for that
    // code (or a clearable object).
    bool checkTileCode(int code);

    GlobalRoad* getRoadDescriptor() const;
    int getAllureLevel() const { return m_iAllureLevel; }
    void setAllureLevel(int level);

protected:
    // Shared by Road and RoadBlock: marks the piece placed on its tile.
    void enterTile(bool loading);

    FootprintTerrain m_terrain;
    int m_iAllureLevel = 0;
    bool m_bDaySettled = false;
};
