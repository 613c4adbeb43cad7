/*
 * Builds the renderable mesh of a drawable and packs its vertex positions for upload.
 * createDrawableGeometry() copies positions, UVs and indices out of the model into three buffers
 * under one geometry. Later position updates use the same packing function, so their bytes match
 * the layout the attribute was set up with.
 */
#include "tarvik/qt3d/drawable_geometry.h"

#include "tarvik/model/model_views.h"

#include <Qt3DRender/QAttribute>
#include <Qt3DRender/QBuffer>
#include <Qt3DRender/QGeometry>
#include <Qt3DRender/QGeometryRenderer>

#include <cstring>

namespace Pelora::Tarvik::Framework::Qt3D {
namespace {

using Qt3DRender::QAttribute;

// Buffer and attribute become children of the geometry and are freed with it. The order of the
// calls matters, as Drawable takes the first buffer it finds for the position buffer.
QAttribute* attribute(Qt3DRender::QGeometry* geometry, const QByteArray& data, QAttribute::AttributeType type,
                      QAttribute::VertexBaseType baseType, uint vertexSize, uint stride, int count)
{
    auto* buffer = new Qt3DRender::QBuffer(geometry);
    buffer->setData(data);
    auto* result = new QAttribute(geometry);
    result->setAttributeType(type);
    result->setVertexBaseType(baseType);
    result->setVertexSize(vertexSize);
    result->setByteOffset(0);
    result->setByteStride(stride);
    result->setCount(uint(count));
    result->setBuffer(buffer);
    geometry->addAttribute(result);
    return result;
}

QByteArray bytesOf(const void* data, int size)
{
    // QByteArray copies the data. It would treat a negative size as "read up to the terminating
    // zero", so sizes of 0 or below give an empty array instead.
    return size > 0 ? QByteArray(static_cast<const char*>(data), size) : QByteArray();
}

} // namespace

QByteArray vertexPositionBytes(const Framework::Drawable& drawable)
{
    const int count = drawable.vertexCount();
    // Can start uninitialized because the loop writes each float; 4 vertices take 4 * 3 * 4 = 48
    // bytes.
    QByteArray bytes(count * 3 * int(sizeof(float)), ::Qt::Uninitialized);
    float* out = reinterpret_cast<float*>(bytes.data());
    const Mirell::Core::mrlXY* positions = drawable.vertexPositions();
    for (int v = 0; v < count; ++v) {
        *out++ = positions[v].X;
        *out++ = positions[v].Y;
        *out++ = 0.0f;
    }
    return bytes;
}

Qt3DRender::QGeometryRenderer* createDrawableGeometry(const Framework::Drawable& drawable)
{
    auto* renderer = new Qt3DRender::QGeometryRenderer;
    renderer->setPrimitiveType(Qt3DRender::QGeometryRenderer::Triangles);
    auto* geometry = new Qt3DRender::QGeometry(renderer);

    const int vertexCount = drawable.vertexCount();
    QAttribute* position = attribute(geometry, vertexPositionBytes(drawable), QAttribute::VertexAttribute,
                                     QAttribute::Float, 3, 12, vertexCount);
    position->setName(QStringLiteral("a_position"));
    // Has to be named explicitly, since Qt3D otherwise looks for its own default position name,
    // which "a_position" is not.
    geometry->setBoundingVolumePositionAttribute(position);

    // Two 4-byte floats per vertex make the stride of 8, so 4 vertices take 32 bytes.
    QAttribute* uv = attribute(geometry, bytesOf(drawable.vertexUvs(), vertexCount * 8), QAttribute::VertexAttribute,
                               QAttribute::Float, 2, 8, vertexCount);
    uv->setName(QStringLiteral("a_texCoord"));

    const int indexCount = drawable.indexCount();
    attribute(geometry, bytesOf(drawable.indices(), indexCount * 2), QAttribute::IndexAttribute,
              QAttribute::UnsignedShort, 3, 6, indexCount);

    renderer->setGeometry(geometry);
    return renderer;
}

} // namespace Pelora::Tarvik::Framework::Qt3D
