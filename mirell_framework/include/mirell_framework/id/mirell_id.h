#pragma once

// One interned id: the id manager hands out at most one MirellId per text, so two
// ids are equal exactly when their addresses are.

#include "mirell_framework/type/mrl_string.h"

namespace Pelora::Mirell::Framework {

class MirellId
{
public:
    explicit MirellId(const char* text)
        : m_text(text)
    {
    }
    MirellId(const MirellId&) = delete;
    MirellId& operator=(const MirellId&) = delete;

    const mrlString& GetString() const { return m_text; }

private:
    mrlString m_text;
};

using MirellIdHandle = const MirellId*;

} // namespace Pelora::Mirell::Framework
