#pragma once

// Reads an expression file: its fade times and its parameter records in file
// order. A record that cannot be used is dropped with one warning.

#include "mirell_framework/motion/mirell_expression_motion.h"

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellExpressionJson
{
public:
    struct Content
    {
        float FadeInSeconds = 1.0f;
        float FadeOutSeconds = 1.0f;
        mrlVector<MirellExpressionMotion::ExpressionParameter> Parameters;
    };

    // Fills `content` (whose Parameters must be empty). False, after one warning,
    // when the buffer does not parse or its top level is not an object.
    static bool Read(const char* buffer, std::size_t size, Content& content);

    MirellExpressionJson() = delete;
};

} // namespace Pelora::Mirell::Framework
