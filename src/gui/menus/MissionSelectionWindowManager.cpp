#include "gui/menus/MissionSelectionWindowManager.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <cstdlib>

namespace {
const char* const kList = "Decoration_MissionSelection";
const char* const kPrototype = "Decoration_MissionSelection/Prototype_Mission";
const char* const kDifficultyButtons[] = {"Button_Easy", "Button_Normal", "Button_Hard"};

// A script value as text; nothing for a value the script lacks.
std::string infoText(LuaManager* lua, int mission, const char* key) {
    if (!lua) return "";
    const LuaRef value = lua->getMissionInfos(mission, key);
    return value.isString() || value.isNumber() ? value.toString(key) : std::string();
}
} // namespace

MissionSelectionWindowManager::MissionSelectionWindowManager(GUIManager* gui) : WindowManager(gui) {}

MissionSelectionWindowManager::~MissionSelectionWindowManager() { m_vItems.clear(); }

void MissionSelectionWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    setVisible(true);
}

std::vector<std::string> MissionSelectionWindowManager::requiredChildren() const {
    std::vector<std::string> paths;
    for (const char* child :
         {"Button_ReturnToMainMenu", "Button_tutorial", "Button_campaign", "Button_sandbox", "Button_Easy/Text_Easy",
          "Button_Normal/Text_Easy", "Button_Hard/Text_Easy", "Button_Play", "Decoration_TextDescription/Text_Title",
          "Decoration_TextDescription/Text_Description", "Decoration_Separation1", kList, kPrototype,
          "Decoration_Separation2", "Image_Ruban2", "Decoration_MissionObjective/Container_MissionName/Text_MissionName",
          "Decoration_MissionObjective/Container_Objectives/Text_Objectives",
          "Decoration_MissionObjective/Container_Description/Text_Description", "Decoration_MissionObjective/Text_MapSize",
          "Decoration_MissionObjective/Decoration_BestScore/Text_BestScore"})
        paths.push_back(path(child));
    return paths;
}

void MissionSelectionWindowManager::subscribeButtons() {
    for (const char* child : {"Button_ReturnToMainMenu", "Button_tutorial", "Button_campaign", "Button_sandbox",
                              "Button_Easy", "Button_Normal", "Button_Hard", "Button_Play"})
        subscribePress(path(child), &MissionSelectionWindowManager::onButtonClicked);
}

void MissionSelectionWindowManager::setTexts() {
    const std::pair<const char*, const char*> texts[] = {
        {"Button_tutorial", "Tutorial"},
        {"Button_campaign", "Campaign"},
        {"Button_sandbox", "Sandbox"},
        {"Button_Easy/Text_Easy", "Easy"},
        {"Button_Normal/Text_Easy", "Normal"},
        {"Button_Hard/Text_Easy", "Hard"},
        {"Decoration_MissionObjective/Container_Objectives/Text_ObjectivesName", "Objectives"},
        {"Decoration_MissionObjective/Container_Description/Text_DescriptionName", "Description"},
        {"Button_ReturnToMainMenu", "Return"},
        {"Button_Play", "Play"},
    };
    for (const auto& [child, key] : texts) setChildText(getText("Menu", key), path(child));
}

std::vector<int> MissionSelectionWindowManager::getListedMissions() const {
    std::vector<int> missions;
    for (const CEGUI::Window* item : m_vItems) {
        const std::string name = fromGui(item->getName());
        missions.push_back(std::atoi(name.c_str() + name.find('_') + 1));
    }
    return missions;
}

void MissionSelectionWindowManager::destroyItems() {
    for (CEGUI::Window* item : m_vItems) CEGUI::WindowManager::getSingleton().destroyWindow(item);
    m_vItems.clear();
    m_pSelectedItem = nullptr;
}

bool MissionSelectionWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    LuaManager* lua = m_pGUI->getLuaManager();
    if (name == "Button_ReturnToMainMenu") {
        m_pGUI->showOnly("MainMenu");
        resetSelection();
        return true;
    }
    if (name == "Button_Play") {
        const int i = m_iSelectedMission;
        if (infoText(lua, i + 1, "type") == "sandbox") {
            m_pGUI->setMissionIndex(i + 1);
            if (g_game) g_game->launchMission(i + 1, false);
        } else {
            m_pGUI->showOnly("MissionInformation");
            m_pGUI->showMissionInformation(i, m_mMissionMaps[i]);
            resetSelection();
        }
        return true;
    }
    if (name == "Button_tutorial" || name == "Button_campaign" || name == "Button_sandbox") {
        showCategory(name.substr(name.rfind('_') + 1));
    } else if (name == "Button_Easy" || name == "Button_Normal" || name == "Button_Hard") {
        const int difficulty = name == "Button_Easy" ? 0 : name == "Button_Normal" ? 1 : 2;
        if (g_game) {
            g_game->setDifficulty(difficulty);
            g_game->writeProfile();
        }
        setDifficulty(difficulty);
    } else if (name.substr(0, name.find('_')) == "MissionSelectionWindow") {
        m_iSelectedMission = std::atoi(name.c_str() + name.find('_') + 1);
        if (m_pSelectedItem) m_pSelectedItem->setEnabled(true);
        m_pSelectedItem = eventWindow(args);
        if (m_pSelectedItem) m_pSelectedItem->setEnabled(false);
        showMissionDetails();
    }
    return false;
}

