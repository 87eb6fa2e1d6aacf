#include "util/SaveFields.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <string_view>
#include <unordered_map>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace savefields {

namespace {
// Room for a text of that size. A city's save is tens of megabytes written once from start to
// end: on Linux its room is asked to be backed by large pages, so that writing it takes a
// handful of page faults instead of one per 4 KB, which were a fifth of the save's time.
void reserveText(std::string& text, size_t size) {
    text.reserve(size);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr size_t kLarge = size_t(4) << 20, kPage = 4096;
    if (text.capacity() < kLarge) return;
    const auto start = (reinterpret_cast<std::uintptr_t>(text.data()) + kPage - 1) & ~std::uintptr_t(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(text.data()) + text.capacity()) & ~std::uintptr_t(kPage - 1);
    // Only a hint: where the system declines it the text is written all the same.
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
}

// A whole number of fewer digits than a "%g" precision is printed as those digits alone: the
// form most saved floats and doubles take, written without the general form's digit search.
// Minus zero keeps its sign.
bool isShortWhole(double value, double limit) {
    return value > -limit && value < limit && value == double(static_cast<long long>(value)) &&
           !(value == 0.0 && std::signbit(value));
}

// The text of printf's "%d", "%u", "%.8g" and "%.17g" (which std::to_chars gives in the
// general form with a precision), without its format parsing and locale; its end.
char* formatTo(char* buffer, char* end, SaveFormat kind, double value) {
    switch (kind) {
    case SaveFormat::Int: return std::to_chars(buffer, end, int(value)).ptr;
    case SaveFormat::Unsigned: return std::to_chars(buffer, end, unsigned(value)).ptr;
    case SaveFormat::Float: {
        const double single = double(float(value));
        if (isShortWhole(single, 1e8)) return std::to_chars(buffer, end, static_cast<long long>(single)).ptr;
        return std::to_chars(buffer, end, single, std::chars_format::general, 8).ptr;
    }
    case SaveFormat::Double:
        if (isShortWhole(value, 1e15)) return std::to_chars(buffer, end, static_cast<long long>(value)).ptr;
        return std::to_chars(buffer, end, value, std::chars_format::general, 17).ptr;
    case SaveFormat::Flag: return std::to_chars(buffer, end, value != 0.0 ? 1 : 0).ptr;
    case SaveFormat::Text: break;
    }
    return buffer;
}
} // namespace

std::string format(SaveFormat kind, double value) {
    char buffer[64];
    return std::string(buffer, formatTo(buffer, buffer + sizeof buffer, kind, value));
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
// The element a field list is reading and the attribute found last in it: its record, or its
// place in the element's table.
struct Cursor {
    const tinyxml2::XMLElement* element = nullptr;
    const tinyxml2::XMLAttribute* last = nullptr;
    int at = -1;
};
thread_local Cursor t_cursor;

// As attribute, in the element's table: the one after the last found, the last again, then all.
const char* listed(const ElementIndex& table, const char* name, int& at) {
    const char* const* strings = table.strings;
    for (const int i : {at + 1, at})
        if (i >= 0 && i < table.count && sameName(strings[2 * i], name)) return strings[2 * (at = i) + 1];
    for (int i = 0; i < table.count; ++i)
        if (sameName(strings[2 * i], name)) return strings[2 * (at = i) + 1];
    return nullptr;
}

// The kept names: an open table of pointers into the room, each slot written once, under the
// lock, and read without it.
constexpr std::size_t kNameSlots = 8192;
constexpr std::size_t kLongestKept = 128;
std::atomic<const char*> g_nameSlots[kNameSlots];
std::size_t g_nameRoomUsed = 0;
std::size_t g_namesKept = 0;
std::mutex g_nameLock;
} // namespace

const char* interned(const char* name) {
    if (!name || isInterned(name)) return name;
    std::size_t length = 0, hash = 14695981039346656037ull;
    for (; name[length]; ++length) {
        if (length == kLongestKept) return name;
        hash = (hash ^ static_cast<unsigned char>(name[length])) * 1099511628211ull;
    }
    for (std::size_t probe = 0;; ++probe) {
        std::atomic<const char*>& slot = g_nameSlots[(hash + probe) & (kNameSlots - 1)];
        const char* kept = slot.load(std::memory_order_acquire);
        if (!kept) {
            const std::lock_guard lock(g_nameLock);
            kept = slot.load(std::memory_order_relaxed);
            if (!kept) {
                // Half the slots at most, so that a search ends soon at an empty one.
                if (g_namesKept >= kNameSlots / 2 || g_nameRoomUsed + length + 1 > kNameRoom) return name;
                char* copy = g_nameRoom + g_nameRoomUsed;
                std::memcpy(copy, name, length + 1);
                g_nameRoomUsed += length + 1;
                ++g_namesKept;
                slot.store(copy, std::memory_order_release);
                return copy;
            }
        }
        if (std::strncmp(kept, name, length + 1) == 0) return kept;
    }
}

