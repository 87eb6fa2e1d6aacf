#include "inventory/FilterEl.h"

#include "util/Checks.h"

#include <cmath>

using namespace tinyxml2;

bool FilterEl::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* xFilterEl = document.NewElement("filterEl");
    xFilterEl->SetAttribute("type", m_iType);
    xFilterEl->SetAttribute("qty", m_fQty);
    parent->InsertEndChild(xFilterEl);
    return true;
}

bool FilterEl::load(XMLDocument&, XMLElement* element) {
    int type = m_iType;
    float qty = m_fQty;
    element->QueryIntAttribute("type", &type);
    element->QueryFloatAttribute("qty", &qty);
    const bool validMode = type >= FilterMode::Accept && type <= FilterMode::Keep;
    SOFT_CHECK(validMode, "a filter mode outside 0..4 is ignored");
    if (validMode) m_iType = type;
    if (std::isfinite(qty) && qty >= 0.f) m_fQty = qty;
    return true;
}
