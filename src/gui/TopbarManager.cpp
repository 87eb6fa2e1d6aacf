/*
 * Runs the top bar: its buttons, tooltips, tribute, objectives panel, end-of-mission panels and
 * saved state. Clicks on the subscribed buttons arrive in onButtonClicked, which either calls a
 * handler from a table or passes the name on as an event. On each update the pop-up notices
 * advance first, then buttons and tooltips are brought in line with the scene. The tribute is held
 * in two parallel lists, and an empty quantity list means that none is due. Pauses are taken and
 * released under a named reason, so the two calls have to agree on it.
 */
#include "gui/TopbarManager.h"

#include "gui/menus/MissionSelectionWindowManager.h"
#include "app/Game.h"
#include "app/Settings.h"
#include "events/EventBus.h"
#include "events/Event_ButtonClick.h"
#include "events/Event_DeleteBuildingCategory.h"
#include "events/Event_SetInitalizeMouseManager.h"
#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "gui/MessageManager.h"
#include "gui/RebellionWindowManager.h"
#include "gui/TutorialWindowManager.h"
#include "gui/WinWindowManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatPolitic.h"
#include "scene/EmperorManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "util/XmlNumbers.h"
#include "world/ObjectManager.h"
#include "util/SaveFields.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
using ChildPaths = TopbarManager::ChildPaths;

// The buttons that report to onButtonClicked. The rotation, pause and speed buttons have no entry
// in kPresses, so their clicks go out as events.
const char* const kButtons[] = {
    ChildPaths::RotateLeft, ChildPaths::RotateRight, ChildPaths::Option,     ChildPaths::Messages,
    ChildPaths::Pause,      ChildPaths::SpeedDown,   ChildPaths::SpeedUp,    ChildPaths::Continue,
    ChildPaths::QuitWin,    ChildPaths::Restart,     ChildPaths::QuitDefeat, ChildPaths::SendResources,
};
} // namespace

// The clicks this class handles itself. A path has to be in kButtons too, since only those are
// subscribed.
const TopbarManager::Press TopbarManager::kPresses[] = {
    {ChildPaths::Option, &TopbarManager::openMenuFromBar}, {ChildPaths::QuitWin, &TopbarManager::quitWon},
    {ChildPaths::QuitDefeat, &TopbarManager::quitLost},    {ChildPaths::Continue, &TopbarManager::continueAfterVictory},
    {ChildPaths::Restart, &TopbarManager::restartMission}, {ChildPaths::SendResources, &TopbarManager::payTribute},
    {ChildPaths::Messages, &TopbarManager::showMessages},
};

// The MessageManager receives this bar before it is fully built, which works because its
// constructor merely stores the pointer.
TopbarManager::TopbarManager(GUIManager* gui)
    : WindowManager(gui), m_pMessageManager(std::make_shared<MessageManager>(gui, this)) {}

TopbarManager::~TopbarManager() {
    // The pop-ups are children of the root: they go before it.
    m_pMessageManager->clear();
    // The instance is made in init, so a bar that never got there has none to destroy.
    if (m_pNewYearAnimation) CEGUI::AnimationManager::getSingleton().destroyAnimationInstance(m_pNewYearAnimation);
}

void TopbarManager::init(const std::string& layout) {
    WindowManager::init(layout);
    // The definition named NewYearText must already exist, as CEGUI throws for an unknown name.
    m_pNewYearAnimation = CEGUI::AnimationManager::getSingleton().instantiateAnimation("NewYearText");
    if (CEGUI::Window* date = findChild(ChildPaths::Date)) m_pNewYearAnimation->setTargetWindow(date);
    m_pMessageManager->init();
}

void TopbarManager::subscribeButtons() {
    for (const char* path : kButtons) subscribePress(path, &TopbarManager::onButtonClicked);
}

void TopbarManager::setTexts() {
    setChildText(getText("Menu", "PayTribute"), ChildPaths::SendResources);
    setChildTooltip(kTooltipMarkup + getText("Tooltip", "PayTribute"), ChildPaths::SendResources);
    setChildText(getText("commonEvents", "defeat"), ChildPaths::DefeatText);
    setChildText(getText("Menu", "Quit"), ChildPaths::QuitDefeat);
    setChildText(getText("Menu", "Restart"), ChildPaths::Restart);
    setChildText(getText("Menu", "Quit"), ChildPaths::QuitWin);
    setChildText(getText("Menu", "Continue"), ChildPaths::Continue);
    // This button's tooltip depends on its state, so it is set along with that state and not from
    // a fixed text.
    refreshMessagesButton();
}

