// Arbitrary bytes through the JSON reader, then every accessor over the tree.

#include "fuzz_framework.h"
#include "mirell_framework/utils/mirell_json.h"

#include <cstdint>

using namespace Pelora::Mirell::Framework;
using namespace Pelora::Mirell::Framework::Utils;

namespace {

// Walks the whole tree through the lenient accessors, also past its ends.
void visit(Value& value, int depth)
{
    // The text form of a container repeats its whole subtree; leaves are enough.
    if (!value.IsArray() && !value.IsMap())
        value.GetRawString();
    value.ToInt();
    value.ToFloat();
    value.ToBoolean();
    value[-1].IsError();
    value["Missing"].IsNull();
    if (depth > 64)
        return;
    if (value.IsArray()) {
        for (int i = 0; i <= value.GetSize(); ++i)
            visit(value[i], depth + 1);
    } else if (value.IsMap()) {
        const mrlVector<mrlString>& keys = value.GetKeys();
        for (const mrlString& key : keys)
            visit(value[key.GetRawString()], depth + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FrameworkFuzz::startFrameworkOnce();
    MirellJson* json = MirellJson::Create(reinterpret_cast<const char*>(data), size);
    if (json) {
        visit(json->GetRoot(), 0);
        MirellJson::Delete(json);
    }
    return 0;
}
