/*
 * Saves and loads an int3 through one shared table of its three fields, so both directions use the
 * same names.
 */
#include "util/int3.h"

#include "util/SaveFields.h"

const SaveFields<int3>& int3::saveFields() {
    using F = SaveFields<int3>;
    // Built once, on the first call; the reference handed out stays valid for later calls.
    static const F fields("int3", "Three whole numbers on the element that holds them.",
                          [](F& f) { f.number("x", &int3::x).number("y", &int3::y).number("z", &int3::z); });
    return fields;
}

bool int3::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    saveFields().save(*this, element);
    return true;
}

bool int3::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}
