#pragma once

// The test model as the moc3 writer takes it: a small character with a body, two
// alternative left arms (the pose switches them), a head that turns and tilts, a face
// with eyes, mouth and blush, and three hair strands that the physics swings.

#include <moc3_writer/model.h>

namespace TestModel {

Moc3Writer::Model describeModel();

} // namespace TestModel
