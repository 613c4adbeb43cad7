#pragma once

// Where each file of the test model folder goes, relative to the folder. The settings
// file names them and the program writes them under the same names.

namespace TestModel::Files {

constexpr char settings[] = "testmodel.model3.json";
constexpr char moc[] = "testmodel.moc3";
constexpr char textures[2][32] = {"testmodel.2048/texture_00.png", "testmodel.2048/texture_01.png"};
constexpr char physics[] = "testmodel.physics3.json";
constexpr char pose[] = "testmodel.pose3.json";
constexpr char displayInfo[] = "testmodel.cdi3.json";
constexpr char smileExpression[] = "expressions/smile.exp3.json";
constexpr char angryExpression[] = "expressions/angry.exp3.json";
constexpr char idleMotions[3][32] = {"motions/idle_01.motion3.json", "motions/idle_02.motion3.json",
                                     "motions/idle_03.motion3.json"};
constexpr char tapBodyMotion[] = "motions/tap_body.motion3.json";
constexpr char tapBodySound[] = "sounds/tap_body.wav";

} // namespace TestModel::Files
