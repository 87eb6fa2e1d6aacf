/*
 * Builds the navigation that the statistics tabs share and routes its presses. The table
 * StatManager::kTabs drives the required paths, the subscriptions, the captions and the press
 * handler alike, so an entry added there needs a button of that name in each tab's layout. A press
 * is matched by name against the tabs, then Return, and what is left goes to the derived tab.
 */
#include "gui/stats/StatTab.h"

#include "gui/GUIManager.h"
#include "gui/stats/StatManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

void StatTab::init(const std::string& layout) {
    WindowManager::init(layout);
    buildClones();
    setVisible(false);
}

std::vector<std::string> StatTab::requiredChildren() const {
    std::vector<std::string> paths;
    for (const StatManager::TabInfo& tab : StatManager::kTabs) paths.push_back(std::string(kPanel) + tab.button);
    paths.push_back(std::string(kPanel) + "Button_Return");
    for (const std::string& path : ownChildren()) paths.push_back(kPanel + path);
    return paths;
}

bool StatTab::isHit(const CEGUI::Vector2f& point) const {
    if (!isVisible()) return false;
    const CEGUI::Window* back = findChild(std::string(kPanel) + "Button_Return");
    // A missing button gives no hit, and neither does a disabled one, because of the false
    // argument.
    return back && back->isHit(point, false);
}

void StatTab::subscribeButtons() {
    for (const StatManager::TabInfo& tab : StatManager::kTabs)
        subscribePress(std::string(kPanel) + tab.button, &StatTab::onButtonClicked);
    subscribePress(std::string(kPanel) + "Button_Return", &StatTab::onButtonClicked);
    for (const std::string& button : ownButtons()) subscribePress(kPanel + button, &StatTab::onButtonClicked);
}

void StatTab::setTexts() {
    // Every caption from the texts, the wonders' too, so that each shows in the player's language.
    for (const StatManager::TabInfo& tab : StatManager::kTabs)
        setChildText(getText({"Stat", tab.name, "Name"}), std::string(kPanel) + tab.button);
    setChildText(getText("Menu", "Return"), std::string(kPanel) + "Button_Return");
}

bool StatTab::onButtonClicked(const CEGUI::EventArgs& args) {
    // This is the bare window name without kPanel, so an own button named like a tab's button or
    // Return would never reach onOwnButton.
    const std::string name = eventWindowName(args);
    for (const StatManager::TabInfo& tab : StatManager::kTabs) {
        if (name != tab.button) continue;
        m_pManager->showTab(tab.name);
        return true;
    }
    if (name == "Button_Return") {
        m_pGUI->closeStatistics();
        return true;
    }
    // The result is dropped: the press counts as handled even when the tab does not know the name.
    onOwnButton(name);
    return true;
}
