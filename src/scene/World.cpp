#include "scene/World.h"

#include "util/SaveFields.h"

const SaveFields<World>& World::saveFields() {
    using F = SaveFields<World>;
    static const F fields("world", "The mission's place on the world map and the name of the player's city.", [](F& f) {
        f.number("area", &World::m_iArea, 0, F::kAny, "a place on the world map")
            .text("actualCity", &World::m_sActualCity);
    });
    return fields;
}

bool World::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* xWorld = document.NewElement("world");
    saveFields().save(*this, xWorld);
    parent->InsertEndChild(xWorld);
    return true;
}

bool World::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* xWorld = parent ? parent->FirstChildElement("world") : nullptr;
    if (!xWorld) return true;
    saveFields().load(*this, xWorld);
    return true;
}
