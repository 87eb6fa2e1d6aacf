/*
 * Fills its window from one list in a fixed order: the base window takes the common entries and
 * can refuse the list, then the switch, the needed-resource icons and the pipeline state follow.
 */
#include "gui/windows/UnitProdWindowManager.h"

UnitProdWindowManager::UnitProdWindowManager(GUIManager* gui) : BuildingWindow(gui) {}

std::vector<std::string> UnitProdWindowManager::requiredChildren() const {
    std::vector<std::string> paths = BuildingWindow::requiredChildren();
    for (const std::string& p : declaredPaths(ChildPaths::Needed)) paths.push_back(p);
    return paths;
}

bool UnitProdWindowManager::fillFromInfo(const std::vector<std::string>& info) {
    if (!BuildingWindow::fillFromInfo(info)) return false;
    setToggle(info, 6);
    for (int i = 0; i < kNeededIcons; ++i) setResourceIcon(ChildPaths::Needed[i], info, size_t(7 + i));
    showPipelineState(info);
    return true;
}
