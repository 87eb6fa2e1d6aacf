#include "util/SaveReader.h"

#include "util/SaveFields.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <exception>
#include <mutex>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

namespace {
// A batch of items is cut once it holds this much text: small enough to stay in cache with its
// document while its objects are made, large enough that parsing starts seldom.
constexpr std::size_t kBatchBytes = 32 * 1024;

// tinyxml2's name characters: a letter, '_', ':' or a byte of a multi-byte character first,
// then also digits, '.' and '-'.
bool nameStart(unsigned char c) {
    return ((c | 0x20) >= 'a' && (c | 0x20) <= 'z') || c == '_' || c == ':' || c >= 0x80;
}
bool nameChar(unsigned char c) { return nameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-'; }
bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A walk over a save's text down to the list at the path, through its body, checking its
// structure, and up to the list's end tag. Outside the list only what finds it is read: the rest
// of the text goes to tinyxml2. The body is copied as it is walked, without the runs of nothing
// but spaces between its markup, which tinyxml2 skips a byte at a time and keeps nothing of (a
// save indents every line: a third of its bytes); markup and other text are kept as they stand.
class ListScan {
public:
    // Without keepBody, only the body's place is found and checked: no copy, one batch.
    ListScan(const std::string& text, const std::vector<std::string>& path, bool keepBody = true)
        : m_pBegin(text.data()), m_p(text.data()), m_pEnd(text.data() + text.size()), m_path(path),
          m_vUsed(path.size(), false), m_bKeepBody(keepBody) {
        // Nearly all of a save is the list: its copy is made in one piece, never moved.
        if (keepBody) m_sBody.reserve(text.size());
    }

    // False with the problem when the text is not well-formed up to the list's end.
    bool run() {
        while (!m_bDone) {
            const char* open = static_cast<const char*>(std::memchr(m_p, '<', size_t(m_pEnd - m_p)));
            if (!open) {
                if (!m_vOpen.empty())
                    return fail(m_pEnd, "the element <" + std::string(m_vOpen.back().name) + "> is not closed");
                return true;
            }
            if (m_bKeepBody && inBody() && std::any_of(m_p, open, [](char c) { return !space(c); }))
                m_sBody.append(m_p, open);
            m_p = m_pMarkup = open;
            if (!step()) return false;
        }
        return true;
    }
    const std::string& problem() const { return m_sProblem; }
    bool found() const { return m_bDone; }
    // Offsets in the text of the body's start, the ends of its batches, the body's end.
    const std::vector<std::size_t>& batches() const { return m_vBatches; }
    // The body without its spaces between markup, and the offsets in it of the same points.
    std::string& body() { return m_sBody; }
    const std::vector<std::size_t>& bodyBatches() const { return m_vBodyBatches; }

private:
    struct Open {
        std::string_view name;
        bool onPath;
    };

    bool fail(const char* at, const std::string& what) {
        const long line = 1 + std::count(m_pBegin, std::min(at, m_pEnd), '\n');
        m_sProblem = what + " (line " + std::to_string(line) + ")";
        return false;
    }
    bool inBody() const { return m_iMatched == m_path.size() && !m_bDone; }
    // The markup item just walked goes to the body when it lies in it.
    void keepMarkup() {
        if (m_bKeepBody && inBody()) m_sBody.append(m_pMarkup, m_p);
    }
    void cut() {
        m_vBatches.push_back(size_t(m_p - m_pBegin));
        m_vBodyBatches.push_back(m_sBody.size());
    }

    bool startsWith(const char* text) const {
        const std::size_t n = std::strlen(text);
        return size_t(m_pEnd - m_p) >= n && std::memcmp(m_p, text, n) == 0;
    }
    // Past the first occurrence of the terminator from skip characters on.
    bool skipPast(std::size_t skip, std::string_view terminator, const char* what) {
        const std::string_view rest(m_p + skip, size_t(m_pEnd - m_p) - skip);
        const std::size_t at = rest.find(terminator);
        if (at == std::string_view::npos) return fail(m_p, std::string(what) + " is not closed");
        m_p = rest.data() + at + terminator.size();
        keepMarkup();
        return true;
    }
    std::string_view name() {
        const char* start = m_p;
        if (m_p < m_pEnd && nameStart(static_cast<unsigned char>(*m_p)))
            while (++m_p < m_pEnd && nameChar(static_cast<unsigned char>(*m_p))) {}
        return std::string_view(start, size_t(m_p - start));
    }
    void skipSpace() {
        while (m_p < m_pEnd && space(*m_p)) ++m_p;
    }

    // One markup item at m_p, a '<'.
    bool step() {
        if (startsWith("<!--")) return skipPast(4, "-->", "a comment");
        if (startsWith("<![CDATA[")) return skipPast(9, "]]>", "a CDATA section");
        if (startsWith("<?")) return skipPast(2, "?>", "a declaration");
        if (startsWith("<!")) return skipPast(2, ">", "a declaration");
        // As tinyxml2 does, spaces may follow a tag's '<'.
        const char* tag = m_p++;
        skipSpace();
        if (m_p < m_pEnd && *m_p == '/') {
            ++m_p;
            return endTag(tag);
        }
        return startTag(tag);
    }

    bool endTag(const char* tag) {
        const std::string_view closed = name();
        if (closed.empty()) return fail(tag, "an end tag has no name");
        skipSpace();
        if (m_p >= m_pEnd || *m_p != '>') return fail(tag, "the end tag </" + std::string(closed) + " is not closed");
        ++m_p;
        if (m_vOpen.empty() || m_vOpen.back().name != closed)
            return fail(tag, "</" + std::string(closed) + "> closes " +
                                 (m_vOpen.empty() ? "no element" : "<" + std::string(m_vOpen.back().name) + ">"));
        const bool onPath = m_vOpen.back().onPath;
        m_vOpen.pop_back();
        if (onPath) {
            if (m_iMatched == m_path.size()) {
                m_p = tag;
                cut();
                m_bDone = true;
            }
            --m_iMatched;
        } else {
            keepMarkup();
            itemEnded();
        }
        return true;
    }

    bool startTag(const char* tag) {
        const std::string_view opened = name();
        if (opened.empty()) return fail(tag, "a '<' starts no element");
        for (;;) {
            skipSpace();
            if (m_p >= m_pEnd) return fail(tag, "the element <" + std::string(opened) + "> is cut off");
            if (*m_p == '>' || *m_p == '/') break;
            if (!attribute(opened)) return false;
        }
        const bool empty = *m_p == '/';
        if (empty && (m_p + 1 >= m_pEnd || m_p[1] != '>'))
            return fail(tag, "the element <" + std::string(opened) + "> has a '/' that does not close it");
        m_p += empty ? 2 : 1;

        // The path's next element, the first of its name in the matched parent.
        bool onPath = false;
        if (m_vOpen.size() == m_iMatched && m_iMatched < m_path.size() && opened == m_path[m_iMatched] &&
            !m_vUsed[m_iMatched]) {
            m_vUsed[m_iMatched] = true;
            std::fill(m_vUsed.begin() + long(m_iMatched) + 1, m_vUsed.end(), false);
            onPath = true;
        }
        if (!onPath) keepMarkup();
        if (empty) {
            // An empty list has no body: the document holds all there is.
            if (onPath && m_iMatched + 1 == m_path.size()) m_bDone = true;
            if (!onPath) itemEnded();
            return true;
        }
        m_vOpen.push_back({opened, onPath});
        if (onPath && ++m_iMatched == m_path.size()) cut();
        return true;
    }

    bool attribute(std::string_view element) {
        const auto refuse = [&](const char* what) {
            return fail(m_p, "an attribute of <" + std::string(element) + "> " + what);
        };
        if (name().empty()) return refuse("has no name");
        skipSpace();
        if (m_p >= m_pEnd || *m_p != '=') return refuse("has no '='");
        ++m_p;
        skipSpace();
        if (m_p >= m_pEnd || (*m_p != '"' && *m_p != '\'')) return refuse("has no quoted value");
        const char* value = m_p + 1;
        const char* close = static_cast<const char*>(std::memchr(value, *m_p, size_t(m_pEnd - value)));
        if (!close) return refuse("has a value that is not closed");
        m_p = close + 1;
        return true;
    }

    // An element closed at the list's own level ends an item: the batch is cut there once full.
    void itemEnded() {
        if (m_iMatched != m_path.size() || m_vOpen.size() != m_path.size()) return;
        if (m_sBody.size() - m_vBodyBatches.back() >= kBatchBytes) cut();
    }

    const char* m_pBegin;
    const char* m_p;
    const char* m_pEnd;
    const char* m_pMarkup = nullptr; // the start of the markup item being walked
    const std::vector<std::string>& m_path;
    std::vector<bool> m_vUsed;  // whether the path's element at each depth was met in its parent
    std::size_t m_iMatched = 0; // the path's elements open
    std::vector<Open> m_vOpen;
    std::vector<std::size_t> m_vBatches, m_vBodyBatches;
    bool m_bKeepBody;
    std::string m_sBody;
    std::string m_sProblem;
    bool m_bDone = false;
};

// The readers alive on this thread, whose lists forEachItem reads from their text.
thread_local std::vector<const SaveReader*> t_readers;
} // namespace

// Parses one element's text whole, on a thread of its own.
class SaveReader::SideParser {
public:
    // offset: where the text starts in the save, for the line a fault names.
    SideParser(std::string text, std::size_t offset) : m_sText(std::move(text)), m_iOffset(offset) {
        m_thread = std::thread([this] {
            try {
                m_bWell = m_document.Parse(m_sText.data(), m_sText.size()) == tinyxml2::XML_SUCCESS;
            } catch (...) {
                m_failure = std::current_exception();
            }
        });
    }
    ~SideParser() { join(); }
    SideParser(const SideParser&) = delete;
    SideParser& operator=(const SideParser&) = delete;

