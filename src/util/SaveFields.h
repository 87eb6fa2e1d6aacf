#pragma once
#include "util/SceneArena.h"

#include <tinyxml2.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// A save that cannot be taken: a value that is missing, unreadable or outside its range.
// The message names the element, the attribute and the value.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How a value is written: as tinyxml2 writes that C++ type ("%d", "%u", "%.8g", "%.17g"),
// flags as 1 or 0, so that the saved text keeps its form whatever writes it.
enum class SaveFormat { Int, Unsigned, Float, Double, Flag, Text };

namespace savefields {
std::string format(SaveFormat format, double value);
// The allowed range as the description and the messages write it: "0 .. 3", "≥ 0", "any".
std::string range(SaveFormat format, double min, double max);
// The attribute as a number of that format within [min, max]; throws SaveError otherwise.
double readNumber(const tinyxml2::XMLElement* element, const char* name, SaveFormat format, double min, double max);
bool readFlag(const tinyxml2::XMLElement* element, const char* name);
std::string readText(const tinyxml2::XMLElement* element, const char* name, const std::vector<std::string>& allowed);
tinyxml2::XMLElement* child(tinyxml2::XMLElement* element, const char* name);
// An element's attributes (names and values, in their order) and child elements, listed once
// where the element is parsed and kept in its user data while it lives (the save reader lists
// those of the objects it parses): lookups then read the lists instead of walking tinyxml2's
// records one by one.
struct ElementIndex {
    struct Child {
        const char* name;
        tinyxml2::XMLElement* element;
        const ElementIndex* index;
    };
    static constexpr char kTag = 0;
    const char* tag = &kTag;              // marks the user data as an index
    const char* const* strings = nullptr; // name, value, name, value, ... (names as interned gives them)
    int count = 0;
    const Child* children = nullptr;
    int childCount = 0;
    // The element and all it holds: its elements (it first, in document order, the indexes
    // side by side), their names and values from strings on, and the bytes of text their values
    // span, from the first.
    int span = 1;
    int spanStrings = 0;
    std::size_t spanText = 0;
};
// The indexed element handed out last (an item visited, a child found) and its index: reading
// its index then reads nothing of the element's own record, which another thread wrote.
struct KnownIndex {
    const tinyxml2::XMLElement* element = nullptr;
    const ElementIndex* index = nullptr;
};
inline thread_local KnownIndex t_knownIndex;
// The element handed out is known while this lives; then the one known before is again.
class KnownScope {
public:
    KnownScope(const tinyxml2::XMLElement* element, const ElementIndex* index) : m_before(t_knownIndex) {
        t_knownIndex = {element, index};
    }
    ~KnownScope() { t_knownIndex = m_before; }
    KnownScope(const KnownScope&) = delete;
    KnownScope& operator=(const KnownScope&) = delete;

private:
    KnownIndex m_before;
};
// Names read from saves and names the field lists look for, kept once each for the whole run:
// two names kept here are the same text exactly when they are the same pointer, so a lookup
// compares pointers instead of texts. The room is fixed: a name too long, or met once the room
// is full (a save of made-up names), is not kept and is compared as text.
inline constexpr std::size_t kNameRoom = 64 * 1024;
inline char g_nameRoom[kNameRoom];
// The kept copy of the name, or the name itself when it cannot be kept. Safe on any thread.
const char* interned(const char* name);
inline bool isInterned(const char* name) {
    return reinterpret_cast<std::uintptr_t>(name) - reinterpret_cast<std::uintptr_t>(g_nameRoom) < kNameRoom;
}
inline bool sameName(const char* a, const char* b) {
    if (a == b) return true;
    if (isInterned(a) && isInterned(b)) return false;
    return std::strcmp(a, b) == 0;
}
// The element's index, or null when it has none.
inline const ElementIndex* indexOf(const tinyxml2::XMLElement* element) {
    if (element == t_knownIndex.element) return t_knownIndex.index;
    const auto* index = static_cast<const ElementIndex*>(element->GetUserData());
    return index && index->tag == &ElementIndex::kTag ? index : nullptr;
}
// The element's first child element of that name, or null, as FirstChildElement finds it.
tinyxml2::XMLElement* findChild(tinyxml2::XMLElement* element, const char* name);
// Visits the element's child elements of that name, in order.
template <class Visit>
void eachChild(tinyxml2::XMLElement* element, const char* name, Visit visit) {
    if (const ElementIndex* index = indexOf(element)) {
        if (!isInterned(name)) name = interned(name);
        for (int i = 0; i < index->childCount; ++i)
            if (const ElementIndex::Child& child = index->children[i]; sameName(child.name, name)) {
                const KnownScope known(child.element, child.index);
                visit(child.element);
            }
        return;
    }
    for (tinyxml2::XMLElement* x = element->FirstChildElement(name); x; x = x->NextSiblingElement(name)) visit(x);
}
// The value of the element's attribute of that name, or null. While a field list reads an
// element, each lookup of its attributes starts at the one found last: fields read in their
// saved order walk the attributes once instead of from the first for each field.
const char* attribute(const tinyxml2::XMLElement* element, const char* name);
// The element whose lookups go on from the last one found, while this lives. A cursor made
// while one of the same element lives goes on from that one's last lookup, and leaves it its own.
class AttributeCursor {
public:
    explicit AttributeCursor(const tinyxml2::XMLElement* element);
    ~AttributeCursor();
    AttributeCursor(const AttributeCursor&) = delete;
    AttributeCursor& operator=(const AttributeCursor&) = delete;

private:
    const tinyxml2::XMLElement* m_pElement;
    const tinyxml2::XMLAttribute* m_pLast;
    int m_iLast;
};
[[noreturn]] void refuse(const tinyxml2::XMLElement* element, const std::string& what);
// The document's text, byte for byte as tinyxml2::XMLPrinter prints it (indented, entities
// escaped), written straight into one string: a save's elements and attributes without the
// printer's per-piece bookkeeping. A document holding other nodes than elements is printed by
// XMLPrinter itself.
std::string print(const tinyxml2::XMLDocument& document);
// The text print gives of the document build makes. The items of the element streams build
// opens on it are printed one by one as they are finished instead of being kept in the
// document, so a city's objects never all stand in it at once.
std::string printBuilt(const std::function<void(tinyxml2::XMLDocument&)>& build);

class TextOut;
// Where an element's saved fields go: an element of a document, or, while a save is printed,
// the element's own text, laid out as print lays it out, without making the element.
class SaveOut {
public:
    explicit SaveOut(tinyxml2::XMLElement* element) : m_pElement(element) {}
    // An attribute, as tinyxml2's SetAttribute sets it. A name is written once per element:
    // the text is written as the attributes come, where a document would keep a second value
    // in the first one's place.
    void text(const char* name, std::string_view value) { text(std::string_view(name), value); }
    // As above, with the name's length known: a field list's names are measured once.
    void text(std::string_view name, std::string_view value);
    // A number in its saved form (see format).
    void number(const char* name, SaveFormat kind, double value) { number(std::string_view(name), kind, value); }
    void number(std::string_view name, SaveFormat kind, double value);
    // A child element at the end of this one's children. Write it fully before writing more
    // of this element: the text closes it then.
    SaveOut child(const char* name);
    // Runs a save written against a document element: with the text written straight away it
    // writes into a scratch element whose attributes and children are then written here.
    void through(const std::function<void(tinyxml2::XMLElement*)>& save);
    // The element written into; null while the text is written straight away.
    tinyxml2::XMLElement* element() const { return m_pElement; }

private:
    friend class TextOut;
    SaveOut(TextOut* text, int level, unsigned serial) : m_pText(text), m_iLevel(level), m_iSerial(serial) {}
    tinyxml2::XMLElement* m_pElement = nullptr;
    TextOut* m_pText = nullptr;
    int m_iLevel = 0;
    unsigned m_iSerial = 0;
};

struct Splice;
// A list element appended to a parent, filled with one item element at a time: write each item
// fully before asking for the next. Inside printBuilt the finished items go to the text, else
// they stay in the document as any child does.
class ElementStream {
public:
    ElementStream(tinyxml2::XMLElement* parent, const char* name);
    ~ElementStream();
    ElementStream(const ElementStream&) = delete;
    ElementStream& operator=(const ElementStream&) = delete;
    // A new item element at the list's end.
    tinyxml2::XMLElement* next(const char* item);
    // A new item at the list's end, written as text straight away inside printBuilt.
    SaveOut write(const char* item);
    // The list itself for a field list whose fields are all elements: each child asked of it
    // is a new item, as write gives. The list's own attributes stay the document's: one
    // written here is refused.
    SaveOut items();

private:
    void flush();
    // The list's text, made on first use.
    TextOut& text();
    tinyxml2::XMLElement* m_pList;
    Splice* m_pSplice = nullptr;
    tinyxml2::XMLElement* m_pItem = nullptr;
    std::unique_ptr<TextOut> m_pText;
    int m_iDepth = 0;
};

template <class M>
constexpr SaveFormat formatOf() {
    if constexpr (std::is_same_v<M, bool>) return SaveFormat::Flag;
    else if constexpr (std::is_same_v<M, unsigned>) return SaveFormat::Unsigned;
    else if constexpr (std::is_same_v<M, float>) return SaveFormat::Float;
    else if constexpr (std::is_same_v<M, double>) return SaveFormat::Double;
    else if constexpr (std::is_same_v<M, std::string>) return SaveFormat::Text;
    else {
        static_assert(std::is_same_v<M, int>, "a saved number is an int, unsigned, float or double");
        return SaveFormat::Int;
    }
}
} // namespace savefields

