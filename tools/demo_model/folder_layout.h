#pragma once

// Where each file of the demo folder goes, relative to the folder. The settings file
// names them and the program writes them under the same names.

namespace DemoModel::Files {

constexpr char settings[] = "vantorchan.model3.json";
constexpr char moc[] = "vantorchan.moc3";
constexpr char textures[2][40] = {"vantorchan.1024/texture_00.png", "vantorchan.1024/texture_01.png"};
constexpr char physics[] = "vantorchan.physics3.json";
constexpr char pose[] = "vantorchan.pose3.json";
constexpr char displayInfo[] = "vantorchan.cdi3.json";
constexpr char smileExpression[] = "expressions/smile.exp3.json";
constexpr char surprisedExpression[] = "expressions/surprised.exp3.json";
constexpr char idleMotions[2][40] = {"motions/idle_01.motion3.json", "motions/idle_02.motion3.json"};
constexpr char waveMotion[] = "motions/wave.motion3.json";

} // namespace DemoModel::Files
