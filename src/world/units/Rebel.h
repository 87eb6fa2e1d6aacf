#pragma once
#include "world/units/Unit.h"

class Tile;

// The walker of a rebellion: it walks a path from the road beside a poor house to a rebel
// target through every building it may wreck, and wrecks each destructible building it heads
// for; roads, bridges and ruins stay. At the end of its path it goes, and its rebellion ends.
class Rebel : public Unit {
public:
    Rebel(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onAddedToMap(bool loading) override;
    void frameUpdate() override;
    void onRemoved(int arg) override;

    // Wrecks the building on the tile when a rebel may; answers whether it did.
    bool attackTile(const Tile* tile);
};
