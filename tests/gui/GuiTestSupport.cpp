/*
 * Copies the drawn frame's pixels into a FreeImage bitmap and writes it as a PNG, returning false
 * when either step fails.
 */
#include "GuiTestSupport.h"

#include "render/RenderHelpers.h"

#include <FreeImage.h>

bool saveFramePng(const std::string& path, int width, int height) {
    std::vector<unsigned char> pixels = readFrameRegionBgr(0, 0, width, height);
    // Rows are taken as unpadded, 300 bytes for 100 pixels, and the final false means bottom row
    // first.
    FIBITMAP* bitmap = FreeImage_ConvertFromRawBits(pixels.data(), width, height, width * 3, 24, FI_RGBA_RED_MASK,
                                                    FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK, false);
    if (!bitmap) return false;
    const bool saved = FreeImage_Save(FIF_PNG, bitmap, path.c_str());
    FreeImage_Unload(bitmap);
    return saved;
}
