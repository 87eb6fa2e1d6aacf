/*
 * Pins down how a field list turns an object into XML and back. Record declares a field list that
 * the helpers push through save and load, and kSaved is the text both directions are held to.
 * Number formatting and reading are compared with the C library over picked edge values and seeded
 * random ones. Later tests run one build lambda twice, into a whole document printed by XMLPrinter
 * and through printBuilt, and expect equal text. Inside those lambdas the scopes of streams and
 * outputs are part of the test.
 */
#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace tinyxml2;

namespace {
// Serves as a nested element and as a list item in Record, and later as the target of a second
// field list over the same element.
struct Point {
    int x = 0, y = 0;
};

// A small class with a field of every kind the facility offers.
struct Record {
    int count = 0;
    unsigned serial = 0;
    float share = 0.f;
    double time = 0.0;
    bool open = false;
    std::string kind = "a";
    Point at;
    std::vector<Point> steps;
    // The size is fixed, so a load must find exactly three months, unlike steps, which takes as
    // many as the text holds.
    std::array<bool, 3> months{};
    // The default lies outside the field's range of 0 to 99, so -1 after a load shows that the
    // owner was not read.
    int owner = -1;
    int written = 0;

    // The lists are built once, on the first call, and live until the program ends. The lists for
    // point and month come first because the record's own list is given them.
    static const SaveFields<Record>& saveFields() {
        static const SaveFields<Point> point("point", "A point.", [](SaveFields<Point>& f) {
            f.number("x", &Point::x, 0, 9).number("y", &Point::y, 0, 9);
        });
        // The items are plain bools with no member to point at, so the accessor hands back the
        // item itself.
        static const SaveFields<bool> month(
            "month", "A month.", [](SaveFields<bool>& f) { f.flag("on", [](bool& on) -> bool& { return on; }); });
        static const SaveFields<Record> fields("record", "A record.", [](SaveFields<Record>& f) {
            // Attributes are written in the order declared here, so moving a line changes the
            // saved text. The owner comes after three element fields and still lands in the
            // opening tag, behind written. The empty braces of the computed field stand where a
            // setter would go: without one the value is saved but not loaded. The condition at the
            // end belongs to the field just before it, the owner.
            f.number("count", &Record::count, -5, 5)
                .number("serial", &Record::serial)
                .number("share", &Record::share, 0, 1)
                .number("time", &Record::time)
                .flag("open", &Record::open)
                .text("kind", &Record::kind, {"a", "b"})
                .computed<int>(
                    "written", [](Record& r) { return r.written; }, {}, 0, 9, "read elsewhere")
                .sub("at", &Record::at, point)
                .list("steps", "step", &Record::steps, point)
                .matchedList("months", "month", &Record::months, month)
                .number("owner", &Record::owner, 0, 99)
                .onlyIf([](const Record& r) { return r.open; }, "while open");
        });
        return fields;
    }
};

// Takes the record by non-const reference because the field accessors do. The compact printer
// leaves out line breaks and indentation, so the result can be compared with kSaved as one line.
std::string saved(Record& record) {
    XMLDocument document;
    XMLElement* element = document.NewElement("record");
    document.InsertEndChild(element);
    Record::saveFields().save(record, element);
    XMLPrinter printer(nullptr, true);
    document.Print(&printer);
    return printer.CStr();
}

// Starts from a default Record, so a field that is not read keeps its default. A SaveError is let
// through to the caller, which is how refusal gets its message.
Record loaded(const std::string& text) {
    XMLDocument document;
    EXPECT_EQ(document.Parse(text.c_str()), XML_SUCCESS) << text;
    Record record;
    Record::saveFields().load(record, document.RootElement());
    return record;
}

// Gives the error's message, or "taken" when the load went through. A bad value that is wrongly
// accepted then shows up as "taken" in the failed comparison.
std::string refusal(const std::string& text) {
    try {
        loaded(text);
    } catch (const SaveError& error) {
        return error.what();
    }
    return "taken";
}

// Shows the precision of each type: 0.1 as a float needs no more than 0.1 at 8 significant digits,
// while the double prints all 17. The serial is above 2147483647, so it would not survive a detour
// through a signed int.
const std::string kSaved =
    "<record count=\"-3\" serial=\"4000000000\" share=\"0.1\" time=\"0.10000000000000001\" "
    "open=\"1\" kind=\"b\" written=\"7\" owner=\"12\"><at x=\"1\" y=\"2\"/><steps><step x=\"3\" "
    "y=\"4\"/><step x=\"5\" y=\"6\"/></steps><months><month on=\"1\"/><month on=\"0\"/><month "
    "on=\"1\"/></months></record>";
} // namespace

