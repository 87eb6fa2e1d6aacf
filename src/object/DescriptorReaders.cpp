/*
 * Asks the script for one constant of an object type and converts the answer to the type of the
 * descriptor field. Each reader tests for nil or leaves that to the array conversion, and the
 * scalar conversions get a text naming the failing call.
 */
#include "object/DescriptorReaders.h"

#include "script/LuaManager.h"
#include "script/ScriptReaders.h"

#include <cstdio>

namespace {
std::string context(const std::string& typeName, const std::string& key) {
    return "GetObjConstants(\"" + typeName + "\", \"" + key + "\")";
}
} // namespace

void getObjConstantBool(LuaManager& lua, const std::string& typeName, const std::string& key, bool& field) {
    const LuaRef value = lua.getObjConstants(typeName, key);
    if (value.isNil()) return;
    // Anything but nil and false counts as true, as in Lua itself, so a script's 0 also sets the
    // field.
    field = !(value.isBool() && !value.toBool());
}

void getObjConstantInt2(LuaManager& lua, const std::string& typeName, const std::string& key, int2& field) {
    const LuaRef value = lua.getObjConstants(typeName, key);
    if (!value.isNil()) field = value.as<int2>(context(typeName, key).c_str());
}

// The field is a signed integer despite the name, and no range is checked here.
void getObjConstantUnsigned(LuaManager& lua, const std::string& typeName, const std::string& key, int32_t& field) {
    const LuaRef value = lua.getObjConstants(typeName, key);
    if (!value.isNil()) field = value.toInt(context(typeName, key).c_str());
}

std::shared_ptr<std::vector<int32_t>> getObjConstantRef(LuaManager& lua, const std::string& typeName,
                                                        const std::string& key, bool fromIndexOne) {
    const LuaRef value = lua.getObjConstants(typeName, key);
    // Each call builds its own list, so two descriptors never share one through this reader.
    return std::make_shared<std::vector<int32_t>>(luaArrayToIntVector(value, fromIndexOne));
}

std::string getObjConstantStringChecked(const std::string& typeName, const std::string& key, LuaManager& lua) {
    const LuaRef luaRef = lua.getObjConstants(typeName, key);
    // The message speaks of an assertion, but the program goes on with an empty text.
    if (luaRef.isNil()) {
        std::fprintf(stderr,
                     "\nAssertion `!luaRef.isNil()` failed in %s line %d: \n\nError during loading objects global : "
                     "ID = %s / Element : %s\n\n\n",
                     __FILE__, __LINE__, typeName.c_str(), key.c_str());
        return "";
    }
    return luaRef.toString(context(typeName, key).c_str());
}
