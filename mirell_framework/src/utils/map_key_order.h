#pragma once

// The order in which a JSON map finds its keys: by length, then by bytes. It needs
// no hashing, so no choice of keys in a file can make building a map or looking a
// key up slow.

#include "mirell_framework/utils/mirell_json_value.h"

namespace Pelora::Mirell::Framework::Utils::MapKeyOrder {

// Below zero, zero or above zero as `text` of `length` bytes comes before, with or
// after `key`.
int Compare(const char* text, int length, const String& key);

bool SameKey(const MapEntry& first, const MapEntry& second);

// Fills `positions` with 0 to count - 1, sorted by the keys of `entries`; equal
// keys keep their file order.
void Sort(const MapEntry* entries, int count, int* positions);

// The position of the entry whose key is `text`, found through `sorted` (the
// positions of `count` entries in key order), or -1.
int Find(const MapEntry* entries, const int* sorted, int count, const char* text, int length);

} // namespace Pelora::Mirell::Framework::Utils::MapKeyOrder
