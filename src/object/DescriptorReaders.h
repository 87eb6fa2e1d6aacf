#pragma once
#include "util/int2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LuaManager;

// Readers of one descriptor key (the script's GetObjConstants (type name, key)) into one
// descriptor field. A nil answer leaves the field as it is, so its default stays.
void getObjConstantBool(LuaManager& lua, const std::string& typeName, const std::string& key, bool& field);
void getObjConstantInt2(LuaManager& lua, const std::string& typeName, const std::string& key, int2& field);
void getObjConstantUnsigned(LuaManager& lua, const std::string& typeName, const std::string& key, int32_t& field);
// An array of integers from index 0 (or 1); an empty list for nil or a non-table.
std::shared_ptr<std::vector<int32_t>> getObjConstantRef(LuaManager& lua, const std::string& typeName,
                                                        const std::string& key, bool fromIndexOne = false);
// The answer as text. A nil answer is reported and gives "".
std::string getObjConstantStringChecked(const std::string& typeName, const std::string& key, LuaManager& lua);
