#pragma once
#include <string>

class ButtonStateManager;
class Settings;
class LuaManager;

// CEGUI and every window. Not built yet: it shows nothing.
class GUIManager {
public:
    GUIManager(ButtonStateManager* buttons, Settings* settings)
        : m_pButtons(buttons), m_pSettings(settings) {}
    ~GUIManager() = default;

    void setLuaManager(LuaManager* lua) { m_pLuaManager = lua; }
    void init(const std::string&) {}
    void update() {}
    void render() {}
    void showOnly(const std::string&) {}
    void showWindow(const std::string&) {}
    void showMouseCursor() {}
    void reset() {}
    void setMapName(const std::string& name) { m_sMapName = name; }
    void setIsLoad(bool isLoad) { m_bIsLoad = isLoad; }
    void setInGame(bool inGame) { m_bInGame = inGame; }
    // Frees every GL resource of the GUI while the context is still current.
    void releaseGraphics() {}

private:
    ButtonStateManager* m_pButtons;
    Settings* m_pSettings;
    LuaManager* m_pLuaManager = nullptr;
    std::string m_sMapName;
    bool m_bIsLoad = false;
    bool m_bInGame = false;
};

extern GUIManager* g_guiManager;
