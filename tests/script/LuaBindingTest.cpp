/*
 * Checks the bridge between Lua and C++ by running small script snippets and reading their results
 * back in C++. Each test builds its own ScriptState; globals assigned through run stay readable by
 * later eval calls on that state, while errorOf yields the message of a snippet that fails. The
 * tests move from wrapped C++ functions to table references, then to value classes with their
 * operators, and end with the registered script functions.
 */
#include "ScriptTestSupport.h"

#include "script/LuaClass.h"
#include "script/LuaFunction.h"
#include "script/ScriptApi.h"
#include "script/ValueClasses.h"

#include "support/GameHarness.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <vector>

TEST(LuaFunction, ConvertsArgumentsAndResultsByType) {
    ScriptState s;
    registerLuaFunction(s.L(), "describe", [](int i, float f, bool b, std::string text) {
        // std::to_string prints six decimals, so four characters turn "1.500000" into "1.50"; this
        // fits values with one digit before the point.
        return std::to_string(i) + "|" + std::to_string(f).substr(0, 4) + "|" + (b ? "yes" : "no") + "|" + text;
    });
    struct Case {
        const char* call;
        const char* expected;
    };
    // The last row tells truncation from rounding down: -2.7 must give -2, where a floor would
    // give -3.
    const Case cases[] = {
        {"describe(3, 1.5, true, 'a')", "3|1.50|yes|a"},
        {"describe('12', '2', nil, 7)", "12|2.00|no|7"}, // numeric strings, nil is false, number as text
        {"describe(2.7, 0, 0, '')", "2|0.00|yes|"},      // truncation; 0 is true in the script
        {"describe(-2.7, 0, false, 'x')", "-2|0.00|no|x"},
    };
    for (const Case& c : cases) EXPECT_EQ(s.eval(c.call).toString(), c.expected) << c.call;
}

TEST(LuaFunction, AWrongArgumentIsAScriptError) {
    ScriptState s;
    registerLuaFunction(s.L(), "twice", [](int i) { return 2 * i; });
    registerLuaFunction(s.L(), "at", [](const int2& p) { return p.x; });
    EXPECT_NE(s.errorOf("twice('x')").find("bad argument #1 to 'twice'"), std::string::npos);
    // A missing argument is an error for an int, although nil passes as false for a bool.
    EXPECT_NE(s.errorOf("twice()").find("bad argument #1"), std::string::npos);
    // A Date is also a value class, so the check must tell the classes apart, not just accept any
    // bound object.
    EXPECT_NE(s.errorOf("at(Date(1,1,1))").find("int2 expected"), std::string::npos);
    // A table with a matching x field is not converted to an int2.
    EXPECT_NE(s.errorOf("at({x=1})").find("int2 expected"), std::string::npos);
}

TEST(LuaFunction, AnExceptionInABodyBecomesAScriptErrorOfTheCaller) {
    ScriptState s;
    registerLuaFunction(s.L(), "fails", [](std::string what) -> int { throw std::runtime_error("no " + what); });
    // ok and message are globals because locals would be gone when the later eval calls run.
    s.run("ok, message = pcall(fails, 'scene')");
    EXPECT_FALSE(s.eval("ok").toBool());
    // The exact comparison shows that the exception text arrives without a script position in
    // front.
    EXPECT_EQ(s.eval("message").toString(), "no scene");
}

TEST(LuaFunction, TakesTheStateTablesAndValueClasses) {
    ScriptState s;
    registerLuaFunction(s.L(), "sumList", [](const LuaRef& list) {
        int sum = 0;
        for (int i = 1; i <= list.length(); ++i) sum += list[i].toInt();
        return sum;
    });
    // The lua_State* parameter is supplied by the wrapper and uses up no script argument, so the 4
    // in makeList(4) lands in n.
    registerLuaFunction(s.L(), "makeList", [](lua_State* L, int n) {
        LuaRef t = LuaRef::newTable(L);
        for (int i = 0; i < n; ++i) t.append(i * 10);
        return t;
    });
    // The reference reaches the script's own object, so p.x goes from 1 to 6; a by-value parameter
    // would change a copy.
    registerLuaFunction(s.L(), "moveRight", [](int2& p, int by) { p.x += by; });
    registerLuaFunction(s.L(), "nextDay", [](Date d) { return Date(d.m_iDay + 1, d.m_iMonth, d.m_iYear); });
    EXPECT_EQ(s.eval("sumList({1, 2, 3})").toInt(), 6);
    // A LuaRef parameter accepts any value, so the string reaches the body and gives 0 instead of
    // an argument error.
    EXPECT_EQ(s.eval("sumList('not a table')").toInt(), 0);
    // append fills from index 1 with 0, 10, 20, 30, which puts 30 at index 4.
    EXPECT_EQ(s.eval("#makeList(4) .. ':' .. makeList(4)[4]").toString(), "4:30");
    s.run("p = int2(1, 2); moveRight(p, 5)");
    EXPECT_EQ(s.eval("p.x").toInt(), 6);
    // Months have 30 days here: day 31 of month 12 carries into month 13, which carries into month
    // 1 of 1851.
    EXPECT_EQ(s.eval("tostring(nextDay(Date(30, 12, 1850)))").toString(), "Date(1,1,1851)");
}

