/*
 * Fills the workers' tab from the inhabitant and money managers. A refresh drops the sector rows
 * and rebuilds the labour figures, the pay block and one cloned row per sector, which window tags
 * place in the text's flow. m_vPriorityRows ties each row window to its pool and sector, so a
 * press finds its sector through the button's parent. A pay step runs the whole refresh, while a
 * priority step only rewrites figures in the standing rows.
 */
#include "gui/stats/StatWorkers.h"

#include "gui/GUIManager.h"
#include "gui/stats/StatText.h"
#include "object/WorkingPlace.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {
// The order here is the order of the row groups. The first entry is special: sectorLabel and
// buildPriorityRows both compare against kPools[0].
constexpr const char* kPools[] = {"Workers", "Automatons"};

// The largest float has 39 digits before the point; with sign, point, decimal and terminator that
// makes 43 characters, so 48 are enough.
std::string oneDecimal(float value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.1f", double(value));
    return text;
}

// The sector's name on its row. A pool beside the workers' has its own names: its sectors may
// share a name with the workers' (the wonders) and must not read as a second row of them.
std::string sectorLabel(const std::string& pool, const std::string& category) {
    if (pool == kPools[0]) return getText({"Stat", "Workers", category});
    return getText({"Stat", "Workers", pool, category});
}

// The sector's priority as the rows show and order it: whole, 0 first.
int priorityOf(const InhabitantManager::CategoryMap& categories, const std::string& pool, const std::string& category) {
    // An unknown pool or sector counts as priority 0, which a row shows as 1.
    const auto found = categories.find(pool);
    if (found == categories.end()) return 0;
    const auto sector = found->second.find(category);
    return sector == found->second.end() ? 0 : int(sector->second.priority);
}
} // namespace

// Runs here because destroyRows still needs m_vPriorityRows and the base's m_vSubscribed. If rows
// are left, CEGUI's window manager must still exist.
StatWorkers::~StatWorkers() { destroyRows(); }

std::vector<std::string> StatWorkers::ownChildren() const {
    // The prototype's children are listed too, because buildPriorityRows writes to their copies
    // without testing for null.
    return statText::withChildren(
        declaredPaths(Paths::all), Paths::Prototype,
        {RowPaths::Number, RowPaths::Category, RowPaths::Actual, RowPaths::Required, RowPaths::Minus, RowPaths::Plus});
}

void StatWorkers::setTexts() {
    StatTab::setTexts();
    const std::pair<const char*, const char*> headers[] = {{Paths::PriorityHeader, "Priority"},
                                                           {Paths::SectorHeader, "Sector"},
                                                           {Paths::ActualHeader, "ActualLabor"},
                                                           {Paths::NeededHeader, "NeededLabor"}};
    for (const auto& [path, key] : headers) setChildText(getText({"Stat", "Workers", key}), kPanel + std::string(path));
}

void StatWorkers::refresh() {
    // Must come before the rebuild: buildPriorityRows appends to m_vPriorityRows, so old rows left
    // standing would show twice.
    destroyRows();
    // The show and build functions called below use m_pObjectManager without a test of their own,
    // apart from showSalary, which does not need it.
    if (!m_pObjectManager) return;
    showLabourFigures();
    showSalary();
    buildPriorityRows();
}

void StatWorkers::showLabourFigures() {
    using statText::figure;
    const InhabitantManager& inhabitants = *m_pObjectManager->getInhabitantManager();
    // The figures of the day's hiring, which the unemployment and the sectors' rows come from:
    // a head count taken now would not add up with them after the day's arrivals.
    const int workers = inhabitants.getWorkingAge();
    const int employed = inhabitants.getEmployedWorkers();
    const int demand = inhabitants.getLabourDemand("Workers");
    const float unemployment = inhabitants.getUnemployment();

    const auto line = [](const char* key, const std::vector<std::string>& names,
                         const std::vector<std::string>& values) {
        return "- " + getTextWithParams({"Stat", "Workers", key}, names, values) + "\n";
    };
    // The same colour as statText::kRunning, which figure() switches back to after each number; a
    // change to one needs the other.
    std::string text = "[colour='FFC8B89C'][padding='l:0 t:5 r:0 b:5']";
    text += line("Workers", {"nbWorkers"}, {figure(workers)});
    text += line("Labor", {"nbWorkers", "nbLabor"}, {figure(employed), figure(demand)});
    // Told apart from the jobs offered: the hiring never fills them, whoever is out of work.
    if (const int unreachable = inhabitants.getJobsWithoutRoad("Workers"); unreachable > 0)
        text += line("NoRoadJobs", {"nbJobs"}, {figure(unreachable)});
    // Only an exact 0 picks the other line, so a rate of 0.04 still takes this one and prints as
    // 0.0.
    if (unemployment != 0.f) text += line("Unemployement", {"nbUnemployement"}, {figure(oneDecimal(unemployment))});
    else text += line("NoLabor", {"nbWorkers"}, {figure(inhabitants.getJobsUnfilled())});
    text += line(
        "Automaton", {"nbAutomaton", "nbLabor"},
        {figure(inhabitants.countAutomatons(m_pObjectManager)), figure(inhabitants.getLabourDemand("Automatons"))});
    setChildText(text, kPanel + std::string(Paths::Numbers));
}

