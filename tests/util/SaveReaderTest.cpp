#include "util/SaveReader.h"

#include "support/core/XmlText.h"
#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

using namespace tinyxml2;

namespace {
// A save of the shape the game writes, its objects' list holding the given text.
std::string saveWith(const std::string& objects) {
    return "<header index=\"1\"/>\n<game a=\"1\">\n<scene>\n<timeManager/>\n<objManager biggestIndice=\"4\">\n"
           "<deletedIndex/>\n<objects>" +
           objects +
           "</objects>\n</objManager>\n<after x=\"&lt;objects&gt;\"/>\n</scene>\n</game>\n<lua code=\"x\"/>\n";
}

// Each item a reader hands out for the list, printed; and the list element it was asked for.
std::vector<std::string> streamedItems(SaveReader& reader, XMLElement*& list) {
    list = reader.document()
               .FirstChildElement("game")
               ->FirstChildElement("scene")
               ->FirstChildElement("objManager")
               ->FirstChildElement("objects");
    std::vector<std::string> items;
    SaveReader::forEachItem(list, "obj", [&](XMLDocument&, XMLElement* x) { items.push_back(xmlText(x)); });
    return items;
}

// The same items as tinyxml2 reads from the whole text.
std::vector<std::string> parsedItems(const std::string& text) {
    XMLDocument whole;
    EXPECT_EQ(whole.Parse(text.c_str(), text.size()), XML_SUCCESS) << whole.ErrorStr();
    XMLNode* list = &whole;
    for (const char* name : {"game", "scene", "objManager", "objects"})
        list = list ? list->FirstChildElement(name) : nullptr;
    std::vector<std::string> items;
    if (list)
        SaveReader::forEachItem(list->ToElement(), "obj",
                                [&](XMLDocument&, XMLElement* x) { items.push_back(xmlText(x)); });
    return items;
}
} // namespace

