/*
 * Packs the drawings of each texture into rows and answers where a given mesh ended up. The boxes
 * come from the table of pieces, scaled per texture, and both painting and texture coordinates can
 * rely on one shared result.
 */
#include "sprite_sheet.h"

#include "pieces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <vector>

namespace DemoModel {
namespace {

// The face's small features get more texels than the large hair and body drawings.
constexpr float texelsPerPixel[textureCount] = {0.8f, 0.46f};
// Clear texels between drawings, so that filtering never blends two of them.
constexpr float gap = 6;

std::map<std::string, ModelFolderKit::TextureArea> packAll()
{
    std::map<std::string, ModelFolderKit::TextureArea> placed;
    for (int texture = 0; texture < textureCount; ++texture) {
        std::vector<const Piece*> drawings;
        for (const Piece& piece : pieces()) {
            if (piece.texture == texture)
                drawings.push_back(&piece);
        }
        // Tallest first keeps the drawings of a row similar in height, which wastes less space.
        // Equal heights keep their table order, so the layout is repeatable.
        std::stable_sort(drawings.begin(), drawings.end(),
                         [](const Piece* a, const Piece* b) { return a->area.height() > b->area.height(); });

        float x = gap;
        float y = gap;
        float rowHeight = 0;
        for (const Piece* piece : drawings) {
            // Rounding up keeps the box edges on whole texels: 101 canvas pixels at 0.8 give 80.8,
            // so 81.
            const float width = std::ceil(piece->area.width() * texelsPerPixel[texture]);
            const float height = std::ceil(piece->area.height() * texelsPerPixel[texture]);
            if (x + width + gap > textureSize) {
                x = gap;
                y += rowHeight + gap;
                rowHeight = 0;
            }
            // The width is tested again because a drawing wider than the texture does not fit even
            // at the start of a fresh row.
            if (y + height + gap > textureSize || x + width + gap > textureSize)
                throw std::length_error("the drawings do not fit texture " + std::to_string(texture));
            placed[piece->mesh] = {texture, {x, y, x + width, y + height}, textureSize, textureSize};
            x += width + gap;
            rowHeight = std::max(rowHeight, height);
        }
    }
    return placed;
}

} // namespace

ModelFolderKit::TextureArea textureAreaOf(const std::string& mesh)
{
    // Packed once, on the first call. If packing throws, the map stays uninitialised and the next
    // call tries again.
    static const std::map<std::string, ModelFolderKit::TextureArea> placed = packAll();
    const auto found = placed.find(mesh);
    if (found == placed.end())
        throw std::out_of_range("no texture area for the art mesh " + mesh);
    return found->second;
}

} // namespace DemoModel
