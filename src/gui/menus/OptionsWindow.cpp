/*
 * Carries values between the settings and the option widgets. refreshFromSettings fills the
 * widgets; applySettings reads them back, falls back on the current setting where a widget is
 * missing, sends everything in one event and then shows the result the settings recorded. The
 * derived windows supply the path prefix and the click handler that calls applySettings. Without
 * settings, both directions do nothing.
 */
#include "gui/menus/OptionsWindow.h"

#include "app/DisplayMode.h"
#include "app/Settings.h"
#include "events/EventBus.h"
#include "events/Event_ApplySettings.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <cstdlib>

namespace {
// Each language by its own name, so that a player finds his own whatever the game's language is.
const std::pair<const char*, const char*> kLanguages[] = {{"English", "English"}, {"Français", "French"},
                                                          {"Deutsch", "German"},  {"中文", "Chinese"},
                                                          {"Español", "Spanish"}, {"Русский", "Russian"}};

CEGUI::ListboxTextItem* newItem(const std::string& text, unsigned id) {
    // The item is handed over to a combobox, which by CEGUI's default deletes its items when the
    // list is reset.
    auto* item = new CEGUI::ListboxTextItem(toGui(text), id);
    // CEGUI throws when an unknown image is asked for by name, so the brush is set only if it
    // exists.
    if (isKnownImage("TaharezLook/MultiListSelectionBrush"))
        item->setSelectionBrushImage("TaharezLook/MultiListSelectionBrush");
    // The chosen item on a dark brass, where the light text still reads.
    item->setSelectionColours(CEGUI::Colour(0.353f, 0.275f, 0.196f, 1.f));
    // Light text on the list's dark ground.
    item->setTextColours(CEGUI::Colour(0.94f, 0.886f, 0.753f, 1.f));
    return item;
}

void select(CEGUI::Combobox* box, CEGUI::ListboxItem* item) {
    // Selection and text must agree, because applySettings reads the resolution from the selected
    // item but the language from the box's text.
    box->clearAllSelections();
    box->setItemSelectState(item, true);
    box->setText(item->getText());
}
} // namespace

OptionsWindow::OptionsWindow(GUIManager* gui, Settings* settings, std::string prefix)
    : WindowManager(gui), m_pSettings(settings), m_sPrefix(std::move(prefix)) {}

std::string OptionsWindow::languageKey(const std::string& text) {
    // The match is exact: "Deutsch" gives "German", and the key itself, "German", gives nothing.
    for (const auto& [label, key] : kLanguages)
        if (text == label) return key;
    return "";
}

void OptionsWindow::subscribeButtons() {
    // Sliders, toggles and lists have no handler here; their values count only once Apply reads
    // them.
    for (const char* child : {ChildPaths::ReturnButton, ChildPaths::ApplyButton})
        subscribePress(path(child), &OptionsWindow::onButtonClicked);
}

void OptionsWindow::setTexts() {
    const std::pair<const char*, const char*> texts[] = {
        {ChildPaths::Title, "Options"},
        {ChildPaths::FullscreenLabel, "Fullscreen"},
        {ChildPaths::ResolutionLabel, "Resolution"},
        {ChildPaths::MusicVolumeLabel, "MusicVolume"},
        {ChildPaths::SoundVolumeLabel, "SoundVolume"},
        {ChildPaths::VSyncLabel, "Vsync"},
        {ChildPaths::ReturnButton, "Return"},
        {ChildPaths::ApplyButton, "Apply"},
        {ChildPaths::CompressAlphaLabel, "AlphaCompression"},
        {ChildPaths::LanguageLabel, "Language"},
    };
    for (const auto& [child, key] : texts) setChildText(getText("Menu", key), path(child));
}

std::string OptionsWindow::sizeText(int width, int height) {
    // The form "1920x1080" is also what applySettings splits at the x and what the list is
    // searched for, so all three must change together.
    return std::to_string(width) + "x" + std::to_string(height);
}

void OptionsWindow::fillResolutions(CEGUI::Combobox* resolution) {
    // "Auto" (id 1), then the display's own sizes, then the size in force when the display
    // does not offer it (a window size chosen on another screen).
    resolution->resetList();
    // Two places depend on this entry: applySettings knows it by id 1, and refreshFromSettings by
    // its position at index 0.
    resolution->addItem(newItem("Auto", 1));
    // With three display sizes the ids run 2, 3 and 4, and a size added after them gets 5.
    unsigned id = 2;
    for (const auto& [w, h] : DisplayMode::sizes()) resolution->addItem(newItem(sizeText(w, h), id++));
    const int2 size = m_pSettings->getResolution();
    // This makes sure that the size in force is in the list, so refreshFromSettings can select it.
    if (!resolution->findItemWithText(toGui(sizeText(size.x, size.y)), nullptr))
        resolution->addItem(newItem(sizeText(size.x, size.y), id));
}

