/*
 * Builds script errors and writes them to standard error and the player's log, with raise
 * reporting before it throws.
 */
#include "script/ScriptException.h"

#include "util/FileHelpers.h"
#include "util/Paths.h"

#include <iostream>

// The base class is initialised first, so it reads both strings before they are moved into the
// members.
ScriptException::ScriptException(std::string functionName, std::string message)
    : std::runtime_error(functionName + ": " + message), m_sFunctionName(std::move(functionName)),
      m_sMessage(std::move(message)) {}

void ScriptException::raise(const std::string& functionName, const std::string& message) {
    ScriptException error(functionName, message);
    report(std::string("Script error in ") + error.what());
    throw error;
}

void ScriptException::report(const std::string& text) {
    std::cerr << text << std::endl;
    appendToPlayerFile(Paths::resolve("log.txt"), text + '\n');
}
