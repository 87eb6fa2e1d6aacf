#pragma once
#include "gui/WindowManager.h"

#include <string>

class Settings;

// What the two options windows share: the resolution, fullscreen, vertical sync, alpha
// compression, volume and language controls, filled from the settings and applied through
// Event_ApplySettings.
class OptionsWindow : public WindowManager {
public:
    OptionsWindow(GUIManager* gui, Settings* settings, std::string prefix);

    // Fills the controls from the settings (the language only the first time).
    void refreshFromSettings();
    // Reads the controls, switches vertical sync at once and posts Event_ApplySettings.
    void applySettings();
    std::vector<std::string> requiredChildren() const override;

    // The settings key of a language item's text; empty for a text outside the list.
    static std::string languageKey(const std::string& text);

protected:
    void subscribeButtons() override;
    void setTexts() override;
    virtual bool onButtonClicked(const CEGUI::EventArgs& args) = 0;
    std::string path(const std::string& child) const { return m_sPrefix + child; }
    // Called by applySettings after the controls are read, before the post.
    virtual void beforeApply() {}

    // The resolution list: "Auto", the display's sizes, and the size in force.
    void fillResolutions(CEGUI::Combobox* resolution);
    static std::string sizeText(int width, int height);

    Settings* m_pSettings;
    std::string m_sPrefix;
};
