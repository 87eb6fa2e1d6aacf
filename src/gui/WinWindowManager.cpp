#include "gui/WinWindowManager.h"

WinWindowManager::WinWindowManager(GUIManager* gui) : WindowManager(gui) {}

void WinWindowManager::setScores(float total, float time, float money, float building, float population,
                                 float multiplicator) {
    m_fTotal = total;
    m_fTime = time;
    m_fMoney = money;
    m_fBuilding = building;
    m_fPopulation = population;
    m_fMultiplicator = multiplicator;
}

bool WinWindowManager::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) { return true; }

bool WinWindowManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) { return true; }