// What a field list says about itself, for the written description of the format.
class SaveFieldsBase {
public:
    struct Row {
        std::string name;    // "attribute", "<child>", "child@attribute", "<list/item>", "list/item@attribute"
        std::string type;    // int, unsigned, float, double, flag, text, element, list
        std::string allowed; // "0 .. 3", "one of ...", "any"
        std::string note;
    };
    // A type's fields are made once, whenever they are first needed, and kept for good.
    SaveFieldsBase(const std::string& element, const std::string& about) {
        const SceneArena::Outside kept;
        m_sElement.assign(element);
        m_sAbout.assign(about);
    }
    virtual ~SaveFieldsBase() = default;
    const std::string& element() const { return m_sElement; }
    const std::string& about() const { return m_sAbout; }
    const std::vector<Row>& rows() const { return m_vRows; }
    // A markdown section: the element, what it is, and a table of its fields.
    std::string describe() const;

protected:
    std::string m_sElement, m_sAbout;
    std::vector<Row> m_vRows;
};

// The saved fields of a class, declared once and run by both its save and its load. Each field
// names its attribute (or child element), how to reach the value in the object and, for
// numbers, the range a loaded value must lie in. Loading throws SaveError on the first value
// that is missing, unreadable or out of range.
template <class T>
class SaveFields : public SaveFieldsBase {
public:
    static constexpr double kAny = std::numeric_limits<double>::infinity();

