#include "gui/stats/StatPolitic.h"

StatPolitic::StatPolitic(GUIManager* gui) : WindowManager(gui) {}

void StatPolitic::setTribute(int index, const std::vector<int>& resources, const std::vector<float>& quantities) {
    m_iTributeIndex = index;
    m_vTributeResources = resources;
    m_vTributeQuantities = quantities;
}

bool StatPolitic::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) { return true; }

bool StatPolitic::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) { return true; }
