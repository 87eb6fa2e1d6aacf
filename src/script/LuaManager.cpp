#include "script/LuaManager.h"

std::vector<std::string> g_resourceNames;

std::vector<std::string>& getResourceNames() { return g_resourceNames; }

std::shared_ptr<std::vector<std::string>> getConstantStringVector(LuaManager&, const std::string&, bool) {
    return std::make_shared<std::vector<std::string>>();
}
