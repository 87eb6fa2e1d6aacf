#include "util/XmlNumbers.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iostream>

std::string formatFloat(float value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.8g", static_cast<double>(value));
    return buf;
}

std::string formatDouble(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", value);
    return buf;
}

namespace {
void reportOutside(const char* name, const std::string& value, const std::string& lo, const std::string& hi) {
    std::cerr << "The saved \"" << name << "\" (" << value << ") lies outside " << lo << ".." << hi
              << "; it is brought within." << std::endl;
}
} // namespace

void readBounded(const tinyxml2::XMLElement* element, const char* name, int lo, int hi, int& out) {
    int64_t value = 0;
    if (!element || element->QueryInt64Attribute(name, &value) != tinyxml2::XML_SUCCESS) return;
    if (value < lo || value > hi) reportOutside(name, std::to_string(value), std::to_string(lo), std::to_string(hi));
    out = int(std::clamp<int64_t>(value, lo, hi));
}

void readBounded(const tinyxml2::XMLElement* element, const char* name, float lo, float hi, float& out) {
    float value = 0.f;
    if (!element || element->QueryFloatAttribute(name, &value) != tinyxml2::XML_SUCCESS) return;
    if (!std::isfinite(value) || value < lo || value > hi) {
        reportOutside(name, formatFloat(value), formatFloat(lo), formatFloat(hi));
        // Not a number at all: the value the game already holds stands.
        if (!std::isfinite(value)) return;
        value = std::clamp(value, lo, hi);
    }
    out = value;
}
