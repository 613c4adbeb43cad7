#pragma once

// Attributes and qualifiers that not every compiler knows, empty where one is unknown.
//   MRL_PRINTF_FORMAT(f, a): argument f is a printf format, its arguments start at a.
//   MRL_NOINLINE: never inlined.
//   MRL_RESTRICT: a pointer through which alone its memory is reached.

#if defined(__MINGW32__)
// MinGW checks against the printf its C library settings choose.
#include <cstdio>
#define MRL_PRINTF_FORMAT(formatIndex, firstArgumentIndex)                                                             \
    __attribute__((format(__MINGW_PRINTF_FORMAT, formatIndex, firstArgumentIndex)))
#define MRL_NOINLINE __attribute__((noinline))
#define MRL_RESTRICT __restrict
#elif defined(__GNUC__) || defined(__clang__)
#define MRL_PRINTF_FORMAT(formatIndex, firstArgumentIndex)                                                             \
    __attribute__((format(printf, formatIndex, firstArgumentIndex)))
#define MRL_NOINLINE __attribute__((noinline))
#define MRL_RESTRICT __restrict
#elif defined(_MSC_VER)
#define MRL_PRINTF_FORMAT(formatIndex, firstArgumentIndex)
#define MRL_NOINLINE __declspec(noinline)
#define MRL_RESTRICT __restrict
#else
#define MRL_PRINTF_FORMAT(formatIndex, firstArgumentIndex)
#define MRL_NOINLINE
#define MRL_RESTRICT
#endif
