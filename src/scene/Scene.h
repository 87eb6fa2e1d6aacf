#pragma once
#include "app/TimeManager.h"

#include <string>

class LuaManager;
class ConstructionTool;
class ButtonStateManager;
class Camera;
class MiniMapManager;

// One running mission. Not built yet: a scene never becomes active.
class Scene {
public:
    Scene(LuaManager* lua, const std::string& mapName)
        : m_pLuaManager(lua), m_sMapName(mapName), m_pTimeManager(new TimeManager()) {}
    ~Scene() { delete m_pTimeManager; }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    bool isActive() const { return m_bActive; }
    void update(LuaManager*) {}
    void start(LuaManager*) {}
    // Draws background, map, transitions, the grid (when the buttons' grid flag is set) and
    // the objects, in that order.
    void render(ButtonStateManager*) {}
    void initNewGame(LuaManager*) {}
    void setSceneLoaderFile(const std::string& name) { m_sSceneLoaderFile = name; }
    ConstructionTool* getConstructionTool() const { return nullptr; }
    TimeManager* getTimeManager() const { return m_pTimeManager; }
    // Turns the view a quarter turn (+1 left, -1 right) around the tile in the centre.
    void rotateView(int) {}
    Camera* getCamera() const { return nullptr; }
    MiniMapManager* getMiniMapManager() const { return nullptr; }
    // Victory scores and the treasury they read.
    float computeTimeScore() const { return 0.f; }
    float computeHouseScore() const { return 0.f; }
    float computeBuildingScore() const { return 0.f; }
    int getTreasury() const { return 0; }

private:
    LuaManager* m_pLuaManager;
    std::string m_sMapName;
    std::string m_sSceneLoaderFile;
    TimeManager* m_pTimeManager;
    bool m_bActive = false;
};
