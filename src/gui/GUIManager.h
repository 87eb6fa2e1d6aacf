#pragma once
#include <cstdint>
#include <string>

class BotbarManager;
class ButtonStateManager;
class TopbarManager;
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

    BotbarManager* getBotbarManager() const { return nullptr; }
    TopbarManager* getTopbarManager() const { return nullptr; }
    // Windows that take the keyboard (menus, dialogs); modal adds the building windows.
    bool isBlockingWindowOpen() const { return false; }
    bool isModalWindowOpen() const { return false; }
    void setWindowText(const std::string&, const std::string&, const std::string&) {}
    void setWindowVisible(const std::string&, const std::string&, bool) {}
    void setWindowImage(const std::string&, const std::string&, const std::string&) {}
    void setWindowTextColour(const std::string&, const std::string&, const std::string&) {}
    void setCursor(const std::string&) {}
    void openCheatWindow() {}
    // The open building window re-reads its object (each game day).
    void refreshBuildingWindows() {}
    // The compass letter of the view rotation.
    void setDirection(int) {}
    // The construction bar's "a building button is chosen" flag.
    void setBuildToolChosen(bool) {}

    // Raw input for the GUI: CEGUI key scan codes, Unicode code points, window pixels.
    void injectKeyDown(int) {}
    void injectKeyUp(int) {}
    void injectChar(std::uint32_t) {}
    void injectMousePosition(float, float) {}
    void injectMouseWheelChange(float) {}

private:
    ButtonStateManager* m_pButtons;
    Settings* m_pSettings;
    LuaManager* m_pLuaManager = nullptr;
    std::string m_sMapName;
    bool m_bIsLoad = false;
    bool m_bInGame = false;
};

extern GUIManager* g_guiManager;