void StatWorkers::showSalary() {
    float wage = 0.f;
    // These defaults stay when there is no money manager or payIndex lies outside the list. The
    // block is still written then, with a wage of 0.0 and level -1 of 0 levels.
    int level = -1;
    size_t levels = 0;
    // An empty list of pay levels has no wage to show.
    if (g_moneyManager && g_moneyManager->payIndex >= 0 &&
        g_moneyManager->payIndex < int(g_moneyManager->moneyMPayVariance.size())) {
        level = g_moneyManager->payIndex;
        levels = g_moneyManager->moneyMPayVariance.size();
        // The level's entry is a factor on the base pay: a base of 10 with an entry of 1.5 shows
        // 15.0.
        wage = float(g_moneyManager->moneyMPay) * g_moneyManager->moneyMPayVariance[size_t(level)];
    }
    // The colon held to its label (a space before it made no-break), the stepper on a line of
    // its own: it never wraps between its buttons.
    std::string colon = getText("punctuation", "colon");
    while (!colon.empty() && colon.back() == ' ') colon.pop_back();
    // Trailing spaces are already gone, so a text of spaces alone is empty by now, and " : "
    // becomes a no-break space and the colon.
    if (!colon.empty() && colon.front() == ' ') colon = "\u00a0" + colon.substr(1);
    // The two window tags spell out the last parts of Paths::Minus and Paths::Plus. The names must
    // agree, since a tag finds its button by name among this text's children.
    std::string text = "[colour='FFC8B89C'][vert-alignment='bottom']" + getText({"Stat", "Workers", "SalarySeason"}) +
                       colon + "\n" + "[colour='FFFFFFFF'][vert-alignment='top'][window = 'Button_Minus']  " +
                       "[colour = 'FFD49A3C'][vert-alignment='bottom']" + oneDecimal(wage) +
                       " [colour='FFFFFFFF'][image = 'GuiButton/moneyBuilding']" +
                       "  [colour='FFFFFFFF'][vert-alignment='top'][window = 'Button_Plus']\n\n" +
                       WorkplaceMarkup::payLevelWord(level, levels);
    setChildText(text, kPanel + std::string(Paths::Salary));
}

bool StatWorkers::onOwnButton(const std::string& name) {
    const int step = name == leafName(Paths::Plus) ? 1 : name == leafName(Paths::Minus) ? -1 : 0;
    if (step == 0 || !g_moneyManager) return false;
    g_moneyManager->stepPayLevel(step);
    // A full rebuild is possible inside this press because the pressed button belongs to the pay
    // block, not to a row that destroyRows takes down.
    refresh();
    return true;
}

