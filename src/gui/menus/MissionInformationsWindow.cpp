/*
 * Shows the briefing of one mission: its discussion, objectives, tips, name, dates and a line on
 * the campaign's time bar. refresh does the filling from the Lua scripts and must run before Play,
 * since it stores the mission index that Play launches. Indices count from 0 here, while the
 * scripts and launchMission count from 1. The discussion's windows are made anew for a mission, so
 * refresh and goBack both destroy the previous ones. Play either launches the mission or shows the
 * game's message on the briefing.
 */
#include "gui/menus/MissionInformationsWindow.h"

#include "gui/menus/MissionSelectionWindowManager.h"
#include "app/Game.h"
#include "gui/Discussion.h"
#include "gui/GUIManager.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"
#include "util/Date.h"

#include <CEGUI/CEGUI.h>

namespace {
using ChildPaths = MissionInformationsWindow::ChildPaths;

// Any other Lua value, nil included, gives an empty string, so a mission without a type is simply
// not a sandbox.
std::string asText(const LuaRef& value, const char* context) {
    return value.isString() || value.isNumber() ? value.toString(context) : std::string();
}

// Day 1 of month 1 of year 0 is day 0.
int dayNumber(const Date& date) { return date.m_iDay + 30 * date.m_iMonth + 360 * date.m_iYear - 31; }
} // namespace

MissionInformationsWindow::MissionInformationsWindow(GUIManager* gui) : WindowManager(gui) {}

MissionInformationsWindow::~MissionInformationsWindow() { m_vDiscussion.clear(); }

void MissionInformationsWindow::init(const std::string& layout) {
    WindowManager::init(layout);
    setVisible(true);
}

// The discussion has its own list of paths, added below this window's prefix so that both are
// checked together.
std::vector<std::string> MissionInformationsWindow::requiredChildren() const {
    std::vector<std::string> paths = declaredPaths(ChildPaths::all, kPrefix);
    for (const std::string& p : DiscussionPaths::required(path(ChildPaths::Discussion))) paths.push_back(p);
    return paths;
}

void MissionInformationsWindow::subscribeButtons() {
    for (const char* child : {ChildPaths::ReturnButton, ChildPaths::Play})
        subscribePress(path(child), &MissionInformationsWindow::onButtonClicked);
}

void MissionInformationsWindow::setTexts() {
    setChildText(getText("Menu", "Objectives"), path(ChildPaths::ObjectivesTitle));
    setChildText(getText("Menu", "Advices"), path(ChildPaths::TipsTitle));
    setChildText(getText("Menu", "Return"), path(ChildPaths::ReturnButton));
    setChildText(getText("Menu", "Play"), path(ChildPaths::Play));
}

void MissionInformationsWindow::destroyClones() { destroyDiscussion(m_vDiscussion); }

void MissionInformationsWindow::goBack() {
    m_pGUI->getMissionSelection()->open();
    destroyClones();
    showMessage("");
}

// The text is shown literally, as escapeMarkup keeps its characters from being read as formatting.
// An empty text hides the label, which is how refresh and goBack clear it.
void MissionInformationsWindow::showMessage(const std::string& text) {
    setChildText(escapeMarkup(text), path(ChildPaths::Message));
    setChildVisible(!text.empty(), path(ChildPaths::Message));
}

bool MissionInformationsWindow::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name == leafName(ChildPaths::ReturnButton)) {
        goBack();
        return true;
    }
    if (name == leafName(ChildPaths::Play)) {
        // Index 0 is mission 1, hence the + 1 here and in the launch.
        m_pGUI->setMissionIndex(m_iMissionIndex + 1);
        // A mission that cannot start leaves the player on its briefing, told why.
        if (g_game && !g_game->launchMission(m_iMissionIndex + 1, false)) showMessage(g_game->getSaveMessage());
        return true;
    }
    return false;
}

