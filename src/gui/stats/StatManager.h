#pragma once
#include <CEGUI/Vector.h>

#include <string>
#include <vector>

class GUIManager;
class ObjectManager;
class StatPolitic;
class StatTab;

// The statistics screen: eight tabs, one layout each, at most one of them shown.
class StatManager {
public:
    // A tab's name, layout and navigation button, in the order of creation and display.
    struct TabInfo {
        const char* name;
        const char* layout;
        const char* button;
    };
    static constexpr TabInfo kTabs[] = {
        {"CityStat", "Stat_CityStat.layout", "Button_CityStat"},
        {"Money", "Stat_Money.layout", "Button_Money"},
        {"Politic", "Stat_Politic.layout", "Button_Politic"},
        {"Resources", "Stat_Resources.layout", "Button_Resources"},
        {"Services", "Stat_Services.layout", "Button_Services"},
        {"Steam", "Stat_Steam.layout", "Button_Steam"},
        {"Workers", "Stat_Workers.layout", "Button_Workers"},
        {"Monument", "Stat_Monuments.layout", "Button_Monument"},
    };
    // The bars of the population chart: one a month over five years.
    static constexpr int kPopulationBars = 60;

    explicit StatManager(GUIManager* gui);
    ~StatManager();
    StatManager(const StatManager&) = delete;
    StatManager& operator=(const StatManager&) = delete;

    // Loads the eight layouts; the tabs start hidden.
    void init();
    // Shows the tab of that name and refreshes it; other tabs stay as they are.
    void show(const std::string& name);
    void hideAll();
    // The tab switch of the navigation bar.
    void showTab(const std::string& name);
    bool isAnyVisible() const;
    bool isHit(const CEGUI::Vector2f& point) const;
    void setTribute(int index, const std::vector<int>& resources, const std::vector<float>& quantities);
    // The running scene's objects, written when a scene is launched.
    void setObjectManager(ObjectManager* objects);

    StatPolitic* getPolitic() const { return m_pPolitic; }
    const std::vector<StatTab*>& getTabs() const { return m_vTabs; }

private:
    std::vector<StatTab*> m_vTabs;
    StatPolitic* m_pPolitic = nullptr;
};
