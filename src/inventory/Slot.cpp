#include "inventory/Slot.h"

#include "script/ScriptReaders.h"
#include "util/Checks.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace tinyxml2;

bool Slot::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* xSlot = document.NewElement("slot");
    xSlot->SetAttribute("type", m_iType);
    xSlot->SetAttribute("qty", m_fQty);
    xSlot->SetAttribute("size", m_fSize);
    parent->InsertEndChild(xSlot);
    return true;
}

bool Slot::load(XMLDocument&, XMLElement* element) {
    element->QueryIntAttribute("type", &m_iType);
    element->QueryFloatAttribute("qty", &m_fQty);
    element->QueryFloatAttribute("size", &m_fSize);
    // The resource list is known once the script has run; before that only -1 and the
    // negative types can be told apart.
    const int resourceCount = int(g_resourceNames.size());
    const bool validType = m_iType >= -1 && (resourceCount == 0 || m_iType < resourceCount);
    SOFT_CHECK(validType, ("slot type " + std::to_string(m_iType) + " is not a resource; the slot is freed").c_str());
    if (!std::isfinite(m_fSize) || m_fSize < 0.f) m_fSize = 0.f;
    if (!std::isfinite(m_fQty)) m_fQty = 0.f;
    m_fQty = std::clamp(m_fQty, 0.f, m_fSize);
    if (!validType) {
        m_iType = -1;
        m_fQty = 0.f;
    }
    return true;
}
