#include "mesh_drawing.h"

#include "model_ids.h"

#include <mirell_core/mirell_core.h>

#include <algorithm>
#include <cmath>

namespace DemoModel {
namespace {

using Pelora::Mirell::Core::mrlFlagBlendAdd;

const std::vector<float> eyeOpenKeys = {0, 1, 1.2f};

// Where a point of the left or right eye goes as the eye opens wide (up to 1.2) and
// as it smiles (0 to 1): the eye grows from its middle, and the smile pushes the
// lower lid up, curving it over the cheek, and arches the eye. A shut eye is not
// pushed, only arched, so its lash stays a line of the same weight.
Point widenedAndSmiling(Point moved, float centreX, float across, float open, float smile)
{
    if (open > 1) {
        const float wide = (open - 1) / 0.2f;
        moved.x = centreX + (moved.x - centreX) * (1 + 0.04f * wide);
        moved.y = Eye::centre.y + (moved.y - Eye::centre.y) * (1 + 0.14f * wide);
    }
    const float openness = std::min(open, 1.0f);
    const float lowerLid = Eye::top + 0.3f * (Eye::bottom - Eye::top);
    const float push = 0.55f * openness * std::max(0.0f, moved.y - lowerLid);
    const float arch = (14 + 10 * (1 - openness)) * (1 - across * across);
    // The cheek rises under the middle of the eye, curving the lower lid up.
    const float belowCentre = std::clamp((moved.y - Eye::centre.y) / (Eye::bottom - Eye::centre.y), 0.0f, 1.0f);
    const float cheek = 14 * openness * (1 - across * across) * belowCentre;
    moved.y -= smile * (push + arch + cheek);
    return moved;
}

// Where `x` lies across the eye centred at `centreX`: -1 at one corner, 1 at the other.
float acrossEye(float x, float centreX)
{
    return std::clamp((x - centreX) / Eye::halfWidth, -1.0f, 1.0f);
}

// How far the shut lid sags below the lid line: most in the middle.
float sag(float across, float open)
{
    return std::max(0.0f, 1 - open) * 10 * (1 - across * across);
}

// The white, shutting, is pressed onto the lid line.
Reshape eyeWhiteShape(float centreX, float open, float smile)
{
    return [=](Point rest) {
        const float across = acrossEye(rest.x, centreX);
        Point moved = rest;
        if (open < 1)
            moved.y = Eye::lidLine + (rest.y - Eye::lidLine) * (0.06f + 0.94f * open) + sag(across, open);
        return widenedAndSmiling(moved, centreX, across, open, smile);
    };
}

// The upper lash keeps its thickness as the eye shuts: it comes down onto the lid
// line whole.
Reshape lashShape(float centreX, float open, float smile)
{
    return [=](Point rest) {
        const float across = acrossEye(rest.x, centreX);
        Point moved = rest;
        if (open < 1) {
            moved.y += (1 - open) * (Eye::lidLine - Eye::upperLidAt(across)) + sag(across, open);
        }
        return widenedAndSmiling(moved, centreX, across, open, smile);
    };
}

using EyeShape = Reshape (*)(float centreX, float open, float smile);

// The eye's white or its lashes, shaped by its opening and the smile.
MeshDrawing eyePiece(const char* mesh, const char* openParameter, EyeShape shape, float centreX, int columns, int rows)
{
    std::vector<MeshKeyform> keyforms;
    for (float smile : {0.0f, 1.0f}) {
        for (float open : eyeOpenKeys)
            keyforms.push_back({shape(centreX, open, smile)});
    }
    return bound(drawing(mesh, eyesPart, faceWarp, columns, rows),
                 {{openParameter, eyeOpenKeys}, {Ids::eyeSmile, {0, 1}}}, std::move(keyforms));
}

// The iris or its shine, following the gaze; the shine moves a little less, so it
// seems to float on the eye.
MeshDrawing gazePiece(const char* mesh, float reach, std::uint8_t constantFlags = 0)
{
    std::vector<MeshKeyform> keyforms;
    for (float up : bothWays) {
        for (float right : bothWays) {
            keyforms.push_back({[=](Point rest) {
                return Point{rest.x + right * 26 * reach, rest.y - up * 12 * reach};
            }});
        }
    }
    return bound(drawing(mesh, eyesPart, faceWarp, 2, 2, constantFlags),
                 {{Ids::eyeBallX, bothWays}, {Ids::eyeBallY, bothWays}}, std::move(keyforms));
}

// A brow rises with its parameter and, lowered, slants down towards the nose.
MeshDrawing browPiece(const char* mesh, const char* parameter)
{
    const float innerEnd = middleX - Area::browL.right;
    const float outerEnd = middleX - Area::browL.left;
    std::vector<MeshKeyform> keyforms;
    for (float lift : bothWays) {
        keyforms.push_back({[=](Point rest) {
            const float inner = std::clamp((outerEnd - std::abs(rest.x - middleX)) / (outerEnd - innerEnd), 0.0f, 1.0f);
            return Point{rest.x, rest.y - lift * 22 + std::max(0.0f, -lift) * 12 * inner};
        }});
    }
    return bound(drawing(mesh, browsPart, faceWarp, 3, 1), {{parameter, bothWays}}, std::move(keyforms));
}

// The mouth opens downwards from its top line with ParamMouthOpenY; ParamMouthForm
// lifts its corners and widens it (smile) or drops them.
MeshDrawing mouthPiece()
{
    const auto shape = [](float opening, float form) -> Reshape {
        return [=](Point rest) {
            const float across = std::min(1.0f, std::abs(rest.x - middleX) / Mouth::halfWidth);
            const float corner = across * across;
            const float opened = Mouth::top + (rest.y - Mouth::top) * (opening > 0 ? 1.0f : 0.1f);
            return Point{middleX + (rest.x - middleX) * (1 + 0.08f * form),
                         opened - form * 14 * corner + form * 5 * (1 - corner)};
        };
    };
    return bound(drawing(Ids::mouthMesh, mouthPart, faceWarp, 4, 2),
                 {{Ids::mouthOpenY, {0, 1}}, {Ids::mouthForm, {-1, 1}}},
                 {{shape(0, -1)}, {shape(1, -1)}, {shape(0, 1)}, {shape(1, 1)}});
}

// Two patches under the eyes, faint until ParamCheek brings the blush up.
MeshDrawing blushPiece()
{
    MeshDrawing patches = drawing(Ids::blushMesh, facePart, faceWarp, 1, 1);
    patches.areas.push_back(mirrored(Area::blushL));
    return bound(patches, {{Ids::cheek, {0, 1}}}, {{ModelFolderKit::unchanged, 0.3f}, {ModelFolderKit::unchanged, 1}});
}

} // namespace

std::vector<MeshDrawing> faceMeshes()
{
    const float leftEye = Eye::centre.x;
    const float rightEye = mirrored(Eye::centre).x;
    return {
        drawing(Ids::faceMesh, facePart, faceWarp, 4, 4),
        blushPiece(),
        eyePiece(Ids::eyeWhiteLMesh, Ids::eyeLOpen, eyeWhiteShape, leftEye, 12, 3),
        gazePiece(Ids::irisLMesh, 1),
        gazePiece(Ids::eyeShineLMesh, 0.8f, mrlFlagBlendAdd),
        eyePiece(Ids::eyeWhiteRMesh, Ids::eyeROpen, eyeWhiteShape, rightEye, 12, 3),
        gazePiece(Ids::irisRMesh, 1),
        gazePiece(Ids::eyeShineRMesh, 0.8f, mrlFlagBlendAdd),
        eyePiece(Ids::lashLMesh, Ids::eyeLOpen, lashShape, leftEye, 20, 2),
        eyePiece(Ids::lashRMesh, Ids::eyeROpen, lashShape, rightEye, 20, 2),
        mouthPiece(),
        browPiece(Ids::browLMesh, Ids::browLY),
        browPiece(Ids::browRMesh, Ids::browRY),
    };
}

} // namespace DemoModel
