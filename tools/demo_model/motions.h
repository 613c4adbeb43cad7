#pragma once

#include <model_folder_kit/motion_clip.h>

namespace DemoModel {

using ModelFolderKit::MotionClip;

// Two idle motions, each with blinks, mouth movement and a sway of the head, and a
// wave that switches the right arm (through the pose) while the hand waves.
MotionClip idleHumming();
MotionClip idleLookAround();
MotionClip wave();

} // namespace DemoModel
