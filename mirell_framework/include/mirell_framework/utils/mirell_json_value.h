#pragma once

// The value tree of the JSON reader. Accessors never fail: a missing key, a wrong
// type or an index out of range gives a shared null or error value, whose
// conversions return the caller's default, so lookups can be chained.
//
// Ownership: the values of a parsed tree live in its document's ValueArena. A
// container owns its elements: ending it (DeleteValue) ends them, and the arena
// gives back the memory of all of them at once. The shared values are never ended.
// An array of nothing but numbers keeps them as floats; it makes Float values for
// them, in one block of its own, only when an element is asked for as a value.
// Containers keep their elements in the arena, in arrays of exactly their size.

#include "mirell_framework/type/mrl_map.h"
#include "mirell_framework/type/mrl_string.h"
#include "mirell_framework/type/mrl_vector.h"
#include "mirell_framework/utils/value_arena.h"

#include <cstddef>

namespace Pelora::Mirell::Framework::Utils {

class Value
{
public:
    Value() = default;
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
    virtual ~Value();

    // The text form; a value that makes it keeps it until it is asked again.
    virtual const mrlString& GetString(const mrlString& defaultValue = "", const mrlString& indent = "");
    virtual const char* GetRawString(const mrlString& defaultValue = "", const mrlString& indent = "");
    virtual int ToInt(int defaultValue = 0) { return defaultValue; }
    virtual float ToFloat(float defaultValue = 0.0f) { return defaultValue; }
    virtual bool ToBoolean(bool defaultValue = false) { return defaultValue; }
    virtual int GetSize() { return 0; }
    virtual mrlVector<Value*>* GetVector(mrlVector<Value*>* defaultValue = nullptr) { return defaultValue; }
    virtual mrlMap<mrlString, Value*>* GetMap(mrlMap<mrlString, Value*>* defaultValue = nullptr)
    {
        return defaultValue;
    }
    virtual Value& operator[](const char* key);
    virtual Value& operator[](const mrlString& key);
    virtual Value& operator[](int index);
    virtual const mrlVector<mrlString>& GetKeys();
    virtual bool IsError() { return false; }
    virtual bool IsNull() { return false; }
    virtual bool IsBool() { return false; }
    virtual bool IsFloat() { return false; }
    virtual bool IsString() { return false; }
    virtual bool IsArray() { return false; }
    virtual bool IsMap() { return false; }
    virtual bool Equals(bool) { return false; }
    virtual bool Equals(float) { return false; }
    virtual bool Equals(int) { return false; }
    virtual bool Equals(const char*) { return false; }
    virtual bool Equals(const mrlString&) { return false; }
    // Shared values are never deleted by the containers that hold them.
    virtual bool IsStatic() { return false; }
    // The shared error value; an Error sets its own message and returns itself.
    virtual Value* SetErrorNotForClientCall(const char* message);

    // The shared values, created once by the framework's initialisation.
    static void StaticInitialize();
    static Value* ErrorValue; // static Error
    static Value* NullValue;  // static NullValue
    static Value* TrueValue;
    static Value* FalseValue;

protected:
    // Keeps `text` as this value's text form and returns the kept copy.
    const mrlString& KeepText(const mrlString& text);
    bool HasKeptText() const { return m_cachedText != nullptr; }

private:
    // Made on the first KeepText: most values are never asked for their text.
    mrlString* m_cachedText = nullptr;
};

// Keeps its text in its own last bytes, which run on past its end in the arena for
// a text of more than three bytes; NUL-terminated. The mrlString that GetString
// answers is made only when asked for.
class String : public Value
{
public:
    // A new String of the `length` bytes at `text` in `arena`, or null when it has
    // no memory.
    static String* Create(ValueArena& arena, const char* text, int length);

    const mrlString& GetString(const mrlString& = "", const mrlString& = "") override;
    const char* GetRawString(const mrlString& = "", const mrlString& = "") override { return m_text; }
    bool IsString() override { return true; }
    bool Equals(const char* text) override;
    bool Equals(const mrlString& text) override;
    int GetLength() const { return m_length; }
    const char* GetText() const { return m_text; }

private:
    explicit String(int length)
        : m_length(length)
    {
    }

