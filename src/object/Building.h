#pragma once
#include "object/Object.h"

class GlobalBuilding;

// The base of every building. So far it reads the building descriptor and enters the map;
// its daily rules, gauges, windows and placement preview come with the building base.
class Building : public Object {
public:
    Building(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onAddedToMap(bool loading) override;
    float getCost() override;

    GlobalBuilding* getBuildingDescriptor() const;
};
