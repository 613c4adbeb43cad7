#pragma once

// Numbers of the JSON reader, read the same whatever locale the program has set.

#include <cstddef>

namespace Pelora::Mirell::Framework::Utils {

struct NumberText
{
    float value = 0.0f;
    std::size_t length = 0; // characters read; 0 when [first, last) starts no number
};

// Reads the longest number at the start of [first, last) as the C library's strtof
// does in the "C" locale: decimal and hexadecimal forms, an optional leading "-",
// "inf", "infinity" and "nan"; beyond float's range it gives an infinity or a
// zero of the number's sign; nothing read gives 0.
NumberText readNumber(const char* first, const char* last);

// Reads the plain decimal at the start of [first, last) the same as readNumber but
// faster: an optional "-", digits with at most one point among them and at least one
// digit, no more of them than make a value that one correctly rounded division
// gives exactly. Stops at the first other character; gives length 0 (read nothing)
// when the text starts with no such number or has too many digits.
NumberText readPlainDecimal(const char* first, const char* last);

} // namespace Pelora::Mirell::Framework::Utils
