#pragma once
#include "building/UnitProdBuilding.h"

// A unit-producing building whose every departure uses up the resources of resNeeded.
class UnitProdRes : public UnitProdBuilding {
public:
    UnitProdRes(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    Object* clone(Object* into = nullptr) override;
    bool canProduce() override;
    bool onProductionDone() override;
};
