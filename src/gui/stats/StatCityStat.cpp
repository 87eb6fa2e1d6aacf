/*
 * Fills the city tab: a chart of the monthly population, two charts of inhabitants per house level
 * and a text of key figures. buildClones makes the monthly bars from the layout's prototype, while
 * the level bars wait for refresh, because their number depends on the loaded house data. refresh
 * gathers the numbers from the object manager's inhabitants, history and houses, fits the level
 * bars and hands each series to drawChart, which finds the bars by name. Prefix and index of a
 * bar's name must therefore match between building and drawing.
 */
#include "gui/stats/StatCityStat.h"

#include "inventory/Inventory.h"
#include "object/House.h"
#include "object/ObjectLoader.h"
#include "object/ObjectConstants.h"
#include "scene/Historic.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Date.h"
#include "world/ObjectManager.h"
#include "gui/GUIManager.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

namespace {
constexpr const char* kSubLine = "           - ";

// The closing tag goes back to the colour habitantsText starts with, so the words after the number
// look like those before it.
std::string figure(int value) { return "[colour='FFB2AA97']" + std::to_string(value) + "[colour='FFC8B89C']"; }

// Inhabitants per house level, 0 to maxLevel; a level outside that range is left out.
std::vector<int> inhabitantsByLevel(const ObjectManager& objects, const std::string& typeName, int maxLevel) {
    // One slot more than maxLevel, since level 0 counts too. A maxLevel of -1 would give an empty
    // table, which refresh avoids by skipping a type without a top level.
    std::vector<int> table(size_t(maxLevel) + 1, 0);
    for (const auto& [index, object] : objects.objectsOfType(typeName)) {
        const auto* house = dynamic_cast<const class House*>(object);
        if (!house || house->getLevel() < 0 || house->getLevel() > maxLevel) continue;
        table[size_t(house->getLevel())] += house->getInhabitants();
    }
    return table;
}
// The highest level a house type reaches in the data (its last inhabitant figure), -1 when the
// type is not loaded.
int topLevel(ObjectManager& objects, const std::string& typeName) {
    const auto* house = dynamic_cast<const class House*>(objects.getLoader().getPrototype(typeName));
    const GlobalHouse* descriptor = house ? house->getHouseDescriptor() : nullptr;
    // A missing prototype, a missing descriptor and an empty habitantMax all end at -1; three
    // figures give level 2.
    return descriptor ? int(descriptor->habitantMax.size()) - 1 : -1;
}
} // namespace

