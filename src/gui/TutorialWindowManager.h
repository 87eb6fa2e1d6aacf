#pragma once
#include "gui/WindowManager.h"

#include <deque>
#include <utility>

class LuaRef;

// The tutorial's pages, shown while a mission runs: the script asks for a numbered part, the
// player turns its pages with Next, and the calendar stays paused until the last page closes.
class TutorialWindowManager : public WindowManager {
public:
    explicit TutorialWindowManager(GUIManager* gui);
    void init(const std::string& layout) override;
    // Opens part p of mission m (both counted from 1) at its first page. While pages show, the
    // part waits and follows the parts asked before it, so that the objectives met in one
    // update each have their pages read. A part the script does not give as a list of pages
    // does not open; a part already showing or waiting is not asked twice.
    void start(int mission, int part);
    // Hides the pages and forgets the waiting parts, without touching the calendar: a loaded
    // city replaces the one they were opened in, and its saved calendar with it.
    void close();
    bool isHit(const CEGUI::Vector2f& point) const override;
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    int getCurrentPage() const { return m_iCurrentPage; }
    int getPageCount() const { return m_iPageCount; }
    // The part shown, counted from 1.
    int getPart() const { return m_iPart + 1; }

    struct ChildPaths {
        static constexpr const char* TextPanel = "Decoration_TextTuto";
        static constexpr const char* Text = "Decoration_TextTuto/Text_Tuto";
        static constexpr const char* Next = "Decoration_TextTuto/Button_NextTuto";
        static constexpr const char* ImagePanel = "Decoration_ImageTuto";
        static constexpr const char* Title = "Decoration_ImageTuto/Decoration_Title/Text_Title";
        static constexpr const char* Image = "Decoration_ImageTuto/Image_Tuto";
        static constexpr const char* PortraitPanel = "Decoration_Portrait";
        static constexpr const char* Portrait = "Decoration_Portrait/Image_Portrait";
        static constexpr const char* all[] = {TextPanel, Text, Next, ImagePanel, Title, Image, PortraitPanel, Portrait};
    };

private:
    void subscribeButtons() override;
    void setTexts() override;
    bool onButtonClicked(const CEGUI::EventArgs& e);
    void open(int mission, int part, int pageCount);
    void showPage();
    // The script's pages of part p of mission m (both counted from 1).
    LuaRef pages(int mission, int part) const;

    int m_iCurrentPage = 0;
    int m_iPageCount = 0;
    int m_iMission = 0;                         // mission number - 1
    int m_iPart = 0;                            // part number - 1
    std::deque<std::pair<int, int>> m_vWaiting; // (mission, part) asked while pages show
};