void MissionSelectionWindowManager::resetSelection() {
    for (const char* child : {"Decoration_MissionObjective", "Decoration_Separation2", "Decoration_Separation1", kList,
                              "Button_Play", "Image_Ruban2"})
        setChildVisible(false, path(child));
    setChildText("", path("Decoration_TextDescription/Text_Title"));
    setChildText("", path("Decoration_TextDescription/Text_Description"));
    if (m_pSelectedItem) m_pSelectedItem->setEnabled(true);
    if (!m_sCategory.empty()) setChildEnabled(true, path("Button_" + m_sCategory));
    m_iSelectedMission = 0;
    m_sCategory.clear();
    destroyItems();
}

void MissionSelectionWindowManager::showCategory(const std::string& category) {
    if ((category != "tutorial" && category != "campaign" && category != "sandbox") || category == m_sCategory) return;
    destroyItems();
    m_iSelectedMission = 0;
    setChildVisible(true, path("Decoration_Separation1"));
    setChildVisible(true, path(kList));
    for (const char* child : {"Decoration_Separation2", "Decoration_MissionObjective", "Button_Play", "Image_Ruban2"})
        setChildVisible(false, path(child));
    if (!m_sCategory.empty()) setChildEnabled(true, path("Button_" + m_sCategory));
    m_sCategory = category;
    setChildEnabled(false, path("Button_" + m_sCategory));

    const char* titleKey = category == "campaign" ? "Campaign" : category == "sandbox" ? "Sandbox" : "Tutorial";
    setChildText(getText("Menu", titleKey), path("Decoration_TextDescription/Text_Title"));
    setChildText(getText("Menu", std::string(titleKey) + "Text"), path("Decoration_TextDescription/Text_Description"));
    for (const char* button : kDifficultyButtons) setChildVisible(category != "tutorial", path(button));

    LuaManager* lua = m_pGUI->getLuaManager();
    CEGUI::Window* list = findChild(path(kList));
    CEGUI::Window* prototype = findChild(path(kPrototype));
    if (!lua || !list || !prototype) return;
    std::string markup;
    bool first = true;
    const int count = lua->getNbMissions();
    for (int i = 0; i < count; ++i) {
        if (infoText(lua, i + 1, "type") != category) continue;
        // A tutorial or campaign mission opens once the mission before it in the script has
        // a score; the first of its category is always open.
        const bool listed = category == "sandbox" || first || (i > 0 && g_game && g_game->getBestScore(unsigned(i - 1)) != 0.f);
        first = false;
        if (!listed) continue;
        const std::string name = "MissionSelectionWindow_" + std::to_string(i);
        CEGUI::Window* item = prototype->clone(true);
        m_vItems.push_back(item);
        item->setVisible(true);
        item->setName(name);
        item->subscribeEvent(CEGUI::Window::EventMouseButtonDown,
                             CEGUI::Event::Subscriber(&MissionSelectionWindowManager::onButtonClicked, this));
        markup += "[window = '" + name + "']";
        item->setText(toGui(getText({"missions", std::to_string(i + 1), "name"})));
        if (!m_mMissionMaps.count(i)) m_mMissionMaps[i] = infoText(lua, i + 1, "map");
        list->addChild(item);
    }
    list->setText(toGui(markup));
    setDifficulty(g_game ? g_game->getDifficulty() : 1);
}

void MissionSelectionWindowManager::setDifficulty(int difficulty) {
    for (const char* button : kDifficultyButtons) setChildEnabled(true, path(button));
    if (difficulty >= 0 && difficulty <= 2) setChildEnabled(false, path(kDifficultyButtons[difficulty]));
}

void MissionSelectionWindowManager::showMissionDetails() {
    const int i = m_iSelectedMission, n = i + 1;
    for (const char* child : {"Decoration_MissionObjective", "Decoration_Separation2", "Button_Play", "Image_Ruban2"})
        setChildVisible(true, path(child));
    const std::string number = std::to_string(n);
    setChildText(getText({"missions", number, "name"}),
                 path("Decoration_MissionObjective/Container_MissionName/Text_MissionName"));
    LuaManager* lua = m_pGUI->getLuaManager();
    if (lua) {
        const LuaRef objectives = lua->getTradTable(std::string("missions"), n, std::string("objectives"));
        if (objectives.isTable()) {
            std::string text;
            for (int j = 1; j <= objectives.length(); ++j)
                text += "- " + getText({"missions", number, "objectives", std::to_string(j)}) + "\n";
            setChildText(text, path("Decoration_MissionObjective/Container_Objectives/Text_Objectives"));
        }
    }
    setChildText(getText({"missions", number, "description"}),
                 path("Decoration_MissionObjective/Container_Description/Text_Description"));
    setChildText(infoText(lua, n, "size"), path("Decoration_MissionObjective/Text_MapSize"));
    const float best = g_game ? g_game->getBestScore(unsigned(i)) : 0.f;
    setChildVisible(best != 0.f, path("Decoration_MissionObjective/Decoration_BestScore"));
    if (best != 0.f)
        setChildText(getText("Score", "BestScore") + " : " + std::to_string(static_cast<long long>(best)),
                     path("Decoration_MissionObjective/Decoration_BestScore/Text_BestScore"));
}
