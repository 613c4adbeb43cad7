#pragma once

// The expression file: a set of parameter changes faded in and held.

#include <string>
#include <vector>

namespace ModelFolderKit {

enum class Blend { add, multiply, overwrite };

struct ParameterChange
{
    std::string parameter;
    double value = 0;
    Blend blend = Blend::add;
};

std::string expressionFileText(double fadeIn, double fadeOut, const std::vector<ParameterChange>& changes);

} // namespace ModelFolderKit
