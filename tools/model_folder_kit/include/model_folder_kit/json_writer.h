#pragma once

// A tiny JSON value tree and its text form, enough to write the model's JSON files.
// Object members keep the order in which they are given, so the files read the same
// on every build.
//
//     Json::Value meta = Json::Object{{"Duration", 3.0}, {"Loop", true}};
//     std::string text = Json::format(Json::Object{{"Version", 3}, {"Meta", meta}});

#include <cstddef>
#include <string>
#include <variant>
#include <vector>

namespace ModelFolderKit::Json {

class Value;
struct Member;
using Array = std::vector<Value>;
using Object = std::vector<Member>;

class Value
{
public:
    Value(std::nullptr_t) { }
    Value(bool value)
        : m_data(value)
    {
    }
    Value(int value)
        : m_data(double(value))
    {
    }
    Value(double value)
        : m_data(value)
    {
    }
    Value(const char* text)
        : m_data(std::string(text))
    {
    }
    Value(std::string text)
        : m_data(std::move(text))
    {
    }
    Value(Array elements)
        : m_data(std::move(elements))
    {
    }
    Value(Object members)
        : m_data(std::move(members))
    {
    }

private:
    friend std::string format(const Value& document);
    void write(std::string& out, int depth) const;

    std::variant<std::nullptr_t, bool, double, std::string, Array, Object> m_data;
};

struct Member
{
    std::string key;
    Value value;
};

// The text form of a whole document: tab-indented, one member per line, arrays of
// plain values on one line, numbers in their shortest exact form, a final line feed.
// Throws std::invalid_argument for a number that JSON cannot hold (infinite or NaN).
std::string format(const Value& document);

} // namespace ModelFolderKit::Json
