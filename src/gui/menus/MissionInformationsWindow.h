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
    // Its Return: back to the mission selection.
    void goBack();
    void destroyClones();
    // Why Play did not start the mission; an empty text hides it.
    void showMessage(const std::string& text);

    int getMissionIndex() const { return m_iMissionIndex; }
    const std::vector<CEGUI::Window*>& getDiscussion() const { return m_vDiscussion; }
    std::vector<std::string> requiredChildren() const override;

    // Below kPrefix.
    struct ChildPaths {
        static constexpr const char* ReturnButton = "Button_Return";
        static constexpr const char* Play = "Button_Play";
        static constexpr const char* Name = "Decoration_MissionName/MissionName";
        static constexpr const char* Discussion = "Decoration_MissionDiscussion/Text_MissionDiscussion";
        static constexpr const char* ObjectivesTitle = "Decoration_Objectifs/Text_Title";
        static constexpr const char* Objectives = "Decoration_Objectifs/Text_Objective";
        static constexpr const char* TipsTitle = "Decoration_Tips/Text_Title";
        static constexpr const char* Tips = "Decoration_Tips/Text_Tips";
        static constexpr const char* Timer = "Decoration_Timer";
        static constexpr const char* TimeIndicator = "Decoration_Timer/Container_TimeIndicator/Image_TimerIndicator";
        static constexpr const char* Dates = "Decoration_Timer/Text_Date";
        static constexpr const char* Message = "Text_Message";
        static constexpr const char* all[] = {ReturnButton, Play, Name,  Discussion,    ObjectivesTitle, Objectives,
                                              TipsTitle,    Tips, Timer, TimeIndicator, Dates,           Message};
    };
    static constexpr const char* kPrefix = "Background_Image/Background_Mission/";

protected:
    void subscribeButtons() override;
    void setTexts() override;

private:
    std::string path(const std::string& child) const { return kPrefix + child; }

    std::vector<CEGUI::Window*> m_vDiscussion;
    int m_iMissionIndex = -1;
    std::string m_sMapName;
};
