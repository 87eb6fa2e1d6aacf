#pragma once
#include "scene/SceneDrawing.h"

// The scene's drawing members of the game's window: GL renderers and their shaders, fed
// with the textures of the process-wide texture manager.
class GlSceneDrawing : public SceneDrawing {
public:
    MapRenderer* createMapRenderer() const override;
    ObjectRenderer* createObjectRenderer() const override;
    TransitionRenderer* createTransitionRenderer() const override;
    BackgroundRenderer* createBackgroundRenderer() const override;
    SeasonRenderer* createSeasonRenderer() const override;
    ShaderManager* createShaderManager() const override;
    GridRenderer* createGridRenderer() const override;

    void destroy(MapRenderer* renderer) const override;
    void destroy(ObjectRenderer* renderer) const override;
    void destroy(TransitionRenderer* renderer) const override;
    void destroy(BackgroundRenderer* renderer) const override;
    void destroy(SeasonRenderer* renderer) const override;
    void destroy(ShaderManager* shaders) const override;
    void destroy(GridRenderer* renderer) const override;

    void wire(Scene& scene) const override;
    void init(Scene& scene) const override;
    void draw(Scene& scene, bool grid) const override;
};