    // Waits for the parse. What stopped it (memory running out) is thrown here, and what tinyxml2
    // found wrong refuses the element that stands in for it in the document.
    tinyxml2::XMLElement* root(const tinyxml2::XMLElement* standIn, const std::string& save) {
        join();
        if (m_failure) std::rethrow_exception(m_failure);
        if (!m_bWell) {
            const long line = std::count(save.data(), save.data() + std::min(m_iOffset, save.size()), '\n') +
                              m_document.ErrorLineNum();
            savefields::refuse(standIn, std::string("holds text that is not well-formed XML (") +
                                            m_document.ErrorName() + ", line " + std::to_string(line) + ")");
        }
        return m_document.RootElement();
    }

private:
    void join() {
        if (m_thread.joinable()) m_thread.join();
    }

    std::string m_sText;
    std::size_t m_iOffset;
    tinyxml2::XMLDocument m_document;
    bool m_bWell = false;
    std::exception_ptr m_failure;
    std::thread m_thread;
};

SaveReader::SaveReader(std::string text, std::vector<std::string> listPath, std::vector<std::string> sidePath)
    : m_sText(std::move(text)) {
    ListScan scan(m_sText, listPath);
    if (!scan.run()) {
        m_sProblem = scan.problem();
        return;
    }
    if (!scan.found() || scan.batches().size() < 2) {
        parse(m_sText);
        return;
    }
    m_vBatches = scan.batches();
    m_vBodyBatches = scan.bodyBatches();
    m_sBody = std::move(scan.body());
    // The items' batches are parsed from now on, beside the rest and whatever the load does
    // before it asks for them.
    m_pAhead = startParser();
    // The text without the list's body: the list stands empty in the document.
    std::string rest;
    rest.reserve(m_sText.size() - (m_vBatches.back() - m_vBatches.front()));
    rest.append(m_sText, 0, m_vBatches.front());
    rest.append(m_sText, m_vBatches.back());
    detach(rest, sidePath);
    parse(rest);
    if (!m_sProblem.empty()) return;
    const auto find = [this](const std::vector<std::string>& path) {
        tinyxml2::XMLNode* node = &m_document;
        for (const std::string& name : path) node = node ? node->FirstChildElement(name.c_str()) : nullptr;
        return node ? node->ToElement() : nullptr;
    };
    m_pList = find(listPath);
    if (!m_pList) {
        m_sProblem = "the list's element is not where its text was";
        return;
    }
    if (m_pSide && !(m_pSideElement = find(sidePath))) {
        m_sProblem = "the element parsed apart is not where its text was";
        return;
    }
    t_readers.push_back(this);
}

void SaveReader::detach(std::string& rest, const std::vector<std::string>& path) {
    if (path.empty()) return;
    // A fault in its text is left to the document's parse, which names it.
    ListScan scan(rest, path, false);
    if (!scan.run() || !scan.found() || scan.batches().size() < 2) return;
    const std::size_t bodyStart = scan.batches().front(), bodyEnd = scan.batches().back();
    // The element's open tag ends where its body starts; a checked tag holds no other '<'.
    const std::size_t open = bodyStart > 0 ? rest.rfind('<', bodyStart - 1) : std::string::npos;
    if (open == std::string::npos) return;
    std::string text;
    text.reserve(bodyEnd - open + path.back().size() + 3);
    text.append(rest, open, bodyEnd - open).append("</").append(path.back()).append(">");
    // rest lacks the list's body: past its start, the save's text lies that much further on.
    const std::size_t inSave = open >= m_vBatches.front() ? open - m_vBatches.front() + m_vBatches.back() : open;
    try {
        m_pSide = std::make_unique<SideParser>(std::move(text), inSave);
    } catch (const std::system_error&) {
        // No thread: the element is parsed with the rest, as it stands.
        return;
    }
    rest.erase(bodyStart, bodyEnd - bodyStart);
}

tinyxml2::XMLElement* SaveReader::whole(tinyxml2::XMLElement* element) {
    if (!element) return nullptr;
    for (const SaveReader* reader : t_readers)
        if (reader->m_pSideElement == element && reader->m_pSide)
            return reader->m_pSide->root(element, reader->m_sText);
    return element;
}

SaveReader::~SaveReader() { std::erase(t_readers, this); }

std::unique_ptr<SaveReader::BatchParser> SaveReader::startParser() const {
    try {
        return std::make_unique<BatchParser>(m_sBody, m_vBodyBatches);
    } catch (const std::system_error&) {
        // Threads that cannot start now are asked for again by the visit, where the load says so.
        return nullptr;
    }
}

std::unique_ptr<SaveReader::BatchParser> SaveReader::takeParser() const {
    if (m_pAhead) return std::move(m_pAhead);
    return std::make_unique<BatchParser>(m_sBody, m_vBodyBatches);
}

void SaveReader::parse(const std::string& text) {
    if (m_document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        m_sProblem = std::string("it is not well-formed XML (") + m_document.ErrorStr() + ")";
}

void SaveReader::parseWhole() {
    if (!m_pList) return;
    std::erase(t_readers, this);
    // Its threads read the body cleared below; the whole text holds the element parsed apart.
    m_pAhead.reset();
    m_pSide.reset();
    m_pSideElement = nullptr;
    m_pList = nullptr;
    m_vBatches.clear();
    m_vBodyBatches.clear();
    m_sBody.clear();
    parse(m_sText);
}

void SaveReader::forEachItem(tinyxml2::XMLElement* list, const char* item,
                             const std::function<void(tinyxml2::XMLDocument&, tinyxml2::XMLElement*)>& visit) {
    for (const SaveReader* reader : t_readers)
        if (reader->m_pList == list) return reader->visitBatches(item, visit);
    for (tinyxml2::XMLElement* x = list->FirstChildElement(item); x; x = x->NextSiblingElement(item))
        visit(*list->GetDocument(), x);
}

namespace {
// The records of the item after x are asked for while x is read: its index, its names and values
// and their text lie right after x's, written by another thread, and most items are about as
// long as the one before. A request past a batch's records asks for nothing that is read.
void prefetchAfter(const tinyxml2::XMLElement* x) {
    const savefields::ElementIndex* index = savefields::indexOf(x);
    if (!index || index->count == 0) return;
    constexpr std::uintptr_t kLine = 64;
    const auto ask = [](const void* from, std::size_t size) {
        const auto start = reinterpret_cast<std::uintptr_t>(from);
        for (std::uintptr_t at = start; at < start + size; at += kLine)
            __builtin_prefetch(reinterpret_cast<const void*>(at));
    };
    const auto after = [](const void* from, std::size_t size) {
        return reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(from) + size);
    };
    ask(after(index, std::size_t(index->span) * sizeof *index), std::size_t(index->span) * sizeof *index);
    const std::size_t strings = std::size_t(index->spanStrings) * sizeof(const char*);
    ask(after(index->strings, strings), strings);
    ask(after(index->strings[1], index->spanText), index->spanText);
}

} // namespace

// Parses a list's batches on threads of their own, a few ahead of their visits, so the parse
// (with the clearing of the batch a document held before) runs beside the making of the
// objects. Thread t parses the batches i with i mod kThreads = t, in order; batch i lives in
// document i mod kDocuments, parsed once the visit kDocuments before it has ended. The visits
// see the documents exactly as parsing them in turn would give. Batches of no text are neither
// parsed nor visited.
class SaveReader::BatchParser {
public:
    // Two threads parsed a large city's objects more slowly than the main thread makes them:
    // with three, the making seldom waits.
    static constexpr std::size_t kThreads = 3;
    // Three quarters of a megabyte of text parsed ahead: a parse thread held back by other work
    // on the machine does not hold up the making of the objects at once.
    static constexpr std::size_t kDocuments = 8 * kThreads;

