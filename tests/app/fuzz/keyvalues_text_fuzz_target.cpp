// Arbitrary bytes as KeyValues text, as a library list or app manifest from the user's
// disk may hold them. Refused text is an answer; anything else (a crash, a sanitizer
// report, a hang, an entry that is both a block and a string) is a fault.

#include "platform/keyvalues_text.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Visits every entry and looks each key up again, as the Steam readers do.
void walk(const Vantor::KeyValue& block)
{
    for (const Vantor::KeyValue& entry : block.children) {
        if (entry.isBlock ? !entry.value.isEmpty() : !entry.children.empty())
            std::abort();
        if (!block.child(entry.key))
            std::abort();
        walk(entry);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    if (const std::optional<Vantor::KeyValues> entries = Vantor::parseKeyValues(text)) {
        Vantor::KeyValue root;
        root.isBlock = true;
        root.children = *entries;
        walk(root);
    }
    return 0;
}