// Zero and negative values also give 10, so drawChart can divide by the result.
int StatCityStat::axisMaximum(int largest) {
    if (largest <= 10) return 10;
    // step grows only while the value is more than ten steps: 100 stays at step 10 and gives (10 +
    // 1) * 10 = 110, while 101 moves to step 100 and gives 200.
    long long step = 10;
    while (step < 1'000'000'000 && largest > step * 10) step *= 10;
    if (largest > 1'000'000'000) return 1'000'000'000;
    return int((largest / step + 1) * step);
}

std::vector<int> StatCityStat::populationByMonth(const HistoricManager& history, int current, int count) {
    // Even a count of 0 or less leaves one slot, so that the write of the current population and
    // the caller's search for the largest value have an element.
    std::vector<int> values(size_t(std::max(count, 1)), 0);
    values[0] = current;
    const Date& today = history.today();
    const Historic* poor = history.getSeries(Historic_PoorInhabitants);
    const Historic* rich = history.getSeries(Historic_RichInhabitants);
    for (int i = 1; i < count; ++i) {
        // The month falls below 1 once i reaches today's month; the loop relies on Date carrying
        // it into earlier years.
        const Date date(30, today.m_iMonth - i, today.m_iYear);
        // Later turns only go further back, so the loop can end here and the remaining slots keep
        // their 0.
        if (date.m_iYear < 0) break; // the ring has no slot for dates before year 0
        values[size_t(i)] = int(poor->valueAt(date) + rich->valueAt(date));
    }
    return values;
}

// Names the windows that setTexts and refresh write to, and the prototype bars, as paths without
// kPanel, which those methods put in front themselves. The cloned bars are not listed.
std::vector<std::string> StatCityStat::ownChildren() const {
    std::vector<std::string> paths{Paths::Text};
    for (const char* panel : {Paths::Population, Paths::Workers, Paths::Rich})
        for (const char* child : {"Label", "Text_Level0", Paths::Axis, Paths::Prototype})
            paths.push_back(std::string(panel) + child);
    paths.push_back(std::string(Paths::Workers) + "Text_LevelMax");
    paths.push_back(std::string(Paths::Rich) + "Text_LevelMax");
    paths.push_back(std::string(Paths::Population) + "Text_Level02");
    return paths;
}

// The Text_LevelMax captions are not set here: the top level depends on the loaded data, so
// refresh writes them.
void StatCityStat::setTexts() {
    StatTab::setTexts();
    const std::string panel = kPanel;
    const std::pair<std::string, std::vector<std::string>> labels[] = {
        {std::string(Paths::Workers) + "Text_Level0", {"Building_HousePoor", "level", "0"}},
        {std::string(Paths::Rich) + "Text_Level0", {"Building_HouseRich", "level", "0"}},
        {std::string(Paths::Rich) + "Label", {"Stat", "CityStat", "RichRepartition"}},
        {std::string(Paths::Workers) + "Label", {"Stat", "CityStat", "WorkersRepartition"}},
        {std::string(Paths::Population) + "Label", {"Stat", "CityStat", "PopulationEvolution"}},
        {std::string(Paths::Population) + "Text_Level0", {"Stat", "CityStat", "FiveYear"}},
        {std::string(Paths::Population) + "Text_Level02", {"Stat", "CityStat", "Actual"}},
    };
    for (const auto& [path, keys] : labels) setChildText(getText(keys), panel + path);
}

void StatCityStat::buildClones() {
    const std::pair<const char*, std::pair<const char*, std::pair<int, int>>> charts[] = {
        {Paths::Population, {"BarPopulation_", {0, m_iBarCount - 1}}},
    };
    for (const auto& [panel, bars] : charts) {
        CEGUI::Window* prototype = findChild(std::string(kPanel) + panel + Paths::Prototype);
        CEGUI::Window* container = findChild(std::string(kPanel) + panel + Paths::Bars);
        // Both ends of the range are included: 60 bars run from BarPopulation_0 to
        // BarPopulation_59, the names drawChart looks up.
        for (int i = bars.second.first; i <= bars.second.second; ++i) {
            CEGUI::Window* bar = prototype->clone(true);
            // The clone has the prototype's name and goes into the same container, where CEGUI
            // refuses two children of one name, so it must be renamed before addChild.
            bar->setName(bars.first + std::to_string(i));
            container->addChild(bar);
            bar->setVisible(true);
        }
    }
}

void StatCityStat::fitLevelBars(const char* panel, const char* barPrefix, int levels) {
    // The house levels come with the data, loaded with the scene: a bar for each, 0 to the top.
    const std::string base = std::string(kPanel) + panel;
    CEGUI::Window* prototype = findChild(base + Paths::Prototype);
    CEGUI::Window* container = findChild(base + Paths::Bars);
    // Leaves before the bar count is touched, so a later call can still build the bars.
    if (!prototype || !container) return;
    // The count starts at 0 for a panel not met before. Being a reference, it follows each bar
    // removed or added in the loops below.
    int& shown = m_mLevelBars[panel];
    // Removes from the highest index down, so the names left have no gap: going from 5 levels to 3
    // destroys bars 4 and 3, and going back adds 3 and 4 again.
    for (; shown > levels; --shown)
        if (CEGUI::Window* bar = findChild(base + Paths::Bars + "/" + barPrefix + std::to_string(shown - 1)))
            CEGUI::WindowManager::getSingleton().destroyWindow(bar);
    for (; shown < levels; ++shown) {
        CEGUI::Window* bar = prototype->clone(true);
        bar->setName(barPrefix + std::to_string(shown));
        container->addChild(bar);
        bar->setVisible(true);
    }
}

// Heights are shares of the container and widths are pixels. With an axis of 60, a value of 45
// gives a ratio of 0.75: the bar is three quarters high and starts a quarter down, so it stands on
// the bottom edge. In a container 600 pixels wide, 60 values get 10 pixels each and bar 3 starts
// at 30.
void StatCityStat::drawChart(const char* panel, const char* barPrefix, int firstBar, const std::vector<int>& values,
                             int largest) {
    const int axis = axisMaximum(largest);
    const std::string base = std::string(kPanel) + panel;
    CEGUI::Window* container = findChild(base + Paths::Bars);
    const float width = container->getPixelSize().d_width;
    const float places = float(values.size());
    for (size_t k = 0; k < values.size(); ++k) {
        CEGUI::Window* bar = findChild(base + Paths::Bars + "/" + barPrefix + std::to_string(firstBar + int(k)));
        // A missing bar leaves its place empty; the others keep theirs, since the position comes
        // from k.
        if (!bar) continue;
        const float ratio = float(values[k]) / float(axis);
        bar->setSize(CEGUI::USize(CEGUI::UDim(0.f, width / places), CEGUI::UDim(ratio, 0.f)));
        bar->setPosition(CEGUI::UVector2(CEGUI::UDim(0.f, float(k) * width / places), CEGUI::UDim(1.f - ratio, 0.f)));
    }
    setChildText(std::to_string(axis), base + Paths::Axis);
}

void StatCityStat::refresh() {
    if (!m_pObjectManager) return;
    const InhabitantManager& inhabitants = *m_pObjectManager->getInhabitantManager();
    const HistoricManager& history = *m_pObjectManager->getHistoricManager();

    const int current =
        inhabitants.getInhabitants("Building_HousePoor") + inhabitants.getInhabitants("Building_HouseRich");
    std::vector<int> population = populationByMonth(history, current, m_iBarCount);
    const int largest = *std::max_element(population.begin(), population.end());
    // populationByMonth puts the current month first, so the reversal brings it to the right end.
    // The largest value does not depend on the order and is taken before.
    std::reverse(population.begin(), population.end()); // the oldest month on the left
    drawChart(Paths::Population, "BarPopulation_", 0, population, largest);

    for (const auto& [panel, prefix, typeName] : {std::tuple{Paths::Workers, "WorkerPopulation_", "Building_HousePoor"},
                                                  std::tuple{Paths::Rich, "RichPopulation_", "Building_HouseRich"}}) {
        const int top = topLevel(*m_pObjectManager, typeName);
        // A type that is not loaded keeps its chart and caption as they were. Going on would hand
        // an empty table to max_element and dereference its end.
        if (top < 0) continue;
        // The bars must exist before drawChart sizes them, and their number must equal the size of
        // the table, top + 1.
        fitLevelBars(panel, prefix, top + 1);
        setChildText(getText({typeName, "level", std::to_string(top)}), std::string(kPanel) + panel + "Text_LevelMax");
        // From level 0: the first houses of a city stand there, and their people count.
        const std::vector<int> table = inhabitantsByLevel(*m_pObjectManager, typeName, top);
        // Each level chart is scaled to its own largest level, so bars of equal height in the two
        // charts can stand for different numbers of people.
        drawChart(panel, prefix, 0, table, *std::max_element(table.begin(), table.end()));
    }

    const int arrivals =
        int(history.sumPreviousSeason(Historic_PoorArrived)) + int(history.sumPreviousSeason(Historic_RichArrived));
    setChildText(habitantsText(arrivals), std::string(kPanel) + Paths::Text);
}

std::string StatCityStat::habitantsText(int arrivals) const {
    const InhabitantManager& inhabitants = *m_pObjectManager->getInhabitantManager();
    const int poor = inhabitants.getInhabitants("Building_HousePoor");
    const int rich = inhabitants.getInhabitants("Building_HouseRich");
    // Free places are the type's maximum less the people already there.
    const int poorRoom = inhabitants.getMaxInhabitants("Building_HousePoor") - poor;
    const int richRoom = inhabitants.getMaxInhabitants("Building_HouseRich") - rich;

    float stock = 0.f;
    for (int type : foodResources) stock += m_pObjectManager->getGlobalInventory()->getQuantity(type);
    LuaManager& lua = *m_pGUI->getLuaManager();
    const float consumption =
        float(poor) * getConstantFloat(lua, "FoodConsoPoor") + float(rich) * getConstantFloat(lua, "FoodConsoRich");
    // Only whole months are shown: a stock of 250 with a consumption of 70 gives 3. Without
    // inhabitants nothing is consumed, and the text says 0 months however full the stores are.
    const int months = consumption > 0.f ? int(stock / consumption) : 0;

    // The rows appear in the text in this order, and a subLine row details the total above it. The
    // parameter must be the placeholder name used by the text of that key.
    const struct {
        const char* key;
        const char* parameter;
        int value;
        bool subLine;
    } lines[] = {
        {"InhabitantCity", "nbInhabitants", poor + rich, false},
        {"With", "nbWorker", poor, true},
        {"And", "nbRich", rich, true},
        {"InhabitantPlace", "nbInhabitant", poorRoom + richRoom, false},
        {"With", "nbWorker", poorRoom, true},
        {"And", "nbRich", richRoom, true},
        {"InhabitantCame", "nbInhabitant", arrivals, false},
        {"CityStore", "nbMonth", months, false},
    };
    std::string text = "[colour='FFC8B89C'][padding='l:0 t:5 r:0 b:5']";
    for (const auto& line : lines) {
        if (line.subLine) text += kSubLine;
        text += getTextWithParams({"Stat", "CityStat", line.key}, {line.parameter}, {figure(line.value)}) + "\n";
    }
    return text;
}
