#pragma once

// A model for pose tests and the pose fuzz target: one switch parameter (0 to 1,
// default 0) and one part per id, with the same ids, and a single mesh.

#include "moc3_writer/moc3_writer.h"
#include "single_mesh_model.h"

#include <string>
#include <vector>

namespace PoseTest {

inline Moc3Writer::FileBytes writeSwitchModel(const std::vector<std::string>& ids)
{
    Moc3Writer::Model model;
    model.canvas.flags = Moc3Writer::Layout::canvasKeepsCoordinatesFlag;
    for (const std::string& id : ids) {
        model.parameters.push_back({id, 0.0f, 1.0f, 0.0f});
        Moc3Writer::Part part;
        part.id = id;
        part.drawOrders = {500};
        model.parts.push_back(part);
    }
    FrameworkTest::addSingleMesh(model, 0);
    return Moc3Writer::writeMoc3(model);
}

} // namespace PoseTest
