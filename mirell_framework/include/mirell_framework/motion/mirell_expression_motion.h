#pragma once

// An expression: a fixed set of parameter changes, faded in and held until the
// queue fades it out (it has no duration, so it never ends by itself).

#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/motion/a_mirell_motion.h"
#include "mirell_framework/type/mrl_vector.h"

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellExpressionMotion : public AMirellMotion
{
public:
    enum ExpressionBlendType : int {
        ExpressionBlendType_Add = 0,
        ExpressionBlendType_Multiply = 1,
        ExpressionBlendType_Overwrite = 2,
    };

    struct ExpressionParameter
    {
        MirellIdHandle ParameterId = nullptr;
        int BlendType = ExpressionBlendType_Add;
        float Value = 0.0f;
    };

    // Null, after one warning, when the buffer is not an expression file.
    static MirellExpressionMotion* Create(const char* buffer, std::size_t size);

    ~MirellExpressionMotion() override = default;

    // In file order.
    const mrlVector<ExpressionParameter>& GetParameters() const { return m_parameters; }

protected:
    // Adds value x weight, multiplies by (value - 1) x weight + 1, or blends toward
    // value by weight; every result is limited to the parameter's range.
    void DoUpdateParameters(MirellModel* model, float userTimeSeconds, float fadeWeight,
                            MirellMotionQueueEntry* entry) override;

private:
    MirellExpressionMotion() = default;
    template <typename T, typename... A>
    friend T* mrlNew(A&&...);

    mrlVector<ExpressionParameter> m_parameters;
};

} // namespace Pelora::Mirell::Framework
