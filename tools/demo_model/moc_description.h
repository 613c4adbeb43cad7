#pragma once

// The demo character as the moc3 writer takes it: a friendly bust with long hair that
// the physics swings, eyes that blink and look around, a mouth that talks and smiles,
// and a right arm that the pose switches between hanging and waving.

#include <moc3_writer/model.h>

namespace DemoModel {

Moc3Writer::Model describeModel();

} // namespace DemoModel
