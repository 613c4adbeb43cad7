#pragma once

// Function attributes that not every compiler knows, empty where it is unknown.
//   MRL_PRINTF_FORMAT(f, a): argument f is a printf format, its arguments start at a.
//   MRL_NOINLINE: never inlined.

#if defined(__MINGW32__)
// MinGW checks against the printf its C library settings choose.
#include <cstdio>
#define MRL_PRINTF_FORMAT(formatIndex, firstArgumentIndex)                                                             \
    __attribute__((format(__MINGW_PRINTF_FORMAT, formatIndex, firstArgumentIndex)))
#define MRL_NOINLINE __attribute__((noinline))
#elif defined(__GNUC__) || defined(__clang__)
#define MRL_PRINTF_FORMAT(formatIndex, firstArgumentIndex)                                                             \
    __attribute__((format(printf, formatIndex, firstArgumentIndex)))
#define MRL_NOINLINE __attribute__((noinline))
#elif defined(_MSC_VER)
#define MRL_PRINTF_FORMAT(formatIndex, firstArgumentIndex)
#define MRL_NOINLINE __declspec(noinline)
#else
#define MRL_PRINTF_FORMAT(formatIndex, firstArgumentIndex)
#define MRL_NOINLINE
#endif
