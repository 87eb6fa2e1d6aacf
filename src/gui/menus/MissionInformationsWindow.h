#pragma once
#include "gui/WindowManager.h"

#include <string>
#include <vector>

// The briefing between the mission selection and a tutorial or campaign mission: the
// opening discussion, objectives, tips and the mission's place on the campaign's time line.
class MissionInformationsWindow : public WindowManager {
public:
    explicit MissionInformationsWindow(GUIManager* gui);
    ~MissionInformationsWindow() override;
    void init(const std::string& layout) override;

    // Fills the window for the 0-based mission index.
    void refresh(int missionIndex, const std::string& mapName);
    bool onButtonClicked(const CEGUI::EventArgs& args);
    void destroyClones();

    int getMissionIndex() const { return m_iMissionIndex; }
    const std::vector<CEGUI::Window*>& getDiscussion() const { return m_vDiscussion; }
    std::vector<std::string> requiredChildren() const override;

protected:
    void subscribeButtons() override;
    void setTexts() override;

private:
    std::string path(const std::string& child) const { return "Background_Image/Background_Mission/" + child; }

    std::vector<CEGUI::Window*> m_vDiscussion;
    int m_iMissionIndex = -1;
    std::string m_sMapName;
};
