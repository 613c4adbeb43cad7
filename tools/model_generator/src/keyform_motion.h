#pragma once

#include "random_source.h"

#include <moc3_writer/model.h>

#include <vector>

namespace ModelGenerator {

using Moc3Writer::Point;

// Where each axis stands in one keyform, from -1 at its first key through 0 at the
// middle to 1 at its last key.
using KeyformSteps = std::vector<float>;

// The steps of every keyform of an object with these bindings, in keyform grid order.
std::vector<KeyformSteps> keyformSteps(const Moc3Writer::BindingList& bindings);

// How one axis moves a group of points (a mesh or a warp grid). At step s, a point at
// normalised place p of its group moves by s x (shift + p.y x lean) + s^2 x (p.x - 1/2) x squash:
// it slides, leans and, towards both ends of the axis, squashes.
struct AxisMotion
{
    Point shift;
    Point lean;
    Point squash;

    Point offset(Point normalised, float step) const;
};

// A motion whose offsets reach about `reach` (per coordinate) at the ends of the axis.
AxisMotion randomMotion(Point reach, RandomSource& random);

std::vector<AxisMotion> randomMotions(std::size_t axisCount, Point reach, RandomSource& random);

// `base` moved by every axis at its step in one keyform.
Point moved(Point base, Point normalised, const std::vector<AxisMotion>& motions, const KeyformSteps& steps);

} // namespace ModelGenerator
