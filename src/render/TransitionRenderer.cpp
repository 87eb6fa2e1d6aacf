#include "render/TransitionRenderer.h"

#include "events/EventBus.h"
#include "events/Event_AskForResolution.h"
#include "events/Event_SendBackResolution.h"
#include "render/GLError.h"
#include "render/ShaderManager.h"
#include "render/TextureManager.h"
#include "visual/Camera.h"
#include "visual/Sprite.h"
#include "visual/TransitionManager.h"

#include <GL/glew.h>

namespace {
const char* const kSource = "Graphic/TransitionRenderer/TransitionRenderer";
}

TransitionRenderer::TransitionRenderer() : m_batch(SpriteBatch::kObjectIndices) {
    m_subscriptions.add(
        g_eventBus.subscribe<Event_SendBackResolution>(this, &TransitionRenderer::onSendBackResolution));
}

void TransitionRenderer::onSendBackResolution(const Event_SendBackResolution& resolution) {
    m_iWidth = resolution.m_iWidth;
    m_iHeight = resolution.m_iHeight;
}

void TransitionRenderer::init() {
    g_eventBus.dispatch(std::make_shared<Event_AskForResolution>());
    const ShaderProgram* program = m_pShaderManager ? m_pShaderManager->getProgram("transitions program") : nullptr;
    if (!program) return;
    m_iProgram = program->m_iProgram;
    glUseProgram(m_iProgram);
    m_batch.create(m_iProgram, false, kSource);
    glUniform2f(glGetUniformLocation(m_iProgram, "resolution"), float(m_iWidth), float(m_iHeight));
    glUniform1i(glGetUniformLocation(m_iProgram, "textureSampler0"), 0);
    m_iAtlasSize = glGetUniformLocation(m_iProgram, "atlasSize");
    m_iMatrixValueMultiply = glGetUniformLocation(m_iProgram, "matrixValueMultiply");
    m_iMatrixValueAdd = glGetUniformLocation(m_iProgram, "matrixValueAdd");
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    checkGLError(kSource, __LINE__);
}

void TransitionRenderer::draw() {
    if (!m_batch.isCreated() || !m_pCamera) return;
    glUseProgram(m_iProgram);
    glActiveTexture(GL_TEXTURE0);
    if (m_pTextureManager) {
        glBindTexture(GL_TEXTURE_2D, m_pTextureManager->getTransitionTexture());
        // The overlay cells are coordinates of the transition texture, so scale by its own
        // size (the shipped one shares the terrain atlas size).
        int2 atlas = m_pTextureManager->getTransitionSize();
        if (atlas.x <= 0 || atlas.y <= 0) atlas = m_pTextureManager->getMapAtlasSize();
        glUniform2f(m_iAtlasSize, float(atlas.x), float(atlas.y));
    }
    const ViewTransform view = computeViewTransform(*m_pCamera, m_iWidth, m_iHeight);
    glUniform2f(m_iMatrixValueMultiply, view.multiply.x, view.multiply.y);
    glUniform2f(m_iMatrixValueAdd, view.add.x, view.add.y);

    m_batch.bind();
    if (m_pTransitionManager) packSpriteInstances(*m_pTransitionManager->getSprites(), m_vInstances);
    else m_vInstances.clear();
    m_batch.upload(m_vInstances, GL_DYNAMIC_DRAW);
    m_batch.drawInstances(m_vInstances.size());

    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    checkGLError(kSource, __LINE__);
}
