#pragma once
#include "support/core/ScopedProcessState.h"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Game;
class Scene;

// A fresh temporary folder, removed with everything in it by the destructor; one that cannot
// be made throws, so no test writes beside it.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return m_sPath; }
    std::string file(const std::string& name) const { return m_sPath + "/" + name; }

private:
    std::string m_sPath;
};

// Builds the real Game on the laid-out runtime tree, with a fresh user folder, a fixed
// random seed and a clock that advances by a fixed frame time, and drives it the way a
// player does: SDL events pushed into the queue, then whole frames.
class GameHarness {
public:
    // The player's folder a harness plays in, removed when its last holder lets it go: a
    // restart is a harness made on the folder of the one before, which keeps the player's files.
    using PlayerHome = std::shared_ptr<const TempFolder>;
    // home: the folder of an earlier harness (a restart); a fresh one when null.
    explicit GameHarness(PlayerHome home = nullptr);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    Game& game() { return *m_pGame; }
    // Game::init with the fixed clock.
    void init();
    // A new game of that mission, started the way a rules test wants it: past the first frame,
    // with no menu in between. The scene, or null when it could not start.
    Scene* launchMission(int missionIndex);
    // Advances the clock by one frame time and runs one turn of the main loop.
    void frame();
    void frames(int count);
    // Runs frames until the quit flag is set or the limit is reached; the frame count run.
    int runUntilQuit(int limit);

    void pushQuit();
    void pushKey(SDL_Scancode scancode, bool down);
    void pushMouseMotion(int x, int y);
    void pushMouseButton(int x, int y, std::uint8_t button, bool down);
    // Wheel notches: positive turns it away from the player (zoom in).
    void pushWheel(int notches);
    // The text a keyboard sends after a key press (SDL_TEXTINPUT).
    void pushText(const std::string& utf8);

    // What a player does, each step followed by a frame so the game sees it as separate input.
    void moveTo(int x, int y);
    void click(int x, int y, std::uint8_t button = SDL_BUTTON_LEFT);
    // Both presses and releases handled in one frame: the toolkit counts a second press within
    // a third of a second of real time as a double click, which frames under load can outlast.
    void doubleClick(int x, int y);
    void pressKey(SDL_Scancode scancode);
    // Types text key by key: key down, the character, key up, for every character.
    void typeText(const std::string& text);
    void turnWheel(int x, int y, int notches);

    // The RGB of a pixel of the frame the game shows now, (0, 0) at the top left. The harness
    // draws one frame in kFramesPerDrawing and draws the current one first when it was not.
    std::uint32_t readPixel(int x, int y);

    // When $GEARHAVEN_SHOT_DIR is set, writes the current frame there as <name>.png, so a
    // developer can look at what a test drove the game to.
    void shot(const std::string& name);

    // The player's folder of the harness made last, while that harness lives.
    static std::string home();
    const PlayerHome& playerHome() const { return m_playerHome; }
    std::uint32_t now() const { return m_iTicks; }
    void setFrameTime(std::uint32_t ms) { m_iFrameTime = ms; }
    // The tutorial mission opens its pages at each step and pauses the calendar until they
    // are read. By default the harness reads them at once, pressing Next with the mouse after
    // every frame in which they show, so that tests about other things can play that mission.
    void setTurnTutorialPages(bool on) { m_bTurnTutorialPages = on; }

    // Software drawing under the virtual display costs far more than a turn of the simulation.
    static constexpr int kFramesPerDrawing = 8;

private:
    static constexpr int kMaxTutorialPages = 50;
    void drawIfUndrawn();
    void turnTutorialPage();

    // Held first, so the folder goes only after the game and the environment let go of it.
    PlayerHome m_playerHome;
    // What the harness changes in the process, given back when it is destroyed.
    std::optional<ScopedEnvironmentVariable> m_home;
    std::optional<ScopedWorkingFolder> m_workingFolder;
    Game* m_pGame = nullptr;
    bool m_bTurnTutorialPages = true;
    bool m_bTurningPage = false;
    std::uint32_t m_iTicks = 1000;
    std::uint32_t m_iFrameTime = 16;
};

// Text helpers for file checks.
std::string readTextFile(const std::string& path);
void writeTextFile(const std::string& path, const std::string& content);
// Writes the player's settings file with the shipped settings in that language, as a player
// who has started the game before has it (the desktop's language no longer decides).
void writePlayerLanguage(const std::string& language);
