/*
 * Orders and searches a map's entries through an array of positions, so the entries themselves
 * stay in file order. Sorting, testing for equal keys and searching all go through Compare,
 * because a binary search works only on the order the sort used.
 */
#include "utils/map_key_order.h"

#include <algorithm>
#include <cstring>

namespace Pelora::Mirell::Framework::Utils::MapKeyOrder {

int Compare(const char* text, int length, const String& key)
{
    // Lengths decide first, so "b" comes before "aa", and memcmp below stays within both texts.
    if (length != key.GetLength())
        return length < key.GetLength() ? -1 : 1;
    return std::memcmp(text, key.GetText(), std::size_t(length));
}

bool SameKey(const MapEntry& first, const MapEntry& second)
{
    return Compare(first.key->GetText(), first.key->GetLength(), *second.key) == 0;
}

void Sort(const MapEntry* entries, int count, int* positions)
{
    for (int i = 0; i < count; ++i)
        positions[i] = i;
    std::sort(positions, positions + count, [entries](int a, int b) {
        const String& key = *entries[a].key;
        const int order = Compare(key.GetText(), key.GetLength(), *entries[b].key);
        // std::sort may reorder equals; comparing positions keeps repeated keys in file order,
        // which Map::Fill relies on.
        return order != 0 ? order < 0 : a < b;
    });
}

int Find(const MapEntry* entries, const int* sorted, int count, const char* text, int length)
{
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        const int order = Compare(text, length, *entries[sorted[middle]].key);
        if (order == 0)
            return sorted[middle];
        if (order < 0)
            high = middle;
        else
            low = middle + 1;
    }
    return -1;
}

} // namespace Pelora::Mirell::Framework::Utils::MapKeyOrder
