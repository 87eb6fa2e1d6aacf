#pragma once
#include "scene/ScoreConstants.h"
#include "scene/UnsavedProgress.h"
#include "util/ISerializable.h"
#include "util/int2.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class T>
class SaveFields;

class SceneArena;
class BackgroundRenderer;
class Camera;
class ConstructionTool;
class Date;
class EmperorManager;
class GridRenderer;
class HistoricManager;
class InhabitantManager;
class LuaManager;
class Map;
class MapRenderer;
class MiniMapManager;
class MoneyManager;
class Object;
class ObjectManager;
class ObjectRenderer;
class PartialAnimationManager;
class RectangularManager;
class SceneDrawing;
class SceneLoader;
class SeasonRenderer;
class ShaderManager;
class SubSpritesManager;
class TimeManager;
class TotalAnimationManager;
class TransitionManager;
class TransitionRenderer;
class World;

// One running mission. It owns every manager of the mission, fixes the order in which they
// are built, loaded, updated each frame and each game day, and deleted, reads the
// scene-loader file, places the objects the map file lists and turns the view.
class Scene : public ISerializable {
public:
    // The drawing members come from the drawing, which outlives the scene.
    Scene(LuaManager* lua, const std::string& mapName, const SceneDrawing& drawing);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Element "scene" under the parent: the view rotation, then each manager's own element.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the parent's "scene" element into this started scene; without one the scene
    // stays as it started.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Scene>& saveFields();

    // What a start does with the objects the map file lists: a new game places them; a load
    // whose save holds the objects leaves them out, since the save's objects replace them all.
    // (The random stream, which no save keeps, then goes on from another point than when they
    // were made and deleted: the city read is the same.)
    enum class MapObjects { Placed, LeftToTheSave };
    // Loads and initialises the mission; once, after the scene-loader file name is set.
    void start(LuaManager* lua, MapObjects mapObjects = MapObjects::Placed);
    // One frame, with the day step when the calendar turns a day.
    void update(LuaManager* lua);
    // The managers of one new game day, in their order.
    void dayStep(LuaManager* lua);
    // Draws background, map, transitions, the grid (when asked for) and the objects, in that
    // order.
    void render(bool grid);
    // A new game's start from the running mission's script data: date, treasury, place on
    // the world map. Not called for a loaded game.
    void initNewGame(LuaManager* lua);
    // The score settings of the script; the last step of the start.
    void loadScoreConstants(LuaManager* lua);
    // Turns the view a quarter turn (direction >= 1 one way, anything else the other) around
    // the tile in the centre.
    void rotateView(int direction);

    void setSceneLoaderFile(const std::string& name) { m_sSceneLoaderFile = name; }
    const std::string& getSceneLoaderFile() const { return m_sSceneLoaderFile; }
    bool isActive() const { return m_bActive; }

    // The map's named objects are placed as the map file lists them.
    void placeMapObjects();
    // The direction of a map border or cliff piece at its tile; others keep theirs.
    static int orientMapEdgeObject(const std::string& typeName, int variant, int2 tile, int2 mapSize, int direction);

    // Every step of the day runs this with its manager's name, for those who follow the
    // order of a day (tests, diagnostics).
    void setDayStepObserver(std::function<void(const std::string&)> observer) {
        m_dayStepObserver = std::move(observer);
    }

