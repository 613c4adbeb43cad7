#pragma once

// The meshes of the character's drawings (pieces.h), grouped by where they are: each
// function lists its meshes in drawable order, with their keyforms and blend modes.
// Masks and the drawing order are added when the model is put together.

#include "rig.h"

#include <model_folder_kit/art_mesh_builder.h>

#include <cstdint>
#include <vector>

namespace DemoModel {

using ModelFolderKit::MeshDrawing;
using ModelFolderKit::MeshKeyform;
using ModelFolderKit::Reshape;

// A mesh over its drawing's area, cut into columns x rows cells, moved by `deformer`,
// with one keyform (the rest drawing).
MeshDrawing drawing(const char* mesh, PartIndex part, DeformerIndex deformer, int columns, int rows,
                    std::uint8_t constantFlags = 0);

// The drawing with its keyforms bound to `bindings`, in keyform grid order.
MeshDrawing bound(MeshDrawing mesh, Moc3Writer::BindingList bindings, std::vector<MeshKeyform> keyforms);

// A strand that bends along its length: points `length` pixels from `root` (going
// `down` or up) move `amount` pixels sideways, nearer points less.
Reshape bend(Point root, float length, bool down, float amount);

std::vector<MeshDrawing> faceMeshes();
std::vector<MeshDrawing> hairMeshes();
std::vector<MeshDrawing> bodyMeshes();

} // namespace DemoModel
