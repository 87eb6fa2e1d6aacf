#pragma once
#include "gui/WindowManager.h"

// The title screen: play, load, options, credits and quit over three turning decorations.
class MainMenuManager : public WindowManager {
public:
    explicit MainMenuManager(GUIManager* gui);
    void init(const std::string& layout) override;
    bool onButtonClicked(const CEGUI::EventArgs& args);
    std::vector<std::string> requiredChildren() const override;

protected:
    void subscribeButtons() override;
    void setTexts() override;
};
