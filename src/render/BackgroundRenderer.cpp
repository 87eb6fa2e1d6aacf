/*
 * Draws the background as one instanced sprite whose placement is left to the shader program. The
 * constructor packs the sprite, init fetches the program and fills the batch, and draw sends time
 * and camera before drawing. The managers must be set before init, because without a program no
 * batch is created and draw does nothing.
 */
#include "render/BackgroundRenderer.h"

#include "events/EventBus.h"
#include "events/Event_AskForResolution.h"
#include "events/Event_SendBackResolution.h"
#include "render/GLError.h"
#include "render/ShaderManager.h"
#include "render/TextureManager.h"
#include "scene/TimeManager.h"
#include "visual/Camera.h"

#include <GL/glew.h>

namespace {
const char* const kSource = "Graphic/BackgroundRenderer/BackgroundRenderer";
}

BackgroundRenderer::BackgroundRenderer() : m_batch(SpriteBatch::kObjectIndices) {
    // The size must be set before toInstance packs the sprite, as the packed record is not rebuilt
    // later.
    m_sprite.m_vSize = float2(1.f, 1.f);
    m_vInstance.push_back(toInstance(m_sprite));
    m_subscriptions.add(
        g_eventBus.subscribe<Event_SendBackResolution>(this, &BackgroundRenderer::onSendBackResolution));
}

void BackgroundRenderer::onSendBackResolution(const Event_SendBackResolution& resolution) {
    m_iWidth = resolution.m_iWidth;
    m_iHeight = resolution.m_iHeight;
}

void BackgroundRenderer::init() {
    // The answer arrives through onSendBackResolution; until then the default size stands.
    g_eventBus.dispatch(std::make_shared<Event_AskForResolution>());
    const ShaderProgram* program = m_pShaderManager ? m_pShaderManager->getProgram("background program") : nullptr;
    if (!program) return;
    m_iProgram = program->m_iProgram;
    glUseProgram(m_iProgram);
    checkGLError(kSource, __LINE__);
    m_batch.create(m_iProgram, false, kSource);
    m_batch.upload(m_vInstance, GL_STATIC_DRAW);
    checkGLError(kSource, __LINE__);
    m_iTimeIn = glGetUniformLocation(m_iProgram, "fTimeIn");
    m_iCameraPos = glGetUniformLocation(m_iProgram, "cameraPos");
    m_iCameraZoom = glGetUniformLocation(m_iProgram, "cameraZoom");
    // glUniform1i acts on the program in use, so this needs the glUseProgram above. Unit 0 matches
    // GL_TEXTURE0 in draw.
    glUniform1i(glGetUniformLocation(m_iProgram, "textureSampler"), 0);
    checkGLError(kSource, __LINE__);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    checkGLError(kSource, __LINE__);
}

void BackgroundRenderer::draw() {
    if (!m_batch.isCreated() || !m_pCamera) return;
    glUseProgram(m_iProgram);
    glActiveTexture(GL_TEXTURE0);
    if (m_pTextureManager) glBindTexture(GL_TEXTURE_2D, m_pTextureManager->getBackgroundTexture());
    // Without a time manager the time stays at 0.
    glUniform1f(m_iTimeIn, m_pTimeManager ? float(m_pTimeManager->getTime()) : 0.f);
    glUniform2f(m_iCameraPos, m_pCamera->m_fCameraPosition.x, m_pCamera->m_fCameraPosition.y);
    glUniform1f(m_iCameraZoom, m_pCamera->m_fCameraZoom);

    m_batch.bind();
    m_batch.upload(m_vInstance, GL_STREAM_DRAW);
    m_batch.drawInstances(1);

    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    checkGLError(kSource, __LINE__);
}