    MoneyManager* getMoneyManager() const { return m_pMoneyManager; }
    InhabitantManager* getInhabitantManager() const { return m_pInhabitantManager; }
    HistoricManager* getHistoricManager() const { return m_pHistoricManager; }
    World* getWorld() const { return m_pWorld; }
    Map* getMap() const { return m_pMap; }
    ShaderManager* getShaderManager() const { return m_pShaderManager; }
    MapRenderer* getMapRenderer() const { return m_pMapRenderer; }
    ObjectRenderer* getObjectRenderer() const { return m_pObjectRenderer; }
    TransitionRenderer* getTransitionRenderer() const { return m_pTransitionRenderer; }
    BackgroundRenderer* getBackgroundRenderer() const { return m_pBackgroundRenderer; }
    SeasonRenderer* getSeasonRenderer() const { return m_pSeasonRenderer; }
    GridRenderer* getGridRenderer() const { return m_pGridRenderer; }
    TimeManager* getTimeManager() const { return m_pTimeManager; }
    TransitionManager* getTransitionManager() const { return m_pTransitionManager; }
    ObjectManager* getObjectManager() const { return m_pObjectManager; }
    Camera* getCamera() const { return m_pCamera; }
    TotalAnimationManager* getAnimationManager() const { return m_pAnimationManager; }
    SubSpritesManager* getSubSpritesManager() const { return m_pSubSpritesManager; }
    RectangularManager* getRectangularManager() const { return m_pRectangularManager; }
    PartialAnimationManager* getPartialAnimationManager() const { return m_pPartialAnimationManager; }
    MiniMapManager* getMiniMapManager() const { return m_pMiniMapManager; }
    EmperorManager* getEmperorManager() const { return m_pEmperorManager; }
    ConstructionTool* getConstructionTool() const;
    // Whether a day passed or the player changed the city since its launch, save or load.
    bool hasUnsavedProgress() const { return m_unsavedProgress.isPending(m_pMoneyManager); }
    // The city as it stands is the one launched, saved or loaded.
    void clearUnsavedProgress() { m_unsavedProgress.clear(m_pMoneyManager); }
    const ScoreConstants& getScoreConstants() const { return m_scoreConstants; }
    // Victory scores. A divisor of 0 or a house type with fewer than three level entries
    // (broken data) makes its part 0, with a message, rather than infinite.
    // From the mission's end date to today, one daily bonus a day, within the bounds.
    float computeTimeScore(LuaManager* lua) const;
    float computeTimeScore() const { return computeTimeScore(m_pLua); }
    float computeHouseScore() const;
    float computeBuildingScore() const;
    float computeMoneyScore() const;
    int getTreasury() const;
    // Everyone living in the city's houses, of every house kind.
    int getPopulation() const;
    float getDifficultyMultiplier(int difficulty) const {
        return difficultyMultiplier(m_scoreConstants.scoreDifficultyMulti, difficulty);
    }
    // (time + houses + treasury + buildings) x the difficulty's multiplier.
    float computeTotalScore(int difficulty) const;

    // The score rules on plain values. A house at level L with n level entries counts
    // inhabitants x L / (n - 2) x weight.
    static float timeScore(const Date& today, const Date& endDate, const ScoreConstants& constants);
    static float houseScore(int inhabitants, int level, int levelEntries, float weight);
    // The multiplier of a difficulty: its entry, the last one beyond the list, 1 without one.
    static float difficultyMultiplier(const std::vector<float>& multipliers, int difficulty);

private:
    void wireRenderers();
    void notifyDayStep(const char* step) const {
        if (m_dayStepObserver) m_dayStepObserver(step);
    }

    // First, so that it goes last: every manager's records may lie in it.
    std::unique_ptr<SceneArena> m_pArena;
    SceneLoader* m_pSceneLoader;
    MoneyManager* m_pMoneyManager;
    InhabitantManager* m_pInhabitantManager;
    HistoricManager* m_pHistoricManager;
    World* m_pWorld;
    Map* m_pMap;
    MapRenderer* m_pMapRenderer;
    ObjectRenderer* m_pObjectRenderer;
    TransitionRenderer* m_pTransitionRenderer;
    BackgroundRenderer* m_pBackgroundRenderer;
    SeasonRenderer* m_pSeasonRenderer;
    ShaderManager* m_pShaderManager;
    TimeManager* m_pTimeManager;
    TransitionManager* m_pTransitionManager;
    ObjectManager* m_pObjectManager;
    Camera* m_pCamera;
    GridRenderer* m_pGridRenderer;
    TotalAnimationManager* m_pAnimationManager;
    SubSpritesManager* m_pSubSpritesManager;
    RectangularManager* m_pRectangularManager;
    PartialAnimationManager* m_pPartialAnimationManager;
    MiniMapManager* m_pMiniMapManager;
    EmperorManager* m_pEmperorManager;
    std::string m_sSceneLoaderFile;
    ScoreConstants m_scoreConstants;
    bool m_bActive;
    LuaManager* m_pLua;
    const SceneDrawing& m_drawing;

    std::function<void(const std::string&)> m_dayStepObserver;
    UnsavedProgress m_unsavedProgress;
};

// The running mission's entry tile (the map file's spawn tile), written by Scene::start.
extern int2 g_mapEntryTile;
// Trade constants of the running mission, read from the script by the Scene constructor:
// index 0 import, 1 export.
extern float g_richRatios[2];
extern int g_attitudeDefault;
extern std::vector<float> g_attitudeRatio;
extern float g_minToSend;
extern float g_maxToSend;
