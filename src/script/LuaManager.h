#pragma once
#include <memory>
#include <string>
#include <vector>

struct lua_State;

// The game-logic script host. Not built yet: the script is not loaded and every call
// answers nothing.
class LuaManager {
public:
    explicit LuaManager(lua_State* state) : m_pState(state) {}
    ~LuaManager() = default;

    void initGame(const std::string&) {}
    void initScene(int, bool) {}
    void setDifficulty(int) {}
    std::string getMissionInfosString(int, const std::string&) { return {}; }
    lua_State* getState() const { return m_pState; }

private:
    lua_State* m_pState;
};

std::shared_ptr<std::vector<std::string>> getConstantStringVector(LuaManager& lua,
                                                                  const std::string& name,
                                                                  bool startIndex);
std::vector<std::string>& getResourceNames();
extern std::vector<std::string> g_resourceNames;
