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
class Sprite;
class TextureManager;
class TimeManager;

// Draws every object sprite of the running scene (buildings, walkers, animation frames,
// sub-sprites, rectangular pieces, the placement ghost) in one instanced call through
// "basic program", in the order of the draw list the object manager culls and depth-sorts
// every frame. It neither culls nor sorts on its own.
class ObjectRenderer {
public:
    ObjectRenderer();
    ObjectRenderer(const ObjectRenderer&) = delete;
    ObjectRenderer& operator=(const ObjectRenderer&) = delete;

    void onSendBackResolution(const Event_SendBackResolution& event);

    // Dependencies, not owned, handed over by the scene before init.
    void setTextureManager(const TextureManager* textureManager) { m_pTextureManager = textureManager; }
    void setShaderManager(const ShaderManager* shaderManager) { m_pShaderManager = shaderManager; }
    void setCamera(const Camera* camera) { m_pCamera = camera; }
    // The object manager's draw list (it empties and refills the same vector every frame).
    void setSpriteList(std::shared_ptr<std::vector<Sprite*>> sprites) { m_pSprites = std::move(sprites); }
    // The calendar whose accumulated game time drives the shader's animations.
    void setTimeManager(const TimeManager* timeManager) { m_pTimeManager = timeManager; }

    void init();
    void draw();

    int2 getScreenSize() const { return {m_iWidth, m_iHeight}; }
    const SpriteBatch& getBatch() const { return m_batch; }
    // Records drawn by the last draw.
    std::size_t getInstanceCount() const { return m_vInstances.size(); }

private:
    SpriteBatch m_batch;
    std::vector<SpriteInstance> m_vInstances;
    std::shared_ptr<std::vector<Sprite*>> m_pSprites;
    const TextureManager* m_pTextureManager = nullptr;
    const ShaderManager* m_pShaderManager = nullptr;
    const Camera* m_pCamera = nullptr;
    const TimeManager* m_pTimeManager = nullptr;
    unsigned m_iProgram = 0;
    int m_iAtlasSize = -1;
    int m_iMatrixValueMultiply = -1;
    int m_iMatrixValueAdd = -1;
    int m_iTimeIn = -1;
    bool m_bTooManyArraysReported = false;
    int m_iWidth = 1920;
    int m_iHeight = 1080;
    EventSubscriptions m_subscriptions;
};
