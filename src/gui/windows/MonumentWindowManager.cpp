#include "gui/windows/MonumentWindowManager.h"

#include "building/Monument.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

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

std::string MonumentWindowManager::pageNote() const {
    const auto* wonder =
        dynamic_cast<const Monument*>(g_objectManager ? g_objectManager->getObjectByIndex(m_iObjectIndex) : nullptr);
    // A finished wonder's page says it on its state line, as every workplace's does.
    if (!wonder || wonder->isWonderFinished() || wonder->hasRoadBeside()) return {};
    return std::string(WorkplaceMarkup::stateBad) + getText("running", "noRoad") + "\n";
}