// The flag decides what showMessages opens, and saves store its inverse.
void TopbarManager::setRequestWaiting(bool waiting) {
    m_bRequestWaiting = waiting;
    refreshMessagesButton();
}

void TopbarManager::refreshMessagesButton() {
    // Enabled while a request waits or a notice is kept. The update repeats this because the
    // MessageManager gains notices without telling the bar.
    enableWithTooltip(findChild(ChildPaths::Messages), m_bRequestWaiting || m_pMessageManager->hasKept(), "Messages",
                      "NoMessages");
}

// The whole demand must be in stock at once, and an exact match is enough: stocks of 5 and 20 do
// not cover a demand of 5 and 25. An empty demand counts as affordable, so callers test for that
// beforehand.
bool TopbarManager::isTributeAffordable() const {
    for (size_t i = 0; i < m_vTributeQuantities.size(); ++i) {
        // A quantity without a matching resource is looked up as -1 instead of reading past the
        // shorter list.
        const int resource = i < m_vTributeResources.size() ? m_vTributeResources[i] : -1;
        // Without an object manager the stock counts as zero, so no positive quantity can be met.
        const float stock = g_objectManager ? g_objectManager->getCityStock(resource) : 0.f;
        if (stock < m_vTributeQuantities[i]) return false;
    }
    return true;
}

void TopbarManager::update() {
    m_pMessageManager->update();
    refreshMessagesButton();
    refreshFigureTooltips();
    // The stock changes while a demand stands, so the button is judged anew on each update, but
    // only while it can be seen.
    if (isChildVisible(ChildPaths::SendResources) && isVisible() && !m_vTributeQuantities.empty())
        enableTributeButton(isTributeAffordable());
}

namespace {
// The names of the keys bound to an action, in the key-binding file's order of scan codes.
std::string keysOf(const std::string& action) {
    // Without a game or settings there is no key map, and the result is the same text as for an
    // unbound action.
    const std::shared_ptr<KeyMap> keys = g_game && g_game->getSettings() ? g_game->getSettings()->getKeyMap() : nullptr;
    std::string names;
    // An action bound to keys named P and F5 gives "P, F5", in whatever order the map holds them.
    if (keys)
        for (const auto& [scancode, key] : *keys)
            if (key.m_sAction == action) names += (names.empty() ? "" : ", ") + key.m_sName;
    return names.empty() ? getText("Tooltip", "NoKey") : names;
}
} // namespace

// Slot 0 remembers the treasury's tooltip and slots 1 to 3 those of the pause and speed buttons.
// Without a scene the last tooltips stay.
void TopbarManager::refreshFigureTooltips() {
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    if (!scene) return;
    // The permitted debt is stored as a positive amount and shown negated: 500 gives a floor of
    // -500.
    if (const MoneyManager* money = scene->getMoneyManager())
        setTooltipOnChange(
            0, ChildPaths::Money,
            getTextWithParams({"Tooltip", "Treasury"}, {"money", "floor"},
                              {std::to_string(money->money), std::to_string(-money->maxNegativeAuthorized)}));
    const TimeManager* calendar = scene->getTimeManager();
    const std::vector<float>& speeds = calendar->getSpeeds();
    const int index = calendar->getCurrentSpeedIndex();
    // Index 0 counts as paused, and so does one outside the list, so the lookup below only happens
    // with a valid index.
    const bool paused = calendar->isPaused() || index <= 0 || index >= int(speeds.size());
    // The cast drops any fraction, so a speed of 2.0 reads "x2".
    const std::string speed =
        paused ? getText("Tooltip", "SpeedPaused") : "x" + std::to_string(int(speeds[std::size_t(index)]));
    // Pairs each button with the action its keys are bound to and with the name of its tooltip
    // text.
    const struct {
        const char* path;
        const char* action;
        const char* tooltip;
    } buttons[] = {{ChildPaths::Pause, "Button_Pause", "Pause"},
                   {ChildPaths::SpeedDown, "Button_Speed_Down", "SpeedDown"},
                   {ChildPaths::SpeedUp, "Button_Speed_Up", "SpeedUp"}};
    // The slot is i + 1 because slot 0 belongs to the treasury.
    for (std::size_t i = 0; i < std::size(buttons); ++i)
        setTooltipOnChange(
            i + 1, buttons[i].path,
            getTextWithParams({"Tooltip", "SpeedNow"}, {"action", "speed", "keys"},
                              {getText("Tooltip", buttons[i].tooltip), speed, keysOf(buttons[i].action)}));
}

