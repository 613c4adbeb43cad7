#pragma once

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
    JsonParser(const char* buffer, std::size_t size) : m_buffer(buffer), m_size(size) {}

    // The root value, or null on an error or when the buffer holds no value. The
    // caller owns it (and ends it with DeleteValue); its memory is this parser's
    // arena until TakeArena hands that on.
    Value* Parse();
    ValueArena TakeArena() { return std::move(m_arena); }

    const char* GetError() const { return m_error; }
    int GetLineCount() const { return m_lineCount; }

private:
    Value* ParseValue();
    Value* ParseMap();
    Value* ParseArray();
    bool ParseString(mrlString& text);
    Value* ParseNumber();
    // A new value in the arena; null, with the error set, when there is no memory.
    template <typename T, typename... Arguments>
    T* Create(Arguments&&... arguments);
    // The container of the pending elements from `first` on when it was `closed`;
    // otherwise, or without memory for it, null after ending those elements. Either
    // way they leave the pending stack.
    template <typename Container, typename Pending>
    Container* Complete(mrlVector<Pending>& pending, int first, bool closed);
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
    ValueArena m_arena;
    // The elements of the arrays and the entries of the maps being read, innermost
    // last: a container is made only once all its elements are known, with room
    // for exactly them.
    mrlVector<Value*> m_pendingItems;
    mrlVector<mrlPair<mrlString, Value*>> m_pendingEntries;
};

} // namespace Pelora::Mirell::Framework::Utils
