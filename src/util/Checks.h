#pragma once
#include <cstdio>
#include <cstdlib>

// Required data that is missing stops the program on an assertion naming the failed condition.
// The text is written out by the caller because some of them name constants that our XML
// library spells differently.
#define FATAL_CHECK(cond, text)                                                             \
    do {                                                                                    \
        if (!(cond)) {                                                                      \
            std::fprintf(stderr, "Assertion `%s' failed.\n  at %s:%d\n", text, __FILE__,   \
                         __LINE__);                                                         \
            std::fflush(stderr);                                                            \
            std::abort();                                                                   \
        }                                                                                   \
    } while (0)

// Recoverable inconsistencies in script data: report and carry on.
#define SOFT_CHECK(cond, message)                                                           \
    do {                                                                                    \
        if (!(cond)) {                                                                      \
            std::fprintf(stderr, "\nAssertion `%s` failed in %s line %d: \n%s\n\n", #cond, \
                         __FILE__, __LINE__, (message));                                    \
        }                                                                                   \
    } while (0)
