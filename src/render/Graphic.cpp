/*
 * Creates the window's GL context when the window event arrives, loads the GL functions through
 * GLEW and switches on blending and multisampling. The destructor deletes the context if that has
 * not been done before.
 */
#include "render/Graphic.h"

#include "app/Settings.h"
#include "events/Event_SendWindow.h"
#include "render/GLError.h"
#include "util/Checks.h"

#include <GL/glew.h>
#include <SDL.h>

#include <iostream>

Graphic::Graphic() { m_subscriptions.add(g_eventBus.subscribe<Event_SendWindow>(this, &Graphic::onSendWindow)); }

Graphic::~Graphic() { deleteContext(); }

void Graphic::deleteContext() {
    // Clearing the pointer lets the context be deleted early and the destructor still run.
    if (m_pContext) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_pContext));
        m_pContext = nullptr;
    }
}

void Graphic::onSendWindow(const Event_SendWindow& window) {
    m_pContext = SDL_GL_CreateContext(window.m_pWindow);
    if (!m_pContext) {
        std::cerr << "Error during the context creation : " << SDL_GetError() << std::endl;
        // Nothing can be drawn without a context.
        FATAL_CHECK(false, "context != nullptr");
        return;
    }
    // glewInit needs a current context, which SDL_GL_CreateContext has just made.
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // GLEW's own probing leaves an error behind on core profiles; drain it unreported.
    while (glGetError() != GL_NO_ERROR) {}
    if (glew != GLEW_OK && glew != GLEW_ERROR_NO_GLX_DISPLAY)
        std::cerr << "GLEW: " << glewGetErrorString(glew) << std::endl;
    // Without settings the interval is 0, so buffer swaps do not wait for the display.
    SDL_GL_SetSwapInterval(m_pSettings && m_pSettings->isVSync() ? 1 : 0);
    glEnable(GL_BLEND);
    checkGLError("Graphic/Graphic", __LINE__);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    checkGLError("Graphic/Graphic", __LINE__);
    glEnable(GL_MULTISAMPLE);
    checkGLError("Graphic/Graphic", __LINE__);
}