    BatchParser(const std::string& body, const std::vector<std::size_t>& bounds) : m_body(body), m_bounds(bounds) {
        try {
            for (std::size_t t = 0; t < kThreads; ++t) m_threads[t] = std::thread([this, t] { run(t); });
        } catch (...) {
            stop();
            throw;
        }
    }
    ~BatchParser() { stop(); }
    BatchParser(const BatchParser&) = delete;
    BatchParser& operator=(const BatchParser&) = delete;

    // A batch of nothing but spaces (the end of the list) is no document to tinyxml2.
    static bool empty(const std::vector<std::size_t>& bounds, std::size_t i) { return bounds[i + 1] == bounds[i]; }

    // Waits for batch i; its document, and whether tinyxml2 read it. What stopped a thread at
    // or before it (memory running out) is thrown here.
    std::pair<tinyxml2::XMLDocument*, bool> get(std::size_t i) {
        std::unique_lock lock(m_mutex);
        const std::size_t slot = i % kDocuments;
        m_changed.wait(lock, [&] { return m_parsed[slot] == i + 1 || (m_failure && m_iFailedAt <= i); });
        if (m_parsed[slot] != i + 1) std::rethrow_exception(m_failure);
        return {&m_documents[slot], m_parsedWell[slot]};
    }
    // Batch i's visit is over, or it had no text: its document may take a later batch.
    void release(std::size_t i) {
        {
            const std::lock_guard lock(m_mutex);
            m_iReleased = i + 1;
        }
        m_changed.notify_all();
    }

private:
    void stop() {
        {
            const std::lock_guard lock(m_mutex);
            m_bStop = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads)
            if (thread.joinable()) thread.join();
    }

