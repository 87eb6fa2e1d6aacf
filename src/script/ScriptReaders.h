#pragma once
#include "script/LuaRef.h"

#include <memory>
#include <string>
#include <vector>

class LuaManager;

// Readers that turn the script's answers to GetConstants and GetObjConstants into engine
// values. A missing answer (nil) gives the reader's default; an element of the wrong type
// is a script error (ScriptException naming the constant or descriptor key).
//
// startIndex: false reads a list from element 0, true from element 1; both end at the
// script's length of the table.

float getConstantFloat(LuaManager& lua, const std::string& name);
int getConstantInt(LuaManager& lua, const std::string& name);
std::shared_ptr<std::vector<int>> getConstantIntList(LuaManager& lua, const std::string& name, bool startIndex);
std::shared_ptr<std::vector<std::string>> getConstantStringVector(LuaManager& lua, const std::string& name,
                                                                  bool startIndex);
std::shared_ptr<std::vector<float>> getConstantFloatVector(LuaManager& lua, const std::string& name, bool startIndex);

// Leaves the target unchanged when the type has no such key.
void askObjectDescriptorFloat(LuaManager& lua, const std::string& typeName, const std::string& key, float& target);
void askObjectDescriptorString(LuaManager& lua, const std::string& typeName, const std::string& key,
                               std::string& target);
std::shared_ptr<std::vector<float>> askObjectDescriptorFloatVector(LuaManager& lua, const std::string& typeName,
                                                                   const std::string& key, bool startIndex);
// Each element {index, value} of the answer writes value at index of the vector (sized by
// the caller); other elements, and indices outside the vector, are reported and skipped.
void askObjectDescriptorLevelPairs(LuaManager& lua, const std::string& typeName, const std::string& key,
                                   const std::shared_ptr<std::vector<float>>& target);

// Non-tables give an empty vector.
std::vector<int> luaArrayToIntVector(const LuaRef& table, bool startIndex);
std::vector<std::string> luaTableToStringVector(const LuaRef& table, bool startIndex);
std::vector<float> luaTableToFloatVector(const LuaRef& table, bool startIndex);

// The resource names (the script constant "resName", 0-based): a resource type is an index
// into this list. Filled once at start-up.
extern std::vector<std::string> g_resourceNames;
std::vector<std::string>& getResourceNames();
// The name of a resource type, "" for a type outside the list.
std::string resourceNameOf(int type);
