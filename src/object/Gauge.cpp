/*
 * Saves and loads a gauge through one table of its four values, so both directions use the same
 * names and limits.
 */
#include "object/Gauge.h"
#include "util/SaveFields.h"

#include <tinyxml2.h>

using namespace tinyxml2;

const SaveFields<Gauge>& Gauge::saveFields() {
    static const SaveFields<Gauge> fields("gauge", "A need of a building and how full it is.",
                                          [](SaveFields<Gauge>& f) {
                                              f.number("actual", &Gauge::actual, 0, SaveFields<Gauge>::kAny)
                                                  .number("needType", &Gauge::needType, 0, SaveFields<Gauge>::kAny)
                                                  .number("max", &Gauge::max, 0, SaveFields<Gauge>::kAny)
                                                  .number("dec", &Gauge::dec);
                                          });
    return fields;
}

bool Gauge::save(XMLDocument&, XMLElement* element) {
    saveFields().save(*this, element);
    return true;
}

// The result is true whenever the call returns, so a refused save cannot be told from it.
bool Gauge::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}
