#include "gui/menus/OptionMenuManager.h"

#include "gui/GUIManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

OptionMenuManager::OptionMenuManager(GUIManager* gui, Settings* settings)
    : OptionsWindow(gui, settings, "Image_Background/") {}

OptionMenuManager::~OptionMenuManager() {
    for (const char* child : {"Graphic/ComboboxResolution", "Other/ComboboxLanguage"})
        if (auto* box = dynamic_cast<CEGUI::Combobox*>(findChild(path(child)))) box->resetList();
}

void OptionMenuManager::init(const std::string& layout) {
    OptionsWindow::init(layout);
    refreshFromSettings();
    setVisible(false);
}

std::vector<std::string> OptionMenuManager::requiredChildren() const {
    std::vector<std::string> paths = OptionsWindow::requiredChildren();
    paths.push_back(path("Message_Reboot"));
    return paths;
}

void OptionMenuManager::setTexts() {
    OptionsWindow::setTexts();
    setChildText(getText("Menu", "RestartGame"), path("Message_Reboot"));
}

bool OptionMenuManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    const std::string key = name.substr(name.find('_') + 1);
    if (key == "ReturnToMainMenu") {
        m_pGUI->showOnly("MainMenu");
        setChildVisible(false, path("Message_Reboot"));
        return true;
    }
    if (key == "Apply") {
        applySettings();
        return true;
    }
    return false;
}

void OptionMenuManager::beforeApply() { setChildVisible(true, path("Message_Reboot")); }
