#include "gui/windows/ProductionWindowManager.h"

#include <CEGUI/CEGUI.h>

ProductionWindowManager::ProductionWindowManager(GUIManager* gui) : BuildingWindow(gui) {}

std::vector<std::string> ProductionWindowManager::requiredChildren() const {
    std::vector<std::string> paths = BuildingWindow::requiredChildren();
    for (const std::string& p : declaredPaths(ChildPaths::all)) paths.push_back(p);
    return paths;
}

bool ProductionWindowManager::fillFromInfo(const std::vector<std::string>& info) {
    if (!fillCommon(info)) return false;
    if (auto* bar = dynamic_cast<CEGUI::ProgressBar*>(findChild(ChildPaths::Progress))) {
        // CEGUI clamps the value to 0..1; a list without a figure shows no progress.
        bar->setProgress(parseInfoFloat(infoEntry(info, 6), 0.f));
        bar->setVisible(infoEntry(info, 8) == "true");
    }
    setToggle(info, 7);
    for (int i = 0; i < kNeededIcons; ++i) setResourceIcon(ChildPaths::Needed[i], info, size_t(9 + i));
    setResourceIcon(ChildPaths::Produced, info, 12);
    return true;
}
