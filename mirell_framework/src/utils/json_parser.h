#pragma once

// The parser behind MirellJson, private to this library: the file readers reach it
// only through MirellJson. It throws nothing; a failure is a null root and an error.

#include "mirell_framework/utils/mirell_json_value.h"
#include "mirell_framework/utils/value_arena.h"

#include <cstddef>
#include <utility>

namespace Pelora::Mirell::Framework::Utils {

// One parse of a byte buffer. Characters that start no value are skipped; the
// first error stops everything and is kept with the number of line feeds passed.
class JsonParser
{
public:
    JsonParser(const char* buffer, std::size_t size)
        : m_buffer(buffer)
        , m_size(size)
    {
    }

    // The root value, or null on an error or when the buffer holds no value. The
    // caller owns it (and ends it with DeleteValue); its memory is this parser's
    // arena until TakeArena hands that on.
    Value* Parse();
    ValueArena TakeArena() { return std::move(m_arena); }

    const char* GetError() const { return m_error; }
    int GetLineCount() const { return m_lineCount; }

private:
    // What ParseValue read: a value, a number not yet made into one (so that an
    // array of nothing but numbers can keep them as floats), or nothing.
    struct Element
    {
        // Not explicit: every path of ParseValue that reads no number returns a value.
        Element(Value* read = nullptr)
            : value(read)
        {
        }
        Value* value;
        bool isNumber = false;
        float number = 0.0f;
    };

    Element ParseValue();
    Value* ParseMap();
    Value* ParseArray();
    // Reads a string's text into m_text.
    bool ParseString();
    Element ParseNumber();
    // A new value in the arena; null, with the error set, when there is no memory.
    template <typename T, typename... Arguments>
    T* Create(Arguments&&... arguments);
    // The element as a value: a number gets a Float.
    Value* MakeValue(const Element& element);
    // The numbers waiting for an array since `first` become values waiting with
    // its other elements: the array holds more than numbers.
    void NumbersToValues(int first);
    // Moves past characters until one of `Stops` (returned) or the end (0).
    template <char... Stops>
    char SkipUntil();
    void Fail(const char* message);
    bool AtEnd() const { return m_position >= m_size; }

    const char* m_buffer;
    std::size_t m_size;
    std::size_t m_position = 0;
    const char* m_error = nullptr;
    int m_lineCount = 0;
    int m_depth = 0;
    ValueArena m_arena;
    // The elements of the arrays and the entries of the maps being read, innermost
    // last: a container is made only once all its elements are known, with room
    // for exactly them. An array's numbers wait as floats while it has no other
    // elements.
    mrlVector<Value*> m_pendingItems;
    mrlVector<float> m_pendingNumbers;
    mrlVector<MapEntry> m_pendingEntries;
    // The bytes of the string being read, kept for the next one.
    mrlVector<char> m_text;
};

} // namespace Pelora::Mirell::Framework::Utils
