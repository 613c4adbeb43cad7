#pragma once

// The vertex positions of a whole model in one Qt3D buffer, each drawable a range of
// it as (x, y) floats the way the core holds them (the vertex shader's z is then 0),
// and beside it a second buffer that keeps the positions as built as (x, y, 0), the
// three components Qt3D's bounding volumes need. Geometries take their bounding
// volumes from the second one, so Qt3D never recomputes them while the model moves;
// the depth that sorts drawables comes from their transforms, not from their shapes.

#include "tarvik/qt3d/drawable_geometry.h"

#include <Qt3DCore/QNode>

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QVector>

namespace Pelora::Tarvik::Framework::Qt {
class Drawable;
}

namespace Pelora::Tarvik::Framework::Qt3D {

class ModelPositions
{
public:
    // The buffers are parented to `owner`; ranges follow the order of `drawables`.
    ModelPositions(const QList<Framework::Qt::Drawable*>& drawables, Qt3DCore::QNode* owner);

    // The range of `drawables[position]`.
    PositionRange range(int position) const;

    // The per-tick copy from the core: rewrites the drawables whose positions changed
    // since the last hand-over and hands the buffer to Qt3D once if any did.
    void update();

private:
    struct Range
    {
        QPointer<Framework::Qt::Drawable> source;
        int firstVertex = 0;
        int vertexCount = 0;
        // The back array misses this drawable's change of the last hand-over.
        bool backIsStale = false;
    };

    QVector<Range> m_ranges;
    // Two arrays take turns: Qt3D shares the one last handed over until it takes the
    // next, so the other one is written in place without a copy.
    QByteArray m_arrays[2];
    int m_front = 0;
    QPointer<Qt3DRender::QBuffer> m_live;
    QPointer<Qt3DRender::QBuffer> m_asBuilt;
};

} // namespace Pelora::Tarvik::Framework::Qt3D
