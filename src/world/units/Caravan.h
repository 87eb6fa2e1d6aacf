#pragma once
#include "world/units/Unit.h"

#include <memory>

template <class T>
class SaveFields;

class CaravanLogic;

// The trade caravan seen on the map: it flies straight over everything between the map border
// and the first trading post. An export caravan takes off at the post and, at the border, hands
// its journey to the world; an import caravan flies from the border to the post, lands and
// unloads its goods into the post's stock.
class Caravan : public Unit {
public:
    Caravan(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);
    ~Caravan() override;

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    static const SaveFields<Caravan>& saveFields();
    Object* clone(Object* into = nullptr) override;
    void onAddedToMap(bool loading) override;
    void frameUpdate() override;
    void onLinkedRemoved(int index) override;
    void onRemoved(int arg) override;

    // The caravan's own copy of the journey.
    void setCargo(const CaravanLogic& record);
    const CaravanLogic* getCargo() const { return m_pCargo.get(); }
    bool isArriving() const;

private:
    void leave(float step);
    void arrive(float step, Object* post);
    // The goods reach the post's stock and the city's yearly total.
    void deliver(Object* post);
    // The caravan goes before the end of its way: an import is refunded, an export goes on to
    // its city from the border; either way the player is told.
    void abandon();
    // Hands an export's journey to the world at the border.
    void handToWorld();

    std::unique_ptr<CaravanLogic> m_pCargo;
    // Set once the journey is over (delivered, handed on or abandoned), so it ends only once.
    bool m_bDone = false;
};
