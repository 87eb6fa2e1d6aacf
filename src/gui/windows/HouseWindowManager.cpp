#include "gui/windows/HouseWindowManager.h"

#include "gui/GUIManager.h"
#include "object/House.h"
#include "world/ObjectManager.h"

HouseWindowManager::HouseWindowManager(GUIManager* gui) : BuildingWindow(gui) {}

std::vector<std::string> HouseWindowManager::requiredChildren() const {
    std::vector<std::string> paths = {ChildPaths::Area, ChildPaths::Name, ChildPaths::Close, ChildPaths::HauntedTax,
                                      ChildPaths::Ghost};
    for (const char* icon : ChildPaths::Needed) paths.push_back(icon);
    return paths;
}

bool HouseWindowManager::fillFromInfo(const std::vector<std::string>& info) {
    if (!BuildingWindow::fillFromInfo(info)) return false;
    setChildText(infoEntry(info, 5), ChildPaths::HauntedTax);
    // The footer's lines, haunted or not, take what they need: the page keeps the rest, so that
    // its last line reads whole.
    fitNotes(ChildPaths::Area, std::string(leafName(ChildPaths::HauntedTax)), true);
    const std::string& haunted = infoEntry(info, 6);
    if (haunted == "true" || haunted == "false") setChildVisible(haunted == "true", ChildPaths::Ghost);
    for (int i = 0; i < kNeededIcons; ++i) setResourceIcon(ChildPaths::Needed[i], info, size_t(7 + i));
    return true;
}

void HouseWindowManager::playSelectionSound() {
    // The index may name no house any more, or another object.
    const auto* house =
        dynamic_cast<const class House*>(g_objectManager ? g_objectManager->getObjectByIndex(m_iObjectIndex) : nullptr);
    if (!house) return;
    if (house->isHaunted()) m_pGUI->playSound("HousePoor_Haunted");
    else if (house->getTypeName() == "Building_HousePoor") m_pGUI->playSound("Building_HousePoor");
}
