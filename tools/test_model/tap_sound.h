#pragma once

#include <QByteArray>

namespace TestModel {

// A short, fading beep: the sound of the tap motion (mono 16-bit PCM WAV).
QByteArray tapSoundWav();

} // namespace TestModel