void TopbarManager::setTooltipOnChange(std::size_t slot, const std::string& path, const std::string& text) {
    // This runs on every update, so the last text is remembered and the tooltip is touched only
    // when it differs. The comparison uses the text before escaping, which is also what gets
    // stored.
    if (m_vFigureTooltips[slot] == text) return;
    m_vFigureTooltips[slot] = text;
    // Key names such as "[" are words here, not markup.
    setChildTooltip(kTooltipMarkup + escapeMarkup(text), path);
}

// The pay button's tooltip says what it pays, or, disabled, what the city still lacks for it.
void TopbarManager::enableTributeButton(bool enabled) {
    // The politics tab sets the look of the button; without a StatManager the button stays as it
    // is.
    if (StatManager* stats = m_pGUI->getStatManager())
        stats->getPolitic()->showPayButton(findChild(ChildPaths::SendResources), enabled);
}

// Visibility follows the quantity list alone, while the stock decides only whether the visible
// button is enabled.
void TopbarManager::refreshTributeButton() {
    if (m_vTributeQuantities.empty()) {
        setChildVisible(false, ChildPaths::SendResources);
        return;
    }
    setChildVisible(true, ChildPaths::SendResources);
    enableTributeButton(isTributeAffordable());
}

void TopbarManager::clearTribute() {
    // Both lists are emptied together, since entry i of one belongs to entry i of the other.
    m_vTributeResources.clear();
    m_vTributeQuantities.clear();
    setChildVisible(false, ChildPaths::SendResources);
}

// Returns the bar to its state before a mission: panels closed, no tribute, objectives not yet
// shown.
void TopbarManager::reset() {
    for (const char* path : {ChildPaths::PauseSign, ChildPaths::Acceleration, ChildPaths::SpeedInfo,
                             ChildPaths::Objectives, ChildPaths::WinPanel, ChildPaths::DefeatPanel})
        setChildVisible(false, path);
    m_vTributeResources.clear();
    m_vTributeQuantities.clear();
    // The lists are empty by now, so this hides the pay button.
    refreshTributeButton();
    // With this flag down, the next call to setObjectives may open the panel again.
    m_bObjectivesShown = false;
    m_bObjectivesHidden = false;
    m_bObjectivesCovered = false;
    // A new city has no request to reopen; a load restores the button's state after this.
    setRequestWaiting(false);
}

// A waiting request of the emperor takes precedence over the kept notices. If the flag is set but
// the emperor has no current state or index, the click falls through to the notices.
void TopbarManager::showMessages() {
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    LuaManager* lua = m_pGUI->getLuaManager();
    if (!scene || !lua) return;
    const EmperorManager& emperor = *scene->getEmperorManager();
    // The script shows the request again through its request panel.
    if (m_bRequestWaiting && emperor.state != Request_None && emperor.index >= 0) {
        lua->request(emperor.index, emperor.state);
        return;
    }
    m_pMessageManager->showKeptAgain();
}

void TopbarManager::setObjectives(const std::string& text) {
    // An empty text leaves the panel and its earlier text untouched.
    if (text.empty()) return;
    const std::string title = "[colour = 'FFFFFFFF'][font = 'QRNVelmeItalic-16']" + getText("Menu", "objectivesTop") +
                              " [window = 'Image_Separation']\n\n[colour = 'FFFFFFFF'][font = 'QRNVelmeRegular-14']";
    setMarkupText(findChild(ChildPaths::Objectives), title + text, title + escapeMarkup(text), "C_SetObjectives");
    // The height is measured from the text, so this has to follow setMarkupText.
    fitObjectivesPanel();
    // Only the first text after a reset decides whether the panel opens; later ones replace the
    // words without bringing back a closed panel. The flag is raised even if the panel stays
    // hidden or covered.
    if (!m_bObjectivesShown) {
        setChildVisible(!m_bObjectivesHidden && !m_bObjectivesCovered, ChildPaths::Objectives);
        m_bObjectivesShown = true;
    }
}

