#pragma once
#include <tinyxml2.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A save's text read with the body of its one long list (a city's objects, nearly all of the
// text) kept as text: tinyxml2 parses the rest into the document, and the list's items are
// parsed a batch at a time as a load asks for them (forEachItem). Tens of thousands of objects
// never all stand in a document; the batches are parsed by threads of their own, from the
// reader's making on and a few ahead of their visits, in a few documents used in turn.
//
// The list's text is checked when the reader is made, before anything reads the save: each
// element closed by its own name and nothing cut off, each attribute a name, "=" and a quoted
// value. A text failing that is refused as a text tinyxml2 cannot parse is, naming the line.
// What tinyxml2 alone finds in a batch (a repeated attribute) throws SaveError as the batch is
// read.
//
// One more element after the list, when there is one (a city's history, most of the rest), is
// parsed on a thread of its own, beside the load's first steps, into a document of its own; in
// the document it stands empty, and whole() gives its parsed self. Its text is checked as the
// list's is, when the reader is made.
class SaveReader {
public:
    // The list is the element at listPath, each name the first element of that name in its
    // parent, as FirstChildElement finds it.
    explicit SaveReader(std::string text,
                        std::vector<std::string> listPath = {"game", "scene", "objManager", "objects"},
                        std::vector<std::string> sidePath = {"game", "scene", "historicManager"});
    ~SaveReader();
    SaveReader(const SaveReader&) = delete;
    SaveReader& operator=(const SaveReader&) = delete;

    // Empty when the text was read; else why it was refused.
    const std::string& problem() const { return m_sProblem; }
    tinyxml2::XMLDocument& document() { return m_document; }
    // Parses the whole text into the document, the list's items with it, for a document that is
    // to be changed as a whole (an old save being upgraded).
    void parseWhole();

    // Visits, in order, the elements named item in a list element: its children, or, for a list a
    // living reader keeps as text, each one parsed from it, which lives during its visit only.
    // Visits are given the item's document.
    static void forEachItem(tinyxml2::XMLElement* list, const char* item,
                            const std::function<void(tinyxml2::XMLDocument&, tinyxml2::XMLElement*)>& visit);
    // The element, or, for the one a living reader parses apart, its parsed self (with its
    // attributes and children) once its thread is done. Null stays null. What tinyxml2 finds
    // wrong in it throws SaveError.
    static tinyxml2::XMLElement* whole(tinyxml2::XMLElement* element);

private:
    class BatchParser;
    class SideParser;

    // Cuts the body of the element at path out of rest (an element after the list, in the text
    // without the list's body), to be parsed by a thread.
    void detach(std::string& rest, const std::vector<std::string>& path);

    void parse(const std::string& text);
    void visitBatches(const char* item,
                      const std::function<void(tinyxml2::XMLDocument&, tinyxml2::XMLElement*)>& visit) const;

    std::string m_sText;
    std::string m_sProblem;
    tinyxml2::XMLDocument m_document;
    // The list element in the document, empty there, and the offsets in the text of its body's
    // start, of the ends of the batches its items are parsed in, the last being the body's end.
    tinyxml2::XMLElement* m_pList = nullptr;
    std::vector<std::size_t> m_vBatches;
    // The body without the spaces between its markup, and the offsets of the same points in it.
    std::string m_sBody;
    std::vector<std::size_t> m_vBodyBatches;
    // The parser started with the reader, until a visit takes it; a later visit starts its own.
    // After the body it reads, so that it stops first.
    mutable std::unique_ptr<BatchParser> m_pAhead;
    // The list's parser, its threads started, or null when they cannot start.
    std::unique_ptr<BatchParser> startParser() const;
    std::unique_ptr<BatchParser> takeParser() const;
    // The element parsed apart: its place in the document (empty there), and its parse.
    tinyxml2::XMLElement* m_pSideElement = nullptr;
    std::unique_ptr<SideParser> m_pSide;
};
