#pragma once
#include <CEGUI/Vector.h>

#include <string>
#include <vector>

class GUIManager;
class StatPolitic;
class WindowManager;

// The statistics screen: eight tabs, one layout each, shown one at a time.
class StatManager {
public:
    explicit StatManager(GUIManager* gui);
    ~StatManager();
    StatManager(const StatManager&) = delete;
    StatManager& operator=(const StatManager&) = delete;

    // Loads the eight tab layouts ("Stat<tab>.layout"); the tabs start hidden.
    void init();
    // Shows one tab by its name ("CityStat", "Money", ...) and hides the others.
    void show(const std::string& tab);
    void hideAll();
    bool isAnyVisible() const;
    bool isHit(const CEGUI::Vector2f& point) const;
    void setTribute(int index, const std::vector<int>& resources, const std::vector<float>& quantities);

    StatPolitic* getPolitic() const { return m_pPolitic; }
    const std::vector<std::pair<std::string, WindowManager*>>& getTabs() const { return m_vTabs; }

private:
    GUIManager* m_pGUI;
    StatPolitic* m_pPolitic;
    std::vector<std::pair<std::string, WindowManager*>> m_vTabs;
};
