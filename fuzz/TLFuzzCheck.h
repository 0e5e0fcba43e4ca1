#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the harness when a property does not hold, naming the condition and its line so the fuzzer's
// crash report says which property broke.
#define TL_FUZZ_CHECK(condition)                                                                             \
    do {                                                                                                     \
        if (!(condition)) {                                                                                  \
            std::fprintf(stderr, "failed: %s (line %d)\n", #condition, __LINE__);                            \
            std::abort();                                                                                    \
        }                                                                                                    \
    } while (false)
