/*
 * Helpers that open a JSON buffer and check its values before use. Callers get plain results, a
 * null, 0 or false, while a warning is logged for a file that cannot be used or a value that
 * should have been an array.
 */
#include "utils/json_file_reading.h"

#include "mirell_framework/framework/mirell_framework.h"

#include <cmath>

namespace Pelora::Mirell::Framework::JsonReading {

Utils::MirellJson* openObject(const char* buffer, std::size_t size, const char* fileKind)
{
    Utils::MirellJson* json = buffer ? Utils::MirellJson::Create(buffer, size) : nullptr;
    if (!json) {
        MirellFramework::Log(MirellLogLevel_Warning, "[MRL][W]Failed to read the %s file: it is not valid JSON.\n",
                             fileKind);
        return nullptr;
    }
    if (!json->GetRoot().IsMap()) {
        // The caller only gets null and could not release the parsed tree, so it is deleted here.
        Utils::MirellJson::Delete(json);
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Failed to read the %s file: its top level is not an object.\n", fileKind);
        return nullptr;
    }
    return json;
}

bool isAbsent(Utils::Value& value)
{
    return value.IsNull() || value.IsError();
}

bool isText(Utils::Value& value)
{
    return value.IsString() && !value.IsError();
}

int arraySize(Utils::Value& value, const char* what)
{
    if (value.IsArray())
        return value.GetSize();
    if (!isAbsent(value))
        MirellFramework::Log(MirellLogLevel_Warning, "[MRL][W]%s is not an array and is ignored.\n", what);
    return 0;
}

bool readNumber(Utils::Value& value, float& number)
{
    // An oversized number such as 1e999 is parsed as infinity, so the type check alone would let
    // it through. `number` is left untouched on failure.
    if (!value.IsFloat() || !std::isfinite(value.ToFloat()))
        return false;
    number = value.ToFloat();
    return true;
}

bool readOptionalNumber(Utils::Value& value, float& number)
{
    // Absence is tested first, so the caller's default in `number` survives a missing key.
    return isAbsent(value) || readNumber(value, number);
}

} // namespace Pelora::Mirell::Framework::JsonReading
