#include "util/int3.h"

bool int3::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    element->SetAttribute("x", x);
    element->SetAttribute("y", y);
    element->SetAttribute("z", z);
    return true;
}

bool int3::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    element->QueryIntAttribute("x", &x);
    element->QueryIntAttribute("y", &y);
    element->QueryIntAttribute("z", &z);
    return true;
}
