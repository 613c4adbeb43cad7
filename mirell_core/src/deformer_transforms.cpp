#include "deformer_transforms.h"

#include "log.h"

#include <cmath>

namespace Pelora::Mirell::Core {
namespace {

constexpr float pi = 3.1415927f;
constexpr float twoPi = 6.2831855f;

mrlXY operator+(mrlXY a, mrlXY b) { return {a.X + b.X, a.Y + b.Y}; }
mrlXY operator-(mrlXY a, mrlXY b) { return {a.X - b.X, a.Y - b.Y}; }
mrlXY operator*(float s, mrlXY a) { return {s * a.X, s * a.Y}; }
mrlXY operator/(mrlXY a, float s) { return {a.X / s, a.Y / s}; }

// Interpolation over the two triangles of a cell split along its P10-P01 diagonal.
mrlXY triangleInterpolation(mrlXY p00, mrlXY p10, mrlXY p01, mrlXY p11, float u, float v)
{
    if (u + v <= 1.0f)
        return p00 + u * (p10 - p00) + v * (p01 - p00);
    return p11 + (1.0f - u) * (p01 - p11) + (1.0f - v) * (p10 - p11);
}

// The affine map fitted to a grid's four corners, used outside the unit square.
struct CornerFit
{
    mrlXY a, b, o;

    mrlXY at(float x, float y) const { return o + x * a + y * b; }
};

CornerFit fitCorners(const WarpRecord& warp)
{
    const mrlXY* grid = warp.grid;
    const std::int32_t stride = warp.columns + 1;
    const mrlXY q00 = grid[0];
    const mrlXY q10 = grid[warp.columns];
    const mrlXY q01 = grid[warp.rows * stride];
    const mrlXY q11 = grid[warp.rows * stride + warp.columns];
    CornerFit fit;
    fit.a = ((q10 - q01) + (q11 - q00)) / 2.0f;
    fit.b = ((q11 - q00) - (q10 - q01)) / 2.0f;
    fit.o = (q00 + q10 + q01 + q11) / 4.0f - (q11 - q00) / 2.0f;
    return fit;
}

// One axis of a near-band cell: its two ends in unit-square coordinates, the
// position inside it, and for each end the grid line it lies on (or -1 off the grid).
struct CellAxis
{
    float low, high;
    float t;
    std::int32_t lowLine, highLine;
};

CellAxis cellAxis(float x, std::int32_t divisions)
{
    if (x <= 0.0f)
        return {-2.0f, 0.0f, (x + 2.0f) / 2.0f, -1, 0};
    if (x >= 1.0f)
        return {1.0f, 3.0f, (x - 1.0f) / 2.0f, divisions, -1};
    std::int32_t line = std::int32_t(x * float(divisions));
    if (line == divisions)
        line = divisions - 1;
    return {float(line) / float(divisions), float(line + 1) / float(divisions), x * float(divisions) - float(line),
            line, line + 1};
}

mrlXY nearBandPoint(const WarpRecord& warp, const CornerFit& fit, float x, float y)
{
    const CellAxis ax = cellAxis(x, warp.columns);
    const CellAxis ay = cellAxis(y, warp.rows);
    const std::int32_t stride = warp.columns + 1;
    const auto corner = [&](float cx, std::int32_t column, float cy, std::int32_t row) {
        return column >= 0 && row >= 0 ? warp.grid[column + row * stride] : fit.at(cx, cy);
    };
    const mrlXY k00 = corner(ax.low, ax.lowLine, ay.low, ay.lowLine);
    const mrlXY k10 = corner(ax.high, ax.highLine, ay.low, ay.lowLine);
    const mrlXY k01 = corner(ax.low, ax.lowLine, ay.high, ay.highLine);
    const mrlXY k11 = corner(ax.high, ax.highLine, ay.high, ay.highLine);
    return triangleInterpolation(k00, k10, k01, k11, ax.t, ay.t);
}

mrlXY insidePoint(const WarpRecord& warp, float x, float y)
{
    const float gx = x * float(warp.columns);
    const float gy = y * float(warp.rows);
    const std::int32_t ix = std::int32_t(gx);
    const std::int32_t iy = std::int32_t(gy);
    const float u = gx - float(ix);
    const float v = gy - float(iy);
    const std::int32_t stride = warp.columns + 1;
    const mrlXY* row = warp.grid + iy * stride + ix;
    const mrlXY p00 = row[0];
    const mrlXY p10 = row[1];
    const mrlXY p01 = row[stride];
    const mrlXY p11 = row[stride + 1];
    if (warp.quad)
        return (1.0f - u) * (1.0f - v) * p00 + u * (1.0f - v) * p10 + (1.0f - u) * v * p01 + u * v * p11;
    return triangleInterpolation(p00, p10, p01, p11, u, v);
}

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
    transformByDeformer(instance, parent, warp.grid, warp.grid, warp.vertexCount);
    deformers.opacities[index] = deformers.opacities[parent] * warp.opacity;
    deformers.scales[index] = deformers.scales[parent];
}

// The direction into which the parent carries the "up" vector at the origin, by
// probing ever closer points until one lands apart from the moved origin.
bool findTransformedDirection(const Instance& instance, std::int32_t parent, mrlXY origin, mrlXY movedOrigin,
                              float up, mrlXY& direction)
{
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

    const float up = deformers.records[parent].type == RotationType ? -10.0f : -0.1f;
    const mrlXY origin{rotation.originX, rotation.originY};
    mrlXY movedOrigin = origin;
    transformByDeformer(instance, parent, &movedOrigin, &movedOrigin, 1);
    mrlXY direction{};
    if (findTransformedDirection(instance, parent, origin, movedOrigin, up, direction)) {
        float turn = std::atan2(up, 0.0f) - std::atan2(direction.Y, direction.X);
        while (turn < -pi)
            turn += twoPi;
        while (turn > pi)
            turn -= twoPi;
        rotation.angle -= turn * 180.0f / pi;
    } else {
        logMessage("[MRL] [W]RotationDeformer: Not found transformed Direction.\n");
    }
    rotation.originX = movedOrigin.X;
    rotation.originY = movedOrigin.Y;
    deformers.opacities[index] = deformers.opacities[parent] * rotation.opacity;
    deformers.scales[index] = deformers.scales[parent] * rotation.scale;
    rotation.scale = deformers.scales[index];
}

} // namespace

