#pragma once

// The texts of the model's JSON files other than the motions.

#include <moc3_writer/model.h>

#include <string>

namespace DemoModel {

// The smile raises the mouth corners, curves the eyes and brings up the blush; the
// surprise opens the eyes wide, raises the brows and drops the jaw.
std::string smileExpressionText();
std::string surprisedExpressionText();

// Four strands read the head's turn and tilt and the body's turn: the fringe, the
// side locks, the long hair behind and the lock on the crown.
std::string physicsText();

// One group: the right arm hanging or waving.
std::string poseText();

// Japanese display names for every parameter, parameter group and part. Throws
// std::out_of_range for an id that has no name here.
std::string displayInfoText(const Moc3Writer::Model& model);

// The settings file naming every file of the folder.
std::string settingsText();

} // namespace DemoModel
