#include "script/ScriptAccess.h"

#include "scene/FrontEnd.h"
#include "script/ScriptReaders.h"

#include <cmath>
#include <stdexcept>

Scene& requireScene(const char* function) {
    Scene* scene = g_frontEnd ? g_frontEnd->getScene() : nullptr;
    if (!scene) throw std::runtime_error(std::string(function) + " needs a running mission");
    return *scene;
}

FrontEnd* findFrontEnd() { return g_frontEnd; }

int requireResource(const char* function, int resource) {
    const auto& names = getResourceNames();
    if (resource < 0 || std::size_t(resource) >= names.size())
        throw std::runtime_error(std::string(function) + ": no resource " + std::to_string(resource));
    return resource;
}

float requireQuantity(const char* function, float quantity) {
    if (!std::isfinite(quantity) || quantity < 0.f)
        throw std::runtime_error(std::string(function) + ": the quantity must be a number of 0 or more");
    return quantity;
}