void StatWorkers::buildPriorityRows() {
    const InhabitantManager& inhabitants = *m_pObjectManager->getInhabitantManager();
    // Held as a local copy, so the iterators and records used below stay valid throughout the
    // loops.
    const InhabitantManager::CategoryMap categories = inhabitants.getAllCategoriesPrio();
    CEGUI::Window* text = findChild(kPanel + std::string(Paths::Priority));
    CEGUI::Window* prototype = findChild(kPanel + std::string(Paths::Prototype));
    std::string markup;
    for (const char* pool : kPools) {
        // This compares pointers, which works because pool is copied out of kPools itself. The
        // separator is added even when the second pool has no sectors.
        if (pool != kPools[0]) markup += statText::windowTag(std::string(leafName(Paths::Separator)));
        const auto found = categories.find(pool);
        if (found == categories.end()) continue;
        // Equal priorities keep the sectors' name order.
        std::multimap<int, std::string> byPriority;
        for (const auto& [category, record] : found->second) {
            CEGUI::Window* row = prototype->clone(true);
            // The clone still bears the prototype's name, and CEGUI refuses a second child of the
            // same name, so the renaming comes before addChild. The pool in the name keeps a
            // sector X of both pools apart, as Container_X_Workers and Container_X_Automatons.
            row->setName(toGui(statText::freeChildName(text, "Container_" + category + "_" + pool)));
            // A clone takes over the prototype's properties, so a hidden prototype would give a
            // hidden row.
            row->setVisible(true);
            text->addChild(row);
            m_vPriorityRows.push_back({row, pool, category});
            childAt(row, RowPaths::Number)->setText(toGui(std::to_string(int(record.priority) + 1)));
            childAt(row, RowPaths::Category)->setText(toGui(sectorLabel(pool, category)));
            childAt(row, RowPaths::Actual)->setText(toGui(std::to_string(record.workers)));
            childAt(row, RowPaths::Required)->setText(toGui(std::to_string(record.workersMax)));
            for (const char* button : {RowPaths::Minus, RowPaths::Plus})
                subscribePress(childAt(row, button), &StatWorkers::onPriorityButton);
            // The tag takes the row's final name, which may have gained a number. Sectors A, B and
            // C with priorities 2, 0 and 2 come out as B, A, C.
            byPriority.emplace(int(record.priority), statText::windowTag(fromGui(row->getName())));
        }
        for (const auto& [priority, window] : byPriority) markup += window;
    }
    // Written once the rows are children of the text, since each tag refers to a child by name.
    // Without any sectors only the separator's tag remains.
    text->setText(toGui(markup));
}

bool StatWorkers::onPriorityButton(const CEGUI::EventArgs& args) {
    const CEGUI::Window* button = eventWindow(args);
    if (!button) return true;
    // The buttons have the same two names in each row, so the name gives only the direction;
    // changePriority finds the row.
    const std::string name = fromGui(button->getName());
    if (name == RowPaths::Plus) changePriority(button, 1);
    if (name == RowPaths::Minus) changePriority(button, -1);
    return true;
}

void StatWorkers::changePriority(const CEGUI::Window* button, int delta) {
    if (!m_pObjectManager || !button) return;
    // Relies on the buttons being direct children of the row window; one nested deeper would match
    // no row and the press would do nothing.
    const auto row = std::find_if(m_vPriorityRows.begin(), m_vPriorityRows.end(),
                                  [&](const PriorityRow& r) { return r.window == button->getParent(); });
    if (row == m_vPriorityRows.end()) return;
    m_pObjectManager->getInhabitantManager()->changeCategoryPriority(row->pool, row->category, delta);
    // No rebuild here: it would destroy the row whose button is still handling this press. Every
    // row is rewritten, not just the pressed one, because a changed priority may shift workers
    // between sectors.
    refreshPriorityRows();
}

void StatWorkers::refreshPriorityRows() {
    if (!m_pObjectManager) return;
    const InhabitantManager& inhabitants = *m_pObjectManager->getInhabitantManager();
    for (const PriorityRow& row : m_vPriorityRows) {
        const int priority = priorityOf(inhabitants.getAllCategoriesPrio(), row.pool, row.category);
        childAt(row.window, RowPaths::Number)->setText(toGui(std::to_string(priority + 1)));
        childAt(row.window, RowPaths::Actual)
            ->setText(toGui(std::to_string(inhabitants.getCategoryWorkers(row.pool, row.category))));
        childAt(row.window, RowPaths::Required)
            ->setText(toGui(std::to_string(inhabitants.getCategoryWorkersMax(row.pool, row.category))));
    }
}

void StatWorkers::destroyRows() {
    for (const PriorityRow& row : m_vPriorityRows) {
        for (const char* button : {RowPaths::Minus, RowPaths::Plus}) {
            CEGUI::Window* w = childAt(row.window, button);
            if (!w) continue;
            // The handlers are bound to this tab, and m_vSubscribed holds raw pointers, so both
            // links are cut before the button is destroyed along with its row.
            w->removeAllEvents();
            m_vSubscribed.erase(std::remove(m_vSubscribed.begin(), m_vSubscribed.end(), w), m_vSubscribed.end());
        }
        CEGUI::WindowManager::getSingleton().destroyWindow(row.window);
    }
    // With the list empty a further call does nothing, as when the destructor follows a refresh
    // that built no rows.
    m_vPriorityRows.clear();
}
