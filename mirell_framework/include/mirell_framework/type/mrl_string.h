#pragma once

// Text of the framework layer: up to 62 bytes inline, longer texts in framework
// memory; always NUL-terminated. The hash is the sum of the bytes (as signed chars)
// times 31 to the power of their position; -1 is stored as -2.

namespace Pelora::Mirell::Framework {

class mrlString
{
public:
    mrlString();
    mrlString(const char* text);
    mrlString(const char* text, int length);
    mrlString(const mrlString& other);
    mrlString& operator=(const mrlString& other);
    mrlString& operator=(const char* text);
    virtual ~mrlString();

    const char* GetRawString() const { return m_heap ? m_heap : m_inline; }
    int GetLength() const { return m_length; }
    int GetHash() const { return m_hash; }
    int GetSerialNumber() const { return m_serialNumber; }

    // Length, then hash, then bytes.
    bool operator==(const mrlString& other) const;
    // Length and bytes.
    bool operator==(const char* text) const;
    bool operator!=(const mrlString& other) const { return !(*this == other); }

    mrlString operator+(const mrlString& other) const;
    mrlString operator+(const char* text) const;
    mrlString& Append(const char* text, int length);
    mrlString& operator+=(const char* text);

    static constexpr int InlineLengthLimit = 62;

private:
    void Assign(const char* text, int length);
    void Release();

    char* m_heap = nullptr;
    int m_length = 0;
    int m_hash = 0;
    int m_serialNumber;
    char m_inline[64];
};

} // namespace Pelora::Mirell::Framework
