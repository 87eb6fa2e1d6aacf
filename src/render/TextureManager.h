#pragma once

// Every texture of the game. Not built yet: it loads nothing.
class TextureManager {
public:
    TextureManager() = default;
    ~TextureManager() = default;

    void loadTextures() {}
};

// The one process-wide texture manager; the Game deletes it.
extern TextureManager* g_textureManager;
