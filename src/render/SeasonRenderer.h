#pragma once
#include "events/EventBus.h"
#include "util/int2.h"
#include "visual/Sprite.h"

#include <array>
#include <memory>
#include <vector>

class Camera;
class Event_SendBackResolution;
class ShaderManager;
class TextureManager;

// A seasonal overlay layer the scene creates and hands its services, but never initialises
// nor draws: it holds its quad, its index list, an empty sprite array and the screen size,
// and makes no GL call.
class SeasonRenderer {
public:
    SeasonRenderer();
    SeasonRenderer(const SeasonRenderer&) = delete;
    SeasonRenderer& operator=(const SeasonRenderer&) = delete;

    void onSendBackResolution(const Event_SendBackResolution& event);

    void setTextureManager(const TextureManager* textureManager) { m_pTextureManager = textureManager; }
    void setShaderManager(const ShaderManager* shaderManager) { m_pShaderManager = shaderManager; }
    void setCamera(const Camera* camera) { m_pCamera = camera; }

    int2 getScreenSize() const { return {m_iWidth, m_iHeight}; }
    const std::vector<Sprite>& getSprites() const { return m_vSprites; }

private:
    std::array<float, 8> m_vQuad{0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f};
    std::array<unsigned, 6> m_vIndices{0, 1, 2, 2, 3, 0};
    std::vector<Sprite> m_vSprites;
    const TextureManager* m_pTextureManager = nullptr;
    const ShaderManager* m_pShaderManager = nullptr;
    const Camera* m_pCamera = nullptr;
    int m_iWidth = 1920;
    int m_iHeight = 1080;
    EventSubscriptions m_subscriptions;
};
