#pragma once

class LuaManager;
class ConstructionTool;

// Button and key actions. Not built yet: it only keeps what its owners hand it.
class ButtonStateManager {
public:
    ButtonStateManager() = default;
    ~ButtonStateManager() = default;

    void setLuaManager(LuaManager* lua) { m_pLuaManager = lua; }
    void setConstructionTool(ConstructionTool* tool) { m_pConstructionTool = tool; }
    bool isGridShown() const { return m_bGrid; }

private:
    LuaManager* m_pLuaManager = nullptr;
    ConstructionTool* m_pConstructionTool = nullptr;
    bool m_bGrid = false;
};
