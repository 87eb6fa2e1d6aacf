/*
 * Creates, connects, initialises, draws and deletes the OpenGL renderers of a scene. The scene
 * hands out the objects, and this class keeps no state of its own in the code here. The order is
 * create, wire, init, draw: init of the background, for example, looks up its program through the
 * shader manager that wire has set.
 */
#include "render/GlSceneDrawing.h"

#include "render/BackgroundRenderer.h"
#include "render/GridRenderer.h"
#include "render/MapRenderer.h"
#include "render/ObjectRenderer.h"
#include "render/SeasonRenderer.h"
#include "render/ShaderManager.h"
#include "render/TextureManager.h"
#include "render/TransitionRenderer.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "world/ObjectManager.h"

// The caller receives a raw pointer and gives it back to the matching destroy overload.
MapRenderer* GlSceneDrawing::createMapRenderer() const { return new MapRenderer(); }
ObjectRenderer* GlSceneDrawing::createObjectRenderer() const { return new ObjectRenderer(); }
TransitionRenderer* GlSceneDrawing::createTransitionRenderer() const { return new TransitionRenderer(); }
BackgroundRenderer* GlSceneDrawing::createBackgroundRenderer() const { return new BackgroundRenderer(); }
SeasonRenderer* GlSceneDrawing::createSeasonRenderer() const { return new SeasonRenderer(); }
ShaderManager* GlSceneDrawing::createShaderManager() const { return new ShaderManager(); }
GridRenderer* GlSceneDrawing::createGridRenderer() const { return new GridRenderer(); }

// The overload is chosen by the pointer's type. The full renderer headers are needed here, since
// deleting an incomplete type would not run its destructor properly. Null is allowed, as delete
// ignores it.
void GlSceneDrawing::destroy(MapRenderer* renderer) const { delete renderer; }
void GlSceneDrawing::destroy(ObjectRenderer* renderer) const { delete renderer; }
void GlSceneDrawing::destroy(TransitionRenderer* renderer) const { delete renderer; }
void GlSceneDrawing::destroy(BackgroundRenderer* renderer) const { delete renderer; }
void GlSceneDrawing::destroy(SeasonRenderer* renderer) const { delete renderer; }
void GlSceneDrawing::destroy(ShaderManager* shaders) const { delete shaders; }
void GlSceneDrawing::destroy(GridRenderer* renderer) const { delete renderer; }

// The pointers are used without a test, so the scene must already have its renderers, map and
// object manager. g_textureManager is read at this moment, so it has to be set before.
void GlSceneDrawing::wire(Scene& scene) const {
    const TextureManager* textures = g_textureManager;
    Camera* camera = scene.getCamera();
    ShaderManager* shaders = scene.getShaderManager();
    MapRenderer* map = scene.getMapRenderer();
    map->setCamera(camera);
    map->setShaderManager(shaders);
    map->setTextureManager(textures);
    map->setMap(scene.getMap());
    TransitionRenderer* transitions = scene.getTransitionRenderer();
    transitions->setCamera(camera);
    transitions->setShaderManager(shaders);
    transitions->setTextureManager(textures);
    transitions->setTransitionManager(scene.getTransitionManager());
    ObjectRenderer* objects = scene.getObjectRenderer();
    objects->setCamera(camera);
    objects->setShaderManager(shaders);
    objects->setTextureManager(textures);
    objects->setSpriteList(scene.getObjectManager()->getSpriteList());
    objects->setTimeManager(scene.getTimeManager());
    BackgroundRenderer* background = scene.getBackgroundRenderer();
    background->setCamera(camera);
    background->setShaderManager(shaders);
    background->setTextureManager(textures);
    background->setTimeManager(scene.getTimeManager());
    SeasonRenderer* season = scene.getSeasonRenderer();
    season->setCamera(camera);
    season->setShaderManager(shaders);
    season->setTextureManager(textures);
    GridRenderer* grid = scene.getGridRenderer();
    grid->setCamera(camera);
    grid->setShaderManager(shaders);
    // The grid gets the size rather than the map, so the map must have its final size by now.
    grid->setMapSize(scene.getMap()->getSize());
}

void GlSceneDrawing::init(Scene& scene) const {
    scene.getMapRenderer()->init();
    scene.getTransitionRenderer()->init();
    scene.getObjectRenderer()->init();
    scene.getBackgroundRenderer()->init();
    scene.getGridRenderer()->init();
}

// Layers are drawn from back to front, each over the ones before. The grid therefore lies above
// the map and its transitions but below the objects.
void GlSceneDrawing::draw(Scene& scene, bool grid) const {
    scene.getBackgroundRenderer()->draw();
    scene.getMapRenderer()->draw();
    scene.getTransitionRenderer()->draw();
    if (grid) scene.getGridRenderer()->draw();
    scene.getObjectRenderer()->draw();
}
