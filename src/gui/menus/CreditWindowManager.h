#pragma once
#include "gui/WindowManager.h"

#include <vector>

// The credits, opened from the main menu: three pages of two portraits with the two emblems,
// a page with one more portrait, then the page of credits text, turned with the arrows on the
// curtains. Reaching the last page grants the credits achievement.
class CreditWindowManager : public WindowManager {
public:
    explicit CreditWindowManager(GUIManager* gui);
    void init(const std::string& layout) override;
    std::vector<std::string> requiredChildren() const override;

    bool onButton(const CEGUI::EventArgs& args);
    // Its Return: back to the main menu.
    void goBack();
    // Hides every page and goes back to the first.
    void showFirstPage();
    void hideAllPages();
    void showCurrentPage();
    int getCurrentPage() const { return m_iCurrentPage; }
    int getPageCount() const { return int(m_vPages.size()); }

    struct ChildPaths {
        static constexpr const char* Left = "Image_RideauLeft/Button_Left";
        static constexpr const char* Right = "Image_RideauRight/Button_Right";
        static constexpr const char* Return = "Button_Return";
        static constexpr const char* Text = "Text_Credit";
        static constexpr const char* Title = "Text_Title";
        static constexpr const char* Team = "Decoration_Team";
        static constexpr const char* Studio = "Decoration_Studio";
        static constexpr const char* all[] = {Left, Right, Return, Text, Title, Team, Studio};
    };
    // The seven portraits, "Portrait_<n>" from 1, each with its image, name and role.
    static constexpr int kPortraits = 7;
    static std::string portraitPath(int n);

    // The built-in text of the last page (not translated: it names the project and the works it
    // is built with).
    static std::string creditsText();

protected:
    void subscribeButtons() override;
    void setTexts() override;

private:
    std::vector<std::vector<CEGUI::Window*>> m_vPages;
    int m_iCurrentPage = 0;
};
