#include "util/XmlNumbers.h"

#include <cstdio>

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
