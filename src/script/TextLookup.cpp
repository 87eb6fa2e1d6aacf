/*
 * Fetches the game's texts from the script and formats numbers for use in texts and keys. The
 * getText variants build a list of keys, turn it into a Lua table and pass it to getTrad; textOf
 * then accepts the answer or raises a ScriptException. A script must be loaded before a text is
 * asked for.
 */
#include "script/TextLookup.h"

#include "script/LuaManager.h"

#include <iomanip>
#include <locale>
#include <sstream>

namespace {

// Lua lists count from 1, so strings[0] is stored at index 1.
LuaRef toTable(const std::vector<std::string>& strings) {
    LuaRef table = LuaRef::newTable(g_luaState);
    for (std::size_t i = 0; i < strings.size(); ++i) table.set(int(i + 1), strings[i]);
    return table;
}

// Used for error messages: {"date", "full"} becomes "date.full".
std::string joined(const std::vector<std::string>& keys) {
    std::string path;
    for (const std::string& key : keys) path += (path.empty() ? "" : ".") + key;
    return path;
}

// GetTrad answers a string (or a number, converted); anything else is a script fault.
std::string textOf(const LuaRef& answer, const std::vector<std::string>& keys) {
    if (answer.isString() || answer.isNumber()) return answer.toString();
    // raise never returns, so no return is needed after it.
    ScriptException::raise("GetTrad", "answered a " + answer.typeName() + " for the key " + joined(keys));
}

} // namespace

std::string getText(const std::vector<std::string>& keys) {
    // Tested before toTable runs, as building the tables already needs the Lua state.
    if (!g_luaManager) ScriptException::raise("GetTrad", "no script is loaded");
    return textOf(g_luaManager->getTrad(toTable(keys)), keys);
}

std::string getText(const char* key1, const char* key2) { return getText(std::vector<std::string>{key1, key2}); }

std::string getText(const char* key, const std::string& second) {
    return getText(std::vector<std::string>{key, second});
}

std::string labelled(const std::string& label) { return label + getText("punctuation", "colon"); }

// The number is passed as a string key, so 3 is looked up as "3".
std::string getTextWithIndex(const char* key, int n) {
    return getText(std::vector<std::string>{key, std::to_string(n)});
}

std::string getTextWithTwoIndices(const char* key1, int i, const char* key2, int j) {
    return getText(std::vector<std::string>{key1, std::to_string(i), key2, std::to_string(j)});
}

std::string getTextWithParams(const std::vector<std::string>& keys, const std::vector<std::string>& names,
                              const std::vector<std::string>& values) {
    if (!g_luaManager) ScriptException::raise("GetTrad", "no script is loaded");
    // Names and values are matched by position, so both lists must have the same order and length.
    const LuaRef nameTable = toTable(names);
    const LuaRef valueTable = toTable(values);
    const LuaRef keyTable = toTable(keys);
    return textOf(g_luaManager->getTrad(keyTable, nameTable, valueTable), keys);
}

std::string dateText(int day, int month, int year) {
    return getTextWithParams({"date", "full"}, {"day", "month", "year"},
                             {std::to_string(day), std::to_string(month), std::to_string(year)});
}

std::string dayMonthText(int day, int month) {
    return getTextWithParams({"date", "dayMonth"}, {"day", "month"}, {std::to_string(day), std::to_string(month)});
}

std::string doubleToString(double value) {
    std::ostringstream out;
    // The classic locale keeps the decimal mark a point and adds no digit grouping, whatever the
    // global locale is. Text keys are built from this output, so it must not vary: 0.5 always
    // gives "0.500000".
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(6) << value;
    return out.str();
}

std::string floatToString(float value) { return doubleToString(double(value)); }
