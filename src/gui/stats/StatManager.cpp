/*
 * Creates the statistics tabs, owns them and passes the calls of the interface on to them. Tabs
 * are found by their position, which pairs m_vTabs with kTabs. init gives each tab its layout, and
 * setObjectManager must have supplied a scene before a refresh by show can fill the city, money or
 * monument tab.
 */
#include "gui/stats/StatManager.h"

#include "gui/stats/StatCityStat.h"
#include "gui/stats/StatMoney.h"
#include "gui/stats/StatMonument.h"
#include "gui/stats/StatPolitic.h"
#include "gui/stats/StatResources.h"
#include "gui/stats/StatServices.h"
#include "gui/stats/StatSteam.h"
#include "gui/stats/StatWorkers.h"

#include <iterator>

StatManager::StatManager(GUIManager* gui) {
    m_pPolitic = new StatPolitic(gui, this);
    // The order must be that of kTabs: init and show take layout and name by the same index.
    m_vTabs = {new StatCityStat(gui, this, kPopulationBars),
               new StatMoney(gui, this),
               m_pPolitic,
               new StatResources(gui, this),
               new StatServices(gui, this),
               new StatSteam(gui, this),
               new StatWorkers(gui, this),
               new StatMonument(gui, this)};
}

StatManager::~StatManager() {
    // m_pPolitic points into this list, so it is freed here and must not be deleted again.
    for (StatTab* tab : m_vTabs) delete tab;
}

void StatManager::init() {
    for (size_t i = 0; i < m_vTabs.size(); ++i) m_vTabs[i]->init(kTabs[i].layout);
}

void StatManager::show(const std::string& name) {
    for (size_t i = 0; i < m_vTabs.size(); ++i) {
        if (name != kTabs[i].name) continue;
        m_vTabs[i]->setVisible(true);
        m_vTabs[i]->refresh();
    }
}

void StatManager::hideAll() {
    for (StatTab* tab : m_vTabs) tab->setVisible(false);
}

// Hiding comes first, so an unknown name leaves no tab shown.
void StatManager::showTab(const std::string& name) {
    hideAll();
    show(name);
}

bool StatManager::isAnyVisible() const {
    for (const StatTab* tab : m_vTabs)
        if (tab->isVisible()) return true;
    return false;
}

bool StatManager::isHit(const CEGUI::Vector2f& point) const {
    for (const StatTab* tab : m_vTabs)
        if (tab->isHit(point)) return true;
    return false;
}

void StatManager::setTribute(int index, const std::vector<int>& resources, const std::vector<float>& quantities) {
    m_pPolitic->setTribute(index, resources, quantities);
}

void StatManager::setObjectManager(ObjectManager* objects) {
    for (StatTab* tab : m_vTabs) tab->setObjectManager(objects);
}
