#pragma once
#include "world/units/Unit.h"

template <class T>
class SaveFields;

// Takes one load of one resource from a building to another along the roads. While it
// walks, the destination counts the load as incoming. When the destination goes, or no
// road leads there, or it lacks room, the carrier brings the goods back to their source.
class Carrier : public Unit {
public:
    Carrier(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Carrier>& saveFields();
    void frameUpdate() override;
    Object* clone(Object* into = nullptr) override;
    void onLinkedRemoved(int index) override;
    bool showsResource(int resType) override { return resType == m_iResType; }
    void onAddedToMap(bool loading) override;
    void onRemoved(int arg) override;

    // The load and its two ends; a fresh inventory of one slot of that size.
    void loadCargo(int objFrom, int objTo, int resType, float quantity);

    int getFrom() const { return m_iObjFrom; }
    int getTo() const { return m_iObjTo; }
    int getResType() const { return m_iResType; }
    float getQuantity() const { return m_fResQty; }
    // The part of the load the destination counts as incoming.
    float getRecordedIncoming() const { return m_fIncoming; }

private:
    void recordIncoming();
    void releaseIncoming();
    // Turns back to the source with whatever it still carries; false when there is nothing
    // to bring back or no way back.
    bool headBackToSource();
    void deliver(Object* receiver);

    int m_iObjFrom = -1;
    int m_iObjTo = -1;
    int m_iResType = 0;
    float m_fResQty = 0.f;
    // What the destination's incoming inventory took of the load: exactly this is removed.
    float m_fIncoming = 0.f;
};
