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

namespace {
// XMLPrinter's entities in attribute values: " & ' < >, each written as its named entity.
const char* entityOf(char c) {
    switch (c) {
    case '"': return "&quot;";
    case '&': return "&amp;";
    case '\'': return "&apos;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    default: return nullptr;
    }
}

void printValue(const char* value, std::string& out) {
    const char* run = value;
    for (const char* c = value; *c; ++c)
        if (const char* entity = entityOf(*c)) {
            out.append(run, size_t(c - run));
            out += entity;
            run = c + 1;
        }
    out.append(run);
}

// XMLPrinter's layout: every element on its own line indented by four spaces a level, an empty
// one closed by "/>", a top-level one followed by a line break. False when a node other than an
// element is met.
bool printElement(const tinyxml2::XMLElement& element, int depth, bool& first, std::string& out) {
    if (!first) out += '\n';
    first = false;
    out.append(size_t(depth) * 4, ' ');
    out += '<';
    out += element.Name();
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
        out += ' ';
        out += a->Name();
        out += "=\"";
        printValue(a->Value(), out);
        out += '"';
    }
    if (const tinyxml2::XMLNode* node = element.FirstChild()) {
        out += '>';
        for (; node; node = node->NextSibling()) {
            const tinyxml2::XMLElement* child = node->ToElement();
            if (!child || !printElement(*child, depth + 1, first, out)) return false;
        }
        out += '\n';
        out.append(size_t(depth) * 4, ' ');
        out += "</";
        out += element.Name();
        out += '>';
    } else {
        out += "/>";
    }
    if (depth == 0) out += '\n';
    return true;
}
} // namespace

std::string print(const tinyxml2::XMLDocument& document) {
    if (document.ProcessEntities() && !document.HasBOM()) {
        std::string out;
        // The last save's size, so that a save of about the same city is written without growing.
        static thread_local size_t lastSize = 0;
        out.reserve(lastSize + lastSize / 8);
        bool first = true, printed = true;
        for (const tinyxml2::XMLNode* node = document.FirstChild(); node && printed; node = node->NextSibling()) {
            const tinyxml2::XMLElement* element = node->ToElement();
            printed = element && printElement(*element, 0, first, out);
        }
        if (printed) {
            lastSize = out.size();
            return out;
        }
    }
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return std::string(printer.CStr(), size_t(printer.CStrSize() - 1));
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
