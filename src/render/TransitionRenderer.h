#pragma once
#include "events/EventBus.h"
#include "render/SpriteBatch.h"
#include "render/SpriteInstance.h"
#include "util/int2.h"

#include <memory>
#include <vector>

class Camera;
class Event_SendBackResolution;
class ShaderManager;
class TextureManager;
class TransitionManager;

// Draws the ground overlays around buildings that the transition manager keeps, from the
// transition texture through "transitions program", right after the terrain.
class TransitionRenderer {
public:
    TransitionRenderer();
    TransitionRenderer(const TransitionRenderer&) = delete;
    TransitionRenderer& operator=(const TransitionRenderer&) = delete;

    void onSendBackResolution(const Event_SendBackResolution& event);

    void setTextureManager(const TextureManager* textureManager) { m_pTextureManager = textureManager; }
    void setShaderManager(const ShaderManager* shaderManager) { m_pShaderManager = shaderManager; }
    void setCamera(const Camera* camera) { m_pCamera = camera; }
    void setTransitionManager(const TransitionManager* transitions) { m_pTransitionManager = transitions; }

    void init();
    void draw();

    int2 getScreenSize() const { return {m_iWidth, m_iHeight}; }
    const SpriteBatch& getBatch() const { return m_batch; }
    std::size_t getInstanceCount() const { return m_vInstances.size(); }

private:
    SpriteBatch m_batch;
    std::vector<SpriteInstance> m_vInstances;
    const TextureManager* m_pTextureManager = nullptr;
    const ShaderManager* m_pShaderManager = nullptr;
    const Camera* m_pCamera = nullptr;
    const TransitionManager* m_pTransitionManager = nullptr;
    unsigned m_iProgram = 0;
    int m_iAtlasSize = -1;
    int m_iMatrixValueMultiply = -1;
    int m_iMatrixValueAdd = -1;
    int m_iWidth = 1920;
    int m_iHeight = 1080;
    EventSubscriptions m_subscriptions;
};
