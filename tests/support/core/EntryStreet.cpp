/*
 * Lays a straight road inwards from the map's entry, then tries spots beside it until a building
 * stands where the road reaches it. lay() has to run before build(): it fills the tile list and
 * sets the side direction that build() works from. Both place through the construction tool, and
 * lay() ends by refreshing the road grid and the zones.
 */
#include "support/core/EntryStreet.h"

#include "object/Object.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "world/ConstructionTool.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

bool EntryStreet::isFree(int2 t) const {
    const Tile* tile = m_objects.getTile(t.x, t.y);
    return tile && !tile->getObject() && tile->getBlocker() == Blocker_Free && m_objects.getZoneManager()->isInZone(t);
}

bool EntryStreet::isRoad(int2 t) const {
    const Tile* tile = m_objects.getTile(t.x, t.y);
    return tile && tile->getObject() && tile->getObject()->getTypeName() == "Building_Road";
}

size_t EntryStreet::lay(size_t length) {
    const int2 entry = g_mapEntryTile;
    const int2 size = m_objects.getMap()->getSize();
    // Inwards from the entry, along whichever axis is open. The map's road stub at the entry
    // is taken as built where the street runs over it.
    int2 step(entry.x < size.x / 2 ? 1 : -1, 0);
    // With the entry at (0, 20) on a 100 by 100 map, (1, 20) is tried first; if it is neither free
    // nor road, the street heads for (0, 21).
    if (!isFree(entry + step) && !isRoad(entry + step)) step = int2(0, entry.y < size.y / 2 ? 1 : -1);
    m_iSide = step.x != 0 ? int2(0, 1) : int2(1, 0);
    ConstructionTool* tool = m_objects.getConstructionTool();
    for (int2 t = entry; m_vStreet.size() < length && (isFree(t) || isRoad(t)); t = t + step) {
        if (isRoad(t)) {
            m_vStreet.push_back(t);
            continue;
        }
        Object* piece = tool->createGhost(-1, "Building_Road", t);
        if (!piece || !tool->place(piece, true)) break;
        m_vStreet.push_back(t);
    }
    m_objects.getNetworkGrids()->refreshGrid("Building_Road");
    m_objects.getZoneManager()->updateZones();
    return m_vStreet.size();
}

Object* EntryStreet::build(const std::string& type, bool byPlayer) {
    ConstructionTool* tool = m_objects.getConstructionTool();
    // Counting starts at 1, so no spot beside the entry tile itself is tried.
    for (size_t next = 1; next < m_vStreet.size(); ++next)
        for (int k : {1, -1, 2, -2, 3, -3}) {
            const int2 at = m_vStreet[next] + int2(k * m_iSide.x, k * m_iSide.y);
            Object* ghost = tool->createGhost(-1, type, at);
            if (!ghost) continue;
            if (!tool->place(ghost, !byPlayer)) {
                tool->cancel(ghost);
                continue;
            }
            if (m_objects.getRoadEntryTile(ghost)) return ghost;
            // It fitted but the road does not reach it, so it is removed before the next spot is
            // tried.
            m_objects.deleteObject(ghost, false, false, 0);
        }
    return nullptr;
}
