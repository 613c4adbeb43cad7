/*
 * Works out where objects lie at each depth of nesting. A random region is drawn inside a parent
 * rectangle and may be pushed over one side; an interior made from it is then the space for
 * children. canvasPerUnit travels along, so that lengths can be turned back into canvas units.
 */
#include "frame.h"

namespace ModelGenerator {

Point Frame::at(Point normalised) const
{
    return {low.x + normalised.x * (high.x - low.x), low.y + normalised.y * (high.y - low.y)};
}

Frame canvasFrame(float width, float height)
{
    return {{-width / 2, -height / 2}, {width / 2, height / 2}, 1.0f};
}

Frame inset(const Frame& parent, float share)
{
    return {parent.at({share, share}), parent.at({1 - share, 1 - share}), parent.canvasPerUnit};
}

Frame regionIn(const Frame& parent, float minimumShare, float maximumShare, RandomSource& random)
{
    const Point parentSize = parent.size();
    const Point share = {random.uniform(minimumShare, maximumShare), random.uniform(minimumShare, maximumShare)};
    // The start leaves room for the share, so the region stays inside its parent: a share of 0.3
    // starts at 0.7 at the latest.
    const Point start = {random.uniform(0.0f, 1.0f - share.x), random.uniform(0.0f, 1.0f - share.y)};
    const Point low = parent.at(start);
    return {low, {low.x + share.x * parentSize.x, low.y + share.y * parentSize.y}, parent.canvasPerUnit};
}

Frame straddling(const Frame& region, const Frame& parent, RandomSource& random)
{
    const Point size = region.size();
    Frame moved = region;
    const float across = random.uniform(0.15f, 0.35f); // share of the region beyond the side
    // With across at 0.2, a region 10 wide begins 2 before the parent's low side or 8 before its
    // high side; either way 2 lie outside.
    switch (random.below(4)) {
    case 0: moved.low.x = parent.low.x - across * size.x; break;
    case 1: moved.low.x = parent.high.x - (1 - across) * size.x; break;
    case 2: moved.low.y = parent.low.y - across * size.y; break;
    default: moved.low.y = parent.high.y - (1 - across) * size.y; break;
    }
    moved.high = {moved.low.x + size.x, moved.low.y + size.y};
    return moved;
}

Frame warpInterior(const Frame& region)
{
    // The scale comes from the width alone: a region 0.5 wide at 0.4 canvas units per unit gives
    // 0.2.
    return {{0, 0}, {1, 1}, region.size().x * region.canvasPerUnit};
}

// A rotation's children are scaled by the accumulated scale only (close to 1), so
// its space measures canvas units whatever the parent.
Frame rotationInterior(const Frame& region)
{
    const Point half = {region.size().x * region.canvasPerUnit / 2, region.size().y * region.canvasPerUnit / 2};
    return {{-half.x, -half.y}, {half.x, half.y}, 1.0f};
}

} // namespace ModelGenerator
