/*
 * Packs the vertices of all drawables end to end into one array and keeps it in step with the
 * core. The constructor lays out the ranges and fills both Qt3D buffers; afterwards only the live
 * one is replaced. Each update compares the core's positions with the front array, writes
 * differences into the back array, and swaps the two when something changed.
 */
#include "tarvik/qt3d/model_positions.h"

#include "tarvik/model/model_views.h"
#include "tarvik/qt/qt_model_children.h"

#include <Qt3DRender/QBuffer>

#include <cstring>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

using Mirell::Core::mrlXY;
static_assert(sizeof(mrlXY) == sizeof(PositionRange::LiveVertex),
              "the live buffer holds the core's positions as they are");

// The array is left uninitialised because the loop writes every vertex.
QByteArray withZeroDepth(const QByteArray& xy)
{
    const int vertexCount = xy.size() / int(sizeof(mrlXY));
    QByteArray xyz(vertexCount * int(sizeof(PositionRange::BuiltVertex)), ::Qt::Uninitialized);
    const auto* from = reinterpret_cast<const mrlXY*>(xy.constData());
    auto* to = reinterpret_cast<PositionRange::BuiltVertex*>(xyz.data());
    for (int v = 0; v < vertexCount; ++v)
        to[v] = {from[v].X, from[v].Y, 0.0f};
    return xyz;
}

} // namespace

ModelPositions::ModelPositions(const QList<Framework::Qt::Drawable*>& drawables, Qt3DCore::QNode* owner)
{
    int vertexTotal = 0;
    m_ranges.reserve(drawables.size());
    for (Framework::Qt::Drawable* source : drawables) {
        const int vertexCount = source->view().vertexCount();
        // Each range starts where the previous one ended: vertex counts 4, 0 and 6 give first
        // vertices 0, 4 and 4, and a total of 10.
        m_ranges.append(Range{source, vertexTotal, vertexCount});
        vertexTotal += vertexCount;
    }
    QByteArray built(vertexTotal * int(sizeof(mrlXY)), ::Qt::Uninitialized);
    auto* vertices = reinterpret_cast<mrlXY*>(built.data());
    for (const Range& range : qAsConst(m_ranges)) {
        if (range.vertexCount > 0)
            std::memcpy(vertices + range.firstVertex, range.source->view().vertexPositions(),
                        size_t(range.vertexCount) * sizeof(mrlXY));
    }

    m_asBuilt = new Qt3DRender::QBuffer(owner);
    m_asBuilt->setObjectName(QStringLiteral("Positions as Built"));
    m_asBuilt->setData(withZeroDepth(built));
    m_live = new Qt3DRender::QBuffer(owner);
    m_live->setObjectName(QStringLiteral("Positions"));
    m_live->setData(built);
    // Both arrays start with the same contents, which is why no range begins as stale. They share
    // one block of memory until update() asks for a writable pointer and the back array gets its
    // own.
    m_arrays[0] = built;
    m_arrays[1] = built;
}

// The position is not checked, so it must be within the list given to the constructor.
PositionRange ModelPositions::range(int position) const
{
    const Range& range = m_ranges[position];
    return PositionRange{m_live, m_asBuilt, uint(range.firstVertex), range.vertexCount};
}

void ModelPositions::update()
{
    const auto* front = reinterpret_cast<const mrlXY*>(m_arrays[m_front].constData());
    auto* back = reinterpret_cast<mrlXY*>(m_arrays[1 - m_front].data());
    bool anyChanged = false;
    for (Range& range : m_ranges) {
        if (!range.source || range.vertexCount <= 0)
            continue;
        const mrlXY* positions = range.source->view().vertexPositions();
        const size_t bytes = size_t(range.vertexCount) * sizeof(mrlXY);
        // The front array holds what Qt3D was last given, so this finds changes since that
        // hand-over. The comparison is by bytes, not by float value.
        const bool changed = std::memcmp(positions, front + range.firstVertex, bytes) != 0;
        // A change has to reach both arrays. If a drawable moves in tick 1 only, that tick writes
        // it to the back array and swaps. In tick 2 the other array is at the back and still has
        // the old positions, so the stale flag forces the copy although nothing moved.
        if (changed || range.backIsStale)
            std::memcpy(back + range.firstVertex, positions, bytes);
        range.backIsStale = changed;
        anyChanged = anyChanged || changed;
    }
    // Without a change the arrays are not swapped and nothing is handed over, so a model at rest
    // costs only the comparisons.
    if (!anyChanged || !m_live)
        return;
    m_front = 1 - m_front;
    m_live->setData(m_arrays[m_front]);
}

} // namespace Pelora::Tarvik::Framework::Qt3D
