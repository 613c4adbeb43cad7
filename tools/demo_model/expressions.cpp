/*
 * Supplies the text of two facial expressions, each a list of parameter, value and blend that
 * expressionFileText turns into file contents. Both fade in and out over the same time, and
 * modelFolderFiles stores them beside the motions whose parameters they change.
 */
#include "animation_files.h"

#include "model_ids.h"

#include <model_folder_kit/expression_file.h>

namespace DemoModel {
namespace {

using ModelFolderKit::Blend;

constexpr double fadeSeconds = 0.4;

} // namespace

std::string smileExpressionText()
{
    // The brows are added to, so a motion's own lift survives: 0.5 from idleLookAround becomes
    // 0.8.
    return ModelFolderKit::expressionFileText(fadeSeconds, fadeSeconds,
                                              {
                                                  {Ids::mouthForm, 1, Blend::overwrite},
                                                  {Ids::eyeSmile, 1, Blend::overwrite},
                                                  {Ids::cheek, 1, Blend::overwrite},
                                                  {Ids::browLY, 0.3, Blend::add},
                                                  {Ids::browRY, 0.3, Blend::add},
                                              });
}

std::string surprisedExpressionText()
{
    // Multiplying keeps blinks working: a shut eye stays 0 x 1.2 = 0, while an open one reaches
    // 1.2, the last key of eyeOpenKeys. Overwriting would hold the eyes open.
    return ModelFolderKit::expressionFileText(fadeSeconds, fadeSeconds,
                                              {
                                                  {Ids::eyeLOpen, 1.2, Blend::multiply},
                                                  {Ids::eyeROpen, 1.2, Blend::multiply},
                                                  {Ids::browLY, 1, Blend::overwrite},
                                                  {Ids::browRY, 1, Blend::overwrite},
                                                  {Ids::mouthOpenY, 0.7, Blend::overwrite},
                                                  {Ids::mouthForm, -0.4, Blend::overwrite},
                                              });
}

} // namespace DemoModel