// The objects come out as tinyxml2 reads them from the whole text: entities unescaped, children
// kept, other elements, comments and text of the list passed over, over many batches; the rest
// of the document is the whole one without them.
TEST(SaveReader, HandsOutTheListsItemsAsAWholeParseReadsThem) {
    std::string objects =
        "\n<obj index=\"0\" ID=\"Building_Road\" name=\"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;\" "
        "code=\"&#65;&#x42;&unknown; &amp\" quoted='say \"hi\"'>\n  <levelAndVar x=\"0\" y=\"1\"/>\n"
        "  <inventorySystem><inv><slot qty=\"3\"/></inv></inventorySystem>\n</obj>\n"
        "<!-- a comment with <obj> in it -->\n<other index=\"9\"/>\nloose text\n"
        "<obj index = '1' ID=\"Unit_Carrier\"x='2' ><path><tile x=\"1\"/></path></obj>\n< obj index=\"2\"/>\n"
        "<\nobj index=\"2.5\">< /obj>";
    for (int i = 3; i < 3000; ++i)
        objects += "<obj index=\"" + std::to_string(i) + "\" ID=\"Building_HousePoor\" x=\"" + std::to_string(i % 250) +
                   "\"><levelAndVar x=\"0\" y=\"0\"/><needs/></obj>\n";
    const std::string text = saveWith(objects);
    ASSERT_GT(text.size(), 100'000u) << "several batches";

    SaveReader reader(text);
    ASSERT_EQ(reader.problem(), "");
    XMLElement* list = nullptr;
    const std::vector<std::string> items = streamedItems(reader, list);
    EXPECT_EQ(list->FirstChild(), nullptr) << "the list's body is read from the text";
    const std::vector<std::string> expected = parsedItems(text);
    ASSERT_EQ(items.size(), 3001u);
    EXPECT_EQ(items, expected);
    EXPECT_NE(items[0].find("name=\"a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;\""), std::string::npos);

    // The rest of the document is the whole one's, the list emptied.
    XMLDocument whole;
    ASSERT_EQ(whole.Parse(text.c_str()), XML_SUCCESS);
    whole.FirstChildElement("game")
        ->FirstChildElement("scene")
        ->FirstChildElement("objManager")
        ->FirstChildElement("objects")
        ->DeleteChildren();
    EXPECT_EQ(xmlText(&reader.document()), xmlText(&whole));

    // Read whole, the document holds the items itself.
    reader.parseWhole();
    EXPECT_EQ(streamedItems(reader, list), expected);
    EXPECT_NE(list->FirstChild(), nullptr);
}

namespace {
// What the field lists find in an item and all it holds: every attribute asked by name, last
// first and then in order, a name it lacks, the first child of each name and every child of it.
std::string lookedUp(XMLElement* x) {
    std::string found = std::string("<") + x->Name() + ">";
    std::vector<const char*> names;
    for (const XMLAttribute* a = x->FirstAttribute(); a; a = a->Next()) names.push_back(a->Name());
    const savefields::AttributeCursor cursor(x);
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        found += std::string(" ") + *name + "=" + savefields::attribute(x, *name);
    for (const char* name : names) found += std::string(" ") + name + "=" + savefields::attribute(x, name);
    found += savefields::attribute(x, "absent") ? " absent?" : "";
    for (XMLElement* c = x->FirstChildElement(); c; c = c->NextSiblingElement()) {
        found += savefields::findChild(x, c->Name()) == x->FirstChildElement(c->Name()) ? " first" : " not first";
        savefields::eachChild(x, c->Name(), [&](XMLElement* each) { found += " " + lookedUp(each); });
    }
    found += savefields::findChild(x, "absent") ? " absent child?" : "";
    return found;
}
} // namespace

// The attributes and children of the items handed out are found by name as in a whole parse:
// entities unescaped, in any order asked, children of the same name in order.
TEST(SaveReader, TheItemsFieldsAreFoundAsInAWholeParse) {
    std::string objects;
    for (int i = 0; i < 2000; ++i)
        objects += "<obj index=\"" + std::to_string(i) + "\" ID=\"Building_HousePoor\" name=\"a &amp; b\" y=\"" +
                   std::to_string(i % 7) +
                   "\"><levelAndVar x=\"0\" y=\"1\"/><slots><slot type=\"1\"/><other/>"
                   "<slot type=\"2\" qty=\"&lt;3\"/></slots><needs/></obj>\n";
    const std::string text = saveWith(objects);
    ASSERT_GT(text.size(), 100'000u) << "several batches";
    const auto found = [](XMLElement* list) {
        std::vector<std::string> items;
        SaveReader::forEachItem(list, "obj", [&](XMLDocument&, XMLElement* x) { items.push_back(lookedUp(x)); });
        return items;
    };
    SaveReader reader(text);
    ASSERT_EQ(reader.problem(), "");
    XMLElement* list = nullptr;
    streamedItems(reader, list);
    const std::vector<std::string> streamed = found(list);
    reader.parseWhole();
    streamedItems(reader, list);
    const std::vector<std::string> whole = found(list);
    ASSERT_EQ(streamed.size(), 2000u);
    EXPECT_EQ(streamed, whole);
    EXPECT_NE(whole[5].find("qty=<3"), std::string::npos) << whole[5];
    EXPECT_EQ(whole[5].find('?'), std::string::npos) << whole[5];
    EXPECT_EQ(whole[5].find("not first"), std::string::npos) << whole[5];
}

// The list is the one FirstChildElement finds along its path: an element of the same name
// elsewhere, or a later one, is read as part of the document.
TEST(SaveReader, TheListIsTheFirstOfItsNameAlongItsPath) {
    const struct {
        const char* name;
        std::string text;
        int streamed; // items read from the text
    } cases[] = {
        {"a list at another place first",
         "<game><objects><obj i=\"0\"/></objects><scene><objManager><objects><obj i=\"1\"/><obj i=\"2\"/></objects>"
         "</objManager></scene></game>",
         2},
        {"a second scene",
         "<game><scene/><scene><objManager><objects><obj i=\"1\"/></objects></objManager></scene></game>", 0},
        {"a second list",
         "<game><scene><objManager><objects/><objects><obj i=\"1\"/></objects></objManager></scene></game>", 0},
        {"no list", "<game><scene><objManager/></scene></game>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveReader reader(c.text);
        ASSERT_EQ(reader.problem(), "");
        XMLElement* list = nullptr;
        XMLElement* manager =
            reader.document().FirstChildElement("game")->FirstChildElement("scene")->FirstChildElement("objManager");
        if (manager) list = manager->FirstChildElement("objects");
        int fromText = 0, all = 0;
        if (list)
            SaveReader::forEachItem(list, "obj", [&](XMLDocument& document, XMLElement*) {
                ++all;
                fromText += &document != &reader.document();
            });
        EXPECT_EQ(fromText, c.streamed);
        EXPECT_EQ(all, int(parsedItems(c.text).size()));
    }
}

// A list whose text is not well-formed refuses the save before anything reads it, naming the
// line; what only tinyxml2 finds in a batch is refused as the batch is read.
TEST(SaveReader, AMalformedListIsRefusedNamingTheLine) {
    const std::string good = "\n<obj index=\"0\" ID=\"Building_Road\">\n<levelAndVar x=\"0\"/>\n</obj>\n";
    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } cases[] = {
        {"cut off in an item", saveWith(good).substr(0, saveWith(good).find("<levelAndVar") + 5), "<leve> is cut off"},
        {"cut off in a value", saveWith(good).substr(0, saveWith(good).find("Building_Road") + 4), "not closed"},
        {"wrong nesting", saveWith("\n<obj index=\"0\">\n<levelAndVar>\n</obj>\n</levelAndVar>"),
         "</obj> closes <levelAndVar> (line 10)"},
        {"an end tag of another name", saveWith("\n<obj index=\"0\"></objx>\n"), "</objx> closes <obj>"},
        {"an attribute without '='", saveWith("\n<obj ID \"a\"/>\n"), "has no '='"},
        {"an unquoted value", saveWith("\n<obj ID=a/>\n"), "has no quoted value"},
        {"a comment not closed", saveWith("\n<!-- <obj/>\n"), "a comment is not closed"},
        {"a bare '<'", saveWith("\n< 1obj/>\n"), "starts no element"},
        {"an end tag of no name", saveWith("\n<obj></ obj>\n"), "an end tag has no name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        XMLDocument whole;
        EXPECT_NE(whole.Parse(c.text.c_str(), c.text.size()), XML_SUCCESS) << "tinyxml2 refuses it too";
        SaveReader reader(c.text);
        EXPECT_NE(reader.problem().find(c.problem), std::string::npos) << reader.problem();
        EXPECT_NE(reader.problem().find("(line "), std::string::npos) << reader.problem();
    }

    // A repeated attribute is tinyxml2's to find, in the batch that holds it.
    SaveReader repeated(saveWith(good + "<obj index=\"1\" index=\"2\"/>\n"));
    ASSERT_EQ(repeated.problem(), "");
    XMLElement* list = nullptr;
    int visited = 0;
    try {
        list = repeated.document()
                   .FirstChildElement("game")
                   ->FirstChildElement("scene")
                   ->FirstChildElement("objManager")
                   ->FirstChildElement("objects");
        SaveReader::forEachItem(list, "obj", [&](XMLDocument&, XMLElement*) { ++visited; });
        ADD_FAILURE() << "the batch was read";
    } catch (const SaveError& error) {
        EXPECT_NE(std::string(error.what()).find("<objects> holds text that is not well-formed XML"), std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("line 11"), std::string::npos) << error.what();
    }
    EXPECT_EQ(visited, 0);

    // Far down a long list, while later batches are being parsed ahead, the batches before the
    // faulty one are visited whole and the refusal names its line; a visit that throws ends the
    // read the same way.
    std::string many;
    for (int i = 0; i < 3000; ++i)
        many += i == 2500 ? "<obj index=\"1\" index=\"2\"/>\n"
                          : "<obj index=\"" + std::to_string(i) + "\" ID=\"Building_HousePoor\"><needs/></obj>\n";
    SaveReader late(saveWith("\n" + many));
    ASSERT_EQ(late.problem(), "");
    list = late.document()
               .FirstChildElement("game")
               ->FirstChildElement("scene")
               ->FirstChildElement("objManager")
               ->FirstChildElement("objects");
    visited = 0;
    try {
        SaveReader::forEachItem(list, "obj", [&](XMLDocument&, XMLElement*) { ++visited; });
        ADD_FAILURE() << "the batch was read";
    } catch (const SaveError& error) {
        EXPECT_NE(std::string(error.what()).find("line 2508"), std::string::npos) << error.what();
    }
    EXPECT_GT(visited, 2000);
    EXPECT_LT(visited, 2500);
    visited = 0;
    EXPECT_THROW(SaveReader::forEachItem(list, "obj",
                                         [&](XMLDocument&, XMLElement*) {
                                             if (++visited == 700) throw std::runtime_error("stop");
                                         }),
                 std::runtime_error);
    EXPECT_EQ(visited, 700);
}

namespace {
// saveWith's save with a history after the objects' list, of the given body.
std::string saveWithHistory(const std::string& history) {
    std::string text = saveWith("\n<obj index=\"0\" ID=\"Building_Road\"/>\n");
    text.insert(text.find("<after "), "<historicManager kept=\"yes\">" + history + "</historicManager>\n");
    return text;
}
XMLElement* historyOf(XMLDocument& document) {
    return document.FirstChildElement("game")->FirstChildElement("scene")->FirstChildElement("historicManager");
}
} // namespace

// The history is parsed apart: the document holds it empty, and whole() gives it as a parse of
// the whole text reads it, attributes and all. Once the whole text is parsed (an old save being
// upgraded), the document's own element is the history. A fault only tinyxml2 finds is thrown
// when the history is asked for, naming the save's line; one the reader's check finds refuses
// the text at once.
TEST(SaveReader, TheHistoryParsedApartReadsAsTheWholeParse) {
    std::string history = "\n";
    for (int series = 0; series < 30; ++series) {
        history += "<historic enumID=\"" + std::to_string(series) + "\">\n";
        for (int i = 0; i < 20; ++i)
            history += "  <value index=\"" + std::to_string(i) + "\" value=\"" + std::to_string(series * i) + "\"/>\n";
        history += "</historic>\n";
    }
    const std::string text = saveWithHistory(history);
    XMLDocument plain;
    ASSERT_EQ(plain.Parse(text.c_str(), text.size()), XML_SUCCESS);

    SaveReader reader(text);
    ASSERT_EQ(reader.problem(), "");
    XMLElement* standIn = historyOf(reader.document());
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->FirstChild(), nullptr);
    XMLElement* history0 = SaveReader::whole(standIn);
    ASSERT_NE(history0, standIn);
    EXPECT_EQ(xmlText(history0), xmlText(historyOf(plain)));
    EXPECT_EQ(SaveReader::whole(standIn), history0) << "asked again";
    // The rest is the whole document's.
    EXPECT_STREQ(
        reader.document().FirstChildElement("game")->FirstChildElement("scene")->FirstChildElement("after")->Attribute(
            "x"),
        "<objects>");
    EXPECT_EQ(SaveReader::whole(nullptr), nullptr);

    SaveReader upgraded(text);
    upgraded.parseWhole();
    XMLElement* own = historyOf(upgraded.document());
    EXPECT_EQ(SaveReader::whole(own), own);
    EXPECT_EQ(xmlText(own), xmlText(historyOf(plain)));

    const std::string twice = saveWithHistory(history + "<historic enumID=\"30\" enumID=\"31\"/>\n");
    const std::string line =
        "line " +
        std::to_string(1 + std::count(twice.begin(), twice.begin() + long(twice.find("enumID=\"31\"")), '\n'));
    SaveReader repeated(twice);
    ASSERT_EQ(repeated.problem(), "");
    try {
        SaveReader::whole(historyOf(repeated.document()));
        ADD_FAILURE() << "the history was read";
    } catch (const SaveError& error) {
        EXPECT_NE(std::string(error.what()).find("<historicManager> holds text that is not well-formed XML"),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find(line + ")"), std::string::npos) << error.what();
    }

    SaveReader cut(saveWithHistory(history + "<historic enumID=\"30\">\n"));
    EXPECT_NE(cut.problem(), "");
}

namespace {
// A field list of names that share their start, one of them a child's name as well.
struct Alike {
    int x = 0, xy = 0, level = 0, inner = 0;
    static const SaveFields<Alike>& saveFields() {
        static const SaveFields<Alike> fields("obj", "", [](SaveFields<Alike>& f) {
            f.number("x", &Alike::x)
                .number("xy", &Alike::xy)
                .number("level", &Alike::level)
                .child("levelAndVar", [](SaveFields<Alike>& c) { c.number("x", &Alike::inner); });
        });
        return fields;
    }
};
} // namespace

// The names read are kept once each, and a lookup compares the kept copies: a name is found
// by its text all the same, whichever of the two was kept, and not by a name that only starts
// like it. A save of more names than are kept reads as well.
TEST(SaveReader, NamesAreFoundByTheirTextWhetherKeptOrNot) {
    const std::string longName(200, 'n'), longAgain(200, 'n');
    const std::string gauge = "gauge", other = "gauge";
    EXPECT_EQ(savefields::interned(gauge.c_str()), savefields::interned(other.c_str()));
    EXPECT_NE(savefields::interned("gauge"), savefields::interned("gauges"));
    EXPECT_EQ(savefields::interned(longName.c_str()), longName.c_str()) << "too long to keep";
    const struct {
        const char* a;
        const char* b;
        bool same;
    } pairs[] = {
        {savefields::interned("x"), savefields::interned("x"), true},
        {savefields::interned("x"), "x", true},
        {"xy", savefields::interned("xy"), true},
        {savefields::interned("x"), savefields::interned("xy"), false},
        {savefields::interned("x"), "xy", false},
        {longName.c_str(), longAgain.c_str(), true},
    };
    for (const auto& p : pairs) EXPECT_EQ(savefields::sameName(p.a, p.b), p.same) << p.a << " / " << p.b;

    // Read from the stream, with more made-up names than are kept, each item's own.
    std::string objects;
    for (int i = 0; i < 6000; ++i)
        objects += "<obj made" + std::to_string(i) + "=\"" + std::to_string(i) + "\" xy=\"" + std::to_string(i % 9) +
                   "\" " + longName + "=\"" + std::to_string(i) + "\" x=\"" + std::to_string(i) + "\" level=\"" +
                   std::to_string(i % 4) + "\"><levelAndVar x=\"" + std::to_string(i % 5) + "\"/></obj>\n";
    SaveReader reader(saveWith(objects));
    ASSERT_EQ(reader.problem(), "");
    XMLElement* list = reader.document()
                           .FirstChildElement("game")
                           ->FirstChildElement("scene")
                           ->FirstChildElement("objManager")
                           ->FirstChildElement("objects");
    int i = 0, wrong = 0;
    SaveReader::forEachItem(list, "obj", [&](XMLDocument&, XMLElement* x) {
        Alike alike;
        const savefields::AttributeCursor cursor(x);
        Alike::saveFields().load(alike, x);
        const std::string made = "made" + std::to_string(i);
        const char* own = savefields::attribute(x, made.c_str());
        const char* longValue = savefields::attribute(x, longName.c_str());
        if (alike.x != i || alike.xy != i % 9 || alike.level != i % 4 || alike.inner != i % 5 || !own ||
            own != std::to_string(i) || !longValue || longValue != std::to_string(i))
            ++wrong;
        ++i;
    });
    EXPECT_EQ(i, 6000);
    EXPECT_EQ(wrong, 0);
    // Each kept copy is of its own name, not of another that starts the same ("made1", "made10").
    int mixed = 0;
    for (int k = 0; k < 6000; ++k) {
        const std::string made = "made" + std::to_string(k);
        mixed += std::strcmp(savefields::interned(made.c_str()), made.c_str()) != 0;
    }
    EXPECT_EQ(mixed, 0);
    const std::string unseen = "unseen";
    EXPECT_EQ(savefields::interned(unseen.c_str()), unseen.c_str()) << "none kept once the room is full";
}
