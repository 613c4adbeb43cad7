#pragma once

// FaceRig's hotkeys are carried as numbers: motion keys 1 to 6 are Q, W, E, R, T, Y;
// toggle keys 1 to 8 are Z, X, C, V, Shift+Z, Shift+X, Shift+C, Shift+V.

#include <QString>

struct HotkeyMotion
{
    QString folder; // absolute folder of the motion file
    QString name;   // the motion file's name up to its first "."
    int index = 0;  // position in the preview model's motion list
    int key = 0;    // 1 to 6
};

struct HotkeyParameter
{
    QString id;
    float off = 0.0f;
    float on = 0.0f;
    int key = 0;    // 1 to 8
};

namespace Vantor {

constexpr int motionKeyCount = 6;
constexpr int toggleKeyCount = 8;

inline bool isMotionKey(int key) { return key >= 1 && key <= motionKeyCount; }
inline bool isToggleKey(int key) { return key >= 1 && key <= toggleKeyCount; }

// "Q" to "Y" for 1 to 6, empty for any other number.
QString motionKeyName(int key);
// "X" to "Shift+V" for 2 to 8, "Z" for any other number.
QString toggleKeyName(int key);

} // namespace Vantor
