#pragma once
#include <cstdint>
#include <vector>

// The RGB (0xRRGGBB) of a pixel of the back buffer's last frame, (0, 0) at the top left.
std::uint32_t readFramePixel(int x, int y);

// Writes the back buffer's last frame as an image (the format follows the extension).
bool saveFrameImage(const char* path);
// A rectangle of the last frame (lower-left corner x, y in GL window coordinates) as rows of
// blue-green-red bytes, bottom row first.
std::vector<unsigned char> readFrameRegionBgr(int x, int y, int width, int height);
