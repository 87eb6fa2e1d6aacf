#pragma once
#include "object/FillInfos.h"
#include "world/units/Unit.h"

template <class T>
class SaveFields;

// The walker a service building sends out: random road steps from its building, never
// turning back but at a dead end, serving the buildings around each stage, then home by
// road, serving on the way. A walker type that keeps a round walks instead every road tile
// within its distance of the building and back, the same way each time, serving all along.
class Randomer : public Unit {
public:
    Randomer(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Randomer>& saveFields();
    void frameUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onLinkedRemoved(int index) override;
    void onRemoved(int arg) override;

    // The home building; market walkers take a copy of its goods.
    void setHome(int index);
    void serveHousesAround();

    int getHome() const { return m_iObjFrom; }
    int getStages() const { return m_iDistance; }
    int2 getCameFrom() const { return m_iCameFrom; }
    const FillInfos& getInfos() const { return m_infos; }

private:
    // Sets out on the fixed round of road tiles within reach of where it stands.
    void startRound(int reach);

    int2 m_iCameFrom{0, 0};
    // The tile it last served from on its round.
    int2 m_iLastServed{-1, -1};
    int m_iObjFrom = -1;
    // The tour stages begun so far.
    int m_iDistance = 0;
    FillInfos m_infos;
};
