#pragma once

class BackgroundRenderer;
class GridRenderer;
class MapRenderer;
class ObjectRenderer;
class Scene;
class SeasonRenderer;
class ShaderManager;
class TransitionRenderer;

// Makes, prepares, runs and deletes a scene's drawing members. The scene owns them and keeps
// them in its order, but only the front end knows them: the core declares this and the
// front end supplies it. A headless scene gets none of them (HeadlessSceneDrawing) and is
// never drawn.
class SceneDrawing {
public:
    virtual ~SceneDrawing() = default;

    virtual MapRenderer* createMapRenderer() const = 0;
    virtual ObjectRenderer* createObjectRenderer() const = 0;
    virtual TransitionRenderer* createTransitionRenderer() const = 0;
    virtual BackgroundRenderer* createBackgroundRenderer() const = 0;
    virtual SeasonRenderer* createSeasonRenderer() const = 0;
    virtual ShaderManager* createShaderManager() const = 0;
    virtual GridRenderer* createGridRenderer() const = 0;

    virtual void destroy(MapRenderer* renderer) const = 0;
    virtual void destroy(ObjectRenderer* renderer) const = 0;
    virtual void destroy(TransitionRenderer* renderer) const = 0;
    virtual void destroy(BackgroundRenderer* renderer) const = 0;
    virtual void destroy(SeasonRenderer* renderer) const = 0;
    virtual void destroy(ShaderManager* shaders) const = 0;
    virtual void destroy(GridRenderer* renderer) const = 0;

    // Points the drawing members at the scene's camera, map, sprites and calendar; once the
    // camera has its settings.
    virtual void wire(Scene& scene) const = 0;
    // Makes the drawing members' GL objects; once the object types are loaded.
    virtual void init(Scene& scene) const = 0;
    // Background, map, transitions, the grid when asked for, then the objects.
    virtual void draw(Scene& scene, bool grid) const = 0;
};
