#pragma once

// The texts of the model's JSON files other than the motions, and the sound file.

#include <moc3_writer/model.h>

#include <QByteArray>

#include <string>

namespace TestModel {

// The smile adds to the mouth form, narrows the eyes (multiply) and sets the blush
// (overwrite); the angry face sets the eye slant (overwrite), turns the mouth down
// (add) and half closes it (multiply).
std::string smileExpressionText();
std::string angryExpressionText();

// Two hair strands, each driven by the head angles and the body angle: the front
// strand swings ParamHairFront, the side strand ParamHairSide.
std::string physicsText();

// One group: the hanging left arm and the raised one, whose hand part follows it.
std::string poseText();

// A display name for every parameter and part of the model, many of them Japanese.
// Throws std::out_of_range for an id that has no name here.
std::string displayInfoText(const Moc3Writer::Model& model);

// A short, fading beep: the sound of the tap motion (mono 16-bit PCM WAV).
QByteArray tapSoundWav();

} // namespace TestModel
