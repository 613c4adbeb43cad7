#pragma once

// Helpers shared by the readers of the pose and display-information files.

#include "mirell_framework/utils/mirell_json.h"

#include <cstddef>

namespace Pelora::Mirell::Framework::JsonFiles {

// The parsed file when it is JSON whose root is an object; else null after one
// warning that names `fileDescription` ("pose file") and what is wrong with it.
Utils::MirellJson* ParseObjectFile(const char* buffer, std::size_t size, const char* fileDescription);

// Whether `value` is a text of the file (a missing key or a wrong type gives a
// shared null or error value, and the error value also answers as a string).
inline bool IsText(Utils::Value& value)
{
    return value.IsString() && !value.IsError();
}

} // namespace Pelora::Mirell::Framework::JsonFiles
