#include "scene/InhabitantManager.h"

#include <tinyxml2.h>

using namespace tinyxml2;

InhabitantManager* g_inhabitantManager = nullptr;

bool Inhabitants::save(XMLDocument&, XMLElement* element) {
    element->SetAttribute("inhabitant", inhabitant);
    element->SetAttribute("maxInhabitant", maxInhabitant);
    element->SetAttribute("migrant", migrant);
    element->SetAttribute("emigrant", emigrant);
    return true;
}

bool Inhabitants::load(XMLDocument&, XMLElement* element) {
    element->QueryIntAttribute("inhabitant", &inhabitant);
    element->QueryIntAttribute("maxInhabitant", &maxInhabitant);
    element->QueryIntAttribute("migrant", &migrant);
    element->QueryIntAttribute("emigrant", &emigrant);
    return true;
}

InhabitantManager::InhabitantManager(LuaManager*) : m_vInhabitants(2) {}

int InhabitantManager::houseKindIndex(const std::string& typeName) {
    return typeName == "Building_HousePoor" ? HouseKind_Poor : HouseKind_Rich;
}

void InhabitantManager::addInhabitants(int n, const std::string& houseTypeName) {
    Inhabitants& record = m_vInhabitants[size_t(houseKindIndex(houseTypeName))];
    record.inhabitant += n;
    record.migrant += n;
}

void InhabitantManager::removeInhabitants(int n, const std::string& houseTypeName) {
    Inhabitants& record = m_vInhabitants[size_t(houseKindIndex(houseTypeName))];
    record.inhabitant -= n;
    record.emigrant += n;
}

void InhabitantManager::addCapacity(int n, const std::string& houseTypeName) {
    m_vInhabitants[size_t(houseKindIndex(houseTypeName))].maxInhabitant += n;
}

int InhabitantManager::getInhabitants(const std::string& houseTypeName) const {
    return m_vInhabitants[size_t(houseKindIndex(houseTypeName))].inhabitant;
}

int InhabitantManager::getMaxInhabitants(const std::string& houseTypeName) const {
    return m_vInhabitants[size_t(houseKindIndex(houseTypeName))].maxInhabitant;
}
