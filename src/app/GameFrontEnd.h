#pragma once
#include "scene/FrontEnd.h"

// The running game's side of the simulation: each call goes to the game's GUI, sound, music,
// saves, mouse or buttons, once they exist, exactly as the simulation called them before it
// was a library of its own. Installed by the Game while its GUI exists.
class GameFrontEnd : public FrontEnd {
public:
    void setWindowText(const std::string& window, const std::string& child, const std::string& text) override;
    void setWindowTooltip(const std::string& window, const std::string& child, const std::string& text) override;
    void setWindowImage(const std::string& window, const std::string& child, const std::string& image) override;
    void setWindowTextColour(const std::string& window, const std::string& child, const std::string& colour) override;
    void setWindowVisible(const std::string& window, const std::string& child, bool visible) override;
    void playDateAnimation() override;
    void setRebellion(bool on) override;
    void setDirection(int rotation) override;
    void refreshBuildingWindows() override;
    void setButtonActive(bool active, const std::string& button) override;
    void showMiniMap(const std::vector<std::uint32_t>& texels, int2 size) override;
    void releaseMiniMap() override;
    void openEventWindow(int mission, const std::string& key, const std::string& window) override;
    void showMoneyRequest(int amount, const std::string& key) override;
    void showResourceRequest(int resource, const std::string& key) override;
    void startTutorial(int first, int second) override;
    void addMessage(const std::string& key, int2 tile) override;
    void setObjectives(const std::string& text) override;
    void setTributeInfos(int index, const std::vector<int>& resources, const std::vector<float>& quantities) override;
    void playSound(const std::string& name) override;
    bool hasMusic() const override;
    void playMusicIfTimerElapsed(const std::string& track) override;
    void autosave(const std::string& name) override;
    std::optional<int2> getResolution() const override;
    std::optional<int2> getTileUnderCursor() const override;
    bool isCursorOverWindow() const override;
    int getBuildingRotation() const override;
    Scene* getScene() const override;
};
