/*
 * Limits an int2 to a rectangle, one component at a time, and keeps it in an element's x and y
 * attributes.
 */
#include "util/int2.h"

#include <tinyxml2.h>

static int clampComponent(int v, int lo, int hi) {
    // Both bounds are inclusive, and lo wins over an empty range: 5 within 0 to -1 gives 0.
    if (v < lo || hi < lo) return lo;
    if (v >= hi) return hi;
    return v;
}

int2 int2::clamp(int2 lo, int2 hi) const { return {clampComponent(x, lo.x, hi.x), clampComponent(y, lo.y, hi.y)}; }

bool writeInt2Attributes(int2 value, tinyxml2::XMLElement* element) {
    element->SetAttribute("x", value.x);
    element->SetAttribute("y", value.y);
    return true;
}

bool readInt2Attributes(int2& value, tinyxml2::XMLElement* element) {
    element->QueryIntAttribute("x", &value.x);
    element->QueryIntAttribute("y", &value.y);
    return true;
}
