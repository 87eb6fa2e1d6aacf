#include "render/RenderHelpers.h"

#include <GL/glew.h>
#include <SDL.h>

#include <algorithm>

std::uint32_t readFramePixel(int x, int y) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    unsigned char rgba[4] = {0, 0, 0, 0};
    glReadPixels(x, viewport[3] - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return std::uint32_t(rgba[0]) << 16 | std::uint32_t(rgba[1]) << 8 | rgba[2];
}

std::vector<unsigned char> readFrameRegionBgr(int x, int y, int width, int height) {
    std::vector<unsigned char> pixels(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 3);
    if (pixels.empty()) return pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
