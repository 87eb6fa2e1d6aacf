#pragma once
#include "gui/WindowManager.h"
#include "util/ISerializable.h"

template <class T>
class SaveFields;

// The victory window: the mission's closing dialogue, its name, the score lines and the total,
// and one button back to the mission selection. It keeps the scores of the last victory and
// saves them with the GUI, so a won game loaded again shows the same scores.
class WinWindowManager : public WindowManager, public ISerializable {
public:
    explicit WinWindowManager(GUIManager* gui);
    ~WinWindowManager() override;
    void init(const std::string& layout) override;
    // Fills the window for mission number n (from 1) and shows it alone.
    void refresh(int mission);
    void setScores(float total, float time, float money, float building, float population, float multiplicator);
    float getTotalScore() const { return m_fTotal; }
    const std::vector<CEGUI::Window*>& getDiscussion() const { return m_vDiscussion; }
    std::vector<std::string> requiredChildren() const override;

    static const SaveFields<WinWindowManager>& saveFields();
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;

    struct ChildPaths {
        static constexpr const char* Quit = "Background_Colored/Background_Trade/Button_QuitWin";
        static constexpr const char* Victory = "Background_Colored/Background_Trade/Decoration_Victory/Label";
        static constexpr const char* ScoreTitle = "Background_Colored/Background_Trade/Decoration_Score/Text_Title";
        static constexpr const char* Name = "Background_Colored/Background_Trade/Decoration_TradeTitle/Text_TradeTitle";
        static constexpr const char* Discussion =
            "Background_Colored/Background_Trade/Decoration_MissionDiscussion/Text_MissionDiscussion";
        static constexpr const char* Scores = "Background_Colored/Background_Trade/Decoration_Score/Text_Tips";
        static constexpr const char* Total =
            "Background_Colored/Background_Trade/Decoration_Score/Decoration_TotalScore/Label";
        static constexpr const char* all[] = {Quit, Victory, ScoreTitle, Name, Discussion, Scores, Total};
    };

private:
    void subscribeButtons() override;
    void setTexts() override;
    bool onButtonClicked(const CEGUI::EventArgs& e);

    std::vector<CEGUI::Window*> m_vDiscussion;
    int m_iMission = 0; // mission number - 1
    float m_fTotal = 0.f, m_fTime = 0.f, m_fMoney = 0.f, m_fBuilding = 0.f, m_fPopulation = 0.f;
    float m_fMultiplicator = 1.f;
};
