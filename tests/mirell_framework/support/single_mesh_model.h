#pragma once

// The one drawable the framework's test models need: written here once for the
// tests and for the fuzz targets, which share no library, so it is a header only.

#include "moc3_writer/moc3_writer.h"

namespace FrameworkTest {

// Gives `model` an art mesh "Mesh" of one vertex (opaque, draw order 500) under
// `parentPart` (-1: none), as the only object of its single draw-order group.
inline void addSingleMesh(Moc3Writer::Model& model, int parentPart)
{
    Moc3Writer::ArtMesh mesh;
    mesh.id = "Mesh";
    mesh.parentPart = parentPart;
    mesh.uvs = {{0, 0}};
    mesh.keyforms = {{1.0f, 500.0f, {{0, 0}}}};
    model.artMeshes = {mesh};
    Moc3Writer::DrawOrderGroup root;
    root.objects = {Moc3Writer::DrawOrderObject::artMesh(0)};
    model.drawOrderGroups = {root};
}

} // namespace FrameworkTest
