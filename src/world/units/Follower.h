#pragma once
#include "world/units/Unit.h"

template <class T>
class SaveFields;

// Walks behind a leader in single file: the companions of a rebel, of a migrant family or
// of any unit whose type names followers. When the leader turns back, the follower walks to
// where the leader turned, then to where the leader was heading, and disappears there.
class Follower : public Unit {
public:
    Follower(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Follower>& saveFields();
    void frameUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onLinkedRemoved(int index) override;
    void onRemoved(int arg) override;

    void setLeader(int index) { m_iToFollow = index; }
    int getLeader() const { return m_iToFollow; }
    bool isGonnaDie() const { return m_bGonnaDie; }
    int2 getTileToGo() const { return m_iTileToGo; }
    int2 getTileToHome() const { return m_iTileToHome; }

private:
    bool plan(int2 tile);

    bool m_bGonnaDie = false;
    int2 m_iTileToGo{-1, -1};
    int2 m_iTileToHome{-1, -1};
    int m_iToFollow = -1;
};
