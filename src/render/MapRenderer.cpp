/*
 * Asks the map for its visible tiles each frame, packs them into instance records and draws them
 * with one call of the sprite batch. The steps shared with other sprite renderers come from the
 * base class.
 */
#include "render/MapRenderer.h"

#include "render/TextureManager.h"
#include "scene/Map.h"
#include "visual/Sprite.h"

#include <GL/glew.h>

namespace {
const char* const kSource = "Graphic/MapRenderer/MapRenderer";
}

MapRenderer::MapRenderer() : SpriteRenderer(SpriteBatch::kMapIndices, kSource) {}

void MapRenderer::init() {
    if (!beginInit("map program", false)) return;
    endInit();
}

void MapRenderer::draw() {
    if (!beginDraw()) return;
    // The terrain always reads unit 0, whatever the object renderer left on the others.
    glActiveTexture(GL_TEXTURE0);
    if (m_pTextureManager) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, m_pTextureManager->getMapTextureArray());
        setAtlasSize(m_pTextureManager->getMapAtlasSize());
    }
    setViewTransform();

    // Emptied first so that the last frame's tiles are not drawn again when no map is set.
    m_vInstances.clear();
    if (m_pMap) {
        const auto tiles = m_pMap->collectVisibleTiles();
        packSpriteInstances(*tiles, m_vInstances);
    }
    if (!m_vInstances.empty()) {
        m_batch.bind();
        // Must follow bind, as the upload writes to the array buffer bound at that moment.
        m_batch.upload(m_vInstances, GL_DYNAMIC_DRAW);
        m_batch.drawInstances(m_vInstances.size());
    }

    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    endDraw();
}
