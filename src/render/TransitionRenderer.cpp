/*
 * Draws the transition manager's sprites as instanced quads over one texture. init prepares the
 * program and its fixed uniforms once; each draw then packs the sprites afresh, uploads them and
 * issues one call. If init finds no program, the batch is never created and draw returns at once.
 */
#include "render/TransitionRenderer.h"

#include "render/TextureManager.h"
#include "visual/Sprite.h"
#include "visual/TransitionManager.h"

#include <GL/glew.h>

namespace {
const char* const kSource = "Graphic/TransitionRenderer/TransitionRenderer";
}

TransitionRenderer::TransitionRenderer() : SpriteRenderer(SpriteBatch::kObjectIndices, kSource) {}

void TransitionRenderer::init() {
    if (!beginInit("transitions program", false)) return;
    const int2 screen = getScreenSize();
    glUniform2f(glGetUniformLocation(m_iProgram, "resolution"), float(screen.x), float(screen.y));
    // Sampler 0 matches the texture unit that draw makes active before binding.
    glUniform1i(glGetUniformLocation(m_iProgram, "textureSampler0"), 0);
    endInit();
}

void TransitionRenderer::draw() {
    if (!beginDraw()) return;
    glActiveTexture(GL_TEXTURE0);
    if (m_pTextureManager) {
        glBindTexture(GL_TEXTURE_2D, m_pTextureManager->getTransitionTexture());
        // The overlay cells are coordinates of the transition texture, so scale by its own
        // size (the shipped one shares the terrain atlas size).
        int2 atlas = m_pTextureManager->getTransitionSize();
        // A size of zero means the transition texture has not been loaded.
        if (atlas.x <= 0 || atlas.y <= 0) atlas = m_pTextureManager->getMapAtlasSize();
        setAtlasSize(atlas);
    }
    setViewTransform();

    m_batch.bind();
    // Without a manager the records are cleared, so getInstanceCount reports 0.
    if (m_pTransitionManager) packSpriteInstances(*m_pTransitionManager->getSprites(), m_vInstances);
    else m_vInstances.clear();
    m_batch.upload(m_vInstances, GL_DYNAMIC_DRAW);
    m_batch.drawInstances(m_vInstances.size());

    endDraw();
}
