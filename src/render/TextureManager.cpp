#include "render/TextureManager.h"

TextureManager* g_textureManager = nullptr;
