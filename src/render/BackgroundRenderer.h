#pragma once
#include "events/EventBus.h"
#include "render/SpriteBatch.h"
#include "util/int2.h"
#include "visual/Sprite.h"

#include <memory>
#include <vector>

class Camera;
class Event_SendBackResolution;
class ShaderManager;
class TextureManager;
class TimeManager;

// The first layer of every frame: "background.png" over the whole view through
// "background program". Its single unit-size record leaves the full-screen placement, the
// scrolling with the camera and the drift with the game time to the program.
class BackgroundRenderer {
public:
    BackgroundRenderer();
    BackgroundRenderer(const BackgroundRenderer&) = delete;
    BackgroundRenderer& operator=(const BackgroundRenderer&) = delete;

    void onSendBackResolution(const Event_SendBackResolution& event);

    void setTextureManager(const TextureManager* textureManager) { m_pTextureManager = textureManager; }
    void setShaderManager(const ShaderManager* shaderManager) { m_pShaderManager = shaderManager; }
    void setCamera(const Camera* camera) { m_pCamera = camera; }
    void setTimeManager(const TimeManager* timeManager) { m_pTimeManager = timeManager; }

    void init();
    void draw();

    int2 getScreenSize() const { return {m_iWidth, m_iHeight}; }
    const Sprite& getSprite() const { return m_sprite; }
    const SpriteBatch& getBatch() const { return m_batch; }

private:
    SpriteBatch m_batch;
    Sprite m_sprite;
    std::vector<SpriteInstance> m_vInstance; // the sprite, packed once
    const TextureManager* m_pTextureManager = nullptr;
    const ShaderManager* m_pShaderManager = nullptr;
    const Camera* m_pCamera = nullptr;
    const TimeManager* m_pTimeManager = nullptr;
    unsigned m_iProgram = 0;
    int m_iTimeIn = -1;
    int m_iCameraPos = -1;
    int m_iCameraZoom = -1;
    int m_iWidth = 1920;
    int m_iHeight = 1080;
    EventSubscriptions m_subscriptions;
};
