/*
 * Finds the display name of a key number in fixed tables whose order is the numbering: key 5 is
 * entry 4, "T" for motions and "Shift+Z" for toggles.
 */
#include "hotkeys.h"

#include <array>

namespace Vantor {

QString motionKeyName(int key)
{
    static const std::array<const char*, motionKeyCount> names{"Q", "W", "E", "R", "T", "Y"};
    return isMotionKey(key) ? QString::fromLatin1(names[key - 1]) : QString();
}

QString toggleKeyName(int key)
{
    static const std::array<const char*, toggleKeyCount> names{"Z",       "X",       "C",       "V",
                                                               "Shift+Z", "Shift+X", "Shift+C", "Shift+V"};
    return QString::fromLatin1(isToggleKey(key) ? names[key - 1] : names[0]);
}

} // namespace Vantor
