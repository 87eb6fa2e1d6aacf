/*
 * Maps the creator text of an object type to a function that makes an object of the matching
 * class. One table, filled with the built-in classes on first use, stands behind all the functions
 * here, so a creator registered or removed at run time affects every later lookup.
 * createObjectByCreator is the way to an actual object and falls back to Building for a text the
 * table lacks, so a misspelt creator yields a plain building rather than a null pointer.
 */
#include "object/ObjectFactory.h"

#include "building/AutomatonFactory.h"
#include "building/Capacitor.h"
#include "building/CollectorBuilding.h"
#include "building/Commerce.h"
#include "building/Farm.h"
#include "building/InventorWorkshop.h"
#include "building/Market.h"
#include "building/Monument.h"
#include "building/ResProdBuilding.h"
#include "building/Storage.h"
#include "building/UnitProdBuilding.h"
#include "building/UnitProdRes.h"
#include "object/Building.h"
#include "object/WorkingPlace.h"
#include "object/House.h"
#include "object/HousePoor.h"
#include "object/HouseRich.h"
#include "object/Remains.h"
#include "object/Road.h"
#include "object/RoadBlock.h"
#include "world/units/Caravan.h"
#include "world/units/Carrier.h"
#include "world/units/Collector.h"
#include "world/units/Follower.h"
#include "world/units/Getter.h"
#include "world/units/Migrant.h"
#include "world/units/Randomer.h"
#include "world/units/Rebel.h"

#include <map>

namespace {
// Gives each class a plain function with the signature Creator expects. A class listed in the
// table must therefore be concrete, derive from Object and take these three constructor arguments.
template <class T>
Object* make(const std::string& typeName, const std::vector<float2>& offsets, int miniMapType) {
    return new T(typeName, offsets, miniMapType);
}

// The classes built so far. Each new class adds its creator line here.
std::map<std::string, ObjectFactory::Creator>& table() {
    // Being local to the function, the map is built on the first call, so a registration made
    // during static initialisation elsewhere still finds it ready.
    static std::map<std::string, ObjectFactory::Creator> creators = {
        {"Building", make<Building>},
        {"Road", make<Road>},
        {"RoadBlock", make<RoadBlock>},
        {"WorkingPlace", make<WorkingPlace>},
        {"ResProdBuilding", make<ResProdBuilding>},
        {"Farm", make<Farm>},
        {"Storage", make<Storage>},
        {"UnitProdBuilding", make<UnitProdBuilding>},
        {"UnitProdRes", make<UnitProdRes>},
        {"Market", make<Market>},
        {"CollectorBuilding", make<CollectorBuilding>},
        {"Commerce", make<Commerce>},
        {"AutomatonFactory", make<AutomatonFactory>},
        {"Capacitor", make<Capacitor>},
        {"Monument", make<Monument>},
        {"InventorWorkshop", make<InventorWorkshop>},
        {"Carrier", make<Carrier>},
        {"Collector", make<Collector>},
        {"Getter", make<Getter>},
        {"Randomer", make<Randomer>},
        {"Follower", make<Follower>},
        {"Migrant", make<Migrant>},
        {"Caravan", make<Caravan>},
        {"Rebel", make<Rebel>},
        {"House", make<House>},
        {"HousePoor", make<HousePoor>},
        {"HouseRich", make<HouseRich>},
        {"Remains", make<Remains>},
    };
    return creators;
}
} // namespace

void ObjectFactory::registerCreator(const std::string& creator, Creator makeObject) {
    // Indexing inserts a new text or overwrites the function of a known one. An empty function
    // stored here counts as registered, and calling it would throw std::bad_function_call.
    table()[creator] = std::move(makeObject);
}

bool ObjectFactory::isRegistered(const std::string& creator) { return table().count(creator) != 0; }

// The result is a copy, so a caller can keep it, replace the entry and later register the kept one
// again.
ObjectFactory::Creator ObjectFactory::creatorOf(const std::string& creator) {
    const auto found = table().find(creator);
    return found == table().end() ? Creator() : found->second;
}

// Removing a built-in text does not bring back an earlier creator: after erasing "Farm", that text
// gives a Building. An unknown text changes nothing.
void ObjectFactory::unregisterCreator(const std::string& creator) { table().erase(creator); }

std::vector<std::string> ObjectFactory::creators() {
    std::vector<std::string> names;
    names.reserve(table().size());
    for (const auto& entry : table()) names.push_back(entry.first);
    return names;
}

// The object comes from new and belongs to the caller.
Object* createObjectByCreator(const std::string& creator, const std::string& typeName,
                              const std::vector<float2>& directionOffsets, int miniMapType) {
    const auto found = table().find(creator);
    if (found == table().end()) return new Building(typeName, directionOffsets, miniMapType);
    return found->second(typeName, directionOffsets, miniMapType);
}
