/*
 * Holds a parsed JSON tree and answers lookups on it. Values stand in arena memory, so ending one
 * runs its destructor and frees just what it took from the framework later: kept texts, key lists
 * and containers. Arrays and maps start as compact blocks; GetVector and GetMap copy their
 * contents into a framework container, which lookups read from then on. Failed lookups return
 * shared static values instead of null, so StaticInitialize has to run before the first of them.
 */
#include "mirell_framework/utils/mirell_json_value.h"

#include "mirell_framework/framework/mirell_new.h"
#include "utils/map_key_order.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace Pelora::Mirell::Framework::Utils {
namespace {

// Maps with fewer keys are searched in turn: keeping their key order would cost
// more than it saves.
constexpr int smallestSortedMap = 8;

// Stands in for the keys of a value that has none, and of a map that gets no memory for its list.
const mrlVector<mrlString>& emptyKeys()
{
    static const mrlVector<mrlString> keys;
    return keys;
}

// The text form of a value that has none.
const mrlString& noText()
{
    static const mrlString text;
    return text;
}

} // namespace

// The four shared values are null until StaticInitialize has run, and the lookups below
// dereference them without a check.
Value* Value::ErrorValue = nullptr;
Value* Value::NullValue = nullptr;
Value* Value::TrueValue = nullptr;
Value* Value::FalseValue = nullptr;

void Value::StaticInitialize()
{
    // ErrorValue doubles as the mark that the shared values exist, so a repeated call keeps the
    // ones already handed out.
    if (ErrorValue)
        return;
    ErrorValue = mrlNew<Error>(mrlString(""), true);
    NullValue = mrlNew<Utils::NullValue>(true);
    TrueValue = mrlNew<Boolean>(true, true);
    FalseValue = mrlNew<Boolean>(false, true);
}

// Ends a value without freeing its memory, which belongs to the arena. Null and static values are
// passed over, so callers need not sort them out first.
void DeleteValue(Value* value)
{
    if (value && !value->IsStatic())
        value->~Value();
}

Value::~Value()
{
    // The kept text comes from the framework, not the arena, so it would stay allocated if a
    // value's destructor were skipped.
    mrlDelete(m_cachedText);
}

// Keeps a copy inside the value so that callers can be given a reference. A later call overwrites
// the same string: a reference from an earlier GetString then shows the new text, for example one
// with another indent.
const mrlString& Value::KeepText(const mrlString& text)
{
    if (!m_cachedText)
        m_cachedText = mrlNew<mrlString>(text);
    else
        *m_cachedText = text;
    return m_cachedText ? *m_cachedText : noText(); // null when the framework gives no memory
}

const mrlString& Value::GetString(const mrlString&, const mrlString&)
{
    return m_cachedText ? *m_cachedText : noText();
}

const char* Value::GetRawString(const mrlString& defaultValue, const mrlString& indent)
{
    return GetString(defaultValue, indent).GetRawString();
}

// Lookups that a value's type does not support end in the shared error value, so a chain of them
// needs no null checks.
Value& Value::operator[](const char*)
{
    return *ErrorValue;
}

Value& Value::operator[](const mrlString&)
{
    return *ErrorValue;
}

Value& Value::operator[](int)
{
    return *ErrorValue->SetErrorNotForClientCall("Error:type mismatch");
}

const mrlVector<mrlString>& Value::GetKeys()
{
    return emptyKeys();
}

// The base version drops the message; Error's override keeps it.
Value* Value::SetErrorNotForClientCall(const char*)
{
    return ErrorValue;
}

String* String::Create(ValueArena& arena, const char* text, int length)
{
    // The text's own bytes start no later than this.
    const std::size_t size = sizeof(String) - sizeof(String::m_text) + std::size_t(length) + 1;
    // A short text fits within the object's own size, and a longer one runs on past its end into
    // the same allocation. The size must not fall below sizeof(String), because a whole object is
    // constructed there.
    void* memory = arena.Allocate(size > sizeof(String) ? size : sizeof(String), alignof(String));
    if (!memory)
        return nullptr;
    auto* value = new (memory) String(length);
    char* own = value->m_text;
    // memcpy needs valid pointers even for zero bytes, so an empty text is not passed to it.
    if (length > 0)
        std::memcpy(own, text, std::size_t(length));
    own[length] = '\0';
    return value;
}

const mrlString& String::GetString(const mrlString& defaultValue, const mrlString& indent)
{
    // The text of a string does not change, so the copy made by the first call serves the later
    // ones.
    return HasKeptText() ? Value::GetString(defaultValue, indent) : KeepText(mrlString(m_text, m_length));
}

bool String::Equals(const char* text)
{
    // Equal lengths come first, which keeps memcmp inside both texts. A value with a zero byte
    // inside matches no C string, since strlen stops at that byte.
    return std::strlen(text) == std::size_t(m_length) && std::memcmp(m_text, text, std::size_t(m_length)) == 0;
}