TEST(LuaRef, ReadsTablesAndConvertsWithChecks) {
    ScriptState s;
    const LuaRef t = s.eval("{ [0] = 'a', 'b', 'c', n = 4.5, s = '12', nested = { 1 } }");
    EXPECT_TRUE(t.isTable());
    // The entry at index 0 and the named keys do not count; only 'b' and 'c' at 1 and 2 do.
    EXPECT_EQ(t.length(), 2);
    EXPECT_EQ(t[0].toString(), "a");
    EXPECT_EQ(t["n"].toFloat(), 4.5f);
    EXPECT_EQ(t["s"].toInt(), 12);
    EXPECT_TRUE(t["missing"].isNil());
    EXPECT_TRUE(t[1][1].isNil()); // indexing a string gives nil
    EXPECT_TRUE(t["nested"][1].isNumber());
    // The text given to toInt is a label for the failed read and comes back as the exception's
    // functionName.
    try {
        (void)t["nested"].toInt("GetConstants(\"x\")");
        FAIL() << "a table is not a number";
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.functionName(), "GetConstants(\"x\")");
        EXPECT_EQ(e.message(), "number expected, got table");
    }
    LuaRef fresh = LuaRef::newTable(s.L());
    fresh.set("k", std::string("v"));
    // The string key "k" takes no list position, so the first appended value lands at index 1.
    fresh.append(int2(3, 4));
    EXPECT_EQ(fresh["k"].toString(), "v");
    EXPECT_EQ(fresh[1].as<int2>(), int2(3, 4));
    // References stay valid while the stack moves.
    EXPECT_EQ(lua_gettop(s.L()), 0);
}

TEST(LuaRef, ACallFailureNamesTheFunctionAndCarriesTheScriptText) {
    ScriptState s;
    s.run("function Broken(x) error('went wrong with ' .. x) end");
    try {
        // The first name looks up the global, the second labels errors, and 7 is the script
        // argument.
        LuaRef::global(s.L(), "Broken").call("Broken", 7);
        FAIL() << "no exception";
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.functionName(), "Broken");
        // A search is used because Lua's error puts the chunk name and line before the message.
        EXPECT_NE(e.message().find("went wrong with 7"), std::string::npos);
    }
    try {
        LuaRef::global(s.L(), "Missing").call("Missing");
        FAIL() << "no exception";
    } catch (const ScriptException& e) {
        EXPECT_EQ(e.functionName(), "Missing");
    }
    EXPECT_EQ(lua_gettop(s.L()), 0);
}

TEST(ValueClasses, ConstructFieldsAndCompareFromTheScript) {
    ScriptState s;
    // The fractions are exact in binary, so the float sums can be compared with EXPECT_EQ.
    s.run("p = int2(1, 2); p.y = 9; f = float2(0.5, 1.5); c = float3(1, 0.5, 0.25); k = int3(1, 2, 3)");
    EXPECT_EQ(s.eval("p.x * 100 + p.y").toInt(), 109);
    EXPECT_EQ(s.eval("f.x + f.y").toFloat(), 2.f);
    EXPECT_EQ(s.eval("c.x + c.y + c.z").toFloat(), 1.75f);
    EXPECT_EQ(s.eval("k.x + k.y + k.z").toInt(), 6);
    EXPECT_TRUE(s.eval("int2(2, 3) == int2(2, 3) and int2(2, 3) ~= int2(3, 2)").toBool());
    // Unknown fields behave differently by direction: writing one raises an error, reading one
    // gives nil.
    EXPECT_NE(s.errorOf("p.z = 1").find("int2 has no field 'z'"), std::string::npos);
    EXPECT_TRUE(s.eval("p.z == nil").toBool());
    EXPECT_NE(s.errorOf("int2(1)").find("bad argument #2"), std::string::npos);
}

