#pragma once
#include "scene/TopBarPaths.h"
#include "gui/WindowManager.h"
#include "util/ISerializable.h"

#include <memory>
#include <string>
#include <vector>

template <class T>
class SaveFields;

class MessageManager;

// The bar along the top of a mission: rotation, pause and speed, the in-game menu, the
// emperor's request, the tribute, the objectives, the victory and defeat panels, and the
// pop-up messages under it.
class TopbarManager : public WindowManager, public ISerializable {
public:
    explicit TopbarManager(GUIManager* gui);
    ~TopbarManager() override;

    void init(const std::string& layout) override;
    void update();
    void reset();
    bool onButtonClicked(const CEGUI::EventArgs& args);
    void openInGameMenu();
    void showWinPanel();
    void setObjectives(const std::string& text);
    // The objectives panel steps aside while a window the player opened lies under it, and
    // comes back once none does; hidden for good (a mission's end), it stays hidden.
    void setObjectivesCovered(bool covered);
    void hideObjectives();
    bool isObjectivesShown() const { return m_bObjectivesShown && !m_bObjectivesHidden; }

    void setTributeResources(const std::vector<int>& resources) { m_vTributeResources = resources; }
    void setTributeQuantities(const std::vector<float>& quantities) { m_vTributeQuantities = quantities; }
    void setTributeIndex(int index) { m_iTributeIndex = index; }
    int getTributeIndex() const { return m_iTributeIndex; }
    const std::vector<int>& getTributeResources() const { return m_vTributeResources; }
    const std::vector<float>& getTributeQuantities() const { return m_vTributeQuantities; }
    void refreshTributeButton();
    void clearTribute();
    bool isTributeAffordable() const;
    // Enables or disables the pay button, its tooltip saying why.
    void enableTributeButton(bool enabled);

    // The emperor's request waits for an answer: the messages button reopens it.
    void setRequestWaiting(bool waiting);
    // The messages button is lit while a request waits or a notice with a place was told; its
    // tooltip says what it shows, or, unlit, that nothing came yet.
    void refreshMessagesButton();

    std::shared_ptr<MessageManager> getMessageManager() const { return m_pMessageManager; }
    // Plays the date's new-year animation (spring begins during play).
    void playDateAnimation();

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<TopbarManager>& saveFields();
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    struct ChildPaths {
        static constexpr const char* RotateLeft = "Button_Rotate_Left";
        static constexpr const char* RotateRight = "Button_Rotate_Right";
        static constexpr const char* Option = "Button_Option";
        static constexpr const char* Messages = "Button_Messages";
        static constexpr const char* SendResources = "Button_SendResources";
        static constexpr const char* Bar = "Decoration_TopBar";
        static constexpr const char* Pause = "Decoration_TopBar/Button_Pause";
        static constexpr const char* SpeedDown = "Decoration_TopBar/Button_Speed_Down";
        static constexpr const char* SpeedUp = "Decoration_TopBar/Button_Speed_Up";
        static constexpr const char* Money = TopBarPaths::Money;
        static constexpr const char* Population = TopBarPaths::Population;
        static constexpr const char* Automaton = TopBarPaths::Automaton;
        static constexpr const char* PopulationIcon = TopBarPaths::PopulationIcon;
        static constexpr const char* AutomatonIcon = TopBarPaths::AutomatonIcon;
        static constexpr const char* Happiness = TopBarPaths::Happiness;
        static constexpr const char* Date = TopBarPaths::Date;
        static constexpr const char* Season = TopBarPaths::Season;
        static constexpr const char* Direction = TopBarPaths::Direction;
        static constexpr const char* PauseSign = TopBarPaths::PauseSign;
        static constexpr const char* Acceleration = TopBarPaths::Acceleration;
        static constexpr const char* SpeedInfo = TopBarPaths::SpeedInfo;
        static constexpr const char* Objectives = "Text_Objectives";
        static constexpr const char* WinPanel = "Decoration_WinWindow";
        static constexpr const char* WinText = "Decoration_WinWindow/Text_Win";
        static constexpr const char* Continue = "Decoration_WinWindow/Button_Continue";
        static constexpr const char* QuitWin = "Decoration_WinWindow/Button_QuitWin";
        static constexpr const char* DefeatPanel = "Decoration_DefeatWindow";
        static constexpr const char* DefeatText = "Decoration_DefeatWindow/Text_Defeat";
        static constexpr const char* Restart = "Decoration_DefeatWindow/Button_Restart";
        static constexpr const char* QuitDefeat = "Decoration_DefeatWindow/Button_QuitDefeat";
        static constexpr const char* all[] = {
            RotateLeft, RotateRight, Option,      Messages,     SendResources,  Bar,           Pause,     SpeedDown,
            SpeedUp,    Money,       Population,  Automaton,    PopulationIcon, AutomatonIcon, Happiness, Date,
            Season,     Direction,   PauseSign,   Acceleration, SpeedInfo,      Objectives,    WinPanel,  WinText,
            Continue,   QuitWin,     DefeatPanel, DefeatText,   Restart,        QuitDefeat};
    };

private:
    // A press the bar handles itself, found by the name at the end of the button's path; the
    // bar's other buttons are the input's (rotation, pause, speed) and go out as button clicks.
    struct Press {
        const char* path;
        void (TopbarManager::*handler)();
    };
    static const Press kPresses[];

    void openMenuFromBar();
    void quitWon();
    void quitLost();
    void quitMission(bool won);
    void continueAfterVictory();
    void restartMission();
    void payTribute();
    // The messages button: the running request of the emperor, or else the latest notices
    // with a place, shown again.
    void showMessages();

    void subscribeButtons() override;
    void setTexts() override;
    // The treasury's tooltip names the balance and how low spending may take it; each speed
    // button's names the speed in force and the keys that do the same.
    void refreshFigureTooltips();
    void setTooltipOnChange(std::size_t slot, const std::string& path, const std::string& text);
    void fitObjectivesPanel();
    // Where the panel must end: above the minimap, which rises above the bottom bar on the
    // panel's side, or above the bar alone while the minimap is hidden.
    float objectivesFloor(float parentHeight) const;

    static constexpr float kObjectivesPadding = 16.f;
    static constexpr float kObjectivesMinHeight = 120.f;
    // Room left for the bottom bar under the panel.
    static constexpr float kObjectivesBottomMargin = 130.f;

    std::shared_ptr<MessageManager> m_pMessageManager;
    bool m_bObjectivesShown = false;
    bool m_bObjectivesHidden = false;
    bool m_bObjectivesCovered = false;
    bool m_bRequestWaiting = false;
    int m_iTributeIndex = 0;
    std::vector<int> m_vTributeResources;
    std::vector<float> m_vTributeQuantities;
    CEGUI::AnimationInstance* m_pNewYearAnimation = nullptr;
    // The tooltips refreshFigureTooltips last wrote: the treasury, pause, slower, faster.
    std::string m_vFigureTooltips[4];
};
