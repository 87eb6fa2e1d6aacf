#pragma once
#include "util/int2.h"

#include <cstdint>
#include <vector>

namespace CEGUI {
class Texture;
}
class GUIManager;

// The minimap's picture on the bottom bar: a GUI texture and image that wrap the scene's
// minimap buffer, made on the first picture and refreshed in place with every later one.
class MinimapTexture {
public:
    static constexpr const char* TextureName = "MyCEGUITextureName";
    static constexpr const char* ImageName = "MyImageName";
    static constexpr const char* Window = "BotBar";
    static constexpr const char* Child = "Container_BotBar/Decoration_Minimap/Image_Minimap";

    explicit MinimapTexture(GUIManager* gui) : m_pGUI(gui) {}
    ~MinimapTexture();
    MinimapTexture(const MinimapTexture&) = delete;
    MinimapTexture& operator=(const MinimapTexture&) = delete;

    // texels: size.x x size.y colour words, red in the lowest byte, row by row.
    void show(const std::vector<std::uint32_t>& texels, int2 size);
    // Takes the picture off the bar and frees the texture and image.
    void release();
    bool isShown() const { return m_pTexture != nullptr; }

private:
    GUIManager* m_pGUI;
    CEGUI::Texture* m_pTexture = nullptr;
    int2 m_iSize{0, 0};
};
