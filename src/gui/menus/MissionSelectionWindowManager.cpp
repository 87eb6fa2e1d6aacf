/*
 * Offers the script's missions by category and starts the chosen one. Presses on the fixed buttons
 * and on the listed items all arrive in onButtonClicked, which tells them apart by widget name.
 * showCategory rebuilds the list from clones of a prototype, a click on a clone fills the details,
 * and play either launches the mission or hands it to the briefing. Mission indices count from 0
 * in this class and the score calls, but from 1 in the script, its texts and launchMission, hence
 * the many i + 1.
 */
#include "gui/menus/MissionSelectionWindowManager.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <cstdlib>

namespace {
using ChildPaths = MissionSelectionWindowManager::ChildPaths;

// In the order of the difficulties (0 Easy, 1 Normal, 2 Hard).
const char* const kDifficultyButtons[] = {ChildPaths::Easy, ChildPaths::Normal, ChildPaths::Hard};

// Each category's button; the category is its name in the script's missions.
const std::pair<const char*, const char*> kCategoryButtons[] = {
    {"tutorial", ChildPaths::Tutorial}, {"campaign", ChildPaths::Campaign}, {"sandbox", ChildPaths::Sandbox}};

// A script value as text; nothing for a value the script lacks.
std::string infoText(LuaManager* lua, int mission, const char* key) {
    // Without a script the type reads as empty, which matches no category, so play then takes the
    // briefing branch.
    if (!lua) return "";
    const LuaRef value = lua->getMissionInfos(mission, key);
    return value.isString() || value.isNumber() ? value.toString(key) : std::string();
}
} // namespace

MissionSelectionWindowManager::MissionSelectionWindowManager(GUIManager* gui) : WindowManager(gui) {}

// Clearing the vector drops the raw pointers only; it does not destroy the windows behind them.
MissionSelectionWindowManager::~MissionSelectionWindowManager() { m_vItems.clear(); }

void MissionSelectionWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    setVisible(true);
}

std::string MissionSelectionWindowManager::categoryButton(const std::string& category) {
    for (const auto& [name, button] : kCategoryButtons)
        if (category == name) return button;
    // showCategory relies on this empty result to turn down a name that is not in the table; the
    // match is exact, so "Campaign" finds nothing where "campaign" does.
    return "";
}

void MissionSelectionWindowManager::subscribeButtons() {
    // Only the fixed buttons are subscribed here. The mission items are created later, so
    // showCategory subscribes each clone itself.
    for (const char* child : {ChildPaths::ReturnButton, ChildPaths::Tutorial, ChildPaths::Campaign, ChildPaths::Sandbox,
                              ChildPaths::Easy, ChildPaths::Normal, ChildPaths::Hard, ChildPaths::Play})
        subscribePress(path(child), &MissionSelectionWindowManager::onButtonClicked);
}

void MissionSelectionWindowManager::setTexts() {
    // The difficulty captions are separate text widgets inside their buttons, while the other
    // buttons carry their text themselves.
    const std::pair<const char*, const char*> texts[] = {
        {ChildPaths::Tutorial, "Tutorial"},
        {ChildPaths::Campaign, "Campaign"},
        {ChildPaths::Sandbox, "Sandbox"},
        {ChildPaths::EasyText, "Easy"},
        {ChildPaths::NormalText, "Normal"},
        {ChildPaths::HardText, "Hard"},
        {ChildPaths::ObjectivesTitle, "Objectives"},
        {ChildPaths::DescriptionTitle, "Description"},
        {ChildPaths::ReturnButton, "Return"},
        {ChildPaths::Play, "Play"},
    };
    for (const auto& [child, key] : texts) setChildText(getText("Menu", key), path(child));
}

std::vector<int> MissionSelectionWindowManager::getListedMissions() const {
    std::vector<int> missions;
    for (const CEGUI::Window* item : m_vItems) {
        const std::string name = fromGui(item->getName());
        // The index is read back from the item's name: "MissionSelectionWindow_12" gives 12. This
        // needs the prefix to stay free of underscores, since the first one is taken as the
        // separator.
        missions.push_back(std::atoi(name.c_str() + name.find('_') + 1));
    }
    return missions;
}

void MissionSelectionWindowManager::destroyItems() {
    destroyWindows(m_vItems);
    // The selected item is one of the windows just destroyed. A pointer kept here would be used by
    // the next click, which re-enables the former selection.
    m_pSelectedItem = nullptr;
}