// "+" and "-" answer new values: the script's `local r = pos + off` must not move pos.
TEST(ValueClasses, Int2ArithmeticLeavesItsOperandsAlone) {
    ScriptState s;
    s.run("p = int2(1, 2); q = int2(3, 4); r = p + q; d = p - q");
    // Were "+" to change p in place, p would become (4, 6) and d would come out as (1, 2).
    EXPECT_EQ(s.eval("p").as<int2>(), int2(1, 2));
    EXPECT_EQ(s.eval("q").as<int2>(), int2(3, 4));
    EXPECT_EQ(s.eval("r").as<int2>(), int2(4, 6));
    EXPECT_EQ(s.eval("d").as<int2>(), int2(-2, -2));
    // rawequal bypasses the class's own equality and compares object identity.
    EXPECT_FALSE(s.eval("rawequal(r, p)").toBool());
}

TEST(ValueClasses, DatesCompareInCalendarOrderThroughEveryOperator) {
    ScriptState s;
    // a has the larger day but the earlier month, so comparing days first would fail; c is
    // normalized to day 1, month 1 of 1851.
    s.run("a = Date(30, 1, 1850); b = Date(1, 2, 1850); c = Date(31, 12, 1850)");
    struct Case {
        const char* expression;
        bool expected;
    };
    const Case cases[] = {
        {"a < b", true},   {"b < a", false},  {"a <= a", true},
        {"b <= a", false}, {"b > a", true},   {"a > b", false},
        {"a >= a", true},  {"a >= b", false}, {"c == Date(1, 1, 1851)", true},
        {"a == b", false}, {"c > b", true},   {"c.m_iDay == 1 and c.m_iMonth == 1 and c.m_iYear == 1851", true},
    };
    for (const Case& c : cases) EXPECT_EQ(s.eval(c.expression).toBool(), c.expected) << c.expression;
    // A field written from the script must count in later comparisons: a moves from before c to
    // after it.
    s.run("a.m_iYear = 1900");
    EXPECT_TRUE(s.eval("a > c").toBool());
}

TEST(ScriptApi, RegistersAllNamesInOrder) {
    ScriptState s;
    const auto& names = scriptApiNames();
    EXPECT_STREQ(names.front(), "C_GetTime");
    EXPECT_STREQ(names[18], "C_RequestRes");
    EXPECT_STREQ(names[19], "C_GetInhabitant");
    EXPECT_STREQ(names.back(), "C_GetCityName");
    std::set<std::string> unique;
    for (const char* name : names) {
        unique.insert(name);
        EXPECT_TRUE(LuaRef::global(s.L(), name).isFunction()) << name;
    }
    // The set merges repeated names, so this counts distinct ones.
    EXPECT_EQ(unique.size(), 64u);
}

TEST(ScriptApi, StandaloneFunctionsWork) {
    ScriptState s;
    EXPECT_EQ(s.eval("C_SerializeDate(Date(5, 3, 12))").toString(), "Date(5,3,12)");
    const std::string path = s.eval("C_GetPath()").toString();
    EXPECT_FALSE(path.empty());
    // The path has no trailing slash, so a script joining a file name must add one.
    EXPECT_NE(path.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(path));

    // One match at the top, one wrong extension and one nested match test both the filter and the
    // descent into subfolders.
    TempFolder folder;
    writeTextFile(folder.file("a.xml"), "");
    writeTextFile(folder.file("b.txt"), "");
    std::filesystem::create_directory(folder.file("sub"));
    writeTextFile(folder.file("sub/c.xml"), "");
    const LuaRef files = s.eval("C_GetFilesTypeInPath('" + folder.path() + "', '.xml')");
    // A set makes the comparison independent of the order in which files are listed.
    std::set<std::string> found;
    for (int i = 1; i <= files.length(); ++i) found.insert(files[i].toString());
    EXPECT_EQ(found, (std::set<std::string>{folder.file("a.xml"), folder.file("sub/c.xml")}));
    s.run("C_ActiveButtonTribute(true, 1); C_VisibleButtonTribute(false)");
}

TEST(ScriptApi, TheScriptCannotStartProgramsOrRunFiles) {
    ScriptState s;
    // The dotted names are evaluated as expressions, so os, io and package must still exist as
    // tables; indexing a nil library would raise an error instead of giving nil.
    for (const char* name : {"os.execute", "io.popen", "dofile", "loadfile", "package.loadlib"})
        EXPECT_TRUE(s.eval(name).isNil()) << name;
    EXPECT_TRUE(s.eval("string.format").isFunction());
}
