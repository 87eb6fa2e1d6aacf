#pragma once
#include "gui/WindowManager.h"

// The title screen: play, load, options, credits and quit over three turning decorations.
class MainMenuManager : public WindowManager {
public:
    explicit MainMenuManager(GUIManager* gui);
    void init(const std::string& layout) override;
    bool onButtonClicked(const CEGUI::EventArgs& args);
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    struct ChildPaths {
        static constexpr const char* Play = "Image_Background/Menuombral/Button_Play";
        static constexpr const char* Load = "Image_Background/Menuombral/Button_Load";
        static constexpr const char* Option = "Image_Background/Menuombral/Button_Option";
        static constexpr const char* Quit = "Image_Background/Menuombral/Button_Quit";
        static constexpr const char* Credit = "Image_Background/Menuombral/Button_Credit";
        static constexpr const char* LeftRoll = "Image_Background/Image_LeftRoll";
        static constexpr const char* LeftRoll2 = "Image_Background/Image_LeftRoll2";
        static constexpr const char* RightRoll = "Image_Background/Image_RightRoll";
        static constexpr const char* all[] = {Play, Load, Option, Quit, Credit, LeftRoll, LeftRoll2, RightRoll};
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
        void (MainMenuManager::*handler)();
    };
    static const Button kButtons[];

    void play();
    void load();
    void options();
    void quit();
    void credits();
};
