#include "utils/number_text.h"

#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace Pelora::Mirell::Framework::Utils {
namespace {

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Whether a number that lies beyond float's range is a large one rather than a tiny
// one: its leading digit's place and its exponent, both in powers of two for a
// hexadecimal number, decide it. [first, last) holds digits, an optional point and
// an optional exponent, without sign or "0x".
bool isLarge(const char* first, const char* last, bool hexadecimal)
{
    const auto isDigit = hexadecimal ? isHexDigit : isDecimalDigit;
    long long place = -1; // of the leading non-zero digit: 0 for "1.5", -2 for "0.01"
    bool afterPoint = false;
    bool leadingSeen = false;
    const char* c = first;
    for (; c != last && (isDigit(*c) || *c == '.'); ++c) {
        if (*c == '.') {
            afterPoint = true;
            continue;
        }
        leadingSeen = leadingSeen || *c != '0';
        if (leadingSeen && !afterPoint)
            ++place;
        else if (!leadingSeen && afterPoint)
            --place;
    }
    // Exponents this long are far beyond any float; stopping here keeps the sum small.
    constexpr long long exponentCap = 100000;
    long long exponent = 0;
    if (c != last && c + 1 != last) {
        const bool negative = c[1] == '-';
        for (c += (c[1] == '-' || c[1] == '+') ? 2 : 1; c != last && exponent < exponentCap; ++c)
            exponent = exponent * 10 + (*c - '0');
        if (negative)
            exponent = -exponent;
    }
    return (hexadecimal ? 4 * place : place) + exponent >= 0;
}

float outOfRange(bool negative, bool large)
{
    const float magnitude = large ? std::numeric_limits<float>::infinity() : 0.0f;
    return negative ? -magnitude : magnitude;
}

} // namespace

NumberText readNumber(const char* first, const char* last)
{
    const bool negative = first != last && *first == '-';
    const char* afterSign = first + (negative ? 1 : 0);
    const bool hexadecimal =
        last - afterSign >= 2 && afterSign[0] == '0' && (afterSign[1] == 'x' || afterSign[1] == 'X');
    // from_chars takes hexadecimal digits without "0x", and would take a sign or
    // "inf" there too; strtof reads just the "0" when no digit or point follows.
    const char* digits = hexadecimal ? afterSign + 2 : first;
    if (hexadecimal && (digits == last || !(isHexDigit(*digits) || *digits == '.')))
        return {negative ? -0.0f : 0.0f, std::size_t(afterSign + 1 - first)};

    float value = 0.0f;
    const std::from_chars_result read =
        std::from_chars(digits, last, value, hexadecimal ? std::chars_format::hex : std::chars_format::general);
    if (read.ec == std::errc::invalid_argument)
        return hexadecimal ? NumberText{negative ? -0.0f : 0.0f, std::size_t(afterSign + 1 - first)} : NumberText{};
    if (read.ec == std::errc::result_out_of_range)
        value = outOfRange(negative, isLarge(hexadecimal ? digits : afterSign, read.ptr, hexadecimal));
    else if (hexadecimal && negative)
        value = -value;
    return {value, std::size_t(read.ptr - first)};
}

NumberText readPlainDecimal(const char* first, const char* last)
{
    // Both the digits as a whole number and the power of ten are exact floats, so
    // their quotient rounds once, as from_chars rounds the decimal.
    constexpr std::uint32_t largestExactWhole = 1u << 24;
    constexpr int mostFractionDigits = 10; // 10^10 = 2^10 * 5^10 is still exact
    constexpr float powersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

    const char* c = first;
    const bool negative = c != last && *c == '-';
    c += negative ? 1 : 0;
    std::uint32_t whole = 0;
    int digits = 0;
    int fractionDigits = -1; // none until the point
    for (; c != last; ++c) {
        if (isDecimalDigit(*c)) {
            whole = whole * 10 + std::uint32_t(*c - '0');
            if (whole > largestExactWhole)
                return {};
            ++digits;
            if (fractionDigits >= 0 && ++fractionDigits > mostFractionDigits)
                return {};
        } else if (*c == '.' && fractionDigits < 0) {
            fractionDigits = 0;
        } else {
            break;
        }
    }
    if (digits == 0)
        return {};
    float value = float(whole);
    if (fractionDigits > 0)
        value /= powersOfTen[fractionDigits];
    return {negative ? -value : value, std::size_t(c - first)};
}

} // namespace Pelora::Mirell::Framework::Utils
