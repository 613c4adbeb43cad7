/*
 * Carries blended deformers from their parent's space into the space of the root. The hierarchy
 * pass walks deformers by index and rewrites grids, angles, origins and scales in place, so a
 * parent must come before its children and the pass must run once per blend. As a parent is
 * already final when its child is reached, applying that one parent is enough at any depth.
 * Opacity and scale are accumulated alongside in the deformer arrays.
 */
#include "deformer_transforms.h"

#include "log.h"
#include "point_math.h"
#include "warp_transform.h"

#include <cmath>

namespace Pelora::Mirell::Core {
namespace {

constexpr float pi = 3.1415927f;
constexpr float twoPi = 6.2831855f;

void warpHierarchyStep(Instance& instance, std::int32_t index)
{
    const DeformerRecord& record = instance.deformers.records[index];
    WarpRecord& warp = instance.warps.records[record.specificIndex];
    DeformerArrays& deformers = instance.deformers;
    const std::int32_t parent = record.parentDeformer;
    if (parent == -1) {
        deformers.opacities[index] = warp.opacity;
        deformers.scales[index] = 1.0f;
        return;
    }
    // Input and output are the same grid, so the blended points are replaced by the moved ones.
    transformByDeformer(instance, parent, warp.grid, warp.grid, warp.vertexCount);
    deformers.opacities[index] = deformers.opacities[parent] * warp.opacity;
    // A warp has no scale of its own and passes its parent's on, so a rotation further down still
    // receives it.
    deformers.scales[index] = deformers.scales[parent];
}

// The direction into which the parent carries the "up" vector at the origin, by
// probing ever closer points until one lands apart from the moved origin.
bool findTransformedDirection(const Instance& instance, std::int32_t parent, mrlXY origin, mrlXY movedOrigin, float up,
                              mrlXY& direction)
{
    // Up to ten distances are tried, each a tenth of the one before. `direction` is not
    // normalized, as the caller needs its angle alone, and it is left unset on failure.
    float step = 1.0f;
    for (int i = 0; i < 10; ++i, step *= 0.1f) {
        mrlXY probe{origin.X, origin.Y + step * up};
        transformByDeformer(instance, parent, &probe, &probe, 1);
        if (probe.X != movedOrigin.X || probe.Y != movedOrigin.Y) {
            direction = probe - movedOrigin;
            return true;
        }
        probe = {origin.X, origin.Y - step * up};
        transformByDeformer(instance, parent, &probe, &probe, 1);
        if (probe.X != movedOrigin.X || probe.Y != movedOrigin.Y) {
            // This probe lies on the opposite side, so the subtraction is reversed to keep the
            // sense of `up`. With the moved origin at (5, 5) and the probe landing on (5, 6), the
            // direction is (0, -1).
            direction = movedOrigin - probe;
            return true;
        }
    }
    return false;
}

void rotationHierarchyStep(Instance& instance, std::int32_t index)
{
    const DeformerRecord& record = instance.deformers.records[index];
    RotationRecord& rotation = instance.rotations.records[record.specificIndex];
    DeformerArrays& deformers = instance.deformers;
    const std::int32_t parent = record.parentDeformer;
    if (parent == -1) {
        deformers.opacities[index] = rotation.opacity;
        deformers.scales[index] = rotation.scale;
        return;
    }

    // Up is negative Y. The first probe lies 10 units away under a rotation parent and 0.1 under a
    // warp.
    const float up = deformers.records[parent].type == RotationType ? -10.0f : -0.1f;
    const mrlXY origin{rotation.originX, rotation.originY};
    mrlXY movedOrigin = origin;
    transformByDeformer(instance, parent, &movedOrigin, &movedOrigin, 1);
    mrlXY direction{};
    if (findTransformedDirection(instance, parent, origin, movedOrigin, up, direction)) {
        // `up` stands at -90 degrees. If the parent carries it to (1, 0), the turn is -90 and the
        // angle below grows by 90.
        float turn = std::atan2(up, 0.0f) - std::atan2(direction.Y, direction.X);
        // A direction at 170 degrees gives -260, which wraps to 100.
        while (turn < -pi)
            turn += twoPi;
        while (turn > pi)
            turn -= twoPi;
        rotation.angle -= turn * 180.0f / pi;
    } else {
        // The angle stays as blended, while origin, opacity and scale still follow the parent.
        logMessage("[MRL] [W]RotationDeformer: Not found transformed Direction.\n");
    }
    rotation.originX = movedOrigin.X;
    rotation.originY = movedOrigin.Y;
    deformers.opacities[index] = deformers.opacities[parent] * rotation.opacity;
    deformers.scales[index] = deformers.scales[parent] * rotation.scale;
    // transformByRotation reads the scale from this record, so it must hold the accumulated value:
    // parent 2 and own 0.5 give 1.
    rotation.scale = deformers.scales[index];
}

} // namespace

// Reflects and scales in local axes, then rotates, then adds the origin. With a total angle of 90,
// scale 2 and origin (10, 0), the point (1, 0) goes to about (10, 2).
void transformByRotation(const RotationRecord& rotation, const mrlXY* in, mrlXY* out, std::int32_t count)
{
    const float t = (rotation.angle + rotation.baseAngle) * pi / 180.0f;
    const float c = std::cos(t);
    const float s = std::sin(t);
    const float mx = rotation.reflectX ? -1.0f : 1.0f;
    const float my = rotation.reflectY ? -1.0f : 1.0f;
    const float scale = rotation.scale;
    for (std::int32_t i = 0; i < count; ++i) {
        // Both coordinates are read before either is written, which lets `in` and `out` be the
        // same array.
        const float x = in[i].X;
        const float y = in[i].Y;
        out[i].X = x * scale * c * mx - y * scale * s * my + rotation.originX;
        out[i].Y = x * scale * s * mx + y * scale * c * my + rotation.originY;
    }
}

// Uses the deformer's current record, so its own hierarchy step must be done. For an unknown type
// `out` is not written.
void transformByDeformer(const Instance& instance, std::int32_t index, const mrlXY* in, mrlXY* out, std::int32_t count)
{
    const DeformerRecord& record = instance.deformers.records[index];
    if (record.type == WarpType)
        transformByWarp(instance.warps.records[record.specificIndex], in, out, count);
    else if (record.type == RotationType)
        transformByRotation(instance.rotations.records[record.specificIndex], in, out, count);
}

void updateDeformerHierarchy(Instance& instance)
{
    for (std::int32_t i = 0; i < instance.counts.deformers; ++i) {
        // updateDeformers disables the children of a disabled deformer, so no enabled child builds
        // on a parent skipped here.
        if (!instance.deformers.enabled[i])
            continue;
        const std::int32_t type = instance.deformers.records[i].type;
        if (type == WarpType)
            warpHierarchyStep(instance, i);
        else if (type == RotationType)
            rotationHierarchyStep(instance, i);
    }
}

} // namespace Pelora::Mirell::Core
