#pragma once

// Model folders made of flat-coloured rectangles, for the renderer's tests: each
// rectangle is one drawable with a one-colour texture of its own, so a pixel's
// colour tells which drawables cover it and how they blended.

#include <QColor>
#include <QRectF>
#include <QTemporaryDir>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace RenderTest {

struct Quad
{
    std::string id;
    QRectF area;   // model units, y up: x() and y() are the left and bottom edges
    QColor colour; // of its texture; alpha included
    std::uint8_t constantFlags = 0;
    std::vector<int> masks; // indices of the quads that clip it
    float opacity = 1;
    float drawOrder = 500; // ties keep the list order
    bool enabled = true;
    bool facingAway = false; // triangles wound clockwise: the camera sees their backs
    int textureIndex = -1;   // -1: its own texture
};

// A plain quad of one colour.
Quad quad(const char* id, QRectF area, QColor colour, float drawOrder = 500);

class QuadModelFolder
{
public:
    // Writes quads.model3.json, quads.moc3 and one texture per quad.
    explicit QuadModelFolder(const std::vector<Quad>& quads);

    std::filesystem::path settings() const;
    QString settingsPath() const;
    // A file in the folder, for a test to replace or add.
    QString filePath(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

} // namespace RenderTest
