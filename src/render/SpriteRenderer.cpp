/*
 * Holds the set-up and the per-draw state changes that the sprite passes share. A pass sets its
 * own uniforms between beginInit and endInit, and draws between beginDraw and endDraw, because
 * glUniform calls act on the program that is current. The screen size arrives as an event and is
 * read at each setViewTransform, so a new resolution shows from the next draw on.
 */
#include "render/SpriteRenderer.h"

#include "events/EventBus.h"
#include "events/Event_AskForResolution.h"
#include "events/Event_SendBackResolution.h"
#include "render/GLError.h"
#include "render/ShaderManager.h"
#include "visual/Camera.h"

#include <GL/glew.h>

SpriteRenderer::SpriteRenderer(const SpriteBatch::Indices& indices, const char* source)
    : m_batch(indices), m_pSource(source) {
    // Subscribed at construction, before beginInit asks for the resolution, so the answer finds a
    // listener.
    m_subscriptions.add(g_eventBus.subscribe<Event_SendBackResolution>(this, &SpriteRenderer::onSendBackResolution));
}

void SpriteRenderer::onSendBackResolution(const Event_SendBackResolution& resolution) {
    m_iWidth = resolution.m_iWidth;
    m_iHeight = resolution.m_iHeight;
}

bool SpriteRenderer::beginInit(const char* programName, bool shaderWords) {
    g_eventBus.dispatch(std::make_shared<Event_AskForResolution>());
    const ShaderProgram* program = m_pShaderManager ? m_pShaderManager->getProgram(programName) : nullptr;
    if (!program) return false;
    m_iProgram = program->m_iProgram;
    glUseProgram(m_iProgram);
    m_batch.create(m_iProgram, shaderWords, m_pSource);
    m_iAtlasSize = glGetUniformLocation(m_iProgram, "atlasSize");
    m_iMatrixValueMultiply = glGetUniformLocation(m_iProgram, "matrixValueMultiply");
    m_iMatrixValueAdd = glGetUniformLocation(m_iProgram, "matrixValueAdd");
    return true;
}

void SpriteRenderer::endInit() {
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    checkGLError(m_pSource, __LINE__);
}

bool SpriteRenderer::beginDraw() {
    if (!m_batch.isCreated() || !m_pCamera) return false;
    glUseProgram(m_iProgram);
    return true;
}

void SpriteRenderer::setAtlasSize(int2 atlas) { glUniform2f(m_iAtlasSize, float(atlas.x), float(atlas.y)); }

void SpriteRenderer::setViewTransform() {
    const ViewTransform view = computeViewTransform(*m_pCamera, m_iWidth, m_iHeight);
    glUniform2f(m_iMatrixValueMultiply, view.multiply.x, view.multiply.y);
    glUniform2f(m_iMatrixValueAdd, view.add.x, view.add.y);
}

void SpriteRenderer::endDraw() {
    glUseProgram(0);
    // The vertex array goes before the index buffer: the element binding is part of the vertex
    // array's state, and clearing it while the array is bound would detach the batch's indices.
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    // Later passes (the GUI among them) expect unit 0 to be the active one.
    glActiveTexture(GL_TEXTURE0);
    checkGLError(m_pSource, __LINE__);
}
