#pragma once
#include "gui/WindowManager.h"

#include <map>
#include <string>
#include <vector>

// The mission chooser: a category (tutorial, campaign, sandbox), its unlocked missions, the
// selected mission's details, the difficulty and Play.
class MissionSelectionWindowManager : public WindowManager {
public:
    explicit MissionSelectionWindowManager(GUIManager* gui);
    ~MissionSelectionWindowManager() override;
    void init(const std::string& layout) override;

    bool onButtonClicked(const CEGUI::EventArgs& args);
    void showCategory(const std::string& category);
    // Marks the difficulty button (0 Easy, 1 Normal, 2 Hard).
    void setDifficulty(int difficulty);
    void resetSelection();

    const std::string& getCategory() const { return m_sCategory; }
    int getSelectedMission() const { return m_iSelectedMission; }
    // The listed missions (0-based), in listing order.
    std::vector<int> getListedMissions() const;
    std::vector<std::string> requiredChildren() const override;

protected:
    void subscribeButtons() override;
    void setTexts() override;

private:
    void showMissionDetails();
    void destroyItems();
    std::string path(const std::string& child) const { return "Background_Image/Background_Trade/" + child; }

    std::vector<CEGUI::Window*> m_vItems;
    std::map<int, std::string> m_mMissionMaps;
    int m_iSelectedMission = 0;
    std::string m_sCategory;
    CEGUI::Window* m_pSelectedItem = nullptr;
};
