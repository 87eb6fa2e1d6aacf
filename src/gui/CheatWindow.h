#pragma once
#include "gui/WindowManager.h"

// The cheat bar: a code typed in the edit box changes the running game when OK is pressed.
// The game is paused while the bar is open.
class CheatWindow : public WindowManager {
public:
    explicit CheatWindow(GUIManager* gui);
    void init(const std::string& layout) override;
    // Gives the keyboard focus to the edit box.
    void activate();
    bool isHit(const CEGUI::Vector2f& point) const override;
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    // Applies the code that matches the whole text exactly; false when none does.
    bool applyCode(const std::string& text);
    // Closes the bar without applying what it holds, and gives back the time it held.
    void close();

    struct ChildPaths {
        static constexpr const char* Bar = "ValidationBar";
        static constexpr const char* Edit = "ValidationBar/Editbox_Cheat";
        static constexpr const char* Ok = "ValidationBar/Button_Ok";
        static constexpr const char* OkText = "ValidationBar/Button_Ok/Text_Ok";
        static constexpr const char* all[] = {Bar, Edit, Ok, OkText};
    };

private:
    void subscribeButtons() override;
    void setTexts() override;
    bool onButtonClicked(const CEGUI::EventArgs& e);
};
