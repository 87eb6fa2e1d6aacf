#pragma once
#include <string>

class LuaManager;
class ConstructionTool;
class ButtonStateManager;

// One running mission. Not built yet: a scene never becomes active.
class Scene {
public:
    Scene(LuaManager* lua, const std::string& mapName) : m_pLuaManager(lua), m_sMapName(mapName) {}
    ~Scene() = default;

    bool isActive() const { return m_bActive; }
    void update(LuaManager*) {}
    void start(LuaManager*) {}
    // Draws background, map, transitions, the grid (when the buttons' grid flag is set) and
    // the objects, in that order.
    void render(ButtonStateManager*) {}
    void initNewGame(LuaManager*) {}
    void setSceneLoaderFile(const std::string& name) { m_sSceneLoaderFile = name; }
    ConstructionTool* getConstructionTool() const { return nullptr; }

private:
    LuaManager* m_pLuaManager;
    std::string m_sMapName;
    std::string m_sSceneLoaderFile;
    bool m_bActive = false;
};
