#pragma once

// What the readers of the animation files share: opening a file whose top level
// must be an object, and telling absent values from unusable ones.

#include "mirell_framework/utils/mirell_json.h"

#include <cstddef>

namespace Pelora::Mirell::Framework::JsonReading {

// The parsed file, or null after one warning that names `fileKind` ("motion")
// when the buffer is missing, does not parse or its top level is not an object.
Utils::MirellJson* openObject(const char* buffer, std::size_t size, const char* fileKind);

// A missing key, an explicit null, or a key looked up in something that is not
// an object.
bool isAbsent(Utils::Value& value);

// Text in the file (the reader's error values also answer to IsString).
bool isText(Utils::Value& value);

// The size of an array; 0 when `value` is absent, and 0 after a warning naming
// `what` when it is something else.
int arraySize(Utils::Value& value, const char* what);

// True, with `number` set, when `value` is a finite number.
bool readNumber(Utils::Value& value, float& number);

// True when `value` is absent (`number` unchanged) or a finite number (`number`
// set); false when it is there but unusable.
bool readOptionalNumber(Utils::Value& value, float& number);

} // namespace Pelora::Mirell::Framework::JsonReading
