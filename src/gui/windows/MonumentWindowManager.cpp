#include "gui/windows/MonumentWindowManager.h"

MonumentWindowManager::MonumentWindowManager(GUIManager* gui) : BuildingWindow(gui) {}

std::vector<std::string> MonumentWindowManager::requiredChildren() const {
    std::vector<std::string> paths = BuildingWindow::requiredChildren();
    for (const std::string& p : declaredPaths(ChildPaths::all)) paths.push_back(p);
    return paths;
}

bool MonumentWindowManager::fillFromInfo(const std::vector<std::string>& info) {
    if (!BuildingWindow::fillFromInfo(info)) return false;
    setProgressBar(ChildPaths::Progress, info, 6, 8);
    setToggle(info, 7);
    // Entries past the end of a short list read empty: their icons hide.
    for (int i = 0; i < kNeededIcons; ++i) setResourceIcon(ChildPaths::Needed[i], info, size_t(9 + i));
    return true;
}
