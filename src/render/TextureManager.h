#pragma once
#include "util/int2.h"
#include "visual/TextureNumbers.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ImageInformation;

// Every world texture of the game, loaded once at start-up while the loading screen shows:
// the terrain texture array, the object texture arrays (N images to an array) and the dot,
// background and transition textures. The image at position c of the object texture list
// has the texture number c: it lies in object array c / N at layer c mod N.
class TextureManager {
public:
    // Object arrays one draw call can sample (texture units 0..18; 19 holds the dot).
    static constexpr int MaxObjectArrays = 19;

    TextureManager();
    ~TextureManager();
    TextureManager(const TextureManager&) = delete;
    TextureManager& operator=(const TextureManager&) = delete;

    // Mounts "Resources/Image.a" and loads every texture.
    void loadTextures();
    void loadMapTextures();
    void loadObjectTextures(unsigned internalFormat);
    void loadDotTexture();
    void loadBackgroundTexture();
    void loadTransitionTexture();

    // Decodes one image of the mounted archives into 32-bit pixels; stops on a missing file
    // or an unknown image type.
    static std::unique_ptr<ImageInformation> readImage(const std::string& fileName, int index);

    // DXT5 object textures (full alpha) instead of DXT1 (one-bit alpha).
    void setCompressAlpha(bool compressAlpha) { m_bCompressAlpha = compressAlpha; }
    // Called after every object texture with (loaded, total): the loading screen's progress.
    void setProgressHook(std::function<void(int, int)> hook) { m_progressHook = std::move(hook); }

    unsigned getMapTextureArray() const { return m_iMapTextureArray; }
    int2 getMapAtlasSize() const { return m_iMapAtlasSize; }
    const std::vector<unsigned>& getObjectTextureArrays() const { return m_vObjectTextureArrays; }
    int2 getObjectAtlasSize() const { return m_iObjectAtlasSize; }
    int getTexturePack() const { return m_numbers.getTexturePack(); }
    const std::map<std::string, int>& getTextureNumbers() const { return m_numbers.getTextureNumbers(); }
    // The texture number of an object image, -1 when it is not in the list.
    int getTextureNumber(const std::string& fileName) const { return m_numbers.getTextureNumber(fileName); }
    // The numbers alone, for the simulation's sprite records.
    const TextureNumbers& getNumbers() const { return m_numbers; }
    unsigned getDotTexture() const { return m_iDotTexture; }
    unsigned getBackgroundTexture() const { return m_iBackgroundTexture; }
    unsigned getTransitionTexture() const { return m_iTransitionTexture; }
    int2 getDotSize() const { return m_iDotSize; }
    int2 getBackgroundSize() const { return m_iBackgroundSize; }
    int2 getTransitionSize() const { return m_iTransitionSize; }

private:
    unsigned loadSingleTexture(const std::string& fileName, unsigned internalFormat, int2& size);

    unsigned m_iMapTextureArray = 0;
    int2 m_iMapAtlasSize{0, 0};
    std::vector<unsigned> m_vObjectTextureArrays;
    int2 m_iObjectAtlasSize{0, 0};
    TextureNumbers m_numbers;
    unsigned m_iDotTexture = 0;
    unsigned m_iBackgroundTexture = 0;
    unsigned m_iTransitionTexture = 0;
    int2 m_iDotSize{0, 0};
    int2 m_iBackgroundSize{0, 0};
    int2 m_iTransitionSize{0, 0};
    bool m_bCompressAlpha = false;
    std::function<void(int, int)> m_progressHook;
};

// The one process-wide texture manager; the Game deletes it while the context is current.
extern TextureManager* g_textureManager;