bool MissionSelectionWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name == leafName(ChildPaths::ReturnButton)) {
        leave();
        return true;
    }
    if (name == leafName(ChildPaths::Play)) {
        play();
        return true;
    }
    // The event gives the widget's own name, so each path is cut to its last part before the
    // comparison.
    for (const auto& [category, button] : kCategoryButtons)
        if (name == leafName(button)) showCategory(category);
    for (int difficulty = 0; difficulty < int(std::size(kDifficultyButtons)); ++difficulty)
        if (name == leafName(kDifficultyButtons[difficulty])) chooseDifficulty(difficulty);
    // The text before the first underscore separates items from buttons:
    // "MissionSelectionWindow_3" passes and selects index 3, while "Button_Easy" yields "Button"
    // and is left alone.
    if (name.substr(0, name.find('_')) == "MissionSelectionWindow") {
        m_iSelectedMission = std::atoi(name.c_str() + name.find('_') + 1);
        // The disabled item is the mark of the selection. The former one is enabled first, so that
        // if both are the same window it still ends up disabled.
        if (m_pSelectedItem) m_pSelectedItem->setEnabled(true);
        m_pSelectedItem = eventWindow(args);
        if (m_pSelectedItem) m_pSelectedItem->setEnabled(false);
        showMissionDetails();
    }
    return false;
}

void MissionSelectionWindowManager::leave() {
    m_pGUI->showOnly("MainMenu");
    // This empties m_sCategory but keeps m_sLastCategory, which is how open() knows that it must
    // list the last category again.
    resetSelection();
}

void MissionSelectionWindowManager::play() {
    const int i = m_iSelectedMission;
    // A sandbox mission skips the briefing and starts at once under its script number: index 4
    // launches mission 5. The briefing takes the 0-based index instead, with the map name stored
    // when the mission was listed.
    if (infoText(m_pGUI->getLuaManager(), i + 1, "type") == "sandbox") {
        m_pGUI->setMissionIndex(i + 1);
        // A mission that cannot start leaves the player on the selection, told why.
        if (g_game && !g_game->launchMission(i + 1, false)) showMessage(g_game->getSaveMessage());
    } else {
        m_pGUI->showOnly("MissionInformation");
        m_pGUI->showMissionInformation(i, m_mMissionMaps[i]);
        resetSelection();
    }
}

void MissionSelectionWindowManager::chooseDifficulty(int difficulty) {
    // The choice is written to the profile at once, because showCategory reads the difficulty back
    // from the game and would otherwise move the mark back.
    if (g_game) {
        g_game->setDifficulty(difficulty);
        g_game->writeProfile();
    }
    setDifficulty(difficulty);
}

void MissionSelectionWindowManager::showMessage(const std::string& text) {
    // The text is escaped so that a square bracket in it is shown rather than read as a CEGUI
    // formatting tag.
    setChildText(escapeMarkup(text), path(ChildPaths::Message));
    setChildVisible(!text.empty(), path(ChildPaths::Message));
}

void MissionSelectionWindowManager::resetSelection() {
    showMessage("");
    for (const char* child : {ChildPaths::Mission, ChildPaths::Separation2, ChildPaths::Separation1, ChildPaths::List,
                              ChildPaths::Play, ChildPaths::Ribbon})
        setChildVisible(false, path(child));
    setChildText("", path(ChildPaths::CategoryTitle));
    setChildText("", path(ChildPaths::CategoryText));
    // The item and the category button are re-enabled while m_pSelectedItem and m_sCategory still
    // name them; the lines below clear both.
    if (m_pSelectedItem) m_pSelectedItem->setEnabled(true);
    if (!m_sCategory.empty()) setChildEnabled(true, path(categoryButton(m_sCategory)));
    m_iSelectedMission = 0;
    m_sCategory.clear();
    destroyItems();
}

