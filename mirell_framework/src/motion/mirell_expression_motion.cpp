#include "mirell_framework/motion/mirell_expression_motion.h"

#include "mirell_framework/framework/mirell_new.h"
#include "mirell_framework/model/mirell_model.h"
#include "mirell_framework/motion/mirell_expression_json.h"

namespace Pelora::Mirell::Framework {

MirellExpressionMotion* MirellExpressionMotion::Create(const char* buffer, std::size_t size)
{
    MirellExpressionJson::Content content;
    if (!MirellExpressionJson::Read(buffer, size, content))
        return nullptr;
    MirellExpressionMotion* expression = mrlNew<MirellExpressionMotion>();
    if (!expression)
        return nullptr;
    expression->m_fadeInSeconds = content.FadeInSeconds;
    expression->m_fadeOutSeconds = content.FadeOutSeconds;
    expression->m_parameters = content.Parameters;
    return expression;
}

void MirellExpressionMotion::DoUpdateParameters(MirellModel* model, float, float fadeWeight, MirellMotionQueueEntry*)
{
    for (const ExpressionParameter& parameter : m_parameters) {
        switch (parameter.BlendType) {
        case ExpressionBlendType_Multiply:
            model->MultiplyParameterValue(parameter.ParameterId, parameter.Value, fadeWeight);
            break;
        case ExpressionBlendType_Overwrite:
            model->SetParameterValue(parameter.ParameterId, parameter.Value, fadeWeight);
            break;
        default: model->AddParameterValue(parameter.ParameterId, parameter.Value, fadeWeight); break;
        }
    }
}

} // namespace Pelora::Mirell::Framework
