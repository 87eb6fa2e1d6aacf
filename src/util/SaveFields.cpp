#include "util/SaveFields.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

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
// The element a field list is reading and the attribute found last in it.
struct Cursor {
    const tinyxml2::XMLElement* element = nullptr;
    const tinyxml2::XMLAttribute* last = nullptr;
};
thread_local Cursor t_cursor;
} // namespace

AttributeCursor::AttributeCursor(const tinyxml2::XMLElement* element)
    : m_pElement(t_cursor.element), m_pLast(t_cursor.last) {
    t_cursor = {element, nullptr};
}

AttributeCursor::~AttributeCursor() { t_cursor = {m_pElement, m_pLast}; }

const char* attribute(const tinyxml2::XMLElement* element, const char* name) {
    if (!element || element != t_cursor.element) return element ? element->Attribute(name) : nullptr;
    // An element's attribute names are unique (tinyxml2 refuses a repeated one), so the one
    // found from the last onwards, then from the first, is the one Attribute finds.
    const tinyxml2::XMLAttribute* start = t_cursor.last ? t_cursor.last : element->FirstAttribute();
    for (const tinyxml2::XMLAttribute* a = start; a; a = a->Next())
        if (std::strcmp(a->Name(), name) == 0) return (t_cursor.last = a)->Value();
    for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a != start; a = a->Next())
        if (std::strcmp(a->Name(), name) == 0) return (t_cursor.last = a)->Value();
    return nullptr;
}

namespace {
const char* present(const tinyxml2::XMLElement* element, const char* name) {
    const char* text = attribute(element, name);
    if (!text) refuse(element, std::string("has no attribute \"") + name + "\"");
    return text;
}
[[noreturn]] void refuseValue(const tinyxml2::XMLElement* element, const char* name, const char* text,
                              const std::string& why) {
    refuse(element, std::string("attribute \"") + name + "\" = \"" + text + "\" " + why);
}
} // namespace

namespace {
// A saved number as the writer prints it, decimal digits with at most a leading '-' (and for a
// fraction a point and exponent), read by std::from_chars: the value strtoll and strtod give
// such a text, without their locale and checks. Any other text (spaces, a '+', hexadecimal, a
// value out of range) is left to them.
bool plainNumber(const char* text, SaveFormat kind, double& value) {
    const char* digits = text + (*text == '-' ? 1 : 0);
    if (*digits < '0' || *digits > '9') return false;
    const char* end = text + std::strlen(text);
    if (kind == SaveFormat::Int || kind == SaveFormat::Unsigned) {
        long long v = 0;
        // 18 digits never overflow a long long.
        if (end - digits > 18) return false;
        const auto [ptr, ec] = std::from_chars(text, end, v);
        if (ec != std::errc() || ptr != end) return false;
        value = double(v);
        return kind == SaveFormat::Int ? v >= INT32_MIN && v <= INT32_MAX : v >= 0 && v <= UINT32_MAX;
    }
    const auto [ptr, ec] = std::from_chars(text, end, value, std::chars_format::general);
    return ec == std::errc() && ptr == end && std::isfinite(value) &&
           (kind != SaveFormat::Float || std::isfinite(float(value)));
}
} // namespace

double readNumber(const tinyxml2::XMLElement* element, const char* name, SaveFormat kind, double min, double max) {
    const char* text = present(element, name);
    double value = 0.0;
    if (!plainNumber(text, kind, value)) {
        char* end = nullptr;
        errno = 0;
        if (kind == SaveFormat::Int || kind == SaveFormat::Unsigned) {
            const long long v = std::strtoll(text, &end, 10);
            const bool fits = kind == SaveFormat::Int ? v >= INT32_MIN && v <= INT32_MAX : v >= 0 && v <= UINT32_MAX;
            if (end == text || *end || errno == ERANGE || !fits)
                refuseValue(element, name, text, "is not a whole number");
            value = double(v);
        } else {
            value = std::strtod(text, &end);
            if (end == text || *end || !std::isfinite(value)) refuseValue(element, name, text, "is not a number");
            if (kind == SaveFormat::Float && !std::isfinite(float(value)))
                refuseValue(element, name, text, "is too large");
        }
    }
    if (value < min || value > max) refuseValue(element, name, text, "lies outside " + range(kind, min, max));
    return value;
}

bool readFlag(const tinyxml2::XMLElement* element, const char* name) {
    const std::string_view text = present(element, name);
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
    refuseValue(element, name, text.data(), "is not 0 or 1");
}