// Hides the panel while something else lies over it, without forgetting that it was open. A call
// that changes nothing returns before touching the window.
void TopbarManager::setObjectivesCovered(bool covered) {
    if (covered == m_bObjectivesCovered) return;
    m_bObjectivesCovered = covered;
    setChildVisible(isObjectivesShown() && !covered, ChildPaths::Objectives);
}

void TopbarManager::hideObjectives() {
    // The flag outlasts this call: while it is set, setObjectives does not open the panel.
    m_bObjectivesHidden = true;
    setChildVisible(false, ChildPaths::Objectives);
}

// The panel grows and shrinks with its text, so a long list or a hint in a wordier language is
// never cut off; it stops above the minimap and the bottom bar.
void TopbarManager::fitObjectivesPanel() {
    CEGUI::Window* panel = findChild(ChildPaths::Objectives);
    if (!panel || !panel->getParent()) return;
    // CEGUI gives the height of the laid-out text as a string property, in pixels.
    const float text = std::strtof(panel->getProperty("VertExtent").c_str(), nullptr);
    const float top = panel->getUnclippedOuterRect().get().top();
    const float room = objectivesFloor(panel->getParent()->getPixelSize().d_height) - top;
    // The limit by room comes last, so it wins even over the minimum height. With the top at 300
    // and the floor at 900, a text that needs 700 pixels gets 600.
    const float height = std::min(std::max(text + kObjectivesPadding, kObjectivesMinHeight), room);
    panel->setHeight(CEGUI::UDim(0.f, std::floor(height)));
}

// Gives the y coordinate the panel may reach down to. A minimap that is hidden, itself or through
// a parent, sets no limit, and then only the bottom margin counts.
float TopbarManager::objectivesFloor(float parentHeight) const {
    const WindowManager* botBar = m_pGUI ? m_pGUI->getWindow("BotBar") : nullptr;
    const CEGUI::Window* minimap = botBar ? botBar->findChild(BotbarManager::ChildPaths::Minimap) : nullptr;
    if (minimap && minimap->isEffectiveVisible())
        return std::min(minimap->getUnclippedOuterRect().get().top(), parentHeight - kObjectivesBottomMargin);
    return parentHeight - kObjectivesBottomMargin;
}

// Opens the same menu as openMenuFromBar, but without the check for a visible tutorial window, and
// it also marks the menu as opened by key.
void TopbarManager::openInGameMenu() {
    m_pGUI->pauseGameTime(GUIManager::kMenuPause);
    // The bars and the building window are brought back after showOnly, so these calls must keep
    // their order.
    m_pGUI->showOnly("MenuInGame");
    m_pGUI->showWindow("TopBar");
    m_pGUI->showWindow("BotBar");
    m_pGUI->reshowBuildingWindow();
    m_pGUI->m_bInGameMenuOpen = true;
    const int2 screen = m_pGUI->getSettings() ? m_pGUI->getSettings()->getResolution() : int2(0, 0);
    // The thumbnail is taken at the configured resolution, or at 0 by 0 when there are no
    // settings.
    m_pGUI->grabThumbnailPixels(screen.x, screen.y);
    m_pGUI->setButtonsMenuOpenedByKey(true);
}

bool TopbarManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    // The window's bare name is matched against the table. No entry sends an event, an entry with
    // a handler calls it, and an entry with a null handler would swallow the click.
    const Press* press = findByLeaf(kPresses, name);
    if (!press) g_eventBus.dispatch(std::make_shared<Event_ButtonClick>(name));
    else if (press->handler) (this->*press->handler)();
    return true;
}

