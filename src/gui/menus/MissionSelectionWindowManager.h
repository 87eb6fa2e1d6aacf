/*
 * Keeps the state of the choice between two clicks. An empty m_sCategory means that no category is
 * open; opening one creates the items in m_vItems, and clicking an item sets m_iSelectedMission
 * and m_pSelectedItem together. Changing the category or resetting the selection destroys the
 * items and clears both again. After init, open() or showCategory must run before there is
 * anything to select.
 */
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

    // The one handler for buttons and mission items alike; it returns true for Return and Play and
    // false for the rest.
    bool onButtonClicked(const CEGUI::EventArgs& args);
    // Its Return: back to the main menu.
    void leave();
    // Does nothing for an unknown name or for the category already open.
    void showCategory(const std::string& category);
    // Shown from a menu: the category the player last looked at (the tutorial at first), so
    // the screen never opens on an empty panel.
    void open();
    // Marks the difficulty button (0 Easy, 1 Normal, 2 Hard).
    void setDifficulty(int difficulty);
    // Closes the category and hides its panels; the last category and the stored map names
    // survive.
    void resetSelection();
    // Why Play did not start the mission; an empty text hides it.
    void showMessage(const std::string& text);

    // Empty while no category is open.
    const std::string& getCategory() const { return m_sCategory; }
    // Counts from 0, and is also 0 when nothing is selected, so the value alone does not tell the
    // first mission from no choice.
    int getSelectedMission() const { return m_iSelectedMission; }
    // The listed missions (0-based), in listing order.
    std::vector<int> getListedMissions() const;
    // Built from ChildPaths::all, so a new path must be added to that array as well to be reported
    // here.
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all, kPrefix); }

    // Below kPrefix.
    struct ChildPaths {
        // Clicks are matched on the last part of a path, so the clickable widgets need last parts
        // that differ.
        static constexpr const char* ReturnButton = "Button_ReturnToMainMenu";
        static constexpr const char* Tutorial = "Button_tutorial";
        static constexpr const char* Campaign = "Button_campaign";
        static constexpr const char* Sandbox = "Button_sandbox";
        static constexpr const char* Easy = "Button_Easy";
        static constexpr const char* Normal = "Button_Normal";
        static constexpr const char* Hard = "Button_Hard";
        static constexpr const char* EasyText = "Button_Easy/Text_Easy";
        // The captions of all three difficulties end in Text_Easy; only the parent button tells
        // them apart.
        static constexpr const char* NormalText = "Button_Normal/Text_Easy";
        static constexpr const char* HardText = "Button_Hard/Text_Easy";
        static constexpr const char* Play = "Button_Play";
        static constexpr const char* CategoryTitle = "Decoration_TextDescription/Text_Title";
        static constexpr const char* CategoryText = "Decoration_TextDescription/Text_Description";
        // Shown together with the list, whereas Separation2 appears with the details of a selected
        // mission.
        static constexpr const char* Separation1 = "Decoration_Separation1";
        static constexpr const char* Separation2 = "Decoration_Separation2";
        static constexpr const char* List = "Decoration_MissionSelection";
        // Lies inside the list and is cloned, with its children, for each mission listed.
        static constexpr const char* Prototype = "Decoration_MissionSelection/Prototype_Mission";
        static constexpr const char* Ribbon = "Image_Ruban2";
        static constexpr const char* Mission = "Decoration_MissionObjective";
        static constexpr const char* MissionName = "Decoration_MissionObjective/Container_MissionName/Text_MissionName";
        static constexpr const char* ObjectivesTitle =
            "Decoration_MissionObjective/Container_Objectives/Text_ObjectivesName";
        static constexpr const char* Objectives = "Decoration_MissionObjective/Container_Objectives/Text_Objectives";
        static constexpr const char* DescriptionTitle =
            "Decoration_MissionObjective/Container_Description/Text_DescriptionName";
        static constexpr const char* Description = "Decoration_MissionObjective/Container_Description/Text_Description";
        static constexpr const char* MapSize = "Decoration_MissionObjective/Text_MapSize";
        // Hidden as a whole when the mission has no score.
        static constexpr const char* BestScorePanel = "Decoration_MissionObjective/Decoration_BestScore";
        static constexpr const char* BestScore = "Decoration_MissionObjective/Decoration_BestScore/Text_BestScore";
        static constexpr const char* Message = "Text_Message";
        static constexpr const char* all[] = {ReturnButton,
                                              Tutorial,
                                              Campaign,
                                              Sandbox,
                                              Easy,
                                              Normal,
                                              Hard,
                                              EasyText,
                                              NormalText,
                                              HardText,
                                              Play,
                                              CategoryTitle,
                                              CategoryText,
                                              Separation1,
                                              Separation2,
                                              List,
                                              Prototype,
                                              Ribbon,
                                              Mission,
                                              MissionName,
                                              ObjectivesTitle,
                                              Objectives,
                                              DescriptionTitle,
                                              Description,
                                              MapSize,
                                              BestScorePanel,
                                              BestScore,
                                              Message};
    };
    // Ends with a slash because path() joins prefix and child without adding one.
    static constexpr const char* kPrefix = "Background_Image/Background_Trade/";

protected:
    void subscribeButtons() override;
    void setTexts() override;

private:
    void play();
    // Stores the player's choice in the game and its profile, then moves the mark; setDifficulty
    // only moves the mark.
    void chooseDifficulty(int difficulty);
    // The path of the category's button, empty for no category.
    static std::string categoryButton(const std::string& category);

    // Reads m_iSelectedMission, so that must be set before the call.
    void showMissionDetails();
    // Also forgets m_pSelectedItem, which points into the same windows.
    void destroyItems();
    std::string path(const std::string& child) const { return kPrefix + child; }

    // The clones in listing order, each carrying its mission index in its name.
    std::vector<CEGUI::Window*> m_vItems;
    // Map name by 0-based mission index, filled when a mission is first listed and kept when the
    // list is destroyed.
    std::map<int, std::string> m_mMissionMaps;
    int m_iSelectedMission = 0;
    std::string m_sCategory;
    // Not cleared by resetSelection, so that open() can return to it.
    std::string m_sLastCategory = "tutorial";
    // The item shown disabled as the current choice, or null; it is one of m_vItems.
    CEGUI::Window* m_pSelectedItem = nullptr;
};
