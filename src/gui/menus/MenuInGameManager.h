#pragma once
#include "gui/WindowManager.h"

// The pause menu of a running mission: back to the game, options, save, load, restart, quit.
class MenuInGameManager : public WindowManager {
public:
    explicit MenuInGameManager(GUIManager* gui);
    void init(const std::string& layout) override;
    bool onButtonClicked(const CEGUI::EventArgs& args);
    // Only the menu's panel takes clicks.
    bool isHit(const CEGUI::Vector2f& point) const override;
    // Its Return: back to the game, the time the menu held given back.
    void returnToGame();
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    struct ChildPaths {
        static constexpr const char* Menu = "Decoration_Menu";
        static constexpr const char* Return = "Decoration_Menu/Button_Return";
        static constexpr const char* GameOption = "Decoration_Menu/Button_GameOption";
        static constexpr const char* Save = "Decoration_Menu/Button_Save";
        static constexpr const char* Load = "Decoration_Menu/Button_Load";
        static constexpr const char* Quit = "Decoration_Menu/Button_Quit";
        static constexpr const char* Restart = "Decoration_Menu/Button_Restart";
        static constexpr const char* Title = "Decoration_Menu/Text_Title";
        static constexpr const char* all[] = {Menu, Return, GameOption, Save, Load, Quit, Restart, Title};
    };

protected:
    void subscribeButtons() override;
    void setTexts() override;

private:
    // A button: its path, its text's key and what its press does, found by the name at the
    // end of its path.
    struct Button {
        const char* path;
        const char* text;
        void (MenuInGameManager::*handler)();
    };
    static const Button kButtons[];

    void showWithBars(const char* window);
    void openOptions();
    void openSave();
    void openLoad();
    void restart();
    void quit();
    void leaveMission();
};