AttributeCursor::AttributeCursor(const tinyxml2::XMLElement* element)
    : m_pElement(t_cursor.element), m_pLast(t_cursor.last), m_iLast(t_cursor.at) {
    if (element != t_cursor.element) t_cursor = {element, nullptr, -1};
}

// Within a cursor of the same element (an object's load reading the field lists of its class
// and of each class above it, one after the other) the next lookup goes on from the last one.
AttributeCursor::~AttributeCursor() {
    if (m_pElement != t_cursor.element) t_cursor = {m_pElement, m_pLast, m_iLast};
}

const char* attribute(const tinyxml2::XMLElement* element, const char* name) {
    if (!element) return nullptr;
    if (const ElementIndex* table = indexOf(element)) {
        int none = -1;
        return listed(*table, name, element == t_cursor.element ? t_cursor.at : none);
    }
    if (element != t_cursor.element) return element->Attribute(name);
    // An element's attribute names are unique (tinyxml2 refuses a repeated one), so the one
    // found from the last onwards, then from the first, is the one Attribute finds. Fields read
    // in their saved order ask for the one after the last, or the last again.
    if (const tinyxml2::XMLAttribute* last = t_cursor.last) {
        if (const tinyxml2::XMLAttribute* next = last->Next(); next && std::strcmp(next->Name(), name) == 0)
            return (t_cursor.last = next)->Value();
        if (std::strcmp(last->Name(), name) == 0) return last->Value();
    }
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
    const bool negative = *text == '-';
    const char* digits = text + (negative ? 1 : 0);
    if (*digits < '0' || *digits > '9') return false;
    // Most saved numbers are a few digits alone ("0", "100", "-60"), of any format: added up
    // here in one pass. Below 10^15 the sum is exact, as from_chars gives it. "-0" is -0 as a
    // fraction and 0 as a whole number, as strtod and strtoll read it.
    std::uint64_t whole = 0;
    const char* end = digits;
    for (; end - digits < 15 && *end >= '0' && *end <= '9'; ++end) whole = whole * 10 + std::uint64_t(*end - '0');
    if (*end == '\0') {
        if (kind == SaveFormat::Float || kind == SaveFormat::Double) {
            value = negative ? -double(whole) : double(whole);
            return true;
        }
        const long long v = negative ? -static_cast<long long>(whole) : static_cast<long long>(whole);
        value = double(v);
        return kind == SaveFormat::Int ? v >= INT32_MIN && v <= INT32_MAX : v >= 0 && v <= UINT32_MAX;
    }
    end += std::strlen(end);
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

tinyxml2::XMLElement* findChild(tinyxml2::XMLElement* element, const char* name) {
    const ElementIndex* index = indexOf(element);
    if (!index) return element->FirstChildElement(name);
    for (int i = 0; i < index->childCount; ++i)
        if (const ElementIndex::Child& child = index->children[i]; sameName(child.name, name)) {
            // Known until the scope around the visit of its item (or of a child above) ends.
            t_knownIndex = {child.element, child.index};
            return child.element;
        }
    return nullptr;
}

tinyxml2::XMLElement* child(tinyxml2::XMLElement* element, const char* name) {
    tinyxml2::XMLElement* found = findChild(element, name);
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
    // The document's text being printed, and a list's text larger than what came before it,
    // kept to become the document's text (holeAt: where it goes in output) instead of being
    // copied into it.
    std::string* output = nullptr;
    std::string hole;
    size_t holeAt = 0;
    bool holed = false;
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

void printValue(std::string_view value, std::string& out) {
    const char* run = value.data();
    const char* const end = run + value.size();
    for (const char* c = run; c != end; ++c)
        if (const char* entity = entityOf(*c)) {
            out.append(run, size_t(c - run));
            out += entity;
            run = c + 1;
        }
    out.append(run, size_t(end - run));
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
        if (splice && &out == splice->output && !splice->holed && items.size() > out.size()) {
            splice->hole = std::move(items);
            splice->holeAt = out.size();
            splice->holed = true;
        } else {
            out += items;
        }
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
    if (splice) splice->output = &out;
    else reserveText(out, lastSize + lastSize / 8);
    bool first = true;
    for (const tinyxml2::XMLNode* node = document.FirstChild(); node; node = node->NextSibling()) {
        const tinyxml2::XMLElement* element = node->ToElement();
        if (!element || !printElement(*element, 0, first, out, splice)) return false;
    }
    if (!splice) {
        lastSize = out.size();
    } else if (splice->holed) {
        // What was printed around the list goes before and after its text, which is mostly
        // the whole save: a move of it within its room instead of a copy into a new one.
        std::string& text = splice->hole;
        text.insert(0, out, 0, splice->holeAt);
        text.append(out, splice->holeAt, std::string::npos);
        out = std::move(text);
    }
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

// An item's text written as it comes: an element's start tag stays open for more attributes
// until its first child, and the element is closed once an element above it is written to.
// Attributes written after its first child are kept aside and put in its start tag when it
// closes, at once.
//
// The text is written through a pointer into room made ahead in the string, a piece at a time
// instead of an append (and its checks) per character run: the string holds the written text
// and some room past it until settle cuts it to the text.
class TextOut {
public:
    TextOut(std::string& out, int depth) : m_out(out), m_iUsed(out.size()), m_iDepth(depth) {}
    // A new element at the end of the children of the element at that level, or a new item
    // of the list (level -1).
    SaveOut open(int level, unsigned serial, const char* name);
    void attribute(int level, unsigned serial, std::string_view name, std::string_view value, bool escape);
    // A number in its saved form, formatted in place.
    void number(int level, unsigned serial, std::string_view name, SaveFormat kind, double value);
    // A document's element printed as a child of the element at that level.
    void print(int level, unsigned serial, const tinyxml2::XMLElement& element);
    // Closes the elements from that level on.
    void close(int level);
    // The string cut to the text written, for others to write to; this goes on after their text.
    void settle() {
        if (m_bSettled) return;
        m_out.resize(m_iUsed);
        m_bSettled = true;
    }
    // Where each child opened is a new item of the list.
    SaveOut list() { return SaveOut(this, -1, 0); }
    // A node other than an element met: the text cannot be written straight away.
    void fail() { m_bFailed = true; }
    bool failed() const { return m_bFailed; }

private:
    struct Open {
        size_t nameAt = 0, nameLength = 0;
        size_t attributesEnd = 0; // where the start tag ends (before its ">" once it has children)
        bool children = false;
        unsigned serial = 0;
        std::string late; // the attributes written after the first child
    };
    // The element at that level, with every element below it closed.
    Open& reach(int level, unsigned serial);
    // The element at that level, when it is the one written to last (most are), else reach's.
    Open& at(int level, unsigned serial) {
        return level + 1 == m_iOpen && level >= 0 && m_vOpen[size_t(level)].serial == serial ? m_vOpen[size_t(level)]
                                                                                             : reach(level, serial);
    }
    // The element at that level, its start tag ended for a child.
    void enter(int level, unsigned serial);
    // Where size more characters go, at the end of the text.
    char* room(size_t size) {
        if (m_bSettled) {
            m_iUsed = m_out.size();
            m_bSettled = false;
        }
        if (m_iUsed + size > m_out.size()) grow(size);
        return m_out.data() + m_iUsed;
    }
    void grow(size_t size);
    void put(const char* text, size_t size) {
        std::memcpy(room(size), text, size);
        m_iUsed += size;
    }
    void put(char c) {
        *room(1) = c;
        ++m_iUsed;
    }
    // A line break and the indentation of an element that deep.
    void newLine(int depth);

    std::string& m_out;
    size_t m_iUsed;            // the text's length; the string may hold room past it
    bool m_bSettled = false;   // others may have written to the string since
    const int m_iDepth;        // of the list's items
    std::vector<Open> m_vOpen; // the first m_iOpen are open; the rest keep their room
    int m_iOpen = 0;
    unsigned m_iSerial = 0;
    bool m_bFailed = false;
};

void TextOut::grow(size_t size) {
    // Room in steps that stay in the cache while they are written over; past what the string
    // holds it doubles, as it would, and a large text gets the large pages a reserved one has.
    constexpr size_t kStep = 64 * 1024;
    const size_t wanted = m_iUsed + size;
    if (m_out.capacity() < wanted + kStep) reserveText(m_out, 2 * wanted + kStep);
    m_out.resize(wanted + kStep);
}

void TextOut::newLine(int depth) {
    static const std::string kLines = '\n' + std::string(4 * 32, ' ');
    const size_t indent = size_t(depth) * 4;
    if (indent < kLines.size()) {
        put(kLines.data(), indent + 1);
        return;
    }
    put('\n');
    std::memset(room(indent), ' ', indent);
    m_iUsed += indent;
}

TextOut::Open& TextOut::reach(int level, unsigned serial) {
    if (level < 0) throw std::logic_error("a saved list's own attribute was written as one of its items");
    if (level >= m_iOpen || m_vOpen[size_t(level)].serial != serial)
        throw std::logic_error("a saved element was written to after it was closed");
    close(level + 1);
    return m_vOpen[size_t(level)];
}

void TextOut::enter(int level, unsigned serial) {
    if (level < 0) {
        close(0);
        return;
    }
    Open& element = at(level, serial);
    if (!element.children) {
        put('>');
        element.children = true;
    }
}

SaveOut TextOut::open(int level, unsigned serial, const char* name) {
    enter(level, serial);
    newLine(m_iDepth + level + 1);
    put('<');
    const size_t nameAt = m_iUsed;
    put(name, std::strlen(name));
    if (size_t(m_iOpen) == m_vOpen.size()) m_vOpen.emplace_back();
    Open& element = m_vOpen[size_t(m_iOpen++)];
    element.nameAt = nameAt;
    element.nameLength = m_iUsed - nameAt;
    element.attributesEnd = m_iUsed;
    element.children = false;
    element.serial = ++m_iSerial;
    element.late.clear();
    return SaveOut(this, m_iOpen - 1, m_iSerial);
}

namespace {
// Whether a value holds a character XMLPrinter writes as an entity.
bool needsEntities(std::string_view value) {
    for (const char c : value)
        if (c == '"' || c == '&' || c == '\'' || c == '<' || c == '>') return true;
    return false;
}
} // namespace

void TextOut::attribute(int level, unsigned serial, std::string_view name, std::string_view value, bool escape) {
    Open& element = at(level, serial);
    std::string escaped;
    if (escape && needsEntities(value)) {
        printValue(value, escaped);
        value = escaped;
    }
    const size_t nameLength = name.size();
    if (element.children) {
        // One written after a child goes at the end of the start tag, as in a document.
        std::string& late = element.late;
        late += ' ';
        late += name;
        late += "=\"";
        late += value;
        late += '"';
        return;
    }
    char* cursor = room(nameLength + value.size() + 4);
    *cursor++ = ' ';
    std::memcpy(cursor, name.data(), nameLength);
    cursor += nameLength;
    *cursor++ = '=';
    *cursor++ = '"';
    std::memcpy(cursor, value.data(), value.size());
    cursor += value.size();
    *cursor++ = '"';
    m_iUsed = size_t(cursor - m_out.data());
    element.attributesEnd = m_iUsed;
}

void TextOut::number(int level, unsigned serial, std::string_view name, SaveFormat kind, double value) {
    Open& element = at(level, serial);
    constexpr size_t kNumber = 64;
    if (element.children) {
        char buffer[kNumber];
        attribute(level, serial, name,
                  std::string_view(buffer, size_t(formatTo(buffer, buffer + kNumber, kind, value) - buffer)), false);
        return;
    }
    const size_t nameLength = name.size();
    char* cursor = room(nameLength + kNumber + 4);
    *cursor++ = ' ';
    std::memcpy(cursor, name.data(), nameLength);
    cursor += nameLength;
    *cursor++ = '=';
    *cursor++ = '"';
    cursor = formatTo(cursor, cursor + kNumber, kind, value);
    *cursor++ = '"';
    m_iUsed = size_t(cursor - m_out.data());
    element.attributesEnd = m_iUsed;
}

void TextOut::print(int level, unsigned serial, const tinyxml2::XMLElement& element) {
    enter(level, serial);
    bool first = false;
    settle();
    if (!printElement(element, m_iDepth + level + 1, first, m_out, nullptr)) m_bFailed = true;
}

void TextOut::close(int level) {
    while (m_iOpen > std::max(level, 0)) {
        const Open& element = m_vOpen[size_t(--m_iOpen)];
        const int depth = m_iDepth + m_iOpen;
        if (!element.late.empty()) {
            const size_t size = element.late.size();
            char* const text = room(size) - m_iUsed;
            std::memmove(text + element.attributesEnd + size, text + element.attributesEnd,
                         m_iUsed - element.attributesEnd);
            std::memcpy(text + element.attributesEnd, element.late.data(), size);
            m_iUsed += size;
        }
        if (element.children) {
            newLine(depth);
            char* cursor = room(element.nameLength + 4);
            *cursor++ = '<';
            *cursor++ = '/';
            // The name as the start tag wrote it, which lies before: the room is made first.
            std::memcpy(cursor, m_out.data() + element.nameAt, element.nameLength);
            cursor += element.nameLength;
            *cursor++ = '>';
            m_iUsed = size_t(cursor - m_out.data());
        } else {
            put("/>", 2);
        }
        if (depth == 0) put('\n');
    }
}

void SaveOut::text(std::string_view name, std::string_view value) {
    if (m_pElement) m_pElement->SetAttribute(std::string(name).c_str(), std::string(value).c_str());
    else m_pText->attribute(m_iLevel, m_iSerial, name, value, true);
}

void SaveOut::number(std::string_view name, SaveFormat kind, double value) {
    if (m_pText) {
        m_pText->number(m_iLevel, m_iSerial, name, kind, value);
        return;
    }
    char buffer[64];
    char* const end = formatTo(buffer, buffer + sizeof buffer - 1, kind, value);
    *end = '\0';
    m_pElement->SetAttribute(std::string(name).c_str(), buffer);
}

SaveOut SaveOut::child(const char* name) {
    if (m_pElement) return SaveOut(m_pElement->InsertNewChildElement(name));
    return m_pText->open(m_iLevel, m_iSerial, name);
}

void SaveOut::through(const std::function<void(tinyxml2::XMLElement*)>& save) {
    if (m_pElement) {
        save(m_pElement);
        return;
    }
    static thread_local tinyxml2::XMLDocument scratch;
    struct Scratch {
        tinyxml2::XMLElement* element = scratch.NewElement("scratch");
        ~Scratch() { scratch.DeleteNode(element); }
    } made;
    save(made.element);
    for (const tinyxml2::XMLAttribute* a = made.element->FirstAttribute(); a; a = a->Next())
        m_pText->attribute(m_iLevel, m_iSerial, a->Name(), a->Value(), true);
    for (const tinyxml2::XMLNode* node = made.element->FirstChild(); node; node = node->NextSibling())
        if (const tinyxml2::XMLElement* child = node->ToElement()) m_pText->print(m_iLevel, m_iSerial, *child);
        else m_pText->fail();
}

namespace {
// The size the last printed list of each name reached: a city's objects list is most of its
// save, and one saved again is about as long, so its text is given that room at once instead
// of being copied as it grows.
std::unordered_map<std::string, size_t>& lastListSizes() {
    static thread_local std::unordered_map<std::string, size_t> sizes;
    return sizes;
}
} // namespace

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

ElementStream::~ElementStream() {
    flush();
    if (!m_pText) return;
    m_pText->settle();
    lastListSizes()[m_pList->Name()] = m_pSplice->texts[m_pList].size();
}

tinyxml2::XMLElement* ElementStream::next(const char* item) {
    if (!m_pSplice) return m_pList->InsertNewChildElement(item);
    flush();
    m_pItem = m_pSplice->scratch.NewElement(item);
    m_pSplice->itemDepths[m_pItem] = m_iDepth + 1;
    return m_pItem;
}

TextOut& ElementStream::text() {
    if (!m_pText) {
        std::string& text = m_pSplice->texts[m_pList];
        // Room as well for what the document prints around the list, which goes into it.
        if (const auto last = lastListSizes().find(m_pList->Name()); last != lastListSizes().end())
            reserveText(text, last->second + last->second / 16 + 4096);
        m_pText = std::make_unique<TextOut>(text, m_iDepth + 1);
    }
    return *m_pText;
}

SaveOut ElementStream::write(const char* item) {
    if (!m_pSplice) return SaveOut(m_pList->InsertNewChildElement(item));
    flush();
    return text().open(-1, 0, item);
}

SaveOut ElementStream::items() {
    if (!m_pSplice) return SaveOut(m_pList);
    flush();
    return text().list();
}

void ElementStream::flush() {
    if (m_pText) {
        m_pText->close(0);
        if (m_pText->failed()) m_pSplice->failed = true;
    }
    if (!m_pItem) return;
    if (m_pText) m_pText->settle();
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
