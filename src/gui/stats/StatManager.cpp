#include "gui/stats/StatManager.h"

#include "gui/stats/StatCityStat.h"
#include "gui/stats/StatMoney.h"
#include "gui/stats/StatMonument.h"
#include "gui/stats/StatPolitic.h"
#include "gui/stats/StatResources.h"
#include "gui/stats/StatServices.h"
#include "gui/stats/StatSteam.h"
#include "gui/stats/StatWorkers.h"

StatManager::StatManager(GUIManager* gui) : m_pGUI(gui), m_pPolitic(new StatPolitic(gui)) {
    m_vTabs = {{"CityStat", new StatCityStat(gui)},   {"Money", new StatMoney(gui)},
               {"Monument", new StatMonument(gui)},   {"Politic", m_pPolitic},
               {"Resources", new StatResources(gui)}, {"Services", new StatServices(gui)},
               {"Steam", new StatSteam(gui)},         {"Workers", new StatWorkers(gui)}};
}

StatManager::~StatManager() {
    for (auto& [name, tab] : m_vTabs) delete tab;
}

void StatManager::init() {
    for (auto& [name, tab] : m_vTabs) {
        tab->init("Stat" + name + ".layout");
        tab->setVisible(false);
    }
}

void StatManager::show(const std::string& name) {
    for (auto& [tabName, tab] : m_vTabs) tab->setVisible(tabName == name);
}

void StatManager::hideAll() {
    for (auto& [name, tab] : m_vTabs) tab->setVisible(false);
}

bool StatManager::isAnyVisible() const {
    for (const auto& [name, tab] : m_vTabs)
        if (tab->isVisible()) return true;
    return false;
}

bool StatManager::isHit(const CEGUI::Vector2f& point) const {
    for (const auto& [name, tab] : m_vTabs)
        if (tab->isHit(point)) return true;
    return false;
}

void StatManager::setTribute(int index, const std::vector<int>& resources, const std::vector<float>& quantities) {
    m_pPolitic->setTribute(index, resources, quantities);
}