    // fill declares the fields; element is the element the fields live on, as documented.
    SaveFields(std::string element, std::string about, const std::function<void(SaveFields&)>& fill)
        : SaveFieldsBase(element, about) {
        const SceneArena::Outside kept;
        fill(*this);
    }

    // A number or flag reached by a pointer to member or a callable returning a reference.
    template <class Access>
    SaveFields& number(const char* name, Access access, double min = -kAny, double max = kAny, std::string note = "") {
        name = savefields::interned(name);
        using M = std::remove_cvref_t<std::invoke_result_t<Access, T&>>;
        constexpr SaveFormat kind = savefields::formatOf<M>();
        static_assert(kind != SaveFormat::Flag && kind != SaveFormat::Text, "flags and texts have their own fields");
        addRow({name, typeName(kind), range(kind, min, max), std::move(note)});
        // Read straight into the member, without a setter's call of its own.
        m_vSteps.push_back(Step{[key = std::string_view(name), access](T& o, savefields::SaveOut& out) {
                                    out.number(key, kind, double(std::invoke(access, o)));
                                },
                                [name, access, min, max](T& o, tinyxml2::XMLElement* e) {
                                    std::invoke(access, o) = M(savefields::readNumber(e, name, kind, min, max));
                                }});
        return *this;
    }
    // A value computed on save and applied by a setter on load. Without a setter the value
    // belongs to whoever makes the object (the object manager reads an object's type, index
    // and tile, and deals with bad ones itself): it is written here and not read.
    // The getter is kept as given, so a save calls it inline; one returning a text may return a
    // reference to it.
    template <class M, class Get = std::function<M(T&)>>
    SaveFields& computed(const char* name, Get get, std::function<void(T&, M)> set, double min = -kAny,
                         double max = kAny, std::string note = "") {
        name = savefields::interned(name);
        constexpr SaveFormat kind = savefields::formatOf<M>();
        const std::string allowed = kind == SaveFormat::Text   ? "any"
                                    : kind == SaveFormat::Flag ? "0 or 1"
                                                               : range(kind, min, max);
        addRow({name, typeName(kind), allowed, std::move(note)});
        m_vSteps.push_back(Step{[key = std::string_view(name), get](T& o, savefields::SaveOut& out) {
                                    if constexpr (kind == SaveFormat::Text) out.text(key, get(o));
                                    else out.number(key, kind, double(get(o)));
                                },
                                [name, set, min, max](T& o, tinyxml2::XMLElement* e) {
                                    if (!set) return;
                                    if constexpr (kind == SaveFormat::Text) set(o, savefields::readText(e, name, {}));
                                    else if constexpr (kind == SaveFormat::Flag) set(o, savefields::readFlag(e, name));
                                    else set(o, M(savefields::readNumber(e, name, kind, min, max)));
                                }});
        return *this;
    }
    // A flag, written 1 or 0.
    template <class Access>
    SaveFields& flag(const char* name, Access access, std::string note = "") {
        name = savefields::interned(name);
        addRow({name, "flag", "0 or 1", std::move(note)});
        m_vSteps.push_back(Step{
            [key = std::string_view(name), access](T& o, savefields::SaveOut& out) {
                out.number(key, SaveFormat::Flag, std::invoke(access, o) ? 1.0 : 0.0);
            },
            [name, access](T& o, tinyxml2::XMLElement* e) { std::invoke(access, o) = savefields::readFlag(e, name); }});
        return *this;
    }
    // A text; when allowed is not empty the loaded text must be one of them.
    template <class Access>
    SaveFields& text(const char* name, Access access, std::vector<std::string> allowed = {}, std::string note = "") {
        name = savefields::interned(name);
        std::string set;
        for (const std::string& a : allowed) set += (set.empty() ? "one of `" : ", `") + a + "`";
        addRow({name, "text", allowed.empty() ? "any" : set, std::move(note)});
        m_vSteps.push_back(Step{[key = std::string_view(name), access](T& o, savefields::SaveOut& out) {
                                    out.text(key, std::string_view(std::invoke(access, o)));
                                },
                                [name, access, allowed](T& o, tinyxml2::XMLElement* e) {
                                    std::invoke(access, o) = savefields::readText(e, name, allowed);
                                }});
        return *this;
    }
    // A child element holding more fields of the same object.
    SaveFields& child(const char* name, const std::function<void(SaveFields&)>& fill, std::string note = "") {
        name = savefields::interned(name);
        auto inner = std::make_shared<SaveFields>(name, "", fill);
        addRows(name, "element", std::move(note), *inner);
        m_vSteps.push_back(
            Step{[name, inner](T& o, savefields::SaveOut& out) {
                     savefields::SaveOut c = out.child(name);
                     inner->save(o, c);
                 },
                 [name, inner](T& o, tinyxml2::XMLElement* e) { inner->load(o, savefields::child(e, name)); }});
        return *this;
    }
    // A child element holding a member object, described by that object's own fields.
    template <class M, class Access>
    SaveFields& sub(const char* name, Access access, const SaveFields<M>& fields, std::string note = "") {
        name = savefields::interned(name);
        addRows(name, "element", std::move(note), fields);
        m_vSteps.push_back(Step{[name, access, &fields](T& o, savefields::SaveOut& out) {
                                    savefields::SaveOut c = out.child(name);
                                    fields.save(std::invoke(access, o), c);
                                },
                                [name, access, &fields](T& o, tinyxml2::XMLElement* e) {
                                    fields.load(std::invoke(access, o), savefields::child(e, name));
                                }});
        return *this;
    }
    // A list element holding one item element per entry of a container, each item described
    // by its own fields. On load the container takes exactly the saved items.
    template <class Item, class Access>
    SaveFields& list(const char* name, const char* item, Access access, const SaveFields<Item>& fields,
                     std::string note = "") {
        name = savefields::interned(name);
        item = savefields::interned(item);
        addRows(std::string(name) + "/" + item, "list", std::move(note), fields);
        m_vSteps.push_back(Step{saveItems<Item>(name, item, access, fields),
                                [name, item, access, &fields](T& o, tinyxml2::XMLElement* e) {
                                    auto& container = std::invoke(access, o);
                                    container.clear();
                                    forItems(e, name, item, [&](tinyxml2::XMLElement* x) {
                                        Item value{};
                                        fields.load(value, x);
                                        container.push_back(value);
                                    });
                                }});
        return *this;
    }
    // As list, for a container whose entries are the object's own (one per month, per field of
    // a farm, ...): the save must hold one item per entry, read into that entry.
    template <class Item, class Access>
    SaveFields& matchedList(const char* name, const char* item, Access access, const SaveFields<Item>& fields,
                            std::string note = "") {
        name = savefields::interned(name);
        item = savefields::interned(item);
        note += std::string(note.empty() ? "" : "; ") + "one item per entry the object has";
        addRows(std::string(name) + "/" + item, "list", std::move(note), fields);
        m_vSteps.push_back(Step{
            saveItems<Item>(name, item, access, fields), [name, item, access, &fields](T& o, tinyxml2::XMLElement* e) {
                auto& container = std::invoke(access, o);
                size_t i = 0;
                forItems(e, name, item, [&](tinyxml2::XMLElement* x) {
                    if (i >= container.size())
                        savefields::refuse(x,
                                           "is one more than the " + std::to_string(container.size()) + " that belong");
                    Item value = container[i];
                    fields.load(value, x);
                    container[i++] = value;
                });
                if (i != container.size())
                    savefields::refuse(savefields::child(e, name), "holds " + std::to_string(i) + " <" + item +
                                                                       "> where " + std::to_string(container.size()) +
                                                                       " belong");
            }});
        return *this;
    }
    // A part the object saves and loads itself: a sub-object with its own field list, or
    // a list whose entries are made elsewhere. The note says where its fields are described.
    SaveFields& part(const char* name, std::string note, std::function<void(T&, savefields::SaveOut&)> save,
                     std::function<void(T&, tinyxml2::XMLElement*)> load) {
        addRow({std::string("<") + name + ">", "element", "", std::move(note)});
        m_vSteps.push_back(Step{std::move(save), std::move(load)});
        return *this;
    }
    // As part, for a save written against a document element.
    SaveFields& part(const char* name, std::string note, std::function<void(T&, tinyxml2::XMLElement*)> save,
                     std::function<void(T&, tinyxml2::XMLElement*)> load) {
        return part(
            name, std::move(note),
            [save = std::move(save)](T& o, savefields::SaveOut& out) {
                out.through([&](tinyxml2::XMLElement* e) { save(o, e); });
            },
            std::move(load));
    }
    // The last field is written only when the object says so, and read only when it says so
    // after the fields before it were read.
    SaveFields& onlyIf(std::function<bool(const T&)> condition, const std::string& when) {
        Step& last = m_vSteps.back();
        last.save = [condition, save = last.save](T& o, savefields::SaveOut& out) {
            if (condition(o)) save(o, out);
        };
        last.load = [condition, load = last.load](T& o, tinyxml2::XMLElement* e) {
            if (condition(o)) load(o, e);
        };
        Row& row = m_vRows.back();
        row.note += (row.note.empty() ? "only " : "; only ") + when;
        return *this;
    }

