#pragma once
#include "script/LuaRef.h"

#include <gtest/gtest.h>

#include <string>

// A fresh script state prepared as the game prepares it (all libraries, then the script
// API), with helpers to run snippets.
class ScriptState {
public:
    ScriptState();
    ~ScriptState();
    lua_State* L() const { return m_pState; }

    // Runs a chunk; a failure fails the test with the script's message.
    void run(const std::string& code);
    // Runs a chunk and answers its error text, "" on success.
    std::string errorOf(const std::string& code);
    // Evaluates one expression.
    LuaRef eval(const std::string& expression);

private:
    lua_State* m_pState;
};

// Snippets run in a state the test does not own, such as the running game's: the error text
// of a chunk ("" on success), and the value of one expression.
std::string scriptErrorOf(lua_State* L, const std::string& code);
LuaRef scriptEval(lua_State* L, const std::string& expression);

// The user folder of this test process, a fresh temporary folder (log.txt goes there).
const std::string& testHome();