    void run(std::size_t thread) {
        for (std::size_t i = thread; i + 1 < m_bounds.size(); i += kThreads) {
            if (empty(m_bounds, i)) continue;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock, [&] { return m_bStop || i < m_iReleased + kDocuments; });
                if (m_bStop) return;
            }
            const std::size_t slot = i % kDocuments;
            bool well = true;
            try {
                tinyxml2::XMLDocument& document = m_documents[slot];
                well =
                    document.Parse(m_body.data() + m_bounds[i], m_bounds[i + 1] - m_bounds[i]) == tinyxml2::XML_SUCCESS;
                if (well) indexElements(document, slot);
            } catch (...) {
                const std::lock_guard lock(m_mutex);
                if (!m_failure || i < m_iFailedAt) {
                    m_failure = std::current_exception();
                    m_iFailedAt = i;
                }
                m_changed.notify_all();
                return;
            }
            {
                const std::lock_guard lock(m_mutex);
                m_parsedWell[slot] = well;
                m_parsed[slot] = i + 1;
            }
            m_changed.notify_all();
        }
    }

    // Where an element's lists start, while they are being made.
    struct Start {
        tinyxml2::XMLElement* element;
        std::size_t strings, count, children, childCount;
        // Past the last element and the last string of its subtree.
        std::size_t endElements = 0, endStrings = 0;
    };
    // A document's elements' indexes and the lists they point into.
    struct Room {
        std::vector<savefields::ElementIndex> indexes;
        std::vector<const char*> strings;
        std::vector<savefields::ElementIndex::Child> children;
        std::vector<Start> starts;
    };

    // tinyxml2 finishes a name or a value (its end, its entities) the first time it is read:
    // that is done here, off the thread that makes the objects. Each element's attributes and
    // children are listed in an index of its own (see savefields::ElementIndex) in the slot's
    // room, which stays until the slot takes its next batch.
    void indexElements(tinyxml2::XMLDocument& document, std::size_t slot) {
        Room& room = m_rooms[slot];
        room.strings.clear();
        room.children.clear();
        room.starts.clear();
        readStrings(document, room);
        // The indexes point into the lists once these no longer grow.
        room.indexes.resize(room.starts.size());
        for (std::size_t e = 0; e < room.starts.size(); ++e) {
            const Start& start = room.starts[e];
            savefields::ElementIndex& index = room.indexes[e];
            index.strings = room.strings.data() + start.strings;
            index.count = int(start.count);
            index.children = room.children.data() + start.children;
            index.childCount = int(start.childCount);
            index.span = int(start.endElements - e);
            index.spanStrings = int(start.endStrings - start.strings);
            // From the first value on: the names are their kept copies, which lie elsewhere.
            if (start.endStrings > start.strings) {
                const char* last = room.strings[start.endStrings - 1];
                index.spanText = std::size_t(last + std::strlen(last) - room.strings[start.strings + 1]);
            }
            start.element->SetUserData(&index);
        }
        for (savefields::ElementIndex::Child& child : room.children) child.index = savefields::indexOf(child.element);
    }
    // Each element, its attributes and its children, in document order.
    static void readStrings(tinyxml2::XMLNode& node, Room& room) {
        for (tinyxml2::XMLNode* child = node.FirstChild(); child; child = child->NextSibling()) {
            child->Value();
            if (tinyxml2::XMLElement* element = child->ToElement()) {
                Start start{element, room.strings.size(), 0, room.children.size(), 0};
                // Each name as its kept copy: the lookups compare pointers (see savefields::interned).
                for (const tinyxml2::XMLAttribute* a = element->FirstAttribute(); a; a = a->Next()) {
                    room.strings.push_back(savefields::interned(a->Name()));
                    room.strings.push_back(a->Value());
                    ++start.count;
                }
                for (tinyxml2::XMLElement* c = element->FirstChildElement(); c; c = c->NextSiblingElement()) {
                    room.children.push_back({savefields::interned(c->Name()), c, nullptr});
                    ++start.childCount;
                }
                const std::size_t at = room.starts.size();
                room.starts.push_back(start);
                readStrings(*child, room);
                room.starts[at].endElements = room.starts.size();
                room.starts[at].endStrings = room.strings.size();
            } else {
                readStrings(*child, room);
            }
        }
    }

    const std::string& m_body;
    const std::vector<std::size_t>& m_bounds;
    std::array<tinyxml2::XMLDocument, kDocuments> m_documents;
    std::array<Room, kDocuments> m_rooms;
    // Per document: the batch it holds, plus one (0 for none yet), and whether tinyxml2 read it.
    std::array<std::size_t, kDocuments> m_parsed{};
    std::array<bool, kDocuments> m_parsedWell{};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::size_t m_iReleased = 0;
    bool m_bStop = false;
    std::exception_ptr m_failure;
    std::size_t m_iFailedAt = 0;
    // Last, so that they start once everything they read stands.
    std::array<std::thread, kThreads> m_threads;
};

