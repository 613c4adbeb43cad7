#pragma once

// A tolerant JSON reader over a byte buffer: text that starts no value is
// skipped, numbers are floats, and only the errors the parser names stop a parse.

#include "mirell_framework/utils/mirell_json_value.h"
#include "mirell_framework/utils/value_arena.h"

#include <cstddef>
#include <utility>

namespace Pelora::Mirell::Framework::Utils {

class MirellJson
{
public:
    // The parsed tree of `size` bytes (no NUL needed; the caller keeps them), in
    // framework memory, or null after logging the line of the failure. Needs an
    // initialised framework. Release it with Delete (null does nothing): the
    // values of GetRoot go with it.
    static MirellJson* Create(const char* buffer, std::size_t size);
    static void Delete(MirellJson* json);

    // Owns `root` and the arena its values live in.
    MirellJson(Value* root, ValueArena&& arena)
        : m_root(root)
        , m_arena(std::move(arena))
    {
    }
    MirellJson(const MirellJson&) = delete;
    MirellJson& operator=(const MirellJson&) = delete;
    ~MirellJson();

    Value& GetRoot() { return *m_root; }

private:
    Value* m_root;
    ValueArena m_arena;
};

} // namespace Pelora::Mirell::Framework::Utils