    // The last attribute may be missing from a save (absent says what that means): its value
    // then stays as it was.
    SaveFields& optional(const std::string& absent) {
        Row& row = m_vRows.back();
        Step& last = m_vSteps.back();
        // The name's kept copy when there is one: the row's own text may move.
        last.load = [name = row.name, kept = savefields::interned(row.name.c_str()), load = last.load](
                        T& o, tinyxml2::XMLElement* e) {
            if (savefields::attribute(e, savefields::isInterned(kept) ? kept : name.c_str())) load(o, e);
        };
        row.note += (row.note.empty() ? "" : "; ") + absent;
        return *this;
    }
    // As child, for an element a save may lack: its fields then stay as they were.
    SaveFields& optionalChild(const char* name, const std::function<void(SaveFields&)>& fill,
                              const std::string& absent) {
        name = savefields::interned(name);
        child(name, fill, absent);
        Step& last = m_vSteps.back();
        last.load = [name, load = last.load](T& o, tinyxml2::XMLElement* e) {
            if (savefields::findChild(e, name)) load(o, e);
        };
        return *this;
    }

    void save(T& object, savefields::SaveOut& out) const {
        for (const Step& step : m_vSteps) step.save(object, out);
    }
    void save(T& object, tinyxml2::XMLElement* element) const {
        savefields::SaveOut out(element);
        save(object, out);
    }
    void load(T& object, tinyxml2::XMLElement* element) const {
        savefields::AttributeCursor cursor(element);
        for (const Step& step : m_vSteps) step.load(object, element);
    }

private:
    struct Step {
        std::function<void(T&, savefields::SaveOut&)> save;
        std::function<void(T&, tinyxml2::XMLElement*)> load;
    };
    template <class Item, class Access>
    static std::function<void(T&, savefields::SaveOut&)> saveItems(const char* name, const char* item, Access access,
                                                                   const SaveFields<Item>& fields) {
        return [name, item, access, &fields](T& o, savefields::SaveOut& out) {
            savefields::SaveOut c = out.child(name);
            for (auto&& entry : std::invoke(access, o)) {
                savefields::SaveOut x = c.child(item);
                // An entry is written in place; one reached through a proxy (a bit of a
                // vector<bool>) is written from a copy.
                if constexpr (std::is_same_v<decltype(entry), Item&>) {
                    fields.save(entry, x);
                } else {
                    Item value = entry;
                    fields.save(value, x);
                }
            }
        };
    }
    template <class Visit>
    static void forItems(tinyxml2::XMLElement* e, const char* name, const char* item, Visit visit) {
        savefields::eachChild(savefields::child(e, name), item, visit);
    }
    void addRow(Row row) { m_vRows.push_back(std::move(row)); }
    // A child element's row, then its fields' rows under its path: "<path>", "path@attribute",
    // "<path/child>", "path/child@attribute".
    void addRows(const std::string& path, const char* type, std::string note, const SaveFieldsBase& fields) {
        addRow({"<" + path + ">", type, "", std::move(note)});
        for (Row row : fields.rows()) {
            const bool element = row.name.front() == '<';
            const std::string inner = element ? row.name.substr(1, row.name.size() - 2) : row.name;
            const bool nested = inner.find('@') != std::string::npos;
            row.name = element ? "<" + path + "/" + inner + ">" : path + (nested ? "/" : "@") + inner;
            addRow(std::move(row));
        }
    }
    static std::string typeName(SaveFormat kind) {
        switch (kind) {
        case SaveFormat::Int: return "int";
        case SaveFormat::Unsigned: return "unsigned";
        case SaveFormat::Float: return "float";
        case SaveFormat::Double: return "double";
        case SaveFormat::Flag: return "flag";
        case SaveFormat::Text: return "text";
        }
        return "";
    }
    static std::string range(SaveFormat kind, double min, double max) { return savefields::range(kind, min, max); }

    std::vector<Step> m_vSteps;
};
