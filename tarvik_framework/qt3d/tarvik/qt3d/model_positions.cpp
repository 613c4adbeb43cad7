#include "tarvik/qt3d/model_positions.h"

#include "tarvik/model/model_views.h"
#include "tarvik/qt/qt_model_children.h"

#include <Qt3DRender/QBuffer>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

constexpr int floatsPerVertex = 3;

bool differs(const Mirell::Core::mrlXY* positions, const float* floats, int vertexCount)
{
    for (int v = 0; v < vertexCount; ++v, floats += floatsPerVertex) {
        if (positions[v].X != floats[0] || positions[v].Y != floats[1])
            return true;
    }
    return false;
}

// Only x and y: z stays the 0 it was built with.
void write(const Mirell::Core::mrlXY* positions, float* floats, int vertexCount)
{
    for (int v = 0; v < vertexCount; ++v, floats += floatsPerVertex) {
        floats[0] = positions[v].X;
        floats[1] = positions[v].Y;
    }
}

} // namespace

ModelPositions::ModelPositions(const QList<Framework::Qt::Drawable*>& drawables, Qt3DCore::QNode* owner)
{
    int floatCount = 0;
    m_ranges.reserve(drawables.size());
    for (Framework::Qt::Drawable* source : drawables) {
        const int vertexCount = source->view().vertexCount();
        m_ranges.append(Range{source, floatCount, vertexCount});
        floatCount += vertexCount * floatsPerVertex;
    }
    QByteArray built(floatCount * int(sizeof(float)), '\0');
    float* floats = reinterpret_cast<float*>(built.data());
    for (const Range& range : qAsConst(m_ranges))
        write(range.source->view().vertexPositions(), floats + range.firstFloat, range.vertexCount);

    m_asBuilt = new Qt3DRender::QBuffer(owner);
    m_asBuilt->setObjectName(QStringLiteral("Positions as Built"));
    m_asBuilt->setData(built);
    m_live = new Qt3DRender::QBuffer(owner);
    m_live->setObjectName(QStringLiteral("Positions"));
    m_live->setData(built);
    m_arrays[0] = built;
    m_arrays[1] = built;
}

PositionRange ModelPositions::range(int position) const
{
    const Range& range = m_ranges[position];
    return PositionRange{m_live, m_asBuilt, uint(range.firstFloat) * uint(sizeof(float)), range.vertexCount};
}

void ModelPositions::update()
{
    const float* front = reinterpret_cast<const float*>(m_arrays[m_front].constData());
    float* back = reinterpret_cast<float*>(m_arrays[1 - m_front].data());
    bool anyChanged = false;
    for (Range& range : m_ranges) {
        if (!range.source)
            continue;
        const Mirell::Core::mrlXY* positions = range.source->view().vertexPositions();
        const bool changed = differs(positions, front + range.firstFloat, range.vertexCount);
        if (changed || range.backIsStale)
            write(positions, back + range.firstFloat, range.vertexCount);
        range.backIsStale = changed;
        anyChanged = anyChanged || changed;
    }
    if (!anyChanged || !m_live)
        return;
    m_front = 1 - m_front;
    m_live->setData(m_arrays[m_front]);
}

} // namespace Pelora::Tarvik::Framework::Qt3D
