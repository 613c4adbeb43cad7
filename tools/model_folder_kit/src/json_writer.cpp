/*
 * Turns a Value tree into indented JSON text, appending to one string that the recursive calls
 * share. format starts Value::write at depth 0 and adds a final newline; write picks its branch by
 * the type held and goes one level deeper for arrays and objects. Object members each get their
 * own line, while an array stays on one line unless it holds another array or object.
 */
#include "model_folder_kit/json_writer.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace ModelFolderKit::Json {
namespace {

void writeNumber(std::string& out, double number)
{
    // NaN and infinity have no JSON form, so they end the whole write with an exception.
    if (!std::isfinite(number))
        throw std::invalid_argument("JSON cannot hold the number " + std::to_string(number));
    char digits[32];
    // Gives the shortest text that reads back as the same double, whatever the locale: 0.1 becomes
    // 0.1 and 30.0 becomes 30, so counts print without a decimal point. That form needs at most 24
    // characters, so the buffer cannot run out.
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, result.ptr);
}

void writeString(std::string& out, const std::string& text)
{
    static const char hexDigits[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the control
        // character test below without this cast.
        const auto code = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (code < 0x20) {
            out += "\\u00";
            out += hexDigits[code >> 4];
            out += hexDigits[code & 15];
        } else {
            out += c; // UTF-8 passes through unchanged
        }
    }
    out += '"';
}

void newLine(std::string& out, int depth)
{
    out += '\n';
    out.append(std::size_t(depth), '\t');
}

} // namespace

void Value::write(std::string& out, int depth) const
{
    if (std::holds_alternative<std::nullptr_t>(m_data)) {
        out += "null";
    } else if (const bool* flag = std::get_if<bool>(&m_data)) {
        out += *flag ? "true" : "false";
    } else if (const double* number = std::get_if<double>(&m_data)) {
        writeNumber(out, *number);
    } else if (const std::string* text = std::get_if<std::string>(&m_data)) {
        writeString(out, *text);
    } else if (const Array* elements = std::get_if<Array>(&m_data)) {
        // An empty array stays flat and comes out as [].
        bool flat = true;
        for (const Value& element : *elements)
            flat = flat && !std::holds_alternative<Array>(element.m_data)
                   && !std::holds_alternative<Object>(element.m_data);
        out += '[';
        for (std::size_t i = 0; i < elements->size(); ++i) {
            if (i > 0)
                out += flat ? ", " : ",";
            if (!flat)
                newLine(out, depth + 1);
            (*elements)[i].write(out, depth + 1);
        }
        if (!flat && !elements->empty())
            newLine(out, depth);
        out += ']';
    } else {
        const Object& members = std::get<Object>(m_data);
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0)
                out += ',';
            newLine(out, depth + 1);
            writeString(out, members[i].key);
            out += ": ";
            members[i].value.write(out, depth + 1);
        }
        if (!members.empty())
            newLine(out, depth);
        out += '}';
    }
}

std::string format(const Value& document)
{
    std::string out;
    document.write(out, 0);
    out += '\n';
    return out;
}

} // namespace ModelFolderKit::Json
