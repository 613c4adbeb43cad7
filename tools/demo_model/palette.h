/*
 * Holds fixed colours as constants, written as red, green and blue from 0 to 255. With no fourth
 * value QColor makes them fully opaque, so a drawing that needs translucency has to set the alpha
 * on a copy, because the constants cannot be changed. Being inline, a colour is one object shared
 * by the sources that include this header, and a new value here recolours whatever draws with it.
 */
#pragma once

// The character's colours.

#include <QColor>

namespace DemoModel::Palette {

inline const QColor skinLight{255, 241, 232};
inline const QColor skin{255, 229, 215};
inline const QColor skinShade{247, 204, 188};
inline const QColor skinLine{212, 146, 136};

inline const QColor hairLight{138, 156, 238};
inline const QColor hair{96, 110, 208};
inline const QColor hairDeep{68, 78, 174};
inline const QColor hairBackDeep{46, 52, 124};
inline const QColor hairLine{44, 50, 122};

inline const QColor eyeWhite{255, 255, 255};
inline const QColor eyeWhiteShade{214, 220, 240};
inline const QColor irisTop{84, 40, 30};
inline const QColor iris{204, 108, 44};
inline const QColor irisGlow{255, 200, 100};
inline const QColor pupil{54, 22, 18};
inline const QColor lash{44, 30, 52};
inline const QColor brow{70, 64, 128};

inline const QColor mouthInside{150, 40, 62};
inline const QColor tongue{240, 114, 134};
inline const QColor mouthLine{104, 30, 46};
inline const QColor blush{255, 128, 150};

inline const QColor blouse{252, 252, 255};
inline const QColor blouseShade{208, 214, 238};
inline const QColor blouseLine{146, 154, 200};
inline const QColor navy{52, 64, 130};
inline const QColor navyDeep{34, 42, 94};
inline const QColor ribbon{234, 74, 98};
inline const QColor ribbonDeep{176, 38, 68};
inline const QColor ribbonLine{128, 26, 48};
inline const QColor star{255, 228, 112};
inline const QColor starDeep{250, 170, 56};
inline const QColor starLine{196, 116, 40};

} // namespace DemoModel::Palette
