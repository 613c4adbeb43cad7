#pragma once

#include <moc3_writer/model.h>

namespace Moc3WriterTest {

// A small model using every object family: four parameters (one unused), three parts, a
// warp under a rotation under a warp, three art meshes, one glue and three nested draw
// order groups. Parts and deformers use their axes in an order that interleaves the
// parameters, so bindings in first-use order would not be grouped by parameter.
//
// Keyform values encode their grid position: part 1's draw order for key indices
// (i0, i1) is 100 + i0 + 10 * i1.
Moc3Writer::Model sampleModel();

} // namespace Moc3WriterTest
