/*
 * Implements a string that keeps short text inside the object and longer text in a block from the
 * framework's allocator. Constructors and assignments all end in Assign(), which picks the storage
 * and computes the hash, and Release() gives the storage back before new text is taken on. The
 * allocator therefore has to be usable for as long as long strings live.
 */
#include "mirell_framework/type/mrl_string.h"

#include "mirell_framework/framework/mirell_framework.h"

#include <cstdint>
#include <cstring>

namespace Pelora::Mirell::Framework {
namespace {

// Counts constructions: a copy gets a number of its own, while assignment leaves the target's
// number as it was.
int g_serialNumbers = 0;

// Sums the signed bytes times rising powers of 31, first byte lowest: "ab" gives 97 + 98 * 31 =
// 3135. Unsigned arithmetic makes overflow wrap in a defined way. The result -1 is kept out, so a
// single byte 0xFF gives -2.
int hashOf(const char* text, int length)
{
    std::uint32_t hash = 0;
    std::uint32_t power = 1;
    for (int i = 0; i < length; ++i) {
        hash += std::uint32_t(std::int32_t(static_cast<signed char>(text[i]))) * power;
        power *= 31;
    }
    const auto result = std::int32_t(hash);
    return result == -1 ? -2 : result;
}

} // namespace

mrlString::mrlString()
    : m_serialNumber(++g_serialNumbers)
{
    m_inline[0] = '\0';
}

mrlString::mrlString(const char* text)
    : mrlString(text, text ? int(std::strlen(text)) : 0)
{
}

mrlString::mrlString(const char* text, int length)
    : m_serialNumber(++g_serialNumbers)
{
    Assign(text, length);
}

mrlString::mrlString(const mrlString& other)
    : m_serialNumber(++g_serialNumbers)
{
    Assign(other.GetRawString(), other.m_length);
}

// Assigning a string to itself has to be skipped, as Release() would drop the text before it is
// copied.
mrlString& mrlString::operator=(const mrlString& other)
{
    if (this != &other) {
        Release();
        Assign(other.GetRawString(), other.m_length);
    }
    return *this;
}

mrlString& mrlString::operator=(const char* text)
{
    mrlString copy(text); // `text` may point into this string
    return *this = copy;
}

mrlString::~mrlString()
{
    Release();
}

// Expects a new or released string: m_heap is overwritten without being freed. The terminator is
// extra, so a block has length + 1 bytes.
void mrlString::Assign(const char* text, int length)
{
    m_length = length;
    char* target = m_inline;
    if (length > InlineLengthLimit) {
        m_heap = static_cast<char*>(MirellFramework::Allocate(std::size_t(length) + 1));
        target = m_heap;
    }
    if (length > 0)
        std::memcpy(target, text, std::size_t(length));
    target[length] = '\0';
    m_hash = hashOf(target, length);
}

// Leaves an empty string but the old hash, so Assign() has to follow unless the object is being
// destroyed.
void mrlString::Release()
{
    MirellFramework::Deallocate(m_heap);
    m_heap = nullptr;
    m_length = 0;
    m_inline[0] = '\0';
}

// Length and hash are compared first, so most unequal strings are told apart without reading their
// bytes.
bool mrlString::operator==(const mrlString& other) const
{
    return m_length == other.m_length && m_hash == other.m_hash
           && std::memcmp(GetRawString(), other.GetRawString(), std::size_t(m_length)) == 0;
}

bool mrlString::operator==(const char* text) const
{
    const std::size_t length = std::strlen(text);
    return std::size_t(m_length) == length && std::memcmp(GetRawString(), text, length) == 0;
}

mrlString mrlString::operator+(const mrlString& other) const
{
    mrlString result(*this);
    return result.Append(other.GetRawString(), other.m_length);
}

mrlString mrlString::operator+(const char* text) const
{
    mrlString result(*this);
    return result.Append(text, int(std::strlen(text)));
}

// Joins both parts in a separate block before releasing the old text, so `text` may point into
// this string. Assign() then copies the result to its final place, inline if it is short enough.
mrlString& mrlString::Append(const char* text, int length)
{
    const int combinedLength = m_length + length;
    char* combined = static_cast<char*>(MirellFramework::Allocate(std::size_t(combinedLength) + 1));
    std::memcpy(combined, GetRawString(), std::size_t(m_length));
    std::memcpy(combined + m_length, text, std::size_t(length));
    combined[combinedLength] = '\0';
    Release();
    Assign(combined, combinedLength);
    MirellFramework::Deallocate(combined);
    return *this;
}

mrlString& mrlString::operator+=(const char* text)
{
    return Append(text, int(std::strlen(text)));
}

} // namespace Pelora::Mirell::Framework
