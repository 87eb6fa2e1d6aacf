#include "util/SaveFields.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace savefields {

std::string format(SaveFormat kind, double value) {
    // The text of printf's "%d", "%u", "%.8g" and "%.17g" (which std::to_chars gives in the
    // general form with a precision), without its format parsing and locale.
    char buffer[64];
    std::to_chars_result written{buffer, std::errc()};
    switch (kind) {
    case SaveFormat::Int: written = std::to_chars(buffer, buffer + sizeof buffer, int(value)); break;
    case SaveFormat::Unsigned: written = std::to_chars(buffer, buffer + sizeof buffer, unsigned(value)); break;
    case SaveFormat::Float:
        written = std::to_chars(buffer, buffer + sizeof buffer, double(float(value)), std::chars_format::general, 8);
        break;
    case SaveFormat::Double:
        written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
        break;
    case SaveFormat::Flag: written = std::to_chars(buffer, buffer + sizeof buffer, value != 0.0 ? 1 : 0); break;
    case SaveFormat::Text: return "";
    }
    return std::string(buffer, written.ptr);
}

std::string range(SaveFormat kind, double min, double max) {
    const double any = std::numeric_limits<double>::infinity();
    if (min == -any && max == any) return "any";
    if (max == any) return "≥ " + format(kind, min);
    if (min == -any) return "≤ " + format(kind, max);
    return format(kind, min) + " .. " + format(kind, max);
}

void refuse(const tinyxml2::XMLElement* element, const std::string& what) {
    throw SaveError("the save's <" + std::string(element ? element->Name() : "?") + "> " + what);
}

namespace {
const char* attribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* text = element->Attribute(name);
    if (!text) refuse(element, std::string("has no attribute \"") + name + "\"");
    return text;
}
[[noreturn]] void refuseValue(const tinyxml2::XMLElement* element, const char* name, const char* text,
                              const std::string& why) {
    refuse(element, std::string("attribute \"") + name + "\" = \"" + text + "\" " + why);
}
} // namespace

double readNumber(const tinyxml2::XMLElement* element, const char* name, SaveFormat kind, double min, double max) {
    const char* text = attribute(element, name);
    char* end = nullptr;
    errno = 0;
    double value = 0.0;
    if (kind == SaveFormat::Int || kind == SaveFormat::Unsigned) {
        const long long v = std::strtoll(text, &end, 10);
        const bool fits = kind == SaveFormat::Int ? v >= INT32_MIN && v <= INT32_MAX : v >= 0 && v <= UINT32_MAX;
        if (end == text || *end || errno == ERANGE || !fits) refuseValue(element, name, text, "is not a whole number");
        value = double(v);
    } else {
        value = std::strtod(text, &end);
        if (end == text || *end || !std::isfinite(value)) refuseValue(element, name, text, "is not a number");
        if (kind == SaveFormat::Float && !std::isfinite(float(value))) refuseValue(element, name, text, "is too large");
    }
    if (value < min || value > max) refuseValue(element, name, text, "lies outside " + range(kind, min, max));
    return value;
}

bool readFlag(const tinyxml2::XMLElement* element, const char* name) {
    const std::string text = attribute(element, name);
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    refuseValue(element, name, text.c_str(), "is not 0 or 1");
}

std::string readText(const tinyxml2::XMLElement* element, const char* name, const std::vector<std::string>& allowed) {
    const std::string text = attribute(element, name);
    if (allowed.empty()) return text;
    for (const std::string& a : allowed)
        if (a == text) return text;
    refuseValue(element, name, text.c_str(), "is not an allowed value");
}

tinyxml2::XMLElement* child(tinyxml2::XMLElement* element, const char* name) {
    tinyxml2::XMLElement* found = element->FirstChildElement(name);
    if (!found) refuse(element, std::string("has no <") + name + "> element");
    return found;
}

} // namespace savefields

std::string SaveFieldsBase::describe() const {
    std::string text = "### `<" + m_sElement + ">`\n\n";
    if (!m_sAbout.empty()) text += m_sAbout + "\n\n";
    text += "| field | type | allowed | note |\n|---|---|---|---|\n";
    for (const Row& row : m_vRows)
        text += "| `" + row.name + "` | " + row.type + " | " + row.allowed + " | " + row.note + " |\n";
    return text;
}
