#include "tarvik/framework/model_problems.h"

namespace Pelora::Tarvik::Framework {

Q_LOGGING_CATEGORY(modelProblems, "tarvik.model")

} // namespace Pelora::Tarvik::Framework
