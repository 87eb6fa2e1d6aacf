#pragma once
#include "scene/FrontEnd.h"

#include <string>
#include <vector>

// The front end of a game without windows: it shows and plays nothing, and writes down
// every call the simulation made, in order, as one line each ("playSound PutRoad1"), so that
// tests can read what the player would have seen and heard. The pointer's tile and the
// building rotation are what the test sets.
class HeadlessFrontEnd : public FrontEnd {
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
    // The minimap's picture is kept, not written down: it changes with every view move.
    void showMiniMap(const std::vector<std::uint32_t>& texels, int2 size) override {
        m_vMiniMap = texels;
        m_iMiniMapSize = size;
    }
    void releaseMiniMap() override {
        m_vMiniMap.clear();
        m_iMiniMapSize = int2(0, 0);
    }
    const std::vector<std::uint32_t>& getMiniMap() const { return m_vMiniMap; }
    int2 getMiniMapSize() const { return m_iMiniMapSize; }
    void openEventWindow(int mission, const std::string& key, const std::string& window) override;
    void showMoneyRequest(int amount, const std::string& key) override;
    void showResourceRequest(int resource, const std::string& key) override;
    void startTutorial(int first, int second) override;
    void addMessage(const std::string& key, int2 tile) override;
    void setObjectives(const std::string& text) override;
    void setTributeInfos(int index, const std::vector<int>& resources, const std::vector<float>& quantities) override;
    void playSound(const std::string& name) override;
    // Music requests are written down like everything else.
    bool hasMusic() const override { return true; }
    void playMusicIfTimerElapsed(const std::string& track) override;
    void autosave(const std::string& name) override;
    std::optional<int2> getResolution() const override { return std::nullopt; }
    std::optional<int2> getTileUnderCursor() const override { return m_cursorTile; }
    bool isCursorOverWindow() const override { return m_bCursorOverWindow; }
    int getBuildingRotation() const override { return m_iBuildingRotation; }
    Scene* getScene() const override { return m_pScene; }

    void setScene(Scene* scene) { m_pScene = scene; }
    void setCursorTile(std::optional<int2> tile) { m_cursorTile = tile; }
    void setCursorOverWindow(bool over) { m_bCursorOverWindow = over; }
    void setBuildingRotation(int rotation) { m_iBuildingRotation = rotation; }

    const std::vector<std::string>& calls() const { return m_vCalls; }
    // The calls whose line starts with the word (the function's name).
    std::vector<std::string> callsTo(const std::string& function) const;
    void clearCalls() { m_vCalls.clear(); }

private:
    void record(std::string line) { m_vCalls.push_back(std::move(line)); }

    std::vector<std::string> m_vCalls;
    std::vector<std::uint32_t> m_vMiniMap;
    int2 m_iMiniMapSize{0, 0};
    Scene* m_pScene = nullptr;
    std::optional<int2> m_cursorTile;
    bool m_bCursorOverWindow = false;
    int m_iBuildingRotation = 0;
};