void transformByWarp(const WarpRecord& warp, const mrlXY* in, mrlXY* out, std::int32_t count)
{
    bool fitted = false;
    CornerFit fit{};
    for (std::int32_t i = 0; i < count; ++i) {
        const float x = in[i].X;
        const float y = in[i].Y;
        if (x >= 0.0f && x < 1.0f && y >= 0.0f && y < 1.0f) {
            out[i] = insidePoint(warp, x, y);
            continue;
        }
        if (!fitted) {
            fit = fitCorners(warp);
            fitted = true;
        }
        if (x <= -2.0f || x >= 3.0f || y <= -2.0f || y >= 3.0f) {
            out[i] = fit.at(x, y);
        } else if (x > -2.0f && x < 3.0f && y > -2.0f && y < 3.0f) {
            out[i] = nearBandPoint(warp, fit, x, y);
        } else {
            logMessage("[MRL] [E]WarpDeformer::TransformTarget() error. [%d] p01=(%.4f , %.4f)\n", int(i), double(x),
                       double(y));
        }
    }
}

void transformByRotation(const RotationRecord& rotation, const mrlXY* in, mrlXY* out, std::int32_t count)
{
    const float t = (rotation.angle + rotation.baseAngle) * pi / 180.0f;
    const float c = std::cos(t);
    const float s = std::sin(t);
    const float mx = rotation.reflectX ? -1.0f : 1.0f;
    const float my = rotation.reflectY ? -1.0f : 1.0f;
    const float scale = rotation.scale;
    for (std::int32_t i = 0; i < count; ++i) {
        const float x = in[i].X;
        const float y = in[i].Y;
        out[i].X = x * scale * c * mx - y * scale * s * my + rotation.originX;
        out[i].Y = x * scale * s * mx + y * scale * c * my + rotation.originY;
    }
}

void transformByDeformer(const Instance& instance, std::int32_t index, const mrlXY* in, mrlXY* out,
                         std::int32_t count)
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
