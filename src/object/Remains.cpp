/*
 * A building whose one extra piece of state is the type name of what stood on the tile before it.
 * That name shows in the info panel as an origin line and is saved and loaded after the fields of
 * the building base.
 */
#include "object/Remains.h"

#include "script/TextLookup.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

using namespace tinyxml2;

Remains::Remains(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Building(typeName, directionOffsets, miniMapType) {}

Object* Remains::clone(Object* into) {
    // A caller that passes its own object gets that one filled; otherwise a new Remains is made
    // here and the base copies into it.
    if (!into) into = new Remains(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Object::clone(into);
}

BuildingWindowInfo Remains::fillInfoPanel() {
    auto info = std::make_shared<std::vector<std::string>>();
    const std::string name = getText("BotBar", m_sTypeName);
    std::string body = std::string(PanelMarkup::title) + name;
    // The origin comes from the save, which is outside input: a type without a name shows
    // no origin line.
    if (m_sIdFrom != "none") {
        const std::string origin = getText("BotBar", m_sIdFrom);
        // An answer equal to the key's own path, such as "BotBar.X" for the type "X", counts as no
        // name, so that raw key never reaches the panel.
        if (origin != "BotBar." + m_sIdFrom) body += std::string(PanelMarkup::title) + "\n(" + origin + ")";
    }
    body += std::string(PanelMarkup::separator) + PanelMarkup::text + getText("description", m_sTypeName) + "\n" +
            PanelMarkup::separator + PanelMarkup::quote + getText("quote", m_sTypeName) + "\n" + PanelMarkup::separator;
    info->push_back(m_sTypeName);
    info->push_back("NatureDecoration");
    info->push_back(name);
    info->push_back(std::to_string(m_iIndex));
    info->push_back(body);
    info->push_back(std::string(PanelMarkup::closing) + getText("globals", "close"));
    return info;
}

const SaveFields<Remains>& Remains::saveFields() {
    static const SaveFields<Remains> fields(
        "obj (ruins)", "Ruins: the fields of a building, then these.", [](SaveFields<Remains>& f) {
            f.text("idFrom", &Remains::m_sIdFrom, {}, "the type that stood there, or `none`");
        });
    return fields;
}

void Remains::write(savefields::SaveOut& out) {
    Building::write(out);
    saveFields().save(*this, out);
}

bool Remains::load(XMLDocument& document, XMLElement* element) {
    Building::load(document, element);
    // The base has to read its part first, in the same order as write, and this adds the origin.
    saveFields().load(*this, element);
    return true;
}