    int m_length;
    char m_text[4];
};

class Float : public Value
{
public:
    explicit Float(float value)
        : m_value(value)
    {
    }
    const mrlString& GetString(const mrlString& = "", const mrlString& = "") override;
    int ToInt(int = 0) override;
    float ToFloat(float = 0.0f) override { return m_value; }
    bool IsFloat() override { return true; }
    bool Equals(float value) override { return m_value == value; }
    bool Equals(int value) override { return m_value == float(value); }

private:
    float m_value;
};

class Boolean : public Value
{
public:
    explicit Boolean(bool flag, bool isStatic)
        : m_flag(flag)
        , m_static(isStatic)
    {
    }
    const mrlString& GetString(const mrlString& = "", const mrlString& = "") override;
    bool ToBoolean(bool = false) override { return m_flag; }
    bool IsBool() override { return true; }
    bool Equals(bool flag) override { return m_flag == flag; }
    bool IsStatic() override { return m_static; }

private:
    bool m_flag;
    bool m_static;
};

class NullValue : public Value
{
public:
    explicit NullValue(bool isStatic = false)
        : m_static(isStatic)
    {
    }
    const mrlString& GetString(const mrlString& = "", const mrlString& = "") override;
    bool IsNull() override { return true; }
    bool IsStatic() override { return m_static; }

private:
    bool m_static;
};

// Answers true to both the is-error and the is-string query.
class Error : public Value
{
public:
    Error(const mrlString& message, bool isStatic)
        : m_message(message)
        , m_static(isStatic)
    {
    }
    const mrlString& GetString(const mrlString& = "", const mrlString& = "") override { return m_message; }
    bool IsError() override { return true; }
    bool IsString() override { return true; }
    bool IsStatic() override { return m_static; }
    Value* SetErrorNotForClientCall(const char* message) override;

private:
    mrlString m_message;
    bool m_static;
};

class Array : public Value
{
public:
    // A new Array in `arena` owning the `count` values at `items`, or of the `count`
    // numbers at `numbers`; both are copied into the arena. Null when it has no
    // memory.
    static Array* Create(ValueArena& arena, Value* const* items, int count);
    static Array* Create(ValueArena& arena, const float* numbers, int count);
    ~Array() override;
    const mrlString& GetString(const mrlString& defaultValue = "", const mrlString& indent = "") override;
    Value& operator[](int index) override;
    Value& operator[](const char* key) override { return Value::operator[](key); }
    Value& operator[](const mrlString& key) override { return Value::operator[](key); }
    int GetSize() override { return m_vector ? m_vector->GetSize() : m_count; }
    // Made on the first call; from then on it holds the elements.
    mrlVector<Value*>* GetVector(mrlVector<Value*>* = nullptr) override;
    bool IsArray() override { return true; }

    // The elements as floats when they are all numbers, else null (also for an
    // empty array): a long array of numbers is read this way without a value per
    // element.
    const float* GetNumbers() const { return m_holdsNumbers ? static_cast<const float*>(m_elements) : nullptr; }

private:
    Array(void* elements, int count, bool holdsNumbers)
        : m_elements(elements)
        , m_count(count)
        , m_holdsNumbers(holdsNumbers && count > 0)
    {
    }
    // The Array of `count` elements of `elementBytes` each, copied into `arena`.
    static Array* Make(ValueArena& arena, const void* elements, std::size_t elementBytes, int count, bool holdsNumbers);
    // The element at `index` (within the size) as a value, or null when there is
    // no memory to make it.
    Value* ItemAt(int index);
    // The Float values for the numbers, all in one block, made on the first call.
    Float* NumberValues();

    // The elements in the arena: `m_count` value pointers, or floats.
    void* m_elements;
    int m_count;
    bool m_holdsNumbers;
    Float* m_numberValues = nullptr;
    mrlVector<Value*>* m_vector = nullptr;
};

// One entry of a map as read: its key, a String in the arena, and its value.
struct MapEntry
{
    String* key;
    Value* value;
};

class Map : public Value
{
public:
    // A new Map in `arena` owning the keys and values of the `count` entries at
    // `entries`, or null (owning nothing) when the arena has no memory. A repeated
    // key keeps the place of its first entry and the last value, and the earlier
    // values are ended.
    static Map* Create(ValueArena& arena, const MapEntry* entries, int count);
    ~Map() override;
    const mrlString& GetString(const mrlString& defaultValue = "", const mrlString& indent = "") override;
    Value& operator[](const char* key) override;
    // A missing key is added with an empty entry; the shared null is returned.
    Value& operator[](const mrlString& key) override;
    Value& operator[](int index) override { return Value::operator[](index); }
    const mrlVector<mrlString>& GetKeys() override;
    int GetSize() override { return m_map ? m_map->GetSize() : m_count; }
    // Made on the first call (or when a key is added); from then on it holds the entries.
    mrlMap<mrlString, Value*>* GetMap(mrlMap<mrlString, Value*>* defaultValue = nullptr) override;
    bool IsMap() override { return true; }

private:
    Map(MapEntry* entries, int count)
        : m_entries(entries)
        , m_count(count)
    {
    }
    // Takes the entries read into this map's own ones; `sorted` holds their
    // positions in key order.
    void Fill(const MapEntry* entries, int count, const int* sorted);
    // A large map keeps the positions of its own entries in key order right
    // behind them, so that it finds a key in log time; a small one searches.
    bool KeepsOrder() const;
    int* Sorted() const { return reinterpret_cast<int*>(m_entries + m_count); }
    // The position of the entry whose key is `key` (of `length` bytes), or -1.
    int Find(const char* key, int length);
    Value* ValueAt(int position) const;

    // The entries in the arena, with distinct keys, in file order.
    MapEntry* m_entries;
    int m_count;
    mrlMap<mrlString, Value*>* m_map = nullptr;
    mrlVector<mrlString>* m_keys = nullptr;
};

// Ends a value of a parsed tree and everything it holds, unless it is a shared one.
// Its memory goes back with the arena it lives in.
void DeleteValue(Value* value);

} // namespace Pelora::Mirell::Framework::Utils
