#pragma once

// The painters of the character's drawings (see pieces.h). Each draws in canvas
// pixels; a left-hand painter also serves, mirrored, for the right-hand drawing.

#include <QPainter>

namespace DemoModel::Artwork {

// Face (artwork_face.cpp).
void face(QPainter& painter);
void blush(QPainter& painter);
void eyeWhite(QPainter& painter);
void iris(QPainter& painter);
void eyeShineL(QPainter& painter);
void eyeShineR(QPainter& painter);
void lash(QPainter& painter);
void brow(QPainter& painter);
void mouth(QPainter& painter);

// Hair (artwork_hair.cpp).
void hairBack(QPainter& painter);
void fringe(QPainter& painter);
void fringeShadow(QPainter& painter);
void hairShine(QPainter& painter);
void hairSide(QPainter& painter);
void ahoge(QPainter& painter);
void hairClip(QPainter& painter);

// Body (artwork_body.cpp).
void neck(QPainter& painter);
void neckShadow(QPainter& painter);
void torso(QPainter& painter);
void collar(QPainter& painter);
void ribbon(QPainter& painter);
void hangingArm(QPainter& painter);
void raisedUpperArm(QPainter& painter);
void raisedForearm(QPainter& painter);

} // namespace DemoModel::Artwork
