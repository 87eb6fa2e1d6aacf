#include "script/ScriptApi.h"

void registerScriptApi(lua_State*) {}
