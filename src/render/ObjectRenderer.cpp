#include "render/ObjectRenderer.h"

#include "events/EventBus.h"
#include "events/Event_AskForResolution.h"
#include "events/Event_SendBackResolution.h"
#include "render/GLError.h"
#include "render/ShaderManager.h"
#include "render/TextureManager.h"
#include "scene/TimeManager.h"
#include "visual/Camera.h"
#include "visual/Sprite.h"

#include <GL/glew.h>

#include <algorithm>
#include <iostream>
#include <string>

namespace {
const char* const kSource = "Graphic/ObjectRenderer/ObjectRenderer";
constexpr int kDotUnit = 19;
} // namespace

ObjectRenderer::ObjectRenderer() : m_batch(SpriteBatch::kObjectIndices) {
    m_subscriptions.add(g_eventBus.subscribe<Event_SendBackResolution>(this, &ObjectRenderer::onSendBackResolution));
}

void ObjectRenderer::onSendBackResolution(const Event_SendBackResolution& resolution) {
    m_iWidth = resolution.m_iWidth;
    m_iHeight = resolution.m_iHeight;
}

void ObjectRenderer::init() {
    g_eventBus.dispatch(std::make_shared<Event_AskForResolution>());
    const ShaderProgram* program = m_pShaderManager ? m_pShaderManager->getProgram("basic program") : nullptr;
    if (!program) return; // nothing to draw with; the shader manager named the gap
    m_iProgram = program->m_iProgram;
    glUseProgram(m_iProgram);
    m_batch.create(m_iProgram, true, kSource);

    m_iAtlasSize = glGetUniformLocation(m_iProgram, "atlasSize");
    m_iMatrixValueMultiply = glGetUniformLocation(m_iProgram, "matrixValueMultiply");
    m_iMatrixValueAdd = glGetUniformLocation(m_iProgram, "matrixValueAdd");
    m_iTimeIn = glGetUniformLocation(m_iProgram, "fTimeIn");
    for (int unit = 0; unit < TextureManager::MaxObjectArrays; ++unit) {
        const std::string name = "textureSampler" + std::to_string(unit);
        glUniform1i(glGetUniformLocation(m_iProgram, name.c_str()), unit);
    }
    glUniform1i(glGetUniformLocation(m_iProgram, "textureDot"), kDotUnit);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    checkGLError(kSource, __LINE__);
}

void ObjectRenderer::draw() {
    if (!m_batch.isCreated() || !m_pCamera) return;
    if (m_pSprites) packSpriteInstances(*m_pSprites, m_vInstances);
    else m_vInstances.clear();

    glUseProgram(m_iProgram);
    if (m_pTextureManager) {
        const auto& arrays = m_pTextureManager->getObjectTextureArrays();
        // Units 0..18 hold object arrays and 19 the dot: more arrays cannot be sampled.
        if (arrays.size() > size_t(TextureManager::MaxObjectArrays) && !m_bTooManyArraysReported) {
            std::cerr << "Only the first " << TextureManager::MaxObjectArrays << " of " << arrays.size()
                      << " object texture arrays can be drawn" << std::endl;
            m_bTooManyArraysReported = true;
        }
        const size_t count = std::min(arrays.size(), size_t(TextureManager::MaxObjectArrays));
        for (size_t unit = 0; unit < count; ++unit) {
            glActiveTexture(GLenum(GL_TEXTURE0 + unit));
            glBindTexture(GL_TEXTURE_2D_ARRAY, arrays[unit]);
        }
        glActiveTexture(GL_TEXTURE0 + kDotUnit);
        glBindTexture(GL_TEXTURE_2D, m_pTextureManager->getDotTexture());
        const int2 atlas = m_pTextureManager->getObjectAtlasSize();
        glUniform2f(m_iAtlasSize, float(atlas.x), float(atlas.y));
    }
    const ViewTransform view = computeViewTransform(*m_pCamera, m_iWidth, m_iHeight);
    glUniform2f(m_iMatrixValueMultiply, view.multiply.x, view.multiply.y);
    glUniform2f(m_iMatrixValueAdd, view.add.x, view.add.y);
    glUniform1f(m_iTimeIn, m_pTimeManager ? float(m_pTimeManager->getTime()) : 0.f);

    m_batch.bind();
    m_batch.upload(m_vInstances, GL_STREAM_DRAW);
    m_batch.drawInstances(m_vInstances.size());

    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    // Later passes (the GUI among them) expect unit 0 to be the active one.
    glActiveTexture(GL_TEXTURE0);
    checkGLError(kSource, __LINE__);
}
