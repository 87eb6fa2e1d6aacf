#include "object/Gauge.h"

#include <tinyxml2.h>

using namespace tinyxml2;

bool Gauge::save(XMLDocument&, XMLElement* element) {
    element->SetAttribute("actual", actual);
    element->SetAttribute("needType", needType);
    element->SetAttribute("max", max);
    element->SetAttribute("dec", dec);
    return true;
}

bool Gauge::load(XMLDocument&, XMLElement* element) {
    element->QueryFloatAttribute("actual", &actual);
    element->QueryIntAttribute("needType", &needType);
    element->QueryFloatAttribute("max", &max);
    element->QueryFloatAttribute("dec", &dec);
    return true;
}
