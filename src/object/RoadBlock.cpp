#include "object/RoadBlock.h"

#include "object/PlacementServices.h"
#include "scene/Tile.h"
#include "world/NetworkGrids.h"

RoadBlock::RoadBlock(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Road(typeName, directionOffsets, miniMapType) {}

Object* RoadBlock::clone(Object* into) {
    if (!into) into = new RoadBlock(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    Road::clone(into);
    into->addSubSprite(true, "Blocker", "", "");
    return into;
}

bool RoadBlock::canBePlaced(const std::shared_ptr<std::vector<int2>>&, bool flag) {
    return checkTileCode(flag ? Blocker_Free : Blocker_Road);
}

void RoadBlock::previewPlacement() {
    // The price is the one the tool showed when it made the ghost; the treasury is asked
    // when the roadblock is placed.
    followMouse();
    const bool onRoad = checkTileCode(Blocker_Road);
    if (g_placementServices.getToolMode() == 3) g_placementServices.setToolRefusal(onRoad ? "" : "NeedsRoad");
    if (onRoad) setShaderPair(1.f, 1.f);
    else setShaderPair(-1.f, 1.f);
}

void RoadBlock::onAddedToMap(bool loading) {
    if (!loading) {
        // The roadblock takes the place of the road on its tile, and of nothing else.
        Tile* tile = tileAt(m_iTile);
        Object* road = tile ? tile->getObject() : nullptr;
        if (road && road != this && road->getTypeName() == "Building_Road")
            g_placementServices.deleteObject(road, false, false, 0);
    }
    updateTileLists();
    if (NetworkGrids* grids = g_placementServices.getNetworkGrids()) grids->addNode(this);
    enterTile(loading);
}
