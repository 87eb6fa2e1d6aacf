#pragma once
#include "gui/WindowManager.h"

#include <functional>
#include <string>

// The question asked before what the player has not saved is thrown away (a restart, a quit,
// a quick load): Yes, or Enter, goes on; No, or Escape, leaves everything as it was. The
// calendar stands while it is asked, and nothing under it takes a click.
class ConfirmWindowManager : public WindowManager {
public:
    explicit ConfirmWindowManager(GUIManager* gui);
    void init(const std::string& layout) override;
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    void ask(const std::string& question, std::function<void()> onYes);
    void answerYes();
    void answerNo();

    struct ChildPaths {
        static constexpr const char* Panel = "Panel_Confirm";
        static constexpr const char* Backing = "Panel_Backing";
        static constexpr const char* Question = "Panel_Confirm/Text_Question";
        static constexpr const char* Yes = "Panel_Confirm/Button_Yes";
        static constexpr const char* No = "Panel_Confirm/Button_No";
        static constexpr const char* all[] = {Panel, Backing, Question, Yes, No};
    };

protected:
    void subscribeButtons() override;
    void setTexts() override;

private:
    bool onButtonClicked(const CEGUI::EventArgs& args);
    bool onKeyDown(const CEGUI::EventArgs& args);
    void close();

    std::function<void()> m_onYes;
    // The in-game menu, hidden while the question stands over it.
    CEGUI::Window* m_pSteppedAside = nullptr;
};
