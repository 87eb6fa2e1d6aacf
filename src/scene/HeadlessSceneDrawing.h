#pragma once
#include "scene/SceneDrawing.h"

// The drawing of a scene without a window: it has no drawing members.
class HeadlessSceneDrawing : public SceneDrawing {
public:
    MapRenderer* createMapRenderer() const override { return nullptr; }
    ObjectRenderer* createObjectRenderer() const override { return nullptr; }
    TransitionRenderer* createTransitionRenderer() const override { return nullptr; }
    BackgroundRenderer* createBackgroundRenderer() const override { return nullptr; }
    SeasonRenderer* createSeasonRenderer() const override { return nullptr; }
    ShaderManager* createShaderManager() const override { return nullptr; }
    GridRenderer* createGridRenderer() const override { return nullptr; }

    void destroy(MapRenderer*) const override {}
    void destroy(ObjectRenderer*) const override {}
    void destroy(TransitionRenderer*) const override {}
    void destroy(BackgroundRenderer*) const override {}
    void destroy(SeasonRenderer*) const override {}
    void destroy(ShaderManager*) const override {}
    void destroy(GridRenderer*) const override {}

    void wire(Scene&) const override {}
    void init(Scene&) const override {}
    // A headless scene has nothing to draw with: drawing one is a mistake of the caller.
    void draw(Scene& scene, bool grid) const override;
};
