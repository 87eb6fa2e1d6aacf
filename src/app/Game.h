#pragma once
#include "events/EventBus.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class ButtonStateManager;
class FpsManager;
class Graphic;
class GUIManager;
class Event_LaunchScene;
class Event_Quit;
class Event_Screenshot;
class Input;
class LuaManager;
struct MapFile;
class MusicManager;
class Scene;
class Settings;
class SoundManager;
class VideoPlayer;
class Window;
struct lua_State;

// Owns every long-lived service, starts them in a fixed order, runs the main loop and
// starts, restarts and ends missions.
class Game {
public:
    explicit Game(std::string loaderFileName);
    ~Game();

    // init, the loop until the quit flag is set, then the platform shut-down.
    void run();
    void init();
    // One turn of the main loop.
    void frame();
    // The platform shut-down after the loop.
    void shutdown();

    void pumpMessages();
    // objectsFromSave: a save read next replaces every object, so the map's own are left out.
    // The three are false when the mission's map cannot be read (or its start state is
    // refused): the running game, or the menu, is then as it was, and getSaveMessage() says why.
    bool launchMission(int missionIndex, bool forceNew, bool objectsFromSave = false);
    bool launchScene(const Event_LaunchScene& event);
    // Handler of Event_LaunchScene; a map that cannot be read is told to the player there.
    void onLaunchScene(const Event_LaunchScene& event);
    bool restartMission(int missionIndex, bool forceNew, bool objectsFromSave = false);
    // The longest part of a map's fault its message quotes (the log has it whole): the message
    // fits the three lines the mission windows give it.
    static constexpr std::size_t kMaxQuotedMapFault = 100;
    // The map file the script names for a mission.
    std::string missionMap(int missionIndex) const;
    // The name of the running mission's own quick save or autosave ("quicksave-2"): a save of
    // one mission never replaces another's. Without a running mission, the kind alone.
    std::string missionSaveName(const std::string& kind) const;
    // Reads the map a scene is about to be built on, before anything of the running game is
    // touched, and keeps it for that scene; false, with the player told which map and what is
    // wrong with it, when it cannot be read.
    bool readMap(const std::string& mapName);
    void deleteScene();
    // Saves and loads (SaveGame): false, with the reason shown to the player and kept in
    // getSaveMessage(), when nothing was written or the file was refused.
    bool save(const std::string& name);
    // The thumbnail "SaveImage/<name>.bmp" is grabbed from the next frame, before it is
    // presented, at the drawable's real size (the screen size arguments are not needed).
    void saveThumbnail(const std::string& name, int screenWidth, int screenHeight);
    bool load(const std::string& name, bool fromSave);
    void reportSaveProblem(const std::string& text);
    const std::string& getSaveMessage() const { return m_sSaveMessage; }
    void onQuit(const Event_Quit& event);
    void onScreenshot(const Event_Screenshot& event);
    // Draws the frame and presents it.
    void render();
    // One turn of the loop in n draws its frame (1, the default, draws them all); the others
    // draw only the windows, unseen, since drawing is what lays some of them out. A run nobody watches, like the test harness, draws
    // fewer; a frame that a screenshot or a thumbnail waits for is always drawn.
    void setFramesPerDrawing(int n) { m_iFramesPerDrawing = n < 1 ? 1 : n; }
    int getFramesPerDrawing() const { return m_iFramesPerDrawing; }
    // Whether the last turn of the loop drew its frame.
    bool isFrameDrawn() const { return m_bFrameDrawn; }

    float getBestScore(unsigned row) const;
    // Profile (Profile): best scores per mission and difficulty, and the chosen difficulty.
    void finishMission();
    void recordScore(unsigned row);
    void writeProfile();
    void readProfile();

    bool isQuit() const { return m_bQuit; }
    // The film played before the loading screen; none when empty.
    void setIntroFilm(const std::string& path) { m_sIntroFilm = path; }
    bool isLoading() const { return m_bLoading.load(); }
    Scene* getScene() const { return m_pScene; }
    Graphic* getGraphic() const { return m_pGraphic; }
    Window* getWindow() const { return m_pWindow; }
    Settings* getSettings() const { return m_pSettings; }
    GUIManager* getGUIManager() const { return m_pGUI; }
    ButtonStateManager* getButtonStateManager() const { return m_pButtons; }
    Input* getInput() const { return m_pInput; }
    FpsManager* getFpsManager() const { return m_pFpsManager; }
    MusicManager* getMusicManager() const { return m_pMusicManager; }
    SoundManager* getSoundManager() const { return m_pSoundManager; }
    LuaManager* getLuaManager() const { return m_pLuaManager; }
    int getDifficulty() const { return m_iDifficulty; }
    void setDifficulty(int difficulty) { m_iDifficulty = difficulty; }
    bool hasAudio() const { return m_bAudio; }
    std::vector<std::vector<float>>& getBestScores() { return m_vBestScores; }

private:
    std::string* m_pLoaderFileName;
    Graphic* m_pGraphic;
    Window* m_pWindow;
    Settings* m_pSettings;
    Scene* m_pScene;
    GUIManager* m_pGUI;
    ButtonStateManager* m_pButtons;
    Input* m_pInput;
    FpsManager* m_pFpsManager;
    MusicManager* m_pMusicManager;
    SoundManager* m_pSoundManager;
    LuaManager* m_pLuaManager;
    VideoPlayer* m_pVideoPlayer;
    bool m_bQuit;
    int m_iDifficulty;
    std::atomic<bool> m_bLoading;
    std::vector<std::vector<float>> m_vBestScores;

    lua_State* m_pLuaState = nullptr;
    bool m_bSdlStarted = false;
    bool m_bAudio = false;

    // Grabs that wait for the next frame, taken before it is presented.
    void takePendingGrabs(bool afterGui);
    // The whole frame, presented, or the windows alone, not presented.
    void drawFrame(bool whole);
    std::string m_sPendingThumbnail;
    bool m_bScreenshotPending = false;
    int m_iFramesPerDrawing = 1;
    int m_iUndrawnFrames = 0;
    bool m_bFrameDrawn = false;
    std::string m_sSaveMessage;
    // The map readMap read for the scene about to be built.
    std::unique_ptr<MapFile> m_pNextMap;
    std::string m_sIntroFilm = "CINEMATIQUE_INTRODUCTION.mp4";
    EventSubscriptions m_subscriptions;
};

extern Game* g_game;
Game* getGame();