void OptionsWindow::refreshFromSettings() {
    auto* resolution = dynamic_cast<CEGUI::Combobox*>(findChild(path(ChildPaths::Resolution)));
    auto* language = dynamic_cast<CEGUI::Combobox*>(findChild(path(ChildPaths::Language)));
    // Checked before anything is changed, so a layout without either box leaves the window as it
    // was.
    if (!resolution || !language || !m_pSettings) return;
    fillResolutions(resolution);
    // A window that already has a parent stays where it is; one without is attached to the GUI's
    // root.
    if (!m_pRoot->getParent()) CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow()->addChild(m_pRoot);

    if (auto* t = dynamic_cast<CEGUI::ToggleButton*>(findChild(path(ChildPaths::Fullscreen))))
        t->setSelected(m_pSettings->isFullscreen());
    if (m_pSettings->isResolutionAuto()) {
        select(resolution, resolution->getListboxItemFromIndex(0));
    } else {
        const int2 size = m_pSettings->getResolution();
        if (CEGUI::ListboxItem* item = resolution->findItemWithText(toGui(sizeText(size.x, size.y)), nullptr))
            select(resolution, item);
    }
    if (auto* t = dynamic_cast<CEGUI::ToggleButton*>(findChild(path(ChildPaths::VSync))))
        t->setSelected(m_pSettings->isVSync());
    if (auto* t = dynamic_cast<CEGUI::ToggleButton*>(findChild(path(ChildPaths::CompressAlpha))))
        t->setSelected(m_pSettings->isCompressAlpha());
    if (auto* s = dynamic_cast<CEGUI::Slider*>(findChild(path(ChildPaths::SoundVolume))))
        s->setCurrentValue(m_pSettings->getSoundsVolume());
    if (auto* s = dynamic_cast<CEGUI::Slider*>(findChild(path(ChildPaths::MusicVolume))))
        s->setCurrentValue(m_pSettings->getMusicVolume());
    // The languages are added once and their selection is not renewed, so a later refresh keeps
    // what the box shows, even if it was not applied. The resolution list is rebuilt on each
    // refresh.
    if (language->getItemCount() == 0) {
        for (unsigned i = 0; i < std::size(kLanguages); ++i) {
            CEGUI::ListboxTextItem* item = newItem(kLanguages[i].first, i);
            // The item must be in the box before select is called, since CEGUI refuses to select
            // an item that is not attached.
            language->addItem(item);
            if (m_pSettings->getLanguage() == kLanguages[i].second) select(language, item);
        }
    }
}

void OptionsWindow::applySettings() {
    if (!m_pSettings) return;
    const auto* sound = dynamic_cast<CEGUI::Slider*>(findChild(path(ChildPaths::SoundVolume)));
    const auto* music = dynamic_cast<CEGUI::Slider*>(findChild(path(ChildPaths::MusicVolume)));
    // A missing slider keeps the volume already set, rather than sending 0.
    const float soundVolume = sound ? sound->getCurrentValue() : m_pSettings->getSoundsVolume();
    const float musicVolume = music ? music->getCurrentValue() : m_pSettings->getMusicVolume();

    // Without a selection, or when the display cannot tell its mode, the settings' size stays.
    int2 size = m_pSettings->getResolution();
    bool autoResolution = false;
    auto* resolution = dynamic_cast<CEGUI::Combobox*>(findChild(path(ChildPaths::Resolution)));
    if (const CEGUI::ListboxItem* item = resolution ? resolution->getSelectedItem() : nullptr) {
        // Auto sends the display's present size along with the flag, so the event carries a size
        // in either case.
        if (item->getID() == 1) {
            int w = 0, h = 0;
            if (DisplayMode::current(w, h)) size = int2(w, h);
            autoResolution = true;
        } else {
            const std::string text = fromGui(item->getText());
            // "1280x720" has its x at position 4: the part before gives 1280, the part after gives
            // 720.
            const std::size_t x = text.find('x');
            if (x != std::string::npos)
                size = int2(std::atoi(text.substr(0, x).c_str()), std::atoi(text.c_str() + x + 1));
        }
    }
    // Gives a toggle's state, or the current setting when the layout has no such toggle.
    auto toggled = [this](const char* child, bool fallback) {
        const auto* t = dynamic_cast<CEGUI::ToggleButton*>(findChild(path(child)));
        return t ? t->isSelected() : fallback;
    };
    const bool fullscreen = toggled(ChildPaths::Fullscreen, m_pSettings->isFullscreen());
    const bool vsync = toggled(ChildPaths::VSync, m_pSettings->isVSync());
    // Takes effect here, before the event is sent, and so does not depend on whether the settings
    // can be saved.
    DisplayMode::setVSync(vsync);
    const bool compressAlpha = toggled(ChildPaths::CompressAlpha, m_pSettings->isCompressAlpha());
    const CEGUI::Window* language = findChild(path(ChildPaths::Language));
    // The label is turned back into its key, so "Français" travels as "French"; a text outside the
    // list is sent as an empty name.
    const std::string languageName = language ? languageKey(fromGui(language->getText())) : "";
    // The settings take the post at once and keep what their write gave.
    g_eventBus.dispatch(std::make_shared<Event_ApplySettings>(size.x, size.y, fullscreen, autoResolution, soundVolume,
                                                              musicVolume, vsync, compressAlpha, languageName));
    // Read after the dispatch, because the failure kept by the settings belongs to this apply only
    // once they have handled the event.
    switch (m_pSettings->getLastApplyFailure()) {
    // The language (and the window's size) change at the next start, in the menu and in a city.
    case WriteFailure::None: showMessage(getText("Menu", "RestartGame")); break;
    case WriteFailure::NoRoom: showMessage(getText("Menu", "SettingsNotSavedFull")); break;
    case WriteFailure::NotAllowed: showMessage(getText("Menu", "SettingsNotSavedReadOnly")); break;
    case WriteFailure::Other: showMessage(getText("Menu", "SettingsNotSavedOther")); break;
    }
}

void OptionsWindow::showMessage(const std::string& text) {
    // An empty text is written too, so no earlier message stays in the hidden line.
    setChildText(text, path(ChildPaths::Message));
    setChildVisible(!text.empty(), path(ChildPaths::Message));
}
