#include "gui/menus/OptionMenuManager.h"

#include "gui/GUIManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

OptionMenuManager::OptionMenuManager(GUIManager* gui, Settings* settings)
    : OptionsWindow(gui, settings, "Image_Background/") {}

OptionMenuManager::~OptionMenuManager() {
    for (const char* child : {ChildPaths::Resolution, ChildPaths::Language})
        if (auto* box = dynamic_cast<CEGUI::Combobox*>(findChild(path(child)))) box->resetList();
}

void OptionMenuManager::init(const std::string& layout) {
    OptionsWindow::init(layout);
    refreshFromSettings();
    setVisible(false);
}

std::vector<std::string> OptionMenuManager::requiredChildren() const {
    std::vector<std::string> paths = OptionsWindow::requiredChildren();
    for (const std::string& p : declaredPaths(MenuPaths::all, m_sPrefix)) paths.push_back(p);
    return paths;
}

void OptionMenuManager::setTexts() {
    OptionsWindow::setTexts();
    setChildText(getText("Menu", "RestartGame"), path(MenuPaths::Reboot));
}

void OptionMenuManager::goBack() {
    m_pGUI->showOnly("MainMenu");
    setChildVisible(false, path(MenuPaths::Reboot));
}

bool OptionMenuManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name == ChildPaths::ReturnButton) {
        goBack();
        return true;
    }
    if (name == ChildPaths::ApplyButton) {
        applySettings();
        return true;
    }
    return false;
}

void OptionMenuManager::beforeApply() { setChildVisible(true, path(MenuPaths::Reboot)); }
