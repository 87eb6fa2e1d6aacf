/*
 * Turns the six scores of a won mission into the text of the victory window and leads back to the
 * mission selection. The scores arrive through setScores and are only kept there; refresh formats
 * them with the dialogue and the mission's name, so setScores has to come first. The same members
 * are what save writes and load puts back, under one table of field names and limits. The mission
 * number refresh stores decides which category the selection shows once the button is pressed.
 */
#include "gui/WinWindowManager.h"

#include "gui/Discussion.h"
#include "gui/GUIManager.h"
#include "gui/menus/MissionSelectionWindowManager.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"
#include "util/SaveFields.h"

#include <CEGUI/CEGUI.h>

#include <cstdio>

namespace {
// A score line: the label's text and its colon, the value and an end of line.
std::string scoreLine(const char* label, const std::string& value) {
    return labelled(getText("Score", label)) + value + "\n";
}
// The cast drops the fraction towards zero: 1234.9 gives "1234" and -0.5 gives "0". Without it,
// std::to_string would print six decimals.
std::string whole(float value) { return std::to_string(static_cast<long long>(value)); }
} // namespace

WinWindowManager::WinWindowManager(GUIManager* gui) : WindowManager(gui) {}

WinWindowManager::~WinWindowManager() {
    // This body runs before the base destructor destroys the root, so the dialogue goes while its
    // window tree still stands. If init never ran, there is no root and no dialogue to destroy.
    if (m_pRoot) destroyDiscussion(m_vDiscussion);
}

void WinWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    // The root exists only after the base init, so hiding it has to come second. The window stays
    // hidden until refresh asks for it.
    m_pRoot->hide();
}

std::vector<std::string> WinWindowManager::requiredChildren() const {
    std::vector<std::string> paths = declaredPaths(ChildPaths::all);
    for (const std::string& p : DiscussionPaths::required(ChildPaths::Discussion)) paths.push_back(p);
    return paths;
}

void WinWindowManager::subscribeButtons() { subscribePress(ChildPaths::Quit, &WinWindowManager::onButtonClicked); }

void WinWindowManager::setTexts() {
    // The button leads back to the missions: "keep playing" would promise the city.
    setChildText(getText("Menu", "Return"), ChildPaths::Quit);
    // These captions are the same for every mission, so they are set once, from the base init; the
    // name, scores and total wait for refresh.
    setChildText(getText("Menu", "Victory"), ChildPaths::Victory);
    setChildText(getText("Menu", "Score"), ChildPaths::ScoreTitle);
}

// Stores the values without touching the window. All six parameters are floats, so a swapped pair
// still compiles: the total comes first and the multiplier last.
void WinWindowManager::setScores(float total, float time, float money, float building, float population,
                                 float multiplicator) {
    m_fTotal = total;
    m_fTime = time;
    m_fMoney = money;
    m_fBuilding = building;
    m_fPopulation = population;
    m_fMultiplicator = multiplicator;
}

void WinWindowManager::refresh(int mission) {
    // Kept counting from 0, while the script counts from 1: mission 3 is stored as 2, and
    // onButtonClicked adds the 1 back for its lookup.
    m_iMission = mission - 1;
    m_pGUI->showOnly("WinWindow");
    // The list still holds the last victory's dialogue; it goes first so that a second refresh
    // does not add to it.
    destroyDiscussion(m_vDiscussion);
    if (LuaManager* lua = m_pGUI->getLuaManager())
        fillDiscussion(findChild(ChildPaths::Discussion), *lua, mission, "missionEndInfos", "endDiscussion",
                       m_vDiscussion);
    setChildText(getText({"missions", std::to_string(mission), "name"}), ChildPaths::Name);

    // "%.1f" keeps one decimal, so 1.5 shows as "1.5" where whole would show "1". A value within
    // the save limits takes at most 19 characters, and snprintf cuts anything longer to fit.
    char multiplicator[32];
    std::snprintf(multiplicator, sizeof multiplicator, "%.1f", double(m_fMultiplicator));
    setChildText("[padding='l:0 t:5 r:0 b:5']" + scoreLine("TimeScore", whole(m_fTime)) +
                     scoreLine("PopulationScore", whole(m_fPopulation)) +
                     scoreLine("BuildingScore", whole(m_fBuilding)) + scoreLine("MoneyScore", whole(m_fMoney)) +
                     scoreLine("Multiplicator", multiplicator),
                 ChildPaths::Scores);
    setChildText(scoreLine("TotalScore", whole(m_fTotal)), ChildPaths::Total);
}

bool WinWindowManager::onButtonClicked(const CEGUI::EventArgs& e) {
    // The cast is unchecked: this handler may only be subscribed to events that carry a window, as
    // the mouse presses of subscribePress do.
    const auto& args = static_cast<const CEGUI::WindowEventArgs&>(e);
    if (args.window->getName() != "Button_QuitWin") return false;
    m_pGUI->showOnly("MissionSelection");
    LuaManager* lua = m_pGUI->getLuaManager();
    // Without a script the empty reference fails isString, and the selection is shown without
    // choosing a category.
    const LuaRef type = lua ? lua->getMissionInfos(m_iMission + 1, "type") : LuaRef();
    if (type.isString()) m_pGUI->getMissionSelection()->showCategory(type.toString());
    return true;
}

const SaveFields<WinWindowManager>& WinWindowManager::saveFields() {
    using F = SaveFields<WinWindowManager>;
    // A score far beyond any city's that still shows as a whole number: the window writes
    // each score as one.
    constexpr double kMaxScore = 1e15;
    // Built at the first call and shared by save and load afterwards. The quoted names are the
    // ones in the save, so renaming one cuts existing saves off from that field.
    static const F fields(
        "winWindowManager", "The scores of the victory window, saved once the mission is won.", [](F& f) {
            f.child("element", [](F& c) {
                c.number("totalScore", &WinWindowManager::m_fTotal, -kMaxScore, kMaxScore)
                    .number("timeScore", &WinWindowManager::m_fTime, -kMaxScore, kMaxScore)
                    .number("moneyScore", &WinWindowManager::m_fMoney, -kMaxScore, kMaxScore)
                    .number("buildingScore", &WinWindowManager::m_fBuilding, -kMaxScore, kMaxScore)
                    .number("populationScore", &WinWindowManager::m_fPopulation, -kMaxScore, kMaxScore)
                    .number("multiplicator", &WinWindowManager::m_fMultiplicator, -kMaxScore, kMaxScore);
            });
        });
    return fields;
}

bool WinWindowManager::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    // Scores exist only once the mission is won; a game not won yet saves none.
    if (!m_pGUI->isGameWon()) return true;
    // The name has to match the one load searches for.
    tinyxml2::XMLElement* root = document.NewElement("winWindowManager");
    saveFields().save(*this, root);
    parent->InsertEndChild(root);
    return true;
}

bool WinWindowManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    // A game saved before any victory, or by an older version, keeps the scores in memory.
    tinyxml2::XMLElement* root = parent ? parent->FirstChildElement("winWindowManager") : nullptr;
    if (!root || !root->FirstChildElement("element")) return true;
    // Only the members change here; the window's texts follow at the next refresh.
    saveFields().load(*this, root);
    return true;
}
