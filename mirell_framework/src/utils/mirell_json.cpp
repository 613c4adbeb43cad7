/*
 * Turns a buffer into a MirellJson that is given both the value tree and the arena the tree stands
 * in.
 */
#include "mirell_framework/utils/mirell_json.h"

#include "mirell_framework/framework/mirell_new.h"
#include "utils/json_parser.h"

#include <cstdio>

namespace Pelora::Mirell::Framework::Utils {

MirellJson* MirellJson::Create(const char* buffer, std::size_t size)
{
    JsonParser parser(buffer, size);
    Value* root = parser.Parse();
    if (parser.GetError()) {
        char text[64];
        std::snprintf(text, sizeof text, "Json parse error : @line %d\n", parser.GetLineCount() + 1);
        MirellFramework::Log(MirellLogLevel_Info, "[MRL][I]%s\n", text);
        DeleteValue(root);
        return nullptr;
    }
    if (!root)
        return nullptr; // the buffer holds no value
    ValueArena arena = parser.TakeArena();
    MirellJson* json = mrlNew<MirellJson>(root, std::move(arena));
    if (!json)
        DeleteValue(root); // before `arena`, which still holds the tree's memory, goes
    return json;
}

void MirellJson::Delete(MirellJson* json)
{
    mrlDelete(json);
}

MirellJson::~MirellJson()
{
    // Runs the destructors of the tree's values; their own memory is the arena's and is not freed
    // here.
    DeleteValue(m_root);
}

} // namespace Pelora::Mirell::Framework::Utils
