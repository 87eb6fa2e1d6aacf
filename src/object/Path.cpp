#include "object/Path.h"

#include "util/Checks.h"
#include "util/Coordinates.h"

using namespace tinyxml2;

bool Path::save(XMLDocument& document, XMLElement* element) {
    XMLElement* xPath = document.NewElement("path");
    xPath->SetAttribute("blocker", m_iBlocker);
    xPath->SetAttribute("diagonal", m_bDiagonal ? 1 : 0);
    xPath->SetAttribute("target", m_iTarget);
    XMLElement* xCoords = document.NewElement("coords");
    for (const int2& coord : m_vCoords) {
        XMLElement* xCoord = document.NewElement("coord");
        xCoord->SetAttribute("x", coord.x);
        xCoord->SetAttribute("y", coord.y);
        xCoords->InsertEndChild(xCoord);
    }
    xPath->InsertEndChild(xCoords);
    element->InsertEndChild(xPath);
    return true;
}

bool Path::load(XMLDocument&, XMLElement* element) {
    m_iBlocker = -1;
    element->QueryIntAttribute("blocker", &m_iBlocker);
    element->QueryBoolAttribute("diagonal", &m_bDiagonal);
    element->QueryIntAttribute("target", &m_iTarget);
    XMLElement* xCoords = element->FirstChildElement("coords");
    if (!xCoords) return true;
    m_vCoords.clear();
    const int2 mapSize = getMapSize();
    const bool mapKnown = mapSize.x > 0 && mapSize.y > 0;
    bool dropped = false;
    for (XMLElement* xCoord = xCoords->FirstChildElement("coord"); xCoord; xCoord = xCoord->NextSiblingElement("coord")) {
        int2 coord(0, 0);
        xCoord->QueryIntAttribute("x", &coord.x);
        xCoord->QueryIntAttribute("y", &coord.y);
        const bool inside = coord.x >= 0 && coord.y >= 0 && (!mapKnown || (coord.x < mapSize.x && coord.y < mapSize.y));
        if (inside) m_vCoords.push_back(coord);
        else dropped = true;
    }
    SOFT_CHECK(!dropped, "path steps outside the map were dropped");
    return true;
}
