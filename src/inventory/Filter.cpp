#include "inventory/Filter.h"

#include "script/ScriptReaders.h"

#include <algorithm>
#include <cmath>

using namespace tinyxml2;

Filter::Filter(float maxSize) : m_vElements(g_resourceNames.size(), FilterEl(FilterMode::Accept, maxSize)), m_fMaxSize(maxSize) {}

std::shared_ptr<Filter> Filter::clone() const {
    auto copy = std::make_shared<Filter>(m_fMaxSize);
    for (size_t i = 0; i < std::min(m_vElements.size(), copy->m_vElements.size()); ++i) {
        copy->m_vElements[i].m_iType = m_vElements[i].m_iType;
        copy->m_vElements[i].m_fQty = std::min(m_vElements[i].m_fQty, copy->m_fMaxSize);
    }
    return copy;
}

bool Filter::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* xFilters = document.NewElement("filters");
    xFilters->SetAttribute("maxSize", m_fMaxSize);
    for (FilterEl& element : m_vElements) element.save(document, xFilters);
    parent->InsertEndChild(xFilters);
    return true;
}

bool Filter::load(XMLDocument& document, XMLElement* element) {
    float maxSize = m_fMaxSize;
    element->QueryFloatAttribute("maxSize", &maxSize);
    if (std::isfinite(maxSize) && maxSize >= 0.f) m_fMaxSize = maxSize;
    size_t i = 0;
    for (XMLElement* xFilterEl = element->FirstChildElement("filterEl"); xFilterEl && i < m_vElements.size();
         xFilterEl = xFilterEl->NextSiblingElement("filterEl"), ++i)
        m_vElements[i].load(document, xFilterEl);
    return true;
}
