#pragma once
#include "world/units/Unit.h"

template <class T>
class SaveFields;

// The harvester of a collector building: it walks over open ground to a tile beside its
// target, plays its shot facing it, fills its load, walks back to its building's road entry
// and puts the load into the building's stock.
class Collector : public Unit {
public:
    Collector(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Collector>& saveFields();
    void frameUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onLinkedRemoved(int index) override;
    void onAddedToMap(bool loading) override;
    void onRemoved(int arg) override;

    void setHome(int index) { m_iObjFrom = index; }
    void setTarget(int index) { m_iObjTarget = index; }
    int getHome() const { return m_iObjFrom; }
    int getTarget() const { return m_iObjTarget; }
    bool isCollecting() const { return m_bIsCollecting; }
    int getDirCollecting() const { return m_iDirCollecting; }

private:
    // Arrived beside the target: the shot starts and the load fills up.
    void startCollecting();
    // Arrived at the road entry: the load goes into the home's stock.
    void deliver(Object* home);
    void returnHome();
    bool hasShotAnimation() const;

    int m_iObjFrom = -1;
    int m_iObjTarget = -1;
    int m_iDistance = 0;
    bool m_bIsCollecting = false;
    int m_iDirCollecting = 0;
};
