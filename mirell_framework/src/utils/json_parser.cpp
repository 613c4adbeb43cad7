/*
 * Parses JSON text by recursive descent into values created in an arena. Elements of unfinished
 * arrays and maps wait on stacks shared by all nesting levels; a level remembers where its part
 * begins, hands that part to the container when it closes, and cuts the stack back. The first
 * error is kept in m_error and makes the levels above give up, so a null result alone does not
 * tell failure from a missing value. Stray text between tokens is largely passed over rather than
 * refused.
 */
#include "utils/json_parser.h"

#include "utils/number_text.h"

namespace Pelora::Mirell::Framework::Utils {
namespace {

// Deeper nesting than this is refused rather than risking the stack.
constexpr int largestNesting = 512;

// Letters belong to the run because a number may continue with an exponent or be a word such as
// "-nan".
bool isNumberCharacter(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '+' || c == '-'
           || c == '.';
}

// Ends what an element on a pending stack holds.
void end(Value* item)
{
    DeleteValue(item);
}

// Key and value are stacked as a pair, so an abandoned map has to end both.
void end(const MapEntry& entry)
{
    DeleteValue(entry.key);
    DeleteValue(entry.value);
}

// Takes the pending elements from `first` on off their stack, ending them unless a
// container now owns them.
template <typename Pending>
void unstack(mrlVector<Pending>& pending, int first, bool owned)
{
    if (!owned) {
        for (int i = first; i < pending.GetSize(); ++i)
            end(pending[i]);
    }
    pending.Resize(first);
}

} // namespace

// Reports a failed allocation through Fail(), so callers can check m_error instead of handling
// null in their own way.
template <typename T, typename... Arguments>
T* JsonParser::Create(Arguments&&... arguments)
{
    T* value = m_arena.Create<T>(std::forward<Arguments>(arguments)...);
    if (!value)
        Fail("out of memory");
    return value;
}

// Numbers travel as bare floats and get a Float value here, once one is really needed; an array of
// numbers alone avoids that allocation.
Value* JsonParser::MakeValue(const Element& element)
{
    return element.isNumber ? Create<Float>(element.number) : element.value;
}

// Moves the current array's numbers to the item stack in their order. Numbers before `first`
// belong to enclosing arrays and stay. If an allocation fails, m_error is set and the caller drops
// the array.
void JsonParser::NumbersToValues(int first)
{
    for (int i = first; i < m_pendingNumbers.GetSize(); ++i) {
        if (Value* number = Create<Float>(m_pendingNumbers[i]))
            m_pendingItems.PushBack(number);
    }
    m_pendingNumbers.Resize(first);
}

// Reads one value and stops behind it; whatever text follows is not looked at.
Value* JsonParser::Parse()
{
    return MakeValue(ParseValue());
}

// The first message wins, so the cause found deepest down is not replaced by what the enclosing
// levels report afterwards.
void JsonParser::Fail(const char* message)
{
    if (!m_error)
        m_error = message;
}

// Returns the first of the wanted characters without stepping over it, so the caller advances past
// it. '\0' means the end of the buffer; a zero byte in the text is skipped like other unwanted
// characters.
template <char... Stops>
char JsonParser::SkipUntil()
{
    for (; !AtEnd(); ++m_position) {
        const char c = m_buffer[m_position];
        if (((c == Stops) || ...))
            return c;
        if (c == '\n')
            ++m_lineCount;
    }
    return '\0';
}

// Skips to the start of a value and picks the reader by its first character. An empty result means
// an error if m_error is set, and otherwise that a ']' stands where a value was expected. That ']'
// is not consumed, so ParseArray() finds it again and closes.
JsonParser::Element JsonParser::ParseValue()
{
    for (; !AtEnd(); ++m_position) {
        const char c = m_buffer[m_position];
        const std::size_t remaining = m_size - m_position;
        switch (c) {
        case '"': {
            ++m_position;
            if (!ParseString())
                return nullptr;
            Value* text = String::Create(m_arena, m_text.GetPtr(), m_text.GetSize());
            if (!text)
                Fail("out of memory");
            return text;
        }
        case '-':
        case '.':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9': return ParseNumber();
        case '[': ++m_position; return ParseArray();
        case '{': ++m_position; return ParseMap();
        case ']': return nullptr; // no value: an array ends here
        case 't':
            // The remaining length is checked first so that the jump over the word cannot pass the
            // end of the buffer.
            if (remaining < 4) {
                Fail("parse true");
                return nullptr;
            }
            m_position += 4;
            return Value::TrueValue;
        case 'f':
            if (remaining < 5) {
                Fail("parse false");
                return nullptr;
            }
            m_position += 5;
            return Value::FalseValue;
        case 'n':
            if (remaining < 4) {
                Fail("parse null");
                return nullptr;
            }
            m_position += 4;
            return Create<NullValue>();
        case ',': Fail("illegal ',' position"); return nullptr;
        case '\n': ++m_lineCount; break;
        default: break; // spaces and any stray text are passed over
        }
    }
    Fail("illegal end of value");
    return nullptr;
}

JsonParser::Element JsonParser::ParseNumber()
{
    const char* const end = m_buffer + m_size;
    Element number;
    number.isNumber = true;
    // Most numbers are plain decimals, read in one pass when nothing that could
    // continue a number follows.
    const char* const start = m_buffer + m_position;
    // "12.5," is finished here, as ',' cannot continue a number. In "1e5" the 'e' can, so the
    // whole run is read again below.
    const NumberText plain = readPlainDecimal(start, end);
    if (plain.length > 0 && (start + plain.length == end || !isNumberCharacter(start[plain.length]))) {
        m_position += plain.length;
        number.number = plain.value;
        return number;
    }
    // The number is read from the run of number characters alone, which is what
    // decides where it stops (a "(" after "-nan" is not part of it).
    std::size_t length = 0;
    while (m_position + length < m_size && isNumberCharacter(m_buffer[m_position + length]))
        ++length;
    const NumberText read = readNumber(start, start + length);
    m_position += read.length;
    number.number = read.value;
    return number;
}

// Starts behind the opening quote and ends behind the closing one. The unescaped bytes go to
// m_text, which the next call clears, so the caller has to make its String before parsing on.
bool JsonParser::ParseString()
{
    mrlVector<char>& bytes = m_text;
    bytes.Clear();
    while (!AtEnd()) {
        const char c = m_buffer[m_position];
        if (c == '"') {
            ++m_position;
            return true;
        }
        if (c != '\\') {
            if (c == '\n')
                ++m_lineCount;
            bytes.PushBack(c);
            ++m_position;
            continue;
        }
        // An escape takes two bytes; a backslash at the very end has no second one to read.
        if (m_position + 1 >= m_size) {
            Fail("parse string/escape error");
            return false;
        }
        char escaped = m_buffer[m_position + 1];
        switch (escaped) {
        case 'b': escaped = '\b'; break;
        case 'f': escaped = '\f'; break;
        case 'n': escaped = '\n'; break;
        case 'r': escaped = '\r'; break;
        case 't': escaped = '\t'; break;
        case 'u': Fail("parse string/unicode escape not supported"); return false;
        default: break; // '"', '/', '\\' and any other character stand for themselves
        }
        bytes.PushBack(escaped);
        m_position += 2;
    }
    Fail("parse string/illegal end");
    return false;
}

// Collects numbers as floats until another kind of element turns up, then moves to values. In [1,
// [2, 3], 4] the inner array takes 2 and 3 off the number stack above the outer 1; when it is
// returned, 1 becomes a value, the inner array follows it, and 4 is made a value directly.
Value* JsonParser::ParseArray()
{
    // The depth is lowered again just where the array closes; after a failure the parse is over
    // and the count no longer matters.
    if (++m_depth > largestNesting) {
        Fail("nesting too deep");
        return nullptr;
    }
    // Indices rather than pointers mark where this array begins, since nested arrays may grow the
    // stacks meanwhile.
    const int firstItem = m_pendingItems.GetSize();
    const int firstNumber = m_pendingNumbers.GetSize();
    bool onlyNumbers = true;
    bool closed = false;
    for (;;) {
        // For "[]" or after a trailing comma this gives an empty element, which is not stacked:
        // "[1,]" has one element, and "[]" becomes an array of zero numbers.
        const Element element = ParseValue();
        if (m_error) {
            DeleteValue(element.value);
            break;
        }
        if (element.isNumber && onlyNumbers) {
            m_pendingNumbers.PushBack(element.number);
        } else if (element.isNumber || element.value) {
            if (onlyNumbers)
                NumbersToValues(firstNumber);
            onlyNumbers = false;
            if (Value* item = MakeValue(element))
                m_pendingItems.PushBack(item);
            // Stops if making a value failed above; the items stacked so far are ended below.
            if (m_error)
                break;
        }
        const char c = SkipUntil<',', ']'>();
        if (c == '\0') {
            Fail("illegal end of parseObject");
            break;
        }
        ++m_position;
        if (c == ']') {
            closed = true;
            break;
        }
    }
    Array* array = nullptr;
    if (closed) {
        --m_depth;
        array = onlyNumbers
                    ? Array::Create(m_arena, m_pendingNumbers.GetPtr() + firstNumber,
                                    m_pendingNumbers.GetSize() - firstNumber)
                    : Array::Create(m_arena, m_pendingItems.GetPtr() + firstItem, m_pendingItems.GetSize() - firstItem);
        if (!array)
            Fail("out of memory");
    }
    // Both outcomes leave the stacks as they were on entry. Floats need no ending; items are ended
    // unless the new array owns them.
    m_pendingNumbers.Resize(firstNumber);
    unstack(m_pendingItems, firstItem, array != nullptr);
    return array;
}

// Reads key and value pairs up to the closing brace. The search for a key also accepts '}', so
// "{}" and a trailing comma as in {"a": 1,} are both fine.
Value* JsonParser::ParseMap()
{
    if (++m_depth > largestNesting) {
        Fail("nesting too deep");
        return nullptr;
    }
    const int first = m_pendingEntries.GetSize();
    bool closed = false;
    for (;;) {
        char c = SkipUntil<'"', ':', '}'>();
        if (c == '\0') {
            Fail("key not found");
            break;
        }
        if (c == ':') {
            Fail("illegal ':' position");
            break;
        }
        // Steps over the quote that opens a key or over the closing brace, whichever was found.
        ++m_position;
        if (c == '}') {
            closed = true;
            break;
        }
        if (!ParseString())
            break;
        // Until it is stacked with its value, the key holds nothing to end.
        String* key = String::Create(m_arena, m_text.GetPtr(), m_text.GetSize());
        if (!key) {
            Fail("out of memory");
            break;
        }
        c = SkipUntil<':', '}'>();
        if (c == '\0') {
            Fail("':' not found");
            break;
        }
        if (c == '}') {
            Fail("illegal '}' position");
            break;
        }
        ++m_position;
        // The value may be null without an error when a ']' stands in its place; the entry is then
        // stacked with a null value, which users of the map have to expect.
        Value* value = MakeValue(ParseValue());
        if (m_error) {
            DeleteValue(value);
            break;
        }
        m_pendingEntries.PushBack(MapEntry{key, value});
        c = SkipUntil<',', '}'>();
        if (c == '\0') {
            Fail("illegal end of parseObject");
            break;
        }
        ++m_position;
        if (c == '}') {
            closed = true;
            break;
        }
    }
    Map* map = nullptr;
    if (closed) {
        --m_depth;
        // Made from this map's part of the stack alone; entries of enclosing maps lie below
        // `first`.
        map = Map::Create(m_arena, m_pendingEntries.GetPtr() + first, m_pendingEntries.GetSize() - first);
        if (!map)
            Fail("out of memory");
    }
    // If no map took them over, the keys and values read so far are ended here, whichever step
    // failed.
    unstack(m_pendingEntries, first, map != nullptr);
    return map;
}

} // namespace Pelora::Mirell::Framework::Utils
