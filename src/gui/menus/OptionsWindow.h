#pragma once
#include "gui/WindowManager.h"

#include <string>

class Settings;

// What the two options windows share: the resolution, fullscreen, vertical sync, alpha
// compression, volume and language controls, filled from the settings and applied through
// Event_ApplySettings, and the line above the buttons that says what the apply did.
class OptionsWindow : public WindowManager {
public:
    OptionsWindow(GUIManager* gui, Settings* settings, std::string prefix);

    // Fills the controls from the settings (the language only the first time).
    void refreshFromSettings();
    // Reads the controls, switches vertical sync at once and posts Event_ApplySettings; the
    // line then says why the settings could not be saved, or that a restart applies them all.
    void applySettings();
    // The line above the buttons; empty hides it.
    void showMessage(const std::string& text);
    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all, m_sPrefix); }

    // Below the window's prefix.
    struct ChildPaths {
        static constexpr const char* ReturnButton = "Button_ReturnToMainMenu";
        static constexpr const char* ApplyButton = "Button_Apply";
        static constexpr const char* Resolution = "Graphic/ComboboxResolution";
        static constexpr const char* Fullscreen = "Graphic/Button_Fullscreen";
        static constexpr const char* VSync = "Graphic/Button_VSync";
        static constexpr const char* CompressAlpha = "Graphic/Button_CompressAlpha";
        static constexpr const char* SoundVolume = "Other/Slider_SoundVolume";
        static constexpr const char* MusicVolume = "Other/Slider_MusicVolume";
        static constexpr const char* Language = "Other/ComboboxLanguage";
        static constexpr const char* Title = "Decoration_PannelTitle/Text_PannelTitle";
        static constexpr const char* FullscreenLabel = "Graphic/Decoration_Fullscreen";
        static constexpr const char* ResolutionLabel = "Graphic/Decoration_Resolution";
        static constexpr const char* VSyncLabel = "Graphic/Decoration_VSync";
        static constexpr const char* CompressAlphaLabel = "Graphic/Decoration_CompressAlpha";
        static constexpr const char* SoundVolumeLabel = "Other/Decoration_SoundVolume";
        static constexpr const char* MusicVolumeLabel = "Other/Decoration_MusicVolume";
        static constexpr const char* LanguageLabel = "Other/Decoration_Language";
        static constexpr const char* Message = "Message_Apply";
        static constexpr const char* all[] = {
            ReturnButton,     ApplyButton,     Resolution,  Fullscreen,         VSync,
            CompressAlpha,    SoundVolume,     MusicVolume, Language,           Title,
            FullscreenLabel,  ResolutionLabel, VSyncLabel,  CompressAlphaLabel, SoundVolumeLabel,
            MusicVolumeLabel, LanguageLabel,   Message};
    };

    // The settings key of a language item's text; empty for a text outside the list.
    static std::string languageKey(const std::string& text);

protected:
    void subscribeButtons() override;
    void setTexts() override;
    virtual bool onButtonClicked(const CEGUI::EventArgs& args) = 0;
    std::string path(const std::string& child) const { return m_sPrefix + child; }

    // The resolution list: "Auto", the display's sizes, and the size in force.
    void fillResolutions(CEGUI::Combobox* resolution);
    static std::string sizeText(int width, int height);

    Settings* m_pSettings;
    std::string m_sPrefix;
};
