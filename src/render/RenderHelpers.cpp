/*
 * Reads pixels back from the current GL read buffer: one as a packed colour, the whole viewport
 * into an image file, or a rectangle as raw bytes. A context must be current and the frame already
 * drawn.
 */
#include "render/RenderHelpers.h"

#include <GL/glew.h>
#include <FreeImage.h>
#include <SDL.h>

#include <vector>
#include <algorithm>

std::uint32_t readFramePixel(int x, int y) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    unsigned char rgba[4] = {0, 0, 0, 0};
    // GL counts rows from the bottom: in a viewport 1080 high, y = 0 reads row 1079.
    glReadPixels(x, viewport[3] - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return std::uint32_t(rgba[0]) << 16 | std::uint32_t(rgba[1]) << 8 | rgba[2];
}

bool saveFrameImage(const char* path) {
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int w = viewport[2], h = viewport[3];
    if (w <= 0 || h <= 0) return false;
    FIBITMAP* image = FreeImage_Allocate(w, h, 24);
    if (!image) return false;
    std::vector<unsigned char> rgb(size_t(w) * size_t(h) * 3);
    // Rows are packed without padding. The default alignment of 4 would pad a row 5 pixels wide
    // from 15 to 16 bytes and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    // GL rows start at the bottom, as FreeImage's do.
    for (int y = 0; y < h; ++y) {
        BYTE* line = FreeImage_GetScanLine(image, y);
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
            // The FI_RGBA constants give the channel order FreeImage uses on the platform.
            line[x * 3 + FI_RGBA_RED] = p[0];
            line[x * 3 + FI_RGBA_GREEN] = p[1];
            line[x * 3 + FI_RGBA_BLUE] = p[2];
        }
    }
    const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path);
    const bool ok = format != FIF_UNKNOWN && FreeImage_Save(format, image, path) != 0;
    FreeImage_Unload(image);
    return ok;
}

std::vector<unsigned char> readFrameRegionBgr(int x, int y, int width, int height) {
    // Negative sizes count as 0 and give an empty result without a GL call.
    std::vector<unsigned char> pixels(size_t(std::max(width, 0)) * size_t(std::max(height, 0)) * 3);
    if (pixels.empty()) return pixels;
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_BGR, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