void MissionInformationsWindow::refresh(int missionIndex, const std::string& mapName) {
    // Must come before fillDiscussion, which puts the new discussion into the same vector.
    destroyClones();
    showMessage("");
    m_iMissionIndex = missionIndex;
    m_sMapName = mapName;
    LuaManager* lua = m_pGUI->getLuaManager();
    if (!lua) return;
    const int n = missionIndex + 1;
    const std::string number = std::to_string(n);
    // A sandbox has no time bar, and refresh ends for it before the dates are read.
    const bool sandbox = asText(lua->getMissionInfos(n, "type"), "type") == "sandbox";
    setChildVisible(!sandbox, path(ChildPaths::Timer));

    fillDiscussion(findChild(path(ChildPaths::Discussion)), *lua, n, "missionStartInfos", "startDiscussion",
                   m_vDiscussion);

    const LuaRef objectives = lua->getTradTable(std::string("missions"), n, std::string("objectives"));
    if (objectives.isTable()) {
        std::string text;
        // Lua arrays start at 1 and the text keys use the same numbers, so j runs up to and
        // including the length.
        for (int j = 1; j <= objectives.length(); ++j)
            text += "- " + getText({"missions", number, "objectives", std::to_string(j)}) + "\n";
        setChildText(text, path(ChildPaths::Objectives));
    }
    setChildText(getText({"missions", number, "tips"}), path(ChildPaths::Tips));
    setChildText(getText({"missions", number, "name"}), path(ChildPaths::Name));
    if (sandbox) return;

    const LuaRef start = lua->getMissionInfos(n, "startDate");
    const LuaRef end = lua->getMissionInfos(n, "endDate");
    // Both ends are needed: with one missing or not a Date, neither the line nor the dates are
    // updated.
    if (!start.is<Date>() || !end.is<Date>()) return;
    const Date s = start.as<Date>("startDate"), e = end.as<Date>("endDate");
    const LuaRef complete = lua->getConstants("CompleteTime");
    // CompleteTime counts years of 360 days, as dayNumber does: 10 gives 3600 days. A missing
    // value gives 0, which also rules out the divisions below.
    const float total = complete.isNumber() ? float(complete.toInt("CompleteTime")) * 360.f : 0.f;
    // Mission dates are calendar dates; the line starts on the campaign's first day (year 0
    // when the script names none).
    const LuaRef campaignStart = lua->getConstants("CompleteStart");
    const int origin = campaignStart.is<Date>() ? dayNumber(campaignStart.as<Date>("CompleteStart")) : 0;
    // Days since the campaign's start. With a start on day 1 of month 1 of year 1, origin is 360,
    // and a mission starting a year later has S = 360.
    const int S = dayNumber(s) - origin, E = dayNumber(e) - origin;
    // A campaign period of no length, or a mission that ends before it starts or lies outside
    // the period, has no line.
    const bool line = total > 0.f && S >= 0 && E >= S && float(E) <= total;
    setChildVisible(line, path(ChildPaths::TimeIndicator));
    if (line)
        if (CEGUI::Window* indicator = findChild(path(ChildPaths::TimeIndicator))) {
            // Position and width are fractions of the parent: with S = 360, E = 720 and a total of
            // 3600, the line starts at 0.1 and is 0.1 wide. Vertically it begins a little above
            // the parent and is taller than it, so it sticks out on both sides.
            indicator->setPosition(CEGUI::UVector2(CEGUI::UDim(float(S) / total, 0.f), CEGUI::UDim(-0.0721649f, 0.f)));
            indicator->setSize(CEGUI::USize(CEGUI::UDim(float(E - S) / total, 0.f), CEGUI::UDim(1.1649499f, 0.f)));
        }
    // The text uses the calendar dates, not the offsets, and is set even when the line is hidden.
    setChildText(dateText(s.m_iDay, s.m_iMonth, s.m_iYear) + " - " + dateText(e.m_iDay, e.m_iMonth, e.m_iYear),
                 path(ChildPaths::Dates));
}