bool String::Equals(const mrlString& text)
{
    return text.GetLength() == m_length && std::memcmp(m_text, text.GetRawString(), std::size_t(m_length)) == 0;
}

const mrlString& Float::GetString(const mrlString&, const mrlString&)
{
    char text[64];
    // Six decimals are written, so 0.5 gives "0.500000". The largest float has 39 digits before
    // the point; with sign, point and decimals that is 47 characters, which fits.
    std::snprintf(text, sizeof text, "%f", double(m_value));
    return KeepText(text);
}

int Float::ToInt(int)
{
    // Floats beyond the int range saturate; NaN counts as 0.
    if (std::isnan(m_value))
        return 0;
    // This is 2^31, one above the largest int, which float cannot represent. The next float below
    // is 2147483520, so whatever passes this test converts without overflow.
    if (m_value >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (m_value <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    // The conversion drops the fraction towards zero: -1.9 gives -1.
    return int(m_value);
}

const mrlString& Boolean::GetString(const mrlString&, const mrlString&)
{
    static const mrlString trueText("true");
    static const mrlString falseText("false");
    return m_flag ? trueText : falseText;
}

const mrlString& Utils::NullValue::GetString(const mrlString&, const mrlString&)
{
    static const mrlString text("NullValue");
    return text;
}

Value* Error::SetErrorNotForClientCall(const char* message)
{
    // There is one shared error value, so a message lasts only until the next failed index
    // replaces it.
    m_message = message;
    return this;
}

Array* Array::Create(ValueArena& arena, Value* const* items, int count)
{
    return Make(arena, items, sizeof(Value*), count, false);
}

Array* Array::Create(ValueArena& arena, const float* numbers, int count)
{
    return Make(arena, numbers, sizeof(float), count, true);
}

// Copies the elements, pointers or bare floats, into the arena and then places the array after
// them. On null the caller still has its items to end, as none is ended here.
Array* Array::Make(ValueArena& arena, const void* elements, std::size_t elementBytes, int count, bool holdsNumbers)
{
    void* own = nullptr;
    // An empty array keeps a null pointer, which is not read because the loops over it run zero
    // times.
    if (count > 0) {
        own = arena.Allocate(elementBytes * std::size_t(count), alignof(Value*));
        if (!own)
            return nullptr;
        std::memcpy(own, elements, elementBytes * std::size_t(count));
    }
    void* memory = arena.Allocate(sizeof(Array), alignof(Array));
    return memory ? new (memory) Array(own, count, holdsNumbers) : nullptr;
}

Array::~Array()
{
    // Just one form of the contents is ended. Once a vector exists it holds the items, including
    // changes made through GetVector; for an array of numbers it points at the Float values in
    // m_numberValues, so ending both would run their destructors twice.
    if (m_vector) {
        for (Value* item : *m_vector)
            DeleteValue(item);
        mrlDelete(m_vector);
    } else if (m_numberValues) {
        for (int i = 0; i < m_count; ++i)
            m_numberValues[i].~Float();
    } else if (!m_holdsNumbers) {
        auto* const* items = static_cast<Value* const*>(m_elements);
        for (int i = 0; i < m_count; ++i)
            DeleteValue(items[i]);
    }
    MirellFramework::Deallocate(m_numberValues); // the block the ended Float values stood in
}

// Makes Float values for all the bare numbers at once, on the first request, in a block that stays
// put so that pointers to them remain good. Null means no memory or an array that is not of bare
// numbers; callers test m_holdsNumbers to tell these apart.
Float* Array::NumberValues()
{
    if (m_numberValues || !m_holdsNumbers)
        return m_numberValues;
    m_numberValues = static_cast<Float*>(MirellFramework::Allocate(sizeof(Float) * std::size_t(m_count)));
    if (!m_numberValues)
        return nullptr;
    const float* numbers = GetNumbers();
    for (int i = 0; i < m_count; ++i)
        new (&m_numberValues[i]) Float(numbers[i]);
    return m_numberValues;
}

// Does not check the index, so callers keep it between 0 and GetSize() - 1. The result can be null
// when there is no memory for the Float values.
Value* Array::ItemAt(int index)
{
    if (m_vector)
        return (*m_vector)[index];
    if (!m_holdsNumbers)
        return static_cast<Value* const*>(m_elements)[index];
    Float* numbers = NumberValues();
    return numbers ? &numbers[index] : nullptr;
}

mrlVector<Value*>* Array::GetVector(mrlVector<Value*>* defaultValue)
{
    if (m_vector)
        return m_vector;
    if (m_holdsNumbers && !NumberValues())
        return defaultValue; // without memory for them the elements cannot be asked for
    auto* vector = mrlNew<mrlVector<Value*>>();
    if (!vector)
        return defaultValue;
    vector->Reserve(m_count);
    for (int i = 0; i < m_count; ++i)
        vector->PushBack(ItemAt(i));
    // Set only after the loop, because ItemAt reads m_vector first and would look for the items in
    // the half-filled vector.
    m_vector = vector;
    return m_vector;
}

// Writes one element a line: [1, true] without indent becomes "[", a tab and "1.000000", a tab and
// "true", then "]". The text is built anew on each call, as the indent may differ and the items
// may have changed through GetVector.
const mrlString& Array::GetString(const mrlString& defaultValue, const mrlString& indent)
{
    const mrlString inner = indent + "\t";
    mrlString text = indent + "[\n";
    for (int i = 0; i < GetSize(); ++i) {
        Value* item = ItemAt(i);
        const mrlString& itemText = item ? item->GetString(defaultValue, inner) : Value::NullValue->GetString();
        text = text + inner + itemText + "\n";
    }
    return KeepText(text + indent + "]\n");
}

Value& Array::operator[](int index)
{
    if (index < 0 || index >= GetSize())
        return *ErrorValue->SetErrorNotForClientCall("Error:index out of bounds");
    Value* item = ItemAt(index);
    // A missing item and a JSON null look the same to the caller: both give the shared null value.
    return item && !item->IsNull() ? *item : *NullValue;
}

Map* Map::Create(ValueArena& arena, const MapEntry* entries, int count)
{
    mrlVector<int> sorted;
    sorted.Resize(count);
    MapKeyOrder::Sort(entries, count, sorted.GetPtr());
    int distinct = 0;
    // Equal keys are neighbours in key order, so each key that differs from the one before it
    // counts once. Keys b, aa, b at positions 0, 1, 2 sort to 0, 2, 1 and give 2 distinct keys.
    for (int i = 0; i < count; ++i)
        distinct += i == 0 || !MapKeyOrder::SameKey(entries[sorted[i - 1]], entries[sorted[i]]);
    // The key order lies right behind the entries in the same block. KeepsOrder has to apply the
    // same limit, or Sorted would be read where no room was made for it.
    const std::size_t orderBytes = distinct >= smallestSortedMap ? sizeof(int) * std::size_t(distinct) : 0;
    void* own = nullptr;
    if (distinct > 0) {
        own = arena.Allocate(sizeof(MapEntry) * std::size_t(distinct) + orderBytes, alignof(MapEntry));
        if (!own)
            return nullptr;
    }
    // Both allocations come before Fill, so on a failure no key or value has been ended and the
    // caller still has them all.
    void* memory = arena.Allocate(sizeof(Map), alignof(Map));
    if (!memory)
        return nullptr;
    Map* map = new (memory) Map(static_cast<MapEntry*>(own), distinct);
    map->Fill(entries, count, sorted.GetPtr());
    return map;
}

bool Map::KeepsOrder() const
{
    return m_count >= smallestSortedMap;
}

// Places each distinct key where it first stood, with the value that was read last for it. For b,
// aa, b the result is b with the third value, then aa with its own; the first value of b and its
// second key are ended.
void Map::Fill(const MapEntry* entries, int count, const int* sorted)
{
    // Per position read: the position whose value the entry takes, or -1 for a
    // repeated key; once the entry is placed, its place among this map's entries.
    mrlVector<int> slot;
    slot.Resize(count, -1);
    for (int run = 0; run < count;) {
        int next = run + 1;
        while (next < count && MapKeyOrder::SameKey(entries[sorted[next]], entries[sorted[run]]))
            ++next;
        // Within a run the positions rise, so the last one has the value to keep and the earlier
        // values are ended.
        for (int k = run; k < next - 1; ++k)
            DeleteValue(entries[sorted[k]].value);
        slot[sorted[run]] = sorted[next - 1];
        run = next;
    }
    int placed = 0;
    for (int i = 0; i < count; ++i) {
        if (slot[i] < 0) {
            DeleteValue(entries[i].key); // a repeated key
            continue;
        }
        m_entries[placed] = {entries[i].key, entries[slot[i]].value};
        // From here slot[i] holds a place instead of a position. That works because each slot is
        // read before it is replaced and later turns read later slots only; repeated keys stay at
        // -1, which the last loop depends on.
        slot[i] = placed++;
    }
    if (!KeepsOrder())
        return;
    // The first of each run of equal keys in key order is the one placed.
    int* order = Sorted();
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        if (slot[sorted[i]] >= 0)
            order[kept++] = slot[sorted[i]];
    }
}

Map::~Map()
{
    // After GetMap the container holds the values and may have more of them than m_entries, so
    // they are ended from there and not from both.
    if (m_map) {
        for (auto& entry : *m_map)
            DeleteValue(entry.Second);
        mrlDelete(m_map);
    } else {
        for (int i = 0; i < m_count; ++i)
            DeleteValue(m_entries[i].value);
    }
    // The keys stay in m_entries in either form, since GetMap copies only their text.
    for (int i = 0; i < m_count; ++i)
        DeleteValue(m_entries[i].key);
    if (m_keys)
        mrlDelete(m_keys);
}

int Map::Find(const char* key, int length)
{
    const int count = GetSize();
    // Entries added through GetMap or operator[] are searched in turn after this
    // map's own ones, as long as none of those were taken away.
    int searched = 0;
    // With 10 own entries and one added, the first 10 are searched here and position 10 in the
    // loop below. With one taken away the positions no longer match m_entries, so everything is
    // searched in turn from 0.
    if (count >= m_count) {
        if (KeepsOrder()) {
            const int found = MapKeyOrder::Find(m_entries, Sorted(), m_count, key, length);
            if (found >= 0)
                return found;
        } else {
            for (int i = 0; i < m_count; ++i) {
                if (MapKeyOrder::Compare(key, length, *m_entries[i].key) == 0)
                    return i;
            }
        }
        searched = m_count;
    }
    for (int i = searched; i < count; ++i) {
        const mrlString& own = m_map->begin()[i].First;
        if (own.GetLength() == length && std::memcmp(own.GetRawString(), key, std::size_t(length)) == 0)
            return i;
    }
    return -1;
}

Value* Map::ValueAt(int position) const
{
    return m_map ? m_map->begin()[position].Second : m_entries[position].value;
}

mrlMap<mrlString, Value*>* Map::GetMap(mrlMap<mrlString, Value*>* defaultValue)
{
    if (m_map)
        return m_map;
    auto* map = mrlNew<mrlMap<mrlString, Value*>>();
    if (!map)
        return defaultValue;
    map->Reserve(m_count);
    // Appending in the order of m_entries gives each key the same position in both forms, which
    // Find and ValueAt rely on.
    for (int i = 0; i < m_count; ++i) {
        const String& key = *m_entries[i].key;
        map->AppendKey(mrlString(key.GetText(), key.GetLength()));
        (map->end() - 1)->Second = m_entries[i].value;
    }
    m_map = map;
    return m_map;
}

// The result is meant for reading and is not JSON: keys and strings have no quotes and entries no
// commas. An entry a with the number 1 becomes a tab and "a : 1.000000".
const mrlString& Map::GetString(const mrlString& defaultValue, const mrlString& indent)
{
    const mrlString inner = indent + "\t";
    mrlString text = indent + "{\n";
    for (int i = 0; i < GetSize(); ++i) {
        Value* value = ValueAt(i);
        const mrlString& valueText = value ? value->GetString(defaultValue, inner) : Value::NullValue->GetString();
        text = text + inner;
        if (m_map) {
            const mrlString& key = m_map->begin()[i].First;
            // Appending with the length keeps a key whole even when it has a zero byte inside.
            text.Append(key.GetRawString(), key.GetLength());
        } else {
            text.Append(m_entries[i].key->GetText(), m_entries[i].key->GetLength());
        }
        text = text + " : " + valueText + "\n";
    }
    return KeepText(text + indent + "}\n");
}

// Unlike the mrlString version, this one leaves the map as it is when the key is missing.
Value& Map::operator[](const char* key)
{
    const int found = Find(key, int(std::strlen(key)));
    Value* value = found >= 0 ? ValueAt(found) : nullptr;
    return value && !value->IsNull() ? *value : *NullValue;
}

// Looking up a missing key changes the map: it moves to its container form and grows by one entry,
// so GetSize and later positions can differ after a mere read.
Value& Map::operator[](const mrlString& key)
{
    const int found = Find(key.GetRawString(), key.GetLength());
    if (found < 0) {
        if (mrlMap<mrlString, Value*>* map = GetMap())
            map->AppendKey(key); // a missing key gets an empty entry
        return *NullValue;
    }
    Value* value = ValueAt(found);
    return value && !value->IsNull() ? *value : *NullValue;
}

// The list is made on the first call and kept, so a key added after that is not in it.
const mrlVector<mrlString>& Map::GetKeys()
{
    if (!m_keys) {
        m_keys = mrlNew<mrlVector<mrlString>>();
        if (!m_keys)
            return emptyKeys();
        m_keys->Reserve(GetSize());
        for (int i = 0; i < GetSize(); ++i) {
            if (m_map)
                m_keys->PushBack(m_map->begin()[i].First);
            else
                m_keys->PushBack(mrlString(m_entries[i].key->GetText(), m_entries[i].key->GetLength()));
        }
    }
    return *m_keys;
}

} // namespace Pelora::Mirell::Framework::Utils
