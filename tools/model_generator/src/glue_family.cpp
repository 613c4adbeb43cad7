#include "generation.h"
#include "keyform_motion.h"

#include <cmath>
#include <string>

namespace ModelGenerator {
namespace {

// Glue joins neighbours: the next mesh (in index order, wrapping round) under the
// same deformer, or simply the next mesh when no other shares it.
int partnerOf(const std::vector<Moc3Writer::ArtMesh>& meshes, int mesh)
{
    const int count = int(meshes.size());
    for (int step = 1; step < count; ++step) {
        const int candidate = (mesh + step) % count;
        if (meshes[std::size_t(candidate)].parentDeformer == meshes[std::size_t(mesh)].parentDeformer)
            return candidate;
    }
    return (mesh + 1) % count;
}

} // namespace

// Each glue ties the end of one mesh's vertex list (its last row) to the start of its
// partner's (the first row), and loosens towards both ends of its binding.
void addGlues(Generation& generation)
{
    const std::vector<Moc3Writer::ArtMesh>& meshes = generation.model.artMeshes;
    RandomSource& random = generation.random;
    for (int index = 0; index < generation.counts.glues; ++index) {
        Moc3Writer::Glue glue;
        glue.id = "Glue" + std::to_string(index);
        glue.artMeshA = random.below(int(meshes.size()));
        glue.artMeshB = partnerOf(meshes, glue.artMeshA);
        const int verticesA = int(meshes[std::size_t(glue.artMeshA)].uvs.size());
        const int verticesB = int(meshes[std::size_t(glue.artMeshB)].uvs.size());
        for (int k = 0; k < generation.counts.gluedVerticesPerGlue; ++k) {
            const float weightA = random.uniform(0.3f, 0.7f);
            glue.pairs.push_back(
                {std::uint16_t(verticesA - 1 - k % verticesA), std::uint16_t(k % verticesB), weightA, 1.0f - weightA});
        }
        glue.bindings = pickBindings(generation, 1);
        for (const KeyformSteps& steps : keyformSteps(glue.bindings))
            glue.intensities.push_back(1.0f - 0.5f * std::fabs(steps[0]));
        generation.model.glues.push_back(glue);
    }
}

} // namespace ModelGenerator
