#include "generation.h"

namespace ModelGenerator {

// One group per part, numbered like the parts: group 0 (the root group) belongs to the
// root part, and every other part opens its own group inside its parent's. A group
// lists its child parts, then the meshes of its part.
void addDrawOrderGroups(Generation& generation)
{
    Moc3Writer::Model& model = generation.model;
    model.drawOrderGroups.assign(model.parts.size(), Moc3Writer::DrawOrderGroup{});
    for (std::size_t part = 1; part < model.parts.size(); ++part) {
        const auto parent = std::size_t(model.parts[part].parentPart);
        model.drawOrderGroups[parent].objects.push_back(Moc3Writer::DrawOrderObject::part(int(part), int(part)));
    }
    for (std::size_t mesh = 0; mesh < model.artMeshes.size(); ++mesh) {
        const auto part = std::size_t(model.artMeshes[mesh].parentPart);
        model.drawOrderGroups[part].objects.push_back(Moc3Writer::DrawOrderObject::artMesh(int(mesh)));
    }
}

} // namespace ModelGenerator
