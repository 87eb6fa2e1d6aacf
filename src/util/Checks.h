#pragma once
#include <cstdio>
#include <cstdlib>

#include <string>
#include <utility>

// Names the game's data file being read, so that a check failing inside it says which file
// is broken. Scopes nest; the innermost names the file.
class DataFileScope {
public:
    explicit DataFileScope(std::string name) : m_sName(std::move(name)), m_pOuter(top()) { top() = this; }
    ~DataFileScope() { top() = m_pOuter; }
    DataFileScope(const DataFileScope&) = delete;
    DataFileScope& operator=(const DataFileScope&) = delete;

    static const char* current() { return top() ? top()->m_sName.c_str() : nullptr; }

private:
    static DataFileScope*& top() {
        static thread_local DataFileScope* innermost = nullptr;
        return innermost;
    }
    std::string m_sName;
    DataFileScope* m_pOuter;
};

// Required data that is missing stops the program on an assertion naming the failed condition,
// with a message to the player and a clean exit (see GameStop.h). The text is written out by
// the caller because some of them name constants that our XML library spells differently.
[[noreturn]] void stopOnFailedCheck(const char* text, const char* sourceFile, int line);

#define FATAL_CHECK(cond, text)                                     \
    do {                                                            \
        if (!(cond)) stopOnFailedCheck((text), __FILE__, __LINE__); \
    } while (0)

// Recoverable inconsistencies in script data: report and carry on.
#define SOFT_CHECK(cond, message)                                                                              \
    do {                                                                                                       \
        if (!(cond)) {                                                                                         \
            std::fprintf(stderr, "\nAssertion `%s` failed in %s line %d: \n%s\n\n", #cond, __FILE__, __LINE__, \
                         (message));                                                                           \
        }                                                                                                      \
    } while (0)
