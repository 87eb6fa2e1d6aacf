/*
 * Converts Lua values into C++ numbers, strings and vectors. The constant and descriptor readers
 * ask LuaManager for a value, handle nil, and convert the rest with a context text that names the
 * key in an error. The list readers all go through tableToVector, so they share its bounds and its
 * handling of values that are not tables. The resource names kept here give resource numbers their
 * meaning and their valid range.
 */
#include "script/ScriptReaders.h"

#include "script/LuaManager.h"
#include "util/Checks.h"

std::vector<std::string> g_resourceNames;

std::vector<std::string>& getResourceNames() { return g_resourceNames; }

namespace {

// The table's length is the last index read, whatever the first one is. With a length of 3,
// startIndex true reads elements 1 to 3 and false reads 0 to 3, which is four values. An empty
// table read from 0 still asks for element 0.
template <class T>
std::vector<T> tableToVector(const LuaRef& table, bool startIndex, const std::string& context) {
    std::vector<T> values;
    // Nil ends here too, so a missing list and an empty one read from 1 look the same to the
    // caller.
    if (!table.isTable()) return values;
    const int n = table.length();
    for (int i = startIndex ? 1 : 0; i <= n; ++i) {
        // Built for each element so that a failed conversion names the exact position.
        const std::string where = context + " element " + std::to_string(i);
        values.push_back(table[i].as<T>(where.c_str()));
    }
    return values;
}

std::string constantContext(const std::string& name) { return "GetConstants(\"" + name + "\")"; }
std::string descriptorContext(const std::string& typeName, const std::string& key) {
    return "GetObjConstants(\"" + typeName + "\", \"" + key + "\")";
}

} // namespace

float getConstantFloat(LuaManager& lua, const std::string& name) {
    const LuaRef value = lua.getConstants(name);
    return value.isNil() ? 0.f : value.toFloat(constantContext(name).c_str());
}

int getConstantInt(LuaManager& lua, const std::string& name) {
    const LuaRef value = lua.getConstants(name);
    return value.isNil() ? 0 : value.toInt(constantContext(name).c_str());
}

std::shared_ptr<std::vector<int>> getConstantIntList(LuaManager& lua, const std::string& name, bool startIndex) {
    // The pointer is never null: a missing constant gives an empty list.
    return std::make_shared<std::vector<int>>(
        tableToVector<int>(lua.getConstants(name), startIndex, constantContext(name)));
}

std::shared_ptr<std::vector<std::string>> getConstantStringVector(LuaManager& lua, const std::string& name,
                                                                  bool startIndex) {
    return std::make_shared<std::vector<std::string>>(
        tableToVector<std::string>(lua.getConstants(name), startIndex, constantContext(name)));
}

std::shared_ptr<std::vector<float>> getConstantFloatVector(LuaManager& lua, const std::string& name, bool startIndex) {
    return std::make_shared<std::vector<float>>(
        tableToVector<float>(lua.getConstants(name), startIndex, constantContext(name)));
}

void askObjectDescriptorFloat(LuaManager& lua, const std::string& typeName, const std::string& key, float& target) {
    const LuaRef value = lua.getObjConstants(typeName, key);
    // On nil the target keeps its value, so the caller sets the default before asking.
    if (!value.isNil()) target = value.toFloat(descriptorContext(typeName, key).c_str());
}

void askObjectDescriptorString(LuaManager& lua, const std::string& typeName, const std::string& key,
                               std::string& target) {
    const LuaRef value = lua.getObjConstants(typeName, key);
    if (!value.isNil()) target = value.toString(descriptorContext(typeName, key).c_str());
}

std::shared_ptr<std::vector<float>> askObjectDescriptorFloatVector(LuaManager& lua, const std::string& typeName,
                                                                   const std::string& key, bool startIndex) {
    return std::make_shared<std::vector<float>>(
        tableToVector<float>(lua.getObjConstants(typeName, key), startIndex, descriptorContext(typeName, key)));
}

void askObjectDescriptorLevelPairs(LuaManager& lua, const std::string& typeName, const std::string& key,
                                   const std::shared_ptr<std::vector<float>>& target) {
    const LuaRef pairs = lua.getObjConstants(typeName, key);
    // A null target is accepted and nothing is written.
    if (!pairs.isTable() || !target) return;
    const std::string context = descriptorContext(typeName, key);
    const int n = pairs.length();
    for (int i = 1; i <= n; ++i) {
        const LuaRef pair = pairs[i];
        // The first part must be a number before toInt is called on it; other elements are passed
        // over and the loop goes on.
        if (!pair.isTable() || !pair[1].isNumber()) continue;
        const int index = pair[1].toInt(context.c_str());
        // The list of pairs counts from 1, but the index inside a pair counts from 0. With a
        // target of 4 values, {2, 0.5} writes the third one, while {4, 0.5} fails the check and
        // writes nothing.
        const bool inRange = index >= 0 && std::size_t(index) < target->size();
        SOFT_CHECK(inRange,
                   ("BUG WITH " + key + " in " + typeName + ": index " + std::to_string(index) + " is outside the list")
                       .c_str());
        if (inRange) (*target)[std::size_t(index)] = pair[2].toFloat(context.c_str());
    }
}

std::vector<int> luaArrayToIntVector(const LuaRef& table, bool startIndex) {
    // These lists come as arguments and have no constant name, so a general label stands in the
    // error text.
    return tableToVector<int>(table, startIndex, "integer list");
}

std::vector<std::string> luaTableToStringVector(const LuaRef& table, bool startIndex) {
    return tableToVector<std::string>(table, startIndex, "string list");
}

std::vector<float> luaTableToFloatVector(const LuaRef& table, bool startIndex) {
    return tableToVector<float>(table, startIndex, "number list");
}

std::string resourceNameOf(int type) {
    // The sign is tested first, since a negative type cast to size_t would become a huge index.
    return type >= 0 && size_t(type) < g_resourceNames.size() ? g_resourceNames[size_t(type)] : std::string();
}
