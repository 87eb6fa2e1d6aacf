#include "render/MapRenderer.h"

#include "events/EventBus.h"
#include "events/Event_AskForResolution.h"
#include "events/Event_SendBackResolution.h"
#include "render/GLError.h"
#include "render/ShaderManager.h"
#include "render/TextureManager.h"
#include "scene/Map.h"
#include "visual/Camera.h"
#include "visual/Sprite.h"

#include <GL/glew.h>

namespace {
const char* const kSource = "Graphic/MapRenderer/MapRenderer";
}

MapRenderer::MapRenderer() : m_batch(SpriteBatch::kMapIndices) {
    m_subscriptions.add(g_eventBus.subscribe<Event_SendBackResolution>(this, &MapRenderer::onSendBackResolution));
}

void MapRenderer::onSendBackResolution(const Event_SendBackResolution& resolution) {
    m_iWidth = resolution.m_iWidth;
    m_iHeight = resolution.m_iHeight;
}

void MapRenderer::init() {
    g_eventBus.dispatch(std::make_shared<Event_AskForResolution>());
    const ShaderProgram* program = m_pShaderManager ? m_pShaderManager->getProgram("map program") : nullptr;
    if (!program) return;
    m_iProgram = program->m_iProgram;
    glUseProgram(m_iProgram);
    m_batch.create(m_iProgram, false, kSource);
    m_iAtlasSize = glGetUniformLocation(m_iProgram, "atlasSize");
    m_iMatrixValueMultiply = glGetUniformLocation(m_iProgram, "matrixValueMultiply");
    m_iMatrixValueAdd = glGetUniformLocation(m_iProgram, "matrixValueAdd");
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    checkGLError(kSource, __LINE__);
}

void MapRenderer::draw() {
    if (!m_batch.isCreated() || !m_pCamera) return;
    glUseProgram(m_iProgram);
    // The terrain always reads unit 0, whatever the object renderer left on the others.
    glActiveTexture(GL_TEXTURE0);
    if (m_pTextureManager) {
        glBindTexture(GL_TEXTURE_2D_ARRAY, m_pTextureManager->getMapTextureArray());
        const int2 atlas = m_pTextureManager->getMapAtlasSize();
        glUniform2f(m_iAtlasSize, float(atlas.x), float(atlas.y));
    }
    const ViewTransform view = computeViewTransform(*m_pCamera, m_iWidth, m_iHeight);
    glUniform2f(m_iMatrixValueMultiply, view.multiply.x, view.multiply.y);
    glUniform2f(m_iMatrixValueAdd, view.add.x, view.add.y);

    m_vInstances.clear();
    if (m_pMap) {
        const auto tiles = m_pMap->collectVisibleTiles();
        packSpriteInstances(*tiles, m_vInstances);
    }
    if (!m_vInstances.empty()) {
        m_batch.bind();
        m_batch.upload(m_vInstances, GL_DYNAMIC_DRAW);
        m_batch.drawInstances(m_vInstances.size());
    }

    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    checkGLError(kSource, __LINE__);
}
