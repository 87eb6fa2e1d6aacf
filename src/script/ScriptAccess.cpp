/*
 * Gives the script functions their access to the game and checks their arguments. Two policies
 * meet here: a missing scene, a bad resource or a bad quantity throws, while a number outside its
 * saved range is cut, reported and used. Failures of the display are caught and logged, so they do
 * not reach the script.
 */
#include "script/ScriptAccess.h"

#include "scene/FrontEnd.h"
#include "script/ScriptException.h"
#include "script/ScriptReaders.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

Scene& requireScene(const char* function) {
    // The scene is reached through the front end, so a game without a front end throws here too.
    Scene* scene = g_frontEnd ? g_frontEnd->getScene() : nullptr;
    if (!scene) throw std::runtime_error(std::string(function) + " needs a running mission");
    return *scene;
}

FrontEnd* findFrontEnd() { return g_frontEnd; }

void showOnFrontEnd(const char* function, const std::function<void(FrontEnd&)>& show) {
    FrontEnd* frontEnd = findFrontEnd();
    if (!frontEnd) return;
    try {
        show(*frontEnd);
    } catch (const std::exception& error) {
        ScriptException::report(std::string("Script error in ") + function + ": " + error.what());
    }
}

int requireResource(const char* function, int resource) {
    const auto& names = getResourceNames();
    // The sign is tested before the cast, because -1 as a size_t would be a huge number.
    if (resource < 0 || std::size_t(resource) >= names.size())
        throw std::runtime_error(std::string(function) + ": no resource " + std::to_string(resource));
    return resource;
}

float requireQuantity(const char* function, float quantity) {
    // NaN has to be caught by isfinite, since comparing it with 0 is false.
    if (!std::isfinite(quantity) || quantity < 0.f)
        throw std::runtime_error(std::string(function) + ": the quantity must be a number of 0 or more");
    return quantity;
}

namespace {
// Whole numbers as they are written in the script, others to float precision.
std::string numberText(double value) {
    char text[32];
    if (std::isfinite(value) && std::fabs(value) < 1e15 && value == std::floor(value))
        std::snprintf(text, sizeof text, "%.0f", value);
    else std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}
} // namespace

std::optional<double> keepInSavedRange(const char* function, double value, double min, double max) {
    if (std::isnan(value)) {
        ScriptException::report(std::string(function) + ": nan is not a number; the value stays as it was");
        return std::nullopt;
    }
    // std::clamp needs min to be no greater than max, which the caller must ensure. With 0 .. 100,
    // a value of 150 is reported and 100 is returned.
    const double kept = std::clamp(value, min, max);
    if (kept != value)
        ScriptException::report(std::string(function) + ": " + numberText(value) + " lies outside " + numberText(min) +
                                " .. " + numberText(max) + "; " + numberText(kept) + " is kept");
    return kept;
}

int keepWholeInSavedRange(const char* function, int value, int min, int max) {
    // An int converts to double exactly and is never NaN, so the optional always holds a value
    // here.
    return int(*keepInSavedRange(function, value, min, max));
}
