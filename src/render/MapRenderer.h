#pragma once
#include "events/EventBus.h"
#include "render/SpriteBatch.h"
#include "render/SpriteInstance.h"
#include "util/int2.h"

#include <memory>
#include <vector>

class Camera;
class Event_SendBackResolution;
class Map;
class ShaderManager;
class TextureManager;

// Draws the terrain: every tile the map collects under the camera as one instance of the
// unit quad, from the map texture array through "map program", in one instanced call, in
// the map's order (the map culls and orders; the renderer draws).
class MapRenderer {
public:
    MapRenderer();
    MapRenderer(const MapRenderer&) = delete;
    MapRenderer& operator=(const MapRenderer&) = delete;

    void onSendBackResolution(const Event_SendBackResolution& event);

    void setTextureManager(const TextureManager* textureManager) { m_pTextureManager = textureManager; }
    void setShaderManager(const ShaderManager* shaderManager) { m_pShaderManager = shaderManager; }
    void setCamera(const Camera* camera) { m_pCamera = camera; }
    void setMap(const Map* map) { m_pMap = map; }

    void init();
    void draw();

    int2 getScreenSize() const { return {m_iWidth, m_iHeight}; }
    const SpriteBatch& getBatch() const { return m_batch; }
    // Tiles drawn by the last draw.
    std::size_t getInstanceCount() const { return m_vInstances.size(); }

private:
    SpriteBatch m_batch;
    std::vector<SpriteInstance> m_vInstances;
    const TextureManager* m_pTextureManager = nullptr;
    const ShaderManager* m_pShaderManager = nullptr;
    const Camera* m_pCamera = nullptr;
    const Map* m_pMap = nullptr;
    unsigned m_iProgram = 0;
    int m_iAtlasSize = -1;
    int m_iMatrixValueMultiply = -1;
    int m_iMatrixValueAdd = -1;
    int m_iWidth = 1920;
    int m_iHeight = 1080;
    EventSubscriptions m_subscriptions;
};
