/*
 * Draws the shared sprite list in one instanced call with all usable texture arrays bound at once,
 * so the list's order survives even where neighbouring sprites use different arrays. init ties
 * each sampler to a texture unit once; draw packs the sprites, binds the textures to those same
 * units, sets the frame's uniforms, then uploads and draws.
 */
#include "render/ObjectRenderer.h"

#include "render/TextureManager.h"
#include "scene/TimeManager.h"
#include "visual/Sprite.h"

#include <GL/glew.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace {
const char* const kSource = "Graphic/ObjectRenderer/ObjectRenderer";
// Must lie beyond the units of the object arrays: samplers of different types may not share a unit
// in one draw call.
constexpr int kDotUnit = 19;
} // namespace

ObjectRenderer::ObjectRenderer() : SpriteRenderer(SpriteBatch::kObjectIndices, kSource) {}

void ObjectRenderer::init() {
    if (!beginInit("basic program", true)) return;
    m_iTimeIn = glGetUniformLocation(m_iProgram, "fTimeIn");
    // Sampler values stay with the program, so setting them once is enough: textureSampler3 reads
    // unit 3.
    for (int unit = 0; unit < TextureManager::MaxObjectArrays; ++unit) {
        const std::string name = "textureSampler" + std::to_string(unit);
        glUniform1i(glGetUniformLocation(m_iProgram, name.c_str()), unit);
    }
    glUniform1i(glGetUniformLocation(m_iProgram, "textureDot"), kDotUnit);
    endInit();
}

void ObjectRenderer::draw() {
    if (!beginDraw()) return;
    // Without a list the records are emptied, and the upload and the draw call below then do
    // nothing.
    if (m_pSprites) packSpriteInstances(*m_pSprites, m_vInstances);
    else m_vInstances.clear();

    if (m_pTextureManager) {
        const auto& arrays = m_pTextureManager->getObjectTextureArrays();
        // Units 0..18 hold object arrays and 19 the dot: more arrays cannot be sampled.
        if (arrays.size() > size_t(TextureManager::MaxObjectArrays) && !m_bTooManyArraysReported) {
            std::cerr << "Only the first " << TextureManager::MaxObjectArrays << " of " << arrays.size()
                      << " object texture arrays can be drawn" << std::endl;
            // Keeps the message from being repeated every frame.
            m_bTooManyArraysReported = true;
        }
        const size_t count = std::min(arrays.size(), size_t(TextureManager::MaxObjectArrays));
        for (size_t unit = 0; unit < count; ++unit) {
            glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D_ARRAY, arrays[unit]);
        }
        glActiveTexture(GL_TEXTURE0 + kDotUnit);
        glBindTexture(GL_TEXTURE_2D, m_pTextureManager->getDotTexture());
        setAtlasSize(m_pTextureManager->getObjectAtlasSize());
    }
    setViewTransform();
    glUniform1f(m_iTimeIn, m_pTimeManager ? float(m_pTimeManager->getTime()) : 0.f);

    m_batch.bind();
    m_batch.upload(m_vInstances, GL_STREAM_DRAW);
    m_batch.drawInstances(m_vInstances.size());

    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    endDraw();
}
