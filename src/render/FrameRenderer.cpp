#include "render/FrameRenderer.h"

#include "render/GLError.h"

#include <GL/glew.h>

void beginFrame() {
    glClearColor(0.07f, 0.18f, 0.22f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    checkGLError("Game/Game", __LINE__);
}
