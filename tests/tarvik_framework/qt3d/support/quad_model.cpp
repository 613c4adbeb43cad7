/*
 * Turns a list of quads into a complete model folder in a temporary directory that lives as long
 * as the object. The constructor makes one mesh per quad, so a quad's place in the list is its
 * drawable index, its default texture and its place in the draw order group. It writes the
 * textures, then the model data, then the settings file that names them, and throws if a write
 * fails.
 */
#include "quad_model.h"

#include "test_files.h"

#include <moc3_writer/moc3_writer.h>

#include <QImage>

#include <stdexcept>

namespace RenderTest {
namespace {

namespace Layout = Pelora::Mirell::Core::Moc3;

Moc3Writer::ArtMesh artMesh(const Quad& quad, int index)
{
    const float left = float(quad.area.left());
    const float right = float(quad.area.right());
    const float bottom = float(quad.area.top()); // QRectF's top is the smaller y
    const float top = float(quad.area.bottom());

    Moc3Writer::ArtMesh mesh;
    mesh.id = quad.id;
    // A negative index picks the texture written for the quad's own place in the list; an index
    // past the end is passed on unchanged.
    mesh.textureIndex = quad.textureIndex >= 0 ? quad.textureIndex : index;
    mesh.constantFlags = quad.constantFlags;
    mesh.enabled = quad.enabled;
    mesh.masks = quad.masks;
    mesh.uvs = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Vertices are 0 left bottom, 1 right bottom, 2 left top, 3 right top. With y up, 0, 1, 2 and
    // 2, 1, 3 run counterclockwise; the other list swaps two corners of each triangle, which turns
    // both round.
    if (quad.facingAway)
        mesh.triangleIndices = {0, 2, 1, 2, 3, 1};
    else
        mesh.triangleIndices = {0, 1, 2, 2, 1, 3};
    mesh.keyforms = {{quad.opacity, quad.drawOrder, {{left, bottom}, {right, bottom}, {left, top}, {right, top}}}};
    return mesh;
}

// The folder is made in a constructor, which has no test to fail: it throws.
void writeOrThrow(const QString& path, const QByteArray& bytes)
{
    if (!TestFiles::writeFile(path, bytes))
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

Quad quad(const char* id, QRectF area, QColor colour, float drawOrder)
{
    Quad result;
    result.id = id;
    result.area = area;
    result.colour = colour;
    result.drawOrder = drawOrder;
    return result;
}

QuadModelFolder::QuadModelFolder(const std::vector<Quad>& quads)
{
    Moc3Writer::Model model;
    model.canvas = {1.0f, 0.0f, 0.0f, 4.0f, 2.0f, Layout::canvasKeepsCoordinatesFlag};
    Moc3Writer::DrawOrderGroup root;
    QByteArray textures;
    for (int i = 0; i < int(quads.size()); ++i) {
        model.artMeshes.push_back(artMesh(quads[std::size_t(i)], i));
        root.objects.push_back(Moc3Writer::DrawOrderObject::artMesh(i));

        QImage texture(8, 8, QImage::Format_ARGB32);
        texture.fill(quads[std::size_t(i)].colour);
        const QString name = QStringLiteral("texture_%1.png").arg(i);
        if (!texture.save(m_folder.filePath(name)))
            throw std::runtime_error("cannot write a texture");
        textures += QByteArray(i ? "," : "") + "\"" + name.toUtf8() + "\"";
    }
    model.drawOrderGroups = {root};

    const Moc3Writer::FileBytes moc = Moc3Writer::writeMoc3(model);
    writeOrThrow(m_folder.filePath(QStringLiteral("quads.moc3")),
                 QByteArray(reinterpret_cast<const char*>(moc.data()), int(moc.size())));
    writeOrThrow(settingsPath(),
                 "{\"Version\":3,\"FileReferences\":{\"Moc\":\"quads.moc3\",\"Textures\":[" + textures + "]}}");
}

std::filesystem::path QuadModelFolder::settings() const
{
    return std::filesystem::path(settingsPath().toLocal8Bit().toStdString());
}

QString QuadModelFolder::settingsPath() const
{
    return filePath(QStringLiteral("quads.model3.json"));
}

QString QuadModelFolder::filePath(const QString& name) const
{
    return m_folder.filePath(name);
}

} // namespace RenderTest
