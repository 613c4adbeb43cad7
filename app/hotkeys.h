#pragma once

// FaceRig's hotkeys are carried as numbers: motion keys 1 to 6 are Q, W, E, R, T, Y;
// toggle keys 1 to 8 are Z, X, C, V, Shift+Z, Shift+X, Shift+C, Shift+V.

#include <QList>
#include <QString>

namespace Vantor {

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
    int key = 0; // 1 to 8
};

constexpr int motionKeyCount = 6;
constexpr int toggleKeyCount = 8;

inline bool isMotionKey(int key)
{
    return key >= 1 && key <= motionKeyCount;
}
inline bool isToggleKey(int key)
{
    return key >= 1 && key <= toggleKeyCount;
}

// "Q" to "Y" for 1 to 6, empty for any other number.
QString motionKeyName(int key);
// "X" to "Shift+V" for 2 to 8, "Z" for any other number.
QString toggleKeyName(int key);

// Position of the last record carrying `key`, or -1.
template <typename Record>
int lastIndexOfKey(const QList<Record>& records, int key)
{
    for (int i = records.size() - 1; i >= 0; --i) {
        if (records[i].key == key)
            return i;
    }
    return -1;
}

// Replaces the last record on the same key in place, or appends: one record per key.
template <typename Record>
void assignKey(QList<Record>& records, const Record& record)
{
    const int existing = lastIndexOfKey(records, record.key);
    if (existing >= 0)
        records[existing] = record;
    else
        records.append(record);
}

} // namespace Vantor
