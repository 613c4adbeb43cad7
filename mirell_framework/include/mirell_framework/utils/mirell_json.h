#pragma once

// A tolerant JSON reader over a byte buffer: text that starts no value is
// skipped, numbers are floats, and only the errors the parser names stop a parse.

#include "mirell_framework/utils/mirell_json_value.h"

#include <cstddef>

namespace Pelora::Mirell::Framework::Utils {

class MirellJson
{
public:
    // The parsed tree, or null after logging the line of the failure.
    static MirellJson* Create(const char* buffer, std::size_t size);
    static void Delete(MirellJson* json);

    // Owns `root`.
    explicit MirellJson(Value* root) : m_root(root) {}
    MirellJson(const MirellJson&) = delete;
    MirellJson& operator=(const MirellJson&) = delete;
    ~MirellJson();

    Value& GetRoot() { return *m_root; }

private:
    Value* m_root;
};

} // namespace Pelora::Mirell::Framework::Utils
