/*
 * Describes two expressions as lists of parameter, value and blend, which the kit turns into file
 * text. Each of them uses all three blends, so either one alone exercises every kind.
 */
#include "animation_files.h"

#include "model_ids.h"

#include <model_folder_kit/expression_file.h>

namespace TestModel {
namespace {

using ModelFolderKit::Blend;

constexpr double fadeSeconds = 0.5;

} // namespace

// An eye at its default of 1 narrows to 0.7, while an eye already shut at 0 stays shut, because
// the value is multiplied and not set.
std::string smileExpressionText()
{
    return ModelFolderKit::expressionFileText(fadeSeconds, fadeSeconds,
                                              {
                                                  {Ids::mouthForm, 1, Blend::add},
                                                  {Ids::eyeLOpen, 0.7, Blend::multiply},
                                                  {Ids::eyeROpen, 0.7, Blend::multiply},
                                                  {Ids::cheek, 1, Blend::overwrite},
                                              });
}

// From a mouth form of 0 the result is -0.8; a mouth fully open at 1 ends at 0.5.
std::string angryExpressionText()
{
    return ModelFolderKit::expressionFileText(fadeSeconds, fadeSeconds,
                                              {
                                                  {Ids::angry, 1, Blend::overwrite},
                                                  {Ids::mouthForm, -0.8, Blend::add},
                                                  {Ids::mouthOpenY, 0.5, Blend::multiply},
                                              });
}

} // namespace TestModel
