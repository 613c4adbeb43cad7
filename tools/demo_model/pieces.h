#pragma once

// The character's drawings: for every art mesh, the canvas area it covers, the
// texture that holds its picture and the painter that draws the picture. A painter
// draws in canvas pixels, at the drawing's place on the canvas.

#include "character_layout.h"

#include <QPainter>

#include <string>
#include <vector>

namespace DemoModel {

using Painter = void (*)(QPainter& painter);

struct Piece
{
    const char* mesh;
    PixelBox area; // canvas pixels
    int texture;
    Painter paint;
    // The drawing is the mirror image of what `paint` draws on the left-hand side.
    bool mirrored;
};

const std::vector<Piece>& pieces();

// Throws std::out_of_range for a mesh without a drawing.
const Piece& pieceOf(const std::string& mesh);

} // namespace DemoModel
