/*
 * Fills a workplace's window from its info list: the shared frame goes first and can refuse the
 * list, then the progress bar, switch, resource icons and pipeline state are written from fixed
 * positions.
 */
#include "gui/windows/ProductionWindowManager.h"

#include <CEGUI/CEGUI.h>

ProductionWindowManager::ProductionWindowManager(GUIManager* gui) : BuildingWindow(gui) {}

std::vector<std::string> ProductionWindowManager::requiredChildren() const {
    std::vector<std::string> paths = BuildingWindow::requiredChildren();
    for (const std::string& p : declaredPaths(ChildPaths::all)) paths.push_back(p);
    return paths;
}

bool ProductionWindowManager::fillFromInfo(const std::vector<std::string>& info) {
    if (!BuildingWindow::fillFromInfo(info)) return false;
    setProgressBar(ChildPaths::Progress, info, 6, 8);
    setToggle(info, 7);
    // Icons 0, 1 and 2 read entries 9, 10 and 11, so another icon would run into the produced
    // resource at 12.
    for (int i = 0; i < kNeededIcons; ++i) setResourceIcon(ChildPaths::Needed[i], info, size_t(9 + i));
    setResourceIcon(ChildPaths::Produced, info, 12);
    showPipelineState(info);
    return true;
}
