#include "gui/stats/StatPolitic.h"

#include "util/Checks.h"

void StatPolitic::refresh() { FATAL_CHECK(false, "the politics statistics tab is not built"); }

void StatPolitic::setTribute(int index, const std::vector<int>& resources, const std::vector<float>& quantities) {
    m_iTributeIndex = index;
    m_vTributeResources = resources;
    m_vTributeQuantities = quantities;
}

bool StatPolitic::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) { return true; }

bool StatPolitic::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) { return true; }
