/*
 * Runs the shared options controls for the main menu, filling them once at start, then staying
 * hidden until shown.
 */
#include "gui/menus/OptionMenuManager.h"

#include "gui/GUIManager.h"

#include <CEGUI/CEGUI.h>

OptionMenuManager::OptionMenuManager(GUIManager* gui, Settings* settings)
    : OptionsWindow(gui, settings, "Image_Background/") {}

OptionMenuManager::~OptionMenuManager() {
    // A widget that is missing or of another type casts to null and is skipped.
    for (const char* child : {ChildPaths::Resolution, ChildPaths::Language})
        if (auto* box = dynamic_cast<CEGUI::Combobox*>(findChild(path(child)))) box->resetList();
}

void OptionMenuManager::init(const std::string& layout) {
    OptionsWindow::init(layout);
    refreshFromSettings();
    setVisible(false);
}

void OptionMenuManager::goBack() {
    m_pGUI->showOnly("MainMenu");
    showMessage("");
}

bool OptionMenuManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name == ChildPaths::ReturnButton) {
        goBack();
        return true;
    }
    if (name == ChildPaths::ApplyButton) {
        // Applying leaves the window open, so its result message can be read.
        applySettings();
        return true;
    }
    return false;
}
