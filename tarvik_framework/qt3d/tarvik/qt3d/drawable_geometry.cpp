/*
 * Builds the mesh of one drawable from shared and private data. Positions are attributes pointing
 * into the model-wide buffers passed in, so new positions in the live buffer need no new mesh; UVs
 * and indices are copied into buffers that belong to the geometry. The renderer is returned
 * without a parent, and the caller has to give it an owner.
 */
#include "tarvik/qt3d/drawable_geometry.h"

#include "tarvik/model/model_views.h"

#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

using Qt3DRender::QAttribute;

// Offset and stride are in bytes, vertexSize in components and count in elements. The result is
// not added to the geometry, which leaves that choice to the caller.
QAttribute* attribute(Qt3DRender::QGeometry* geometry, Qt3DRender::QBuffer* buffer, uint byteOffset,
                      QAttribute::AttributeType type, QAttribute::VertexBaseType baseType, uint vertexSize, uint stride,
                      int count)
{
    auto* result = new QAttribute(geometry);
    result->setAttributeType(type);
    result->setVertexBaseType(baseType);
    result->setVertexSize(vertexSize);
    result->setByteOffset(byteOffset);
    result->setByteStride(stride);
    result->setCount(uint(count));
    result->setBuffer(buffer);
    return result;
}

// An attribute with a buffer of its own that holds `data`.
QAttribute* ownAttribute(Qt3DRender::QGeometry* geometry, const QByteArray& data, QAttribute::AttributeType type,
                         QAttribute::VertexBaseType baseType, uint vertexSize, uint stride, int count)
{
    auto* buffer = new Qt3DRender::QBuffer(geometry);
    buffer->setData(data);
    QAttribute* result = attribute(geometry, buffer, 0, type, baseType, vertexSize, stride, count);
    geometry->addAttribute(result);
    return result;
}

QByteArray bytesOf(const void* data, int size)
{
    // Copies the bytes, so the mesh does not depend on the model's memory afterwards. The size
    // test matters because QByteArray takes a negative size to mean a null-terminated string.
    return size > 0 ? QByteArray(static_cast<const char*>(data), size) : QByteArray();
}

} // namespace

Qt3DRender::QGeometryRenderer* createDrawableGeometry(const Framework::Drawable& drawable,
                                                      const PositionRange& positions)
{
    auto* renderer = new Qt3DRender::QGeometryRenderer;
    renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Triangles);
    auto* geometry = new Qt3DRender::QGeometry(renderer);

    const int vertexCount = drawable.vertexCount();
    constexpr uint liveStride = sizeof(PositionRange::LiveVertex);
    constexpr uint builtStride = sizeof(PositionRange::BuiltVertex);
    // Both position attributes start at the same vertex but at different bytes: firstVertex 100 is
    // byte 800 in the live buffer (8 per vertex) and 1200 in the as-built one (12 per vertex).
    QAttribute* position = attribute(geometry, positions.live, positions.firstVertex * liveStride,
                                     QAttribute::VertexAttribute, QAttribute::Float, 2, liveStride, vertexCount);
    position->setName(QStringLiteral("a_position"));
    geometry->addAttribute(position);
    // Not drawn, so not added to the geometry: only the bounding volume reads it.
    geometry->setBoundingVolumePositionAttribute(
        attribute(geometry, positions.asBuilt, positions.firstVertex * builtStride, QAttribute::VertexAttribute,
                  QAttribute::Float, 3, builtStride, vertexCount));

    QAttribute* uv = ownAttribute(geometry, bytesOf(drawable.vertexUvs(), vertexCount * 8), QAttribute::VertexAttribute,
                                  QAttribute::Float, 2, 8, vertexCount);
    // Qt3D binds vertex attributes to shader inputs by name, so this and a_position must match the
    // shaders.
    uv->setName(QStringLiteral("a_texCoord"));

    const int indexCount = drawable.indexCount();
    // Two bytes per index: two triangles have 6 indices and take 12 bytes. The count passed is of
    // indices, not triangles, and the attribute type marks it as the index list, so it needs no
    // name.
    ownAttribute(geometry, bytesOf(drawable.indices(), indexCount * 2), QAttribute::IndexAttribute,
                 QAttribute::UnsignedShort, 3, 6, indexCount);

    renderer->setGeometry(geometry);
    return renderer;
}

} // namespace Pelora::Tarvik::Framework::Qt3D
