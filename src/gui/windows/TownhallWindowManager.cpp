/*
 * Fills the town hall's panel from a list of strings and turns presses on the minus and plus
 * buttons into steps of the pay level. The list is checked before anything from it is stored, and
 * a press reaches the money manager before update is called, so the window is not asked to show a
 * pay that has yet to change.
 */
#include "gui/windows/TownhallWindowManager.h"

#include "scene/MoneyManager.h"

#include <algorithm>

namespace {
constexpr size_t kEntries = 8;
} // namespace

TownhallWindowManager::TownhallWindowManager(GUIManager* gui) : BuildingWindow(gui) {}

void TownhallWindowManager::subscribeButtons() {
    BuildingWindow::subscribeButtons();
    for (const char* button : ChildPaths::all) subscribePress(button, &TownhallWindowManager::onButtonClicked);
}

std::vector<std::string> TownhallWindowManager::requiredChildren() const {
    std::vector<std::string> paths = BuildingWindow::requiredChildren();
    for (const std::string& p : declaredPaths(ChildPaths::all)) paths.push_back(p);
    return paths;
}

bool TownhallWindowManager::isTownhallList(const std::vector<std::string>& info) {
    return info.size() >= kEntries && info[1] == "Townhall" && info[3] == "Townhall";
}

bool TownhallWindowManager::fillFromInfo(const std::vector<std::string>& info) {
    // Entries up to index 7 are read below, so the test for eight must pass first; a refused list
    // leaves m_vInfo and the texts as they were.
    if (!isTownhallList(info)) return false;
    m_vInfo = info;
    m_sTypeName = info[0];
    setChildText(info[4], std::string(ChildPaths::Area) + "/" + AreaPaths::Name);
    m_iObjectIndex = parseInfoInt(info[5], -1);
    setChildText(info[6], ChildPaths::Area);
    setChildText(info[7], std::string(ChildPaths::Area) + "/" + AreaPaths::RightClick);
    return true;
}

bool TownhallWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    const int step = name == leafName(ChildPaths::Minus) ? -1 : name == leafName(ChildPaths::Plus) ? 1 : 0;
    if (step == 0 || !g_moneyManager) return false;
    g_moneyManager->stepPayLevel(step);
    update();
    return true;
}