void TopbarManager::openMenuFromBar() {
    GUIManager& gui = *m_pGUI;
    // While the tutorial window is visible the button does nothing, so neither the pause nor the
    // menu begins.
    if (gui.getTutorialWindow() && gui.getTutorialWindow()->isVisible()) return;
    gui.pauseGameTime(GUIManager::kMenuPause);
    gui.showOnly("MenuInGame");
    gui.showWindow("TopBar");
    gui.showWindow("BotBar");
    gui.reshowBuildingWindow();
    gui.m_bInGameMenuOpen = true;
    const int2 screen = gui.getSettings() ? gui.getSettings()->getResolution() : int2(0, 0);
    gui.grabThumbnailPixels(screen.x, screen.y);
}

void TopbarManager::quitWon() { quitMission(true); }

void TopbarManager::quitLost() { quitMission(false); }

// Leaves the mission from either end panel. Both ways drop the chosen tools, ask for the scene's
// deletion and hide the rebellion notice; they differ in whether finishMission runs and in which
// window opens last.
void TopbarManager::quitMission(bool won) {
    GUIManager& gui = *m_pGUI;
    // The victory's score goes to the profile while the scene that earned it still exists.
    if (won && g_game) g_game->finishMission();
    g_eventBus.dispatch(std::make_shared<Event_DeleteBuildingCategory>());
    gui.m_bBuildToolChosen = false;
    gui.m_bDeleteToolChosen = false;
    // Deleting the scene here would pull it from under the rest of this click.
    gui.requestSceneDeletion();
    g_eventBus.dispatch(std::make_shared<Event_SetInitalizeMouseManager>(false));
    gui.m_bInGameMenuOpen = false;
    if (gui.getRebellionWindow()) gui.getRebellionWindow()->setVisible(false);
    // A victory ends in its own window, a defeat back at the mission selection.
    if (won) gui.openEventWindow(gui.getMissionIndex(), "", "WinWindow");
    else gui.getMissionSelection()->open();
}

void TopbarManager::continueAfterVictory() {
    // Playing on after the victory: the score is the profile's now, so the next mission opens.
    if (g_game) g_game->finishMission();
    setChildVisible(false, ChildPaths::WinPanel);
    // The panel took the keys as every window does; the city played on gets them back.
    m_pGUI->setButtonsWindowOpen(false);
    // Must name the same reason as the pause in showWinPanel, which this releases.
    m_pGUI->resumeGameTime(GUIManager::kMissionEndPause);
}

void TopbarManager::restartMission() { m_pGUI->requestRestart(m_pGUI->getMissionIndex()); }

void TopbarManager::payTribute() {
    // The politics tab holds the same demand and pays it: once, the goods leaving only after
    // the script accepted the payment; it then clears this bar's tribute too.
    if (StatManager* stats = m_pGUI->getStatManager()) stats->getPolitic()->payTribute();
    // If the payment emptied the lists, this hides the button; if the demand still stands, the
    // button is judged against the stock again.
    refreshTributeButton();
}