// Numbers are written as tinyxml2 writes their C++ type, so a saved document keeps its form.
TEST(SaveFields, WriteEveryKindAsTinyxmlWritesItsType) {
    Record record;
    record.count = -3, record.serial = 4'000'000'000u, record.share = 0.1f, record.time = 0.1, record.open = true;
    record.kind = "b", record.at = {1, 2}, record.steps = {{3, 4}, {5, 6}}, record.months = {true, false, true};
    record.owner = 12, record.written = 7;
    EXPECT_EQ(saved(record), kSaved);

    // The owner is written only while the record is open.
    record.open = false;
    EXPECT_EQ(saved(record).find("owner"), std::string::npos);
}

// Numbers are formatted without printf but to its very text: whole numbers at their limits,
// and floats and doubles across their range, near powers of ten, ties and denormals.
TEST(SaveFields, NumbersAreWrittenAsPrintfWritesThem) {
    // The longest text here is a double with a sign, 17 digits, a point and a three-digit
    // exponent, 24 characters, so 64 are plenty.
    const auto printed = [](const char* pattern, auto value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, pattern, value);
        return std::string(buffer);
    };
    using savefields::format;
    for (const int v : {0, 1, -1, 7, -42, 1000000, INT32_MAX, INT32_MIN}) {
        // The formatter takes every kind as a double, which holds any 32-bit whole number exactly,
        // INT32_MIN included.
        EXPECT_EQ(format(SaveFormat::Int, double(v)), printed("%d", v));
        EXPECT_EQ(format(SaveFormat::Flag, double(v)), v != 0 ? "1" : "0");
    }
    for (const unsigned v : {0u, 1u, 4'000'000'000u, UINT32_MAX})
        EXPECT_EQ(format(SaveFormat::Unsigned, double(v)), printed("%u", v));
    std::vector<double> values = {0.0, -0.0, 0.1, 1e-5, 1e-4, 123456789.0, 1e16, 1e17, 0.5, 2.5, 1e300, 5e-324};
    // The fixed seed makes the generator yield the same sequence on every run, so a failure can be
    // repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Taking 64 random bits as a double spreads the values over the whole range of exponents,
        // where picking from an interval would give mostly large ones. Patterns that are infinite
        // or not a number are dropped.
        const uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) values.push_back(v);
        // Adds values of everyday size, a whole number between -500000 and 499999 scaled by a
        // power of two from -40 to 39. The compiler may evaluate the two arguments in either
        // order, so the exact values can differ between builds.
        values.push_back(std::ldexp(double(random() % 1000000) - 500000.0, int(random() % 80) - 40));
    }
    for (const double v : values) {
        EXPECT_EQ(format(SaveFormat::Double, v), printed("%.17g", v)) << v;
        // A double such as 1e300 is too large for a float, so it is checked as a double only.
        if (std::isfinite(float(v))) {
            // The expected text is made from the value rounded to float, since printing the double
            // itself to 8 digits could round differently.
            EXPECT_EQ(format(SaveFormat::Float, v), printed("%.8g", double(float(v)))) << v;
        }
    }
}