std::string readText(const tinyxml2::XMLElement* element, const char* name, const std::vector<std::string>& allowed) {
    const std::string text = present(element, name);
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

// A document being built for printing: the items of its element streams are printed into
// texts as they are finished, each list's under its element, and never kept in the document.
struct Splice {
    const tinyxml2::XMLDocument* target = nullptr;
    tinyxml2::XMLDocument scratch;
    std::unordered_map<const tinyxml2::XMLElement*, std::string> texts;
    // The depth each item being written will be printed at.
    std::unordered_map<const tinyxml2::XMLNode*, int> itemDepths;
    bool failed = false;
};

namespace {
thread_local Splice* t_splice = nullptr;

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
// one closed by "/>", a top-level one followed by a line break. A list element's printed items
// come before its children. False when a node other than an element is met.
bool printElement(const tinyxml2::XMLElement& element, int depth, bool& first, std::string& out, Splice* splice) {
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
    std::string items;
    if (splice)
        if (const auto found = splice->texts.find(&element); found != splice->texts.end()) {
            items = std::move(found->second);
            splice->texts.erase(found);
        }
    const tinyxml2::XMLNode* node = element.FirstChild();
    if (node || !items.empty()) {
        out += '>';
        out += items;
        for (; node; node = node->NextSibling()) {
            const tinyxml2::XMLElement* child = node->ToElement();
            if (!child || !printElement(*child, depth + 1, first, out, splice)) return false;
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

bool printDocument(const tinyxml2::XMLDocument& document, Splice* splice, std::string& out) {
    if (!document.ProcessEntities() || document.HasBOM()) return false;
    // The last save's size, so that a save of about the same city is written without growing.
    static thread_local size_t lastSize = 0;
    out.reserve(lastSize + lastSize / 8);
    bool first = true;
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        const tinyxml2::XMLElement* element = node->ToElement();
        if (!element || !printElement(*element, 0, first, out, splice)) return false;
    }
    lastSize = out.size();
    return true;
}
} // namespace

std::string print(const tinyxml2::XMLDocument& document) {
    if (std::string out; printDocument(document, nullptr, out)) return out;
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return std::string(printer.CStr(), size_t(printer.CStrSize() - 1));
}

std::string printBuilt(const std::function<void(tinyxml2::XMLDocument&)>& build) {
    {
        tinyxml2::XMLDocument document;
        Splice splice;
        splice.target = &document;
        Splice* const outer = t_splice;
        t_splice = &splice;
        try {
            build(document);
        } catch (...) {
            t_splice = outer;
            throw;
        }
        t_splice = outer;
        if (std::string out; printDocument(document, &splice, out) && !splice.failed) return out;
    }
    // Only elements are printed on the way: a document with other nodes is built again whole.
    tinyxml2::XMLDocument document;
    build(document);
    return print(document);
}

ElementStream::ElementStream(tinyxml2::XMLElement* parent, const char* name)
    : m_pList(parent->GetDocument()->NewElement(name)) {
    parent->InsertEndChild(m_pList);
    if (!t_splice) return;
    // The list's depth: its elements above it, and the depth of the item they lie in if they
    // are an item of another stream being written.
    int depth = 0;
    const tinyxml2::XMLNode* top = m_pList;
    for (; top->Parent() && top->Parent()->ToElement(); top = top->Parent()) ++depth;
    if (top->Parent() == t_splice->target) {
        m_pSplice = t_splice;
    } else if (const auto item = t_splice->itemDepths.find(top); item != t_splice->itemDepths.end()) {
        m_pSplice = t_splice;
        depth += item->second;
    }
    m_iDepth = depth;
}

ElementStream::~ElementStream() { flush(); }

tinyxml2::XMLElement* ElementStream::next(const char* item) {
    if (!m_pSplice) return m_pList->InsertNewChildElement(item);
    flush();
    m_pItem = m_pSplice->scratch.NewElement(item);
    m_pSplice->itemDepths[m_pItem] = m_iDepth + 1;
    return m_pItem;
}

void ElementStream::flush() {
    if (!m_pItem) return;
    bool first = false;
    if (!printElement(*m_pItem, m_iDepth + 1, first, m_pSplice->texts[m_pList], m_pSplice)) m_pSplice->failed = true;
    m_pSplice->itemDepths.erase(m_pItem);
    m_pSplice->scratch.DeleteNode(m_pItem);
    m_pItem = nullptr;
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
