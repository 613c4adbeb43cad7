#pragma once

#include "mirell_framework/utils/mirell_json_value.h"

#include <cstddef>

namespace Pelora::Mirell::Framework::Utils {

// One parse of a byte buffer. Characters that start no value are skipped; the
// first error stops everything and is kept with the number of line feeds passed.
class JsonParser
{
public:
    JsonParser(const char* buffer, std::size_t size) : m_buffer(buffer), m_size(size) {}

    // The root value (owned by the caller), or null on an error or when the buffer
    // holds no value.
    Value* Parse();

    const char* GetError() const { return m_error; }
    int GetLineCount() const { return m_lineCount; }

private:
    Value* ParseValue();
    Value* ParseMap();
    Value* ParseArray();
    bool ParseString(mrlString& text);
    Value* ParseNumber();
    // Moves past characters until one of `stops` (returned) or the end (0).
    char SkipUntil(const char* stops);
    void Fail(const char* message);
    bool AtEnd() const { return m_position >= m_size; }

    const char* m_buffer;
    std::size_t m_size;
    std::size_t m_position = 0;
    const char* m_error = nullptr;
    int m_lineCount = 0;
    int m_depth = 0;
};

} // namespace Pelora::Mirell::Framework::Utils