// Whole floats and doubles, most of a save's numbers, are written as printf writes them up to
// where it turns to an exponent, and past it.
TEST(SaveFields, WholeNumbersAreWrittenAsPrintfWritesThem) {
    const auto printed = [](const char* pattern, double value) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, pattern, value);
        return std::string(buffer);
    };
    // With 17 significant digits the exponent starts at 1e17: 1e16 is still written out in full.
    // The value 9007199254740993 has no double of its own and becomes 9007199254740992, the even
    // neighbour. Negative zero has to keep its sign and print as -0.
    for (const double v : {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           100.0,
                           -250.0,
                           99999999.0,
                           -99999999.0,
                           1e8,
                           -1e8,
                           1e8 + 8,
                           999999999999999.0,
                           -999999999999999.0,
                           1e15,
                           1e15 + 2,
                           1e16,
                           9007199254740993.0,
                           1e17,
                           1e18,
                           1e19,
                           1e20,
                           -1e19})
        EXPECT_EQ(savefields::format(SaveFormat::Double, v), printed("%.17g", v)) << v;
    // With 8 digits the switch comes at 1e8: 99999992 is written out, 1e8 becomes 1e+08 and
    // 123456792 becomes 1.2345679e+08. 16777217 has no float of its own and is stored as 16777216.
    for (const float v :
         {0.f, -0.f, 3.f, -3.f, 16777216.f, 16777217.f, 99999992.f, 1e8f, -1e8f, 123456792.f, 1e10f, 3e38f})
        EXPECT_EQ(savefields::format(SaveFormat::Float, double(v)), printed("%.8g", double(v))) << v;
}

// A number is read as strtoll and strtod read it, to the bit, and refused where they refuse it.
TEST(SaveFields, NumbersAreReadAsStrtollAndStrtodReadThem) {
    // The reference reader: it gives the number the C library finds, or nothing where the load has
    // to refuse the text.
    const auto expected = [](const char* text, SaveFormat kind) -> std::optional<double> {
        char* end = nullptr;
        // The C functions set errno on failure but do not clear it on success, so an older error
        // would otherwise count against this text.
        errno = 0;
        if (kind == SaveFormat::Int || kind == SaveFormat::Unsigned) {
            const long long v = std::strtoll(text, &end, 10);
            // The parse is 64 bits wide for both kinds and the range is checked afterwards. So
            // 4294967295 passes as unsigned but not as int, and -1 the other way round.
            const bool fits = kind == SaveFormat::Int ? v >= INT32_MIN && v <= INT32_MAX : v >= 0 && v <= UINT32_MAX;
            // If end has not moved, no digit was found, as in "-". If it stops before the
            // terminator, something follows the number, as in "5 ".
            if (end == text || *end || errno == ERANGE || !fits) return std::nullopt;
            return double(v);
        }
        const double v = std::strtod(text, &end);
        // Here errno is left alone on purpose of the comparison: 1e-400 shrinks to zero and is
        // still a number, while 1e309 becomes infinite and is refused. 3.5e38 fits a double but
        // not a float. The value is returned as parsed, not rounded to float.
        if (end == text || *end || !std::isfinite(v) || (kind == SaveFormat::Float && !std::isfinite(float(v))))
            return std::nullopt;
        return v;
    };
    // Several texts get different answers by kind. "0x10" stops at the x when read as a decimal
    // whole number and is refused, but strtod reads it as 16. A leading space or plus sign is
    // accepted, a trailing space is not.
    std::vector<std::string> texts = {"0",
                                      "-0",
                                      "12",
                                      "007",
                                      "-2147483648",
                                      "2147483647",
                                      "2147483648",
                                      "4294967295",
                                      "4294967296",
                                      "-1",
                                      "99999999999999999999",
                                      " 5",
                                      "+5",
                                      "0x10",
                                      "5 ",
                                      "",
                                      "-",
                                      "1.5",
                                      "0.1",
                                      "-0.0",
                                      "1.",
                                      ".5",
                                      "-.5",
                                      "1e",
                                      "1e5",
                                      "1E-3",
                                      "1e-400",
                                      "3.4028235e38",
                                      "3.5e38",
                                      "1.7976931348623157e308",
                                      "1e309",
                                      "nan",
                                      "inf",
                                      "-inf",
                                      "0x1p3",
                                      "0.30000000000000004",
                                      "5e-324",
                                      "123456789012345678"};
    std::mt19937_64 random(11);
    char buffer[64];
    for (int i = 0; i < 5000; ++i) {
        const uint64_t bits = random();
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (!std::isfinite(v)) continue;
        // 17 significant digits are enough to bring any double back to the same bits.
        std::snprintf(buffer, sizeof buffer, "%.17g", v);
        texts.push_back(buffer);
        // Many random doubles lie outside the range of a float, so this also produces texts such
        // as inf, which must be refused.
        std::snprintf(buffer, sizeof buffer, "%.8g", double(float(v)));
        texts.push_back(buffer);
        std::snprintf(buffer, sizeof buffer, "%d", int(bits));
        texts.push_back(buffer);
    }
    XMLDocument document;
    XMLElement* element = document.NewElement("e");
    for (const std::string& text : texts) {
        element->SetAttribute("v", text.c_str());
        for (const SaveFormat kind : {SaveFormat::Int, SaveFormat::Unsigned, SaveFormat::Float, SaveFormat::Double}) {
            const std::optional<double> want = expected(text.c_str(), kind);
            try {
                // Infinite bounds switch off the field's own range check, which leaves the format
                // and the limits of the type as the reasons to refuse.
                const double got = savefields::readNumber(element, "v", kind, -INFINITY, INFINITY);
                // This stops the test before the next line can look into an empty optional.
                ASSERT_TRUE(want) << text << " is read, and was refused";
                // Comparing bytes tells -0.0 from 0.0, which == does not. The text "-0" must give
                // negative zero as a double but plain zero as an int, because strtoll has no
                // negative zero.
                EXPECT_EQ(std::memcmp(&got, &*want, sizeof got), 0) << text << ": " << got << " for " << *want;
            } catch (const SaveError&) {
                EXPECT_FALSE(want) << text << " is refused, and was read";
            }
        }
    }
}

