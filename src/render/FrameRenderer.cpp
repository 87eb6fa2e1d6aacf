#include "render/FrameRenderer.h"

#include "render/GLError.h"

#include <GL/glew.h>

void beginFrame() {
    // The GUI renderer changes the blend state while it draws; the world relies on it.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.07f, 0.18f, 0.22f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    checkGLError("Game/Game", __LINE__);
}

void beginUnshownFrame() { glEnable(GL_RASTERIZER_DISCARD); }

void endUnshownFrame() {
    glDisable(GL_RASTERIZER_DISCARD);
    checkGLError("Game/Game", __LINE__);
}
