/*
 * Turns floats and doubles into text with a fixed number of significant digits, and reads whole
 * numbers by a plain digit scan before falling back on tinyxml2's parser.
 */
#include "util/XmlNumbers.h"

#include <tinyxml2.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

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

bool readXmlInt(const char* text, int& value) {
    if (!text) return false;
    const char* digits = text + (*text == '-' ? 1 : 0);
    const size_t length = std::strlen(digits);
    // Nine digits always fit an int.
    if (length >= 1 && length <= 9 && std::all_of(digits, digits + length, [](char c) { return c >= '0' && c <= '9'; }))
        return std::from_chars(text, digits + length, value).ec == std::errc();
    // Text that is not an optional minus and one to nine digits ends up here, such as "+5" or a
    // ten-digit number; the separate variable keeps a failed parse from touching value.
    int read = 0;
    if (!tinyxml2::XMLUtil::ToInt(text, &read)) return false;
    value = read;
    return true;
}