TEST(SaveFields, LoadReadsBackWhatWasSaved) {
    const Record record = loaded(kSaved);
    EXPECT_EQ(record.count, -3);
    EXPECT_EQ(record.serial, 4'000'000'000u);
    // Exact comparison is right here: the digits written are enough to restore the same float and,
    // on the next line, the same double.
    EXPECT_EQ(record.share, 0.1f);
    EXPECT_EQ(record.time, 0.1);
    EXPECT_TRUE(record.open);
    EXPECT_EQ(record.kind, "b");
    EXPECT_EQ(record.at.y, 2);
    // Stops the test if the list came out short, since the next line indexes into it.
    ASSERT_EQ(record.steps.size(), 2u);
    EXPECT_EQ(record.steps[1].x, 5);
    EXPECT_EQ(record.months, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(record.owner, 12);
    EXPECT_EQ(record.written, 0) << "a field without a setter is not read";
}

// Each refusal names the element, the attribute and the value.
TEST(SaveFields, ABadValueRefusesTheLoadNamingIt) {
    // Changes the first match in a copy of kSaved, so every case has a single fault. The last
    // check of this test cuts the owner out at an offset measured in kSaved. That holds because
    // its edit swaps 1 for 0 and keeps the length, and the 11 characters are the space plus the
    // attribute.
    const auto edited = [](const std::string& from, const std::string& to) {
        std::string text = kSaved;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    const std::pair<std::string, std::string> cases[] = {
        {edited("count=\"-3\"", "count=\"6\""), "<record> attribute \"count\" = \"6\" lies outside -5 .. 5"},
        {edited("count=\"-3\"", "count=\"3x\""), "<record> attribute \"count\" = \"3x\" is not a whole number"},
        {edited("count=\"-3\"", "count=\"99999999999\""), "\"count\" = \"99999999999\" is not a whole number"},
        {edited("serial=\"4000000000\"", "serial=\"-1\""), "\"serial\" = \"-1\" is not a whole number"},
        {edited("share=\"0.1\"", "share=\"nan\""), "<record> attribute \"share\" = \"nan\" is not a number"},
        {edited("time=\"0.10000000000000001\"", "time=\"inf\""), "\"time\" = \"inf\" is not a number"},
        {edited("open=\"1\"", "open=\"yes\""), "<record> attribute \"open\" = \"yes\" is not 0 or 1"},
        {edited("kind=\"b\"", "kind=\"c\""), "<record> attribute \"kind\" = \"c\" is not an allowed value"},
        {edited("count=\"-3\" ", ""), "<record> has no attribute \"count\""},
        {edited("<at x=\"1\" y=\"2\"/>", ""), "<record> has no <at> element"},
        {edited("<step x=\"5\" y=\"6\"/>", "<step x=\"5\" y=\"10\"/>"),
         "<step> attribute \"y\" = \"10\" lies outside 0 .. 9"},
        {edited("<month on=\"0\"/>", ""), "<months> holds 2 <month> where 3 belong"},
        {edited("<month on=\"0\"/>", "<month on=\"0\"/><month on=\"0\"/>"),
         "<month> is one more than the 3 that belong"},
        {edited("owner=\"12\"", "owner=\"100\""), "\"owner\" = \"100\" lies outside 0 .. 99"},
    };
    // Looks for a part of the message, so a case may leave out the element's name.
    for (const auto& [text, message] : cases)
        EXPECT_NE(refusal(text).find(message), std::string::npos) << refusal(text);

    // A closed record has no owner to read.
    EXPECT_EQ(loaded(edited("open=\"1\" ", "open=\"0\" ").replace(kSaved.find("owner") - 1, 11, "")).owner, -1);
}

TEST(SaveFields, DescribeThemselvesAsAMarkdownTable) {
    // Nested fields are listed flat, with the path to the element, an @ and the attribute. The
    // last column joins the notes: the text given to onlyIf appears after "only", and a computed
    // field shows its own remark. Rows are searched one by one, so their order is not checked.
    const std::string text = Record::saveFields().describe();
    for (const char* row : {"### `<record>`", "| `count` | int | -5 .. 5 |  |", "| `serial` | unsigned | any |  |",
                            "| `kind` | text | one of `a`, `b` |  |", "| `<at>` | element |  |  |",
                            "| `at@x` | int | 0 .. 9 |  |", "| `<steps/step>` | list |  |  |",
                            "| `steps/step@y` | int | 0 .. 9 |  |", "| `owner` | int | 0 .. 99 | only while open |",
                            "| `written` | int | 0 .. 9 | read elsewhere |", "| `share` | float | 0 .. 1 |  |"})
        EXPECT_NE(text.find(row), std::string::npos) << row << "\n" << text;
}

// A save is printed without XMLPrinter but to its very bytes: the shipped saves, and a document
// with every escaped character, empty and nested elements, several top-level elements and a
// long value. A document holding a text or a comment is left to XMLPrinter.
TEST(SaveFields, PrintWritesWhatXmlPrinterWrites) {
    const auto printerText = [](const XMLDocument& document) {
        XMLPrinter printer;
        document.Print(&printer);
        return std::string(printer.CStr());
    };
    // An XMLDocument cannot be copied or moved, so the vector holds pointers.
    std::vector<std::unique_ptr<XMLDocument>> documents;
    for (const char* name : {"campaign-city.xml", "every-kind.xml", "tutorial-street.xml"}) {
        documents.push_back(std::make_unique<XMLDocument>());
        const std::string path = std::string(GEARHAVEN_FIXTURES_DIR "/saves/") + name;
        ASSERT_EQ(documents.back()->LoadFile(path.c_str()), XML_SUCCESS) << path;
    }
    auto& built = *documents.emplace_back(std::make_unique<XMLDocument>());
    XMLElement* header = built.NewElement("header");
    built.InsertEndChild(header);
    // Mixes the five characters XML escapes with a line break, a tab and a two-byte UTF-8 letter.
    header->SetAttribute("name", "a \"b\" & 'c' <d> \n\te\xc3\xa9");
    header->SetAttribute("empty", "");
    XMLElement* game = built.NewElement("game");
    built.InsertEndChild(game);
    XMLElement* scene = game->InsertNewChildElement("scene");
    scene->InsertNewChildElement("empty");
    scene->InsertNewChildElement("full")->InsertNewChildElement("inner")->SetAttribute("v", 1);
    game->InsertNewChildElement("after");
    // Each of the 5000 characters grows to four when escaped, so the value takes 20000 bytes in
    // the output. InsertEndChild returns a plain node, hence the step back to an element.
    built.InsertEndChild(built.NewElement("lua"))->ToElement()->SetAttribute("code", std::string(5000, '<').c_str());
    for (const auto& document : documents) EXPECT_EQ(savefields::print(*document), printerText(*document));

    // The three texts hold a text node, a comment and a declaration in turn.
    for (const char* text : {"<a><b>text</b></a>", "<a/><!-- note --><b x=\"1\"/>", "<?xml version=\"1.0\"?><a/>"}) {
        XMLDocument other;
        ASSERT_EQ(other.Parse(text), XML_SUCCESS) << text;
        EXPECT_EQ(savefields::print(other), printerText(other)) << text;
    }
}

// Items written through element streams inside printBuilt are printed as they are finished, to
// the text the whole document would print: streams at several depths, one inside another's
// items, an empty one, elements after a stream, and a stream into another document meanwhile,
// which keeps its items.
TEST(SaveFields, PrintBuiltWritesWhatTheWholeDocumentPrints) {
    // Lives outside the lambda so that its contents can be counted after the build is over.
    XMLDocument other;
    const auto build = [&other](XMLDocument& document) {
        XMLElement* root = document.NewElement("game");
        document.InsertEndChild(root);
        XMLElement* scene = root->InsertNewChildElement("scene");
        {
            // The block ends this stream before scene is given its next child.
            savefields::ElementStream objects(scene, "objects");
            for (int i = 0; i < 3; ++i) {
                XMLElement* obj = objects.next("obj");
                obj->SetAttribute("index", i);
                obj->SetAttribute("name", "a<b>&\"c\"");
                obj->InsertNewChildElement("inner")->SetAttribute("v", i * 2);
                // Declared inside the loop, so it ends before the next obj is asked for. The first
                // obj gets an empty list, the third gets two parts.
                savefields::ElementStream parts(obj, "parts");
                for (int k = 0; k < i; ++k) parts.next("part")->SetAttribute("k", k);
            }
        }
        { savefields::ElementStream empty(scene, "empty"); }
        scene->InsertNewChildElement("after")->SetAttribute("x", 1);
        // The lambda runs twice in this test, so what the first run left in the other document has
        // to go.
        other.Clear();
        XMLElement* elsewhere = other.NewElement("elsewhere");
        other.InsertEndChild(elsewhere);
        savefields::ElementStream kept(elsewhere, "kept");
        kept.next("item");
        kept.next("item");
        // The element belongs to the document but is never inserted into it, so its list must show
        // up in neither text.
        savefields::ElementStream top(document.NewElement("unlinked"), "list");
        top.next("item");
        document.InsertEndChild(document.NewElement("lua"))->ToElement()->SetAttribute("code", "x = 1");
    };
    XMLDocument whole;
    // Outside printBuilt the same streams leave their items in the document, which makes this run
    // the reference.
    build(whole);
    XMLPrinter printer;
    whole.Print(&printer);
    const std::string text = savefields::printBuilt(build);
    EXPECT_EQ(text, printer.CStr());
    // The part sits five levels below game, and 5 times 4 spaces gives the 20 searched for. It
    // also proves that the inner stream wrote something.
    EXPECT_NE(text.find("\n                    <part k=\"1\"/>"), std::string::npos) << text;
    int items = 0;
    // Counts what the second run left behind: items of a foreign document must stay in it while
    // printBuilt is at work.
    for (const XMLElement* x = other.RootElement()->FirstChildElement("kept")->FirstChildElement(); x;
         x = x->NextSiblingElement())
        ++items;
    EXPECT_EQ(items, 2);
}

namespace {
// What XMLPrinter prints of the whole document built.
std::string wholeText(const std::function<void(XMLDocument&)>& build) {
    XMLDocument whole;
    build(whole);
    XMLPrinter printer;
    whole.Print(&printer);
    return printer.CStr();
}

// A record with parts of its own: one written against a document element, one written to its
// output, each adding attributes after children.
struct Noted {
    Record record;
    std::string note;

    static const SaveFields<Noted>& saveFields() {
        // The two parts differ in what their writer is handed, an XMLElement or a SaveOut, and
        // both routes must give the same text. Their readers do nothing, since these tests do not
        // load a Noted.
        static const SaveFields<Noted> fields("noted", "", [](SaveFields<Noted>& f) {
            f.text("note", &Noted::note)
                .sub("record", &Noted::record, Record::saveFields())
                .part(
                    "element", "",
                    [](Noted& n, XMLElement* e) {
                        e->InsertNewChildElement("inner")->SetAttribute("v", n.note.c_str());
                        // The attribute belongs in the opening tag although a child has already
                        // been added.
                        e->SetAttribute("late", n.note.c_str());
                        e->InsertNewChildElement("empty");
                    },
                    [](Noted&, XMLElement*) {})
                .part(
                    "out", "",
                    [](Noted& n, savefields::SaveOut& out) {
                        // Steps back outward: deep gets an attribute after its child deeper, and
                        // out gets one after deep. This is allowed as long as no later sibling has
                        // been started.
                        savefields::SaveOut deep = out.child("deep");
                        deep.child("deeper").text("v", n.note);
                        deep.number("after", SaveFormat::Double, 0.1);
                        out.text("last", n.note);
                    },
                    [](Noted&, XMLElement*) {})
                .number("count", [](Noted& n) -> int& { return n.record.count; });
        });
        return fields;
    }
};
} // namespace

// Items written through an element stream go straight to the text inside printBuilt, and into
// the document outside it: both print the same bytes, whatever the values hold and wherever
// a field writes an attribute after a child.
TEST(SaveFields, ItemsWrittenAsTextPrintWhatTheirDocumentPrints) {
    std::vector<Noted> notes(3);
    notes[0].note = "a \"b\" & 'c' <d> \n\te\xc3\xa9 ]]> &amp;";
    // This is not one of the allowed kinds, and INT_MIN below lies outside -5 to 5. The test
    // counts on save writing such values as they are, because the limits are applied on loading.
    notes[0].record.kind = notes[0].note;
    notes[0].record.steps = {{3, 4}, {5, 6}};
    notes[0].record.open = true;
    // Negative zero, the largest unsigned and a double with a long exponent go through the text
    // route as well.
    notes[1].record.time = 1e300, notes[1].record.share = -0.f, notes[1].record.serial = UINT_MAX;
    notes[2].record.count = INT_MIN;
    const auto build = [&notes](XMLDocument& document) {
        XMLElement* root = document.NewElement("game");
        document.InsertEndChild(root);
        XMLElement* scene = root->InsertNewChildElement("scene");
        {
            savefields::ElementStream items(scene, "items");
            for (Noted& noted : notes) {
                // The output lasts for one turn of the loop, so an item is finished before the
                // next is started.
                savefields::SaveOut out = items.write("noted");
                Noted::saveFields().save(noted, out);
            }
            // Mixes an item built as a document element with items written as text, in one list,
            // to show that they keep their order.
            items.next("plain")->SetAttribute("x", 1);
            savefields::SaveOut last = items.write("noted");
            last.text("only", "<>");
        }
        scene->InsertNewChildElement("after");
    };
    const std::string text = savefields::printBuilt(build);
    EXPECT_EQ(text, wholeText(build));
    EXPECT_NE(text.find("<noted note=\"a &quot;b&quot; &amp; &apos;c&apos; &lt;d&gt;"), std::string::npos) << text;
}

namespace {
// A record whose fields are all elements: its notes, then a record.
struct Shelf {
    std::vector<Noted> notes;
    Record record;

    static const SaveFields<Shelf>& saveFields() {
        // An attribute field must not be added here: the list is written through items(), where an
        // attribute is refused with a logic_error.
        static const SaveFields<Shelf> fields("shelf", "", [](SaveFields<Shelf>& f) {
            f.part(
                 "noted", "",
                 [](Shelf& shelf, savefields::SaveOut& out) {
                     for (Noted& noted : shelf.notes) {
                         savefields::SaveOut x = out.child("noted");
                         Noted::saveFields().save(noted, x);
                     }
                 },
                 [](Shelf&, XMLElement*) {})
                .sub("record", &Shelf::record, Record::saveFields());
        });
        return fields;
    }
};
} // namespace

// A list written as a field list of its own, its fields all elements, goes straight to the
// text inside printBuilt and prints what its document prints: a full one, then an empty one.
TEST(SaveFields, AListWrittenAsItsFieldsPrintsWhatItsDocumentPrints) {
    Shelf full;
    full.notes.resize(2);
    full.notes[0].note = "<&>";
    full.notes[1].record.steps = {{1, 2}};
    full.record.open = true;
    const auto build = [&full](XMLDocument& document) {
        XMLElement* root = document.NewElement("game");
        document.InsertEndChild(root);
        XMLElement* scene = root->InsertNewChildElement("scene");
        // Without notes it still writes its record with default values, and without an owner,
        // since the record is not open.
        Shelf empty;
        for (Shelf* shelf : {&full, &empty}) {
            // Both turns use the same parent and name, so the first list has to end with its turn
            // before the second begins.
            savefields::ElementStream list(scene, "shelf");
            // Gives the list element itself as the output, where write would start an item in it.
            savefields::SaveOut out = list.items();
            Shelf::saveFields().save(*shelf, out);
        }
        scene->InsertNewChildElement("after");
    };
    const std::string text = savefields::printBuilt(build);
    EXPECT_EQ(text, wholeText(build));
    EXPECT_NE(text.find("<noted note=\"&lt;&amp;&gt;\""), std::string::npos) << text;
}

// An element written to after a later one closed it is a fault of the save, not a text with
// the attribute in the wrong place; so is an attribute of a list written as if an item.
TEST(SaveFields, WritingToAClosedElementIsRefused) {
    const auto build = [](XMLDocument& document) {
        XMLElement* root = document.NewElement("game");
        document.InsertEndChild(root);
        savefields::ElementStream items(root, "items");
        savefields::SaveOut item = items.write("item");
        savefields::SaveOut first = item.child("first");
        // Starting a second child closes the first, so the write to first on the next line comes
        // too late.
        item.child("second");
        first.text("late", "1");
    };
    EXPECT_THROW(savefields::printBuilt(build), std::logic_error);
    const auto listAttribute = [](XMLDocument& document) {
        XMLElement* root = document.NewElement("game");
        document.InsertEndChild(root);
        savefields::ElementStream items(root, "items");
        // The count would have to go on the list itself. The same call on an output from write
        // would be an attribute of an item.
        items.items().number("count", SaveFormat::Int, 1);
    };
    EXPECT_THROW(savefields::printBuilt(listAttribute), std::logic_error);
}

// Fields are read whatever order a save holds its attributes in, each from its own attribute.
TEST(SaveFields, LoadReadsAttributesInAnyOrder) {
    const std::string reordered =
        "<record owner=\"12\" written=\"7\" kind=\"b\" open=\"1\" time=\"0.10000000000000001\" "
        "share=\"0.1\" serial=\"4000000000\" count=\"-3\"><at y=\"2\" x=\"1\"/><steps><step "
        "y=\"4\" x=\"3\"/><step y=\"6\" x=\"5\"/></steps><months><month on=\"1\"/><month "
        "on=\"0\"/><month on=\"1\"/></months></record>";
    Record record = loaded(reordered);
    record.written = 7; // not read: the record's owner sets it
    // Saving restores the declared order, so the order of attributes in a loaded text leaves no
    // trace in the record.
    EXPECT_EQ(saved(record), kSaved);
    EXPECT_EQ(record.at.x, 1);
    EXPECT_EQ(record.steps[1].y, 6);
}

// An object's element is read by the field list of each of its classes in turn, under one
// cursor: a later list finds its fields wherever the one before stopped, behind it as well.
TEST(SaveFields, FieldListsReadOneElementInTurn) {
    XMLDocument document;
    ASSERT_EQ(document.Parse(kSaved.c_str()), XML_SUCCESS);
    XMLElement* element = document.RootElement();
    // Asks for the owner, the last attribute in the text, and then for the count, the first, so
    // the second lookup has to go back to the start.
    static const SaveFields<Point> again("record", "The same element read again.", [](SaveFields<Point>& f) {
        f.number("owner", &Point::x, 0, 99).number("count", &Point::y, -5, 5);
    });
    // No call below is given the cursor, so it has to stay in scope while the lists are read. The
    // document it looks into must outlive it, which the order of declaration ensures.
    const savefields::AttributeCursor cursor(element);
    Record record;
    Record::saveFields().load(record, element);
    Point point;
    again.load(point, element);
    EXPECT_EQ(point.x, 12);
    EXPECT_EQ(point.y, -3);
    EXPECT_STREQ(savefields::attribute(element, "kind"), "b");
    // A missing attribute gives null here, where a declared number field that is missing would
    // refuse the load.
    EXPECT_EQ(savefields::attribute(element, "none"), nullptr);
    EXPECT_EQ(record.steps.at(1).y, 6);
}
