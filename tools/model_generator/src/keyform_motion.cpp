/*
 * Turns an object's bindings into point positions for its keyforms. keyformSteps finds where each
 * axis stands in a keyform, randomMotions draws one movement per axis, and moved adds those
 * movements up for one point. Steps and motions are matched by index, so both must list the axes
 * in the same order.
 */
#include "keyform_motion.h"

namespace ModelGenerator {

std::vector<KeyformSteps> keyformSteps(const Moc3Writer::BindingList& bindings)
{
    std::vector<KeyformSteps> all;
    const std::size_t count = Moc3Writer::keyformCount(bindings);
    for (std::size_t keyform = 0; keyform < count; ++keyform) {
        KeyformSteps steps;
        std::size_t rest = keyform; // the first axis varies fastest
        for (const Moc3Writer::Axis& axis : bindings) {
            const std::size_t keys = axis.keys.size();
            // The keyform number is read as digits, one per axis: with 3 and 2 keys, keyform 4
            // gives keys 1 and 1, hence steps 0 and 1.
            const std::size_t key = rest % keys;
            rest /= keys;
            // A lone key stands at 0, which also avoids a division by zero.
            steps.push_back(keys > 1 ? 2.0f * float(key) / float(keys - 1) - 1.0f : 0.0f);
        }
        all.push_back(steps);
    }
    return all;
}

Point AxisMotion::offset(Point normalised, float step) const
{
    // Squaring the step makes both ends of the axis squash alike: at -1 and at 1 the edge x = 0
    // moves by -squash / 2 and x = 1 by +squash / 2.
    const float squashing = step * step * (normalised.x - 0.5f);
    return {step * (shift.x + normalised.y * lean.x) + squashing * squash.x,
            step * (shift.y + normalised.y * lean.y) + squashing * squash.y};
}

// The shift never comes close to zero, so every axis visibly moves its points.
AxisMotion randomMotion(Point reach, RandomSource& random)
{
    const auto signedShare = [&](float least, float most) {
        return random.uniform(least, most) * (random.chance(0.5f) ? -1.0f : 1.0f);
    };
    const auto within = [&](float least, float most) {
        return Point{signedShare(least, most) * reach.x, signedShare(least, most) * reach.y};
    };
    // Inside the unit square the largest shares add up to 0.5 + 0.35 + 0.3 / 2 = 1 times the
    // reach.
    return {within(0.25f, 0.5f), within(0.0f, 0.35f), within(0.0f, 0.3f)};
}

std::vector<AxisMotion> randomMotions(std::size_t axisCount, Point reach, RandomSource& random)
{
    std::vector<AxisMotion> motions;
    for (std::size_t axis = 0; axis < axisCount; ++axis)
        motions.push_back(randomMotion(reach, random));
    return motions;
}

Point moved(Point base, Point normalised, const std::vector<AxisMotion>& motions, const KeyformSteps& steps)
{
    for (std::size_t axis = 0; axis < motions.size(); ++axis) {
        const Point offset = motions[axis].offset(normalised, steps[axis]);
        base.x += offset.x;
        base.y += offset.y;
    }
    return base;
}

} // namespace ModelGenerator