// Stops the game, works out the score and hands it to the win window, which quitMission opens
// later if the player leaves from here.
void TopbarManager::showWinPanel() {
    m_pGUI->pauseGameTime(GUIManager::kMissionEndPause);
    setChildVisible(true, ChildPaths::WinPanel);
    LuaManager* lua = m_pGUI->getLuaManager();
    std::string type;
    if (lua) {
        // A type that is not a string leaves the variable empty, and the mission then counts as no
        // tutorial.
        const LuaRef t = lua->getMissionInfos(m_pGUI->getMissionIndex(), "type");
        if (t.isString()) type = t.toString();
    }
    // A tutorial is scored at difficulty 1 whatever the game is set to, and 1 also serves when
    // there is no game.
    const int d = type == "tutorial" ? 1 : (g_game ? g_game->getDifficulty() : 1);
    float multiplicator = 1.f;
    float moneyDivisor = 1.f;
    if (lua) {
        const LuaRef multis = lua->getConstants("scoreDifficultyMulti");
        std::vector<float> list;
        // Lua tables count from 1 and the C++ list from 0, so difficulty 0 takes the first entry.
        // Reading stops at the first entry that is not a number.
        if (multis.isTable())
            for (int i = 1; multis[i].isNumber(); ++i) list.push_back(multis[i].toFloat());
        SOFT_CHECK(!list.empty(), "scoreDifficultyMulti is empty: the score is not multiplied");
        // With the list 0.5, 1, 1.5 a difficulty of 1 gives 1, while 5 or a negative one falls
        // back to the last entry, 1.5.
        if (!list.empty()) multiplicator = d >= 0 && d < int(list.size()) ? list[size_t(d)] : list.back();
        const LuaRef divisor = lua->getConstants("scoreMoneyDivisor");
        // A divisor that is zero or not a number leaves the value at 1, so the division below
        // stays defined.
        if (divisor.isNumber() && divisor.toFloat() != 0.f) moneyDivisor = divisor.toFloat();
    }
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    const float moneyScore = scene ? float(scene->getTreasury()) / moneyDivisor : 0.f;
    const float timeScore = scene ? scene->computeTimeScore() : 0.f;
    const float populationScore = scene ? scene->computeHouseScore() : 0.f;
    const float buildingScore = scene ? scene->computeBuildingScore() : 0.f;
    // The multiplier applies to the sum: 100 for time, 200 for population, 50 for money and 150
    // for buildings make 500, and 1.5 turns that into 750. The parts are handed on unmultiplied.
    const float total = (((timeScore + populationScore) + moneyScore) + buildingScore) * multiplicator;
    if (WinWindowManager* win = m_pGUI->getWinWindow())
        win->setScores(total, timeScore, moneyScore, buildingScore, populationScore, multiplicator);
    // The panel names the won mission's own town; a tutorial ends here, and its disabled
    // button says so.
    setChildText(getText({"missions", std::to_string(m_pGUI->getMissionIndex()), "Victory"}), ChildPaths::WinText);
    const bool canContinue = type != "tutorial";
    setChildEnabled(canContinue, ChildPaths::Continue);
    setChildTooltip(kTooltipMarkup + getText("Tooltip", canContinue ? "Continue" : "ContinueAfterTutorial"),
                    ChildPaths::Continue);
}

const SaveFields<TopbarManager>& TopbarManager::saveFields() {
    using F = SaveFields<TopbarManager>;
    // Built once and shared; the accessors receive the bar they work on.
    static const F fields("topBarManager", "The top bar: the emperor's tribute and two buttons.", [](F& f) {
        f.child("element", [](F& c) { c.number("tributeIndex", &TopbarManager::m_iTributeIndex); })
            .part(
                "resource", "one `<resource res=\"int\" resQty=\"float\">` per resource of the tribute, in order",
                [](TopbarManager& bar, tinyxml2::XMLElement* e) {
                    StatPolitic::saveTributeList(e, bar.m_vTributeResources, bar.m_vTributeQuantities);
                },
                [](TopbarManager& bar, tinyxml2::XMLElement* e) {
                    StatPolitic::loadTributeList(e, bar.m_vTributeResources, bar.m_vTributeQuantities);
                })
            .child("tributButtonState",
                   [](F& c) {
                       c.computed<bool>(
                           "value", [](TopbarManager& bar) { return bar.isChildVisible("Button_SendResources"); },
                           [](TopbarManager& bar, bool shown) { bar.setChildVisible(shown, "Button_SendResources"); });
                   })
            .child("buttonMessages", [](F& c) {
                // The stored value means disabled, the opposite of m_bRequestWaiting, so both
                // accessors negate it. Loading goes through setRequestWaiting, which also
                // refreshes the button.
                c.computed<bool>(
                    "value",
                    // The notices are not saved: a loaded city lights the button for its request alone.
                    [](TopbarManager& bar) { return !bar.m_bRequestWaiting; },
                    [](TopbarManager& bar, bool disabled) { bar.setRequestWaiting(!disabled); }, -F::kAny, F::kAny,
                    "1 while no request of the emperor waits (the messages button is then unlit until a notice comes)");
            });
    });
    return fields;
}

bool TopbarManager::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* root = document.NewElement("topBarManager");
    parent->InsertEndChild(root);
    saveFields().save(*this, root);
    return true;
}

bool TopbarManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* root = parent ? parent->FirstChildElement("topBarManager") : nullptr;
    // Cleared before the element is looked for, so a save without it leaves no tribute from the
    // city played before.
    m_vTributeResources.clear();
    m_vTributeQuantities.clear();
    if (!root) return true;
    saveFields().load(*this, root);
    return true;
}

void TopbarManager::playDateAnimation() {
    // Before init there is no instance, and the call does nothing.
    if (m_pNewYearAnimation) m_pNewYearAnimation->start();
}
