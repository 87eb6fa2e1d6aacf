/*
 * Answers lookups over the bar's category tables: a linear search by exact type name, and a test
 * of the wonders standing on the map.
 */
#include "object/BarCategories.h"

#include "world/ObjectManager.h"

std::string barCategoryOf(const std::string& type) {
    for (const auto& [category, buildings] : kBuildingCategories)
        for (const char* building : buildings)
            if (type == building) return category;
    for (const char* wonder : kWonders)
        if (type == wonder) return "CategoryMonument";
    return {};
}

bool isWonderUnderWay(const ObjectManager& objects) {
    // A type whose first wonder is finished no longer counts.
    for (const char* wonder : kWonders)
        if (objects.countPlacedObjects(wonder) > 0 && !objects.isFirstWonderFinished(wonder)) return true;
    return false;
}
