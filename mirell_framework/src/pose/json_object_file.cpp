/*
 * Parses a buffer and hands the document to the caller, who then owns it, only if its root is an
 * object.
 */
#include "json_object_file.h"

#include "mirell_framework/framework/mirell_framework.h"

namespace Pelora::Mirell::Framework::JsonFiles {

Utils::MirellJson* ParseObjectFile(const char* buffer, std::size_t size, const char* fileDescription)
{
    Utils::MirellJson* json = Utils::MirellJson::Create(buffer, size);
    if (!json) {
        MirellFramework::Log(MirellLogLevel_Warning, "[MRL][W]Failed to read the %s: it is not valid JSON.\n",
                             fileDescription);
        return nullptr;
    }
    if (!json->GetRoot().IsMap()) {
        MirellFramework::Log(MirellLogLevel_Warning, "[MRL][W]Failed to read the %s: its root is not an object.\n",
                             fileDescription);
        // The caller receives null and could not release the document, so it has to go here.
        Utils::MirellJson::Delete(json);
        return nullptr;
    }
    return json;
}

} // namespace Pelora::Mirell::Framework::JsonFiles
