#pragma once
#include "object/Road.h"

// A piece set on a tile that already holds a road and takes that road's place.
class RoadBlock : public Road {
public:
    RoadBlock(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    Object* clone(Object* into = nullptr) override;
    void onAddedToMap(bool loading) override;
    bool canBePlaced(const std::shared_ptr<std::vector<int2>>& positions, bool flag) override;
    void previewPlacement() override;
};