void SaveReader::visitBatches(const char* item,
                              const std::function<void(tinyxml2::XMLDocument&, tinyxml2::XMLElement*)>& visit) const {
    const std::unique_ptr<BatchParser> ahead = takeParser();
    BatchParser& parser = *ahead;
    for (size_t i = 0; i + 1 < m_vBatches.size(); ++i) {
        if (BatchParser::empty(m_vBodyBatches, i)) {
            parser.release(i);
            continue;
        }
        const auto [batch, well] = parser.get(i);
        if (!well) {
            // The line is the one of the batch as it stands in the save.
            tinyxml2::XMLDocument original;
            const char* start = m_sText.data() + m_vBatches[i];
            original.Parse(start, m_vBatches[i + 1] - m_vBatches[i]);
            const long line = 1 + std::count(m_sText.data(), start, '\n') + original.ErrorLineNum() - 1;
            savefields::refuse(m_pList, std::string("holds text that is not well-formed XML (") + original.ErrorName() +
                                            ", line " + std::to_string(line) + ")");
        }
        for (tinyxml2::XMLElement* x = batch->FirstChildElement(item); x; x = x->NextSiblingElement(item)) {
            const savefields::KnownScope known(x, savefields::indexOf(x));
            prefetchAfter(x);
            visit(*batch, x);
        }
        parser.release(i);
    }
}
