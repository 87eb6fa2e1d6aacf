/*
 * Remembers the terrain under an object's footprint and writes it back, matching tiles by their
 * place in the list.
 */
#include "object/FootprintTerrain.h"

#include "scene/Tile.h"

void FootprintTerrain::record(const std::shared_ptr<std::vector<Tile*>>& tiles) {
    if (!m_vRecords.empty() || !tiles) return;
    m_vRecords.reserve(tiles->size());
    for (const Tile* tile : *tiles)
        m_vRecords.push_back(tile ? Record{tile->getBlocker(), tile->getTileType()} : Record{-1, -1});
}

void FootprintTerrain::restore(const std::shared_ptr<std::vector<Tile*>>& tiles) const {
    if (!tiles) return;
    for (size_t i = 0; i < tiles->size() && i < m_vRecords.size(); ++i) {
        Tile* tile = (*tiles)[i];
        const Record& record = m_vRecords[i];
        // A null tile was recorded with blocker -1 to keep the positions aligned, so its entry
        // holds nothing to write back.
        if (!tile || record.blocker < 0) continue;
        tile->setBlocker(BlockerType(record.blocker));
        tile->setTileType(record.tileType);
    }
}
