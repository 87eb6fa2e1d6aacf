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

// What the instanced sprite passes (terrain, transitions, objects) have in common: the services
// the scene hands over, the resolution the view transform is computed for, one program with its
// atlas and view uniforms, and the batch with the records of the last draw. Each pass chooses
// its program, binds its textures and gathers its records.
class SpriteRenderer {
public:
    SpriteRenderer(const SpriteRenderer&) = delete;
    SpriteRenderer& operator=(const SpriteRenderer&) = delete;

    void onSendBackResolution(const Event_SendBackResolution& event);

    // Dependencies, not owned, handed over by the scene before init.
    void setTextureManager(const TextureManager* textureManager) { m_pTextureManager = textureManager; }
    void setShaderManager(const ShaderManager* shaderManager) { m_pShaderManager = shaderManager; }
    void setCamera(const Camera* camera) { m_pCamera = camera; }

    int2 getScreenSize() const { return {m_iWidth, m_iHeight}; }
    const SpriteBatch& getBatch() const { return m_batch; }
    // Records drawn by the last draw.
    std::size_t getInstanceCount() const { return m_vInstances.size(); }

protected:
    // source names the pass in the GL error log; it must outlive the renderer.
    SpriteRenderer(const SpriteBatch::Indices& indices, const char* source);
    // Every pass is owned and deleted as its own type.
    ~SpriteRenderer() = default;

    // Asks for the resolution, then makes the named program current, builds the batch for it
    // and looks up the atlas and view uniforms. False, with nothing current, when there is no
    // such program: nothing to draw with, and the shader manager has named the gap.
    bool beginInit(const char* programName, bool shaderWords);
    // Unbinds what the set-up left bound.
    void endInit();

    // Makes the program current; false (nothing to draw) before a successful init or without
    // a camera.
    bool beginDraw();
    void setAtlasSize(int2 atlas);
    void setViewTransform();
    // Unbinds the program, the batch and the active unit's 2D texture, then returns to unit 0.
    void endDraw();

    SpriteBatch m_batch;
    std::vector<SpriteInstance> m_vInstances;
    const TextureManager* m_pTextureManager = nullptr;
    const ShaderManager* m_pShaderManager = nullptr;
    const Camera* m_pCamera = nullptr;
    unsigned m_iProgram = 0;

private:
    const char* m_pSource;
    int m_iAtlasSize = -1;
    int m_iMatrixValueMultiply = -1;
    int m_iMatrixValueAdd = -1;
    int m_iWidth = 1920;
    int m_iHeight = 1080;
    EventSubscriptions m_subscriptions;
};
