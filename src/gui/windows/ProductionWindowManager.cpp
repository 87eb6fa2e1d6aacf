#include "gui/windows/ProductionWindowManager.h"

#include <CEGUI/CEGUI.h>

ProductionWindowManager::ProductionWindowManager(GUIManager* gui) : BuildingWindow(gui) {}

std::vector<std::string> ProductionWindowManager::requiredChildren() const {
    std::vector<std::string> paths = BuildingWindow::requiredChildren();
    paths.push_back("ProductionBuildingWindow/Decoration_ProgressBar");
    for (int i = 0; i < kNeededIcons; ++i) paths.push_back("ProductionBuildingWindow/Image_ResNeed" + std::to_string(i));
    paths.push_back("ProductionBuildingWindow/Image_ResProd0");
    return paths;
}

bool ProductionWindowManager::fillFromInfo(const std::vector<std::string>& info) {
    if (!fillCommon(info)) return false;
    if (auto* bar = dynamic_cast<CEGUI::ProgressBar*>(findChild("ProductionBuildingWindow/Decoration_ProgressBar"))) {
        // CEGUI clamps the value to 0..1; a list without a figure shows no progress.
        bar->setProgress(parseInfoFloat(infoEntry(info, 6), 0.f));
        bar->setVisible(infoEntry(info, 8) == "true");
    }
    setToggle(info, 7);
    for (int i = 0; i < kNeededIcons; ++i)
        setResourceIcon("ProductionBuildingWindow/Image_ResNeed" + std::to_string(i), info, size_t(9 + i));
    setResourceIcon("ProductionBuildingWindow/Image_ResProd0", info, 12);
    return true;
}
