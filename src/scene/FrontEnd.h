#pragma once
#include "util/int2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Scene;

// Everything the simulation asks of the player's side of the game: the HUD's texts, images
// and buttons, the windows and notices the mission opens, sounds and music, the autosave, the
// pointer's tile and the chosen building rotation. The core calls only this; the front end
// implements it with the GUI, audio and input, and HeadlessFrontEnd serves the tests and the
// benchmarks. While none is installed (g_frontEnd null) nothing is shown or played, as in a
// game without windows.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // HUD windows, by window name and child path.
    virtual void setWindowText(const std::string& window, const std::string& child, const std::string& text) = 0;
    virtual void setWindowTooltip(const std::string& window, const std::string& child, const std::string& text) = 0;
    virtual void setWindowImage(const std::string& window, const std::string& child, const std::string& image) = 0;
    virtual void setWindowTextColour(const std::string& window, const std::string& child,
                                     const std::string& colour) = 0;
    virtual void setWindowVisible(const std::string& window, const std::string& child, bool visible) = 0;
    // The top bar's date animation of a new season.
    virtual void playDateAnimation() = 0;
    virtual void setRebellion(bool on) = 0;
    virtual void setDirection(int rotation) = 0;
    virtual void refreshBuildingWindows() = 0;
    // A bottom-bar button, by its child path or building type.
    virtual void setButtonActive(bool active, const std::string& button) = 0;
    // The minimap's picture (colour words, red in the lowest byte, row by row) shown on the
    // bottom bar; released when its scene goes.
    virtual void showMiniMap(const std::vector<std::uint32_t>& texels, int2 size) = 0;
    virtual void releaseMiniMap() = 0;

    // Windows and notices of the mission.
    virtual void openEventWindow(int mission, const std::string& key, const std::string& window) = 0;
    virtual void showMoneyRequest(int amount, const std::string& key) = 0;
    virtual void showResourceRequest(int resource, const std::string& key) = 0;
    virtual void startTutorial(int first, int second) = 0;
    virtual void addMessage(const std::string& key, int2 tile) = 0;
    virtual void setObjectives(const std::string& text) = 0;
    virtual void setTributeInfos(int index, const std::vector<int>& resources,
                                 const std::vector<float>& quantities) = 0;

    // Sound and music.
    virtual void playSound(const std::string& name) = 0;
    // Whether music plays at all; the track is drawn only then.
    virtual bool hasMusic() const = 0;
    virtual void playMusicIfTimerElapsed(const std::string& track) = 0;

    // The game around the scene.
    // Saves the running game under the name, with its thumbnail.
    virtual void autosave(const std::string& name) = 0;
    // The window's resolution; none without settings.
    virtual std::optional<int2> getResolution() const = 0;
    // The map tile under the pointer; none without a pointer.
    virtual std::optional<int2> getTileUnderCursor() const = 0;
    // Whether the pointer rests on a window, where a click never reaches the map.
    virtual bool isCursorOverWindow() const = 0;
    // The rotation the player chose for the next building.
    virtual int getBuildingRotation() const = 0;
    // The running mission, null between missions.
    virtual Scene* getScene() const = 0;
};

extern FrontEnd* g_frontEnd;
