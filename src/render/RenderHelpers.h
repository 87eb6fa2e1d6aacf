#pragma once
#include <cstdint>

// The RGB (0xRRGGBB) of a pixel of the back buffer's last frame, (0, 0) at the top left.
std::uint32_t readFramePixel(int x, int y);

// Writes the back buffer's last frame as an image (the format follows the extension).
bool saveFrameImage(const char* path);