void MissionSelectionWindowManager::showCategory(const std::string& category) {
    // The open category is not rebuilt, so its list and selection stay. To have newly opened
    // missions appear, resetSelection must empty m_sCategory first.
    if (categoryButton(category).empty() || category == m_sCategory) return;
    showMessage("");
    destroyItems();
    m_iSelectedMission = 0;
    setChildVisible(true, path(ChildPaths::Separation1));
    setChildVisible(true, path(ChildPaths::List));
    for (const char* child : {ChildPaths::Separation2, ChildPaths::Mission, ChildPaths::Play, ChildPaths::Ribbon})
        setChildVisible(false, path(child));
    // The former category's button has to be released before m_sCategory is overwritten, as its
    // path is looked up from that name.
    if (!m_sCategory.empty()) setChildEnabled(true, path(categoryButton(m_sCategory)));
    m_sCategory = category;
    m_sLastCategory = category;
    setChildEnabled(false, path(categoryButton(m_sCategory)));

    const char* titleKey = category == "campaign" ? "Campaign" : category == "sandbox" ? "Sandbox" : "Tutorial";
    setChildText(getText("Menu", titleKey), path(ChildPaths::CategoryTitle));
    setChildText(getText("Menu", std::string(titleKey) + "Text"), path(ChildPaths::CategoryText));
    for (const char* button : kDifficultyButtons) setChildVisible(category != "tutorial", path(button));

    LuaManager* lua = m_pGUI->getLuaManager();
    CEGUI::Window* list = findChild(path(ChildPaths::List));
    CEGUI::Window* prototype = findChild(path(ChildPaths::Prototype));
    // The titles and buttons have already switched by now; without these three only the list and
    // the difficulty mark stay as they were.
    if (!lua || !list || !prototype) return;
    std::string markup;
    bool first = true;
    int firstLocked = -1;
    const int count = lua->getNbMissions();
    for (int i = 0; i < count; ++i) {
        // Missions of other types are skipped before first is cleared, so it marks the first of
        // this category. With tutorials at 0 and 1 and campaign missions at 2 and 3, mission 2 is
        // open and mission 3 waits for a score on 2.
        if (infoText(lua, i + 1, "type") != category) continue;
        // A tutorial or campaign mission opens once the mission before it in the script has
        // a score; the first of its category is always open.
        const bool listed =
            category == "sandbox" || first || (i > 0 && g_game && g_game->getBestScore(unsigned(i - 1)) != 0.f);
        first = false;
        if (!listed) {
            // Only the first closed mission is kept. Its 0-based index is also the script number
            // of the mission before it: index 3 names mission 3, which is index 2, the one whose
            // score opens it.
            if (firstLocked < 0) firstLocked = i;
            continue;
        }
        const std::string name = "MissionSelectionWindow_" + std::to_string(i);
        CEGUI::Window* item = prototype->clone(true);
        m_vItems.push_back(item);
        item->setVisible(true);
        // The clone starts with the prototype's name, and CEGUI wants unique names among siblings,
        // so it is renamed before addChild.
        item->setName(name);
        item->subscribeEvent(CEGUI::Window::EventMouseButtonDown,
                             CEGUI::Event::Subscriber(&MissionSelectionWindowManager::onButtonClicked, this));
        // The list shows its items through its own text: each tag places the child window of that
        // name in the text flow, so tag and item name must agree.
        markup += "[window = '" + name + "']";
        item->setText(toGui(getText({"missions", std::to_string(i + 1), "name"})));
        if (!m_mMissionMaps.count(i)) m_mMissionMaps[i] = infoText(lua, i + 1, "map");
        list->addChild(item);
    }
    // The missions still closed are not named; the line under the list says how the next opens.
    if (firstLocked > 0)
        markup += "\n[font='QRNVelmeItalic-14'][colour='FFE8DCC0']" +
                  escapeMarkup(getTextWithParams({"Menu", "NextMissionOpens"}, {"mission"},
                                                 {getText({"missions", std::to_string(firstLocked), "name"})}));
    list->setText(toGui(markup));
    setDifficulty(g_game ? g_game->getDifficulty() : 1);
}

void MissionSelectionWindowManager::open() {
    m_pGUI->showOnly("MissionSelection");
    // A category that is still open keeps its list and selection; only an emptied one is filled
    // again.
    if (m_sCategory.empty()) showCategory(m_sLastCategory);
}

void MissionSelectionWindowManager::setDifficulty(int difficulty) {
    // All three are enabled first, so a value outside 0 to 2 leaves no difficulty marked.
    for (const char* button : kDifficultyButtons) setChildEnabled(true, path(button));
    if (difficulty >= 0 && difficulty <= 2) setChildEnabled(false, path(kDifficultyButtons[difficulty]));
}

void MissionSelectionWindowManager::showMissionDetails() {
    const int i = m_iSelectedMission, n = i + 1;
    showMessage("");
    for (const char* child : {ChildPaths::Mission, ChildPaths::Separation2, ChildPaths::Play, ChildPaths::Ribbon})
        setChildVisible(true, path(child));
    const std::string number = std::to_string(n);
    setChildText(getText({"missions", number, "name"}), path(ChildPaths::MissionName));
    LuaManager* lua = m_pGUI->getLuaManager();
    if (lua) {
        // A mission without objectives says so, rather than keep the last mission's list.
        const LuaRef objectives = lua->getTradTable(std::string("missions"), n, std::string("objectives"));
        std::string text;
        if (objectives.isTable())
            for (int j = 1; j <= objectives.length(); ++j)
                text += "- " + getText({"missions", number, "objectives", std::to_string(j)}) + "\n";
        setChildText(text.empty() ? getText("Menu", "NoObjectives") : text, path(ChildPaths::Objectives));
    }
    setChildText(getText({"missions", number, "description"}), path(ChildPaths::Description));
    setChildText(infoText(lua, n, "size"), path(ChildPaths::MapSize));
    // A score of 0 stands for no score, the same rule that keeps the next mission closed in
    // showCategory.
    const float best = g_game ? g_game->getBestScore(unsigned(i)) : 0.f;
    setChildVisible(best != 0.f, path(ChildPaths::BestScorePanel));
    // The fraction is cut, not rounded: 1234.9 is shown as 1234.
    if (best != 0.f)
        setChildText(labelled(getText("Score", "BestScore")) + std::to_string(static_cast<long long>(best)),
                     path(ChildPaths::BestScore));
}
