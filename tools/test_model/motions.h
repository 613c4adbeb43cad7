#pragma once

#include <model_folder_kit/motion_clip.h>

namespace TestModel {

using ModelFolderKit::MotionClip;

// Three idle motions and a reaction to a tap on the body. Together they use linear,
// bezier and stepped segments, a part opacity curve, curve fades of their own and a
// user data event.
MotionClip idleSway();
MotionClip idleNodAndTalk();
MotionClip idleTiltAndBlush();
MotionClip tapBody();

} // namespace TestModel
