/*
 * Keeps a float2 in the x and y attributes of an element; on reading, a missing or unreadable
 * attribute leaves that component as it was and the result is still true.
 */
#include "util/float2.h"

#include "util/XmlNumbers.h"

#include <tinyxml2.h>

bool writeFloat2Attributes(float2 value, tinyxml2::XMLElement* element) {
    element->SetAttribute("x", formatFloat(value.x).c_str());
    element->SetAttribute("y", formatFloat(value.y).c_str());
    return true;
}

bool readFloat2Attributes(float2& value, tinyxml2::XMLElement* element) {
    element->QueryFloatAttribute("x", &value.x);
    element->QueryFloatAttribute("y", &value.y);
    return true;
}
