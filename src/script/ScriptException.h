#pragma once
#include <stdexcept>
#include <string>

// A failed script call or an unusable script answer. Carries the name of the script
// function (or the engine reader) involved and the script's own error text. Nothing in the
// engine catches it but the load of a save, which a failing Read refuses: the program ends,
// after `raise` has reported the failure.
class ScriptException : public std::runtime_error {
public:
    ScriptException(std::string functionName, std::string message);

    const std::string& functionName() const { return m_sFunctionName; }
    const std::string& message() const { return m_sMessage; }

    // Reports the failure (standard error and "log.txt") and throws it.
    [[noreturn]] static void raise(const std::string& functionName, const std::string& message);
    // Standard error and an appended line of "log.txt", so a player's crash leaves a trace.
    static void report(const std::string& text);

private:
    std::string m_sFunctionName;
    std::string m_sMessage;
};
