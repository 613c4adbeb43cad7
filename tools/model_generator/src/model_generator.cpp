/*
 * Checks the requested counts, then fills one model by running the object families in turn over a
 * shared Generation. A count out of range ends in std::invalid_argument before anything is
 * generated. Later families read what earlier ones left: glues choose among the finished meshes,
 * and draw order groups follow the parents of parts and meshes. The families share one random
 * stream, so moving one that draws from it also changes the model that a seed gives.
 */
#include "generation.h"
#include "vertex_lattice.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace ModelGenerator {
namespace {

// Canvas of 2 400 x 3 200 pixels measured in units of its width, the usual convention.
constexpr float canvasWidthInPixels = 2400.0f;
constexpr float canvasHeightInPixels = 3200.0f;

[[noreturn]] void refuse(const std::string& problem)
{
    throw std::invalid_argument("model generator: " + problem);
}

void refuseValue(const char* field, double value, const char* bound, double limit)
{
    // A stream shows six significant digits by default, so 1234567 would come out as 1.23457e+06
    // without the whole-number branch.
    const auto shown = [](double number) {
        std::ostringstream text; // whole numbers in full, fractions with six digits
        if (number == std::floor(number))
            text << (long long)number;
        else
            text << number;
        return text.str();
    };
    refuse(std::string(field) + " is " + shown(value) + ", it must be " + bound + ' ' + shown(limit));
}

void requireAtLeast(const char* field, double value, double least)
{
    if (value < least)
        refuseValue(field, value, "at least", least);
}

void requireBetween(const char* field, double value, double least, double most)
{
    requireAtLeast(field, value, least);
    if (value > most)
        refuseValue(field, value, "at most", most);
}

void checkCounts(const GeneratorParameters& counts)
{
    requireAtLeast("parameters", counts.parameters, 2);
    requireAtLeast("keysPerParameter", counts.keysPerParameter, 2);
    requireAtLeast("parts", counts.parts, 1);
    requireAtLeast("warpDeformers", counts.warpDeformers, 0);
    requireAtLeast("warpRows", counts.warpRows, 1);
    requireAtLeast("warpColumns", counts.warpColumns, 1);
    // The bindings of one object are distinct parameters, so there cannot be more of them than
    // parameters.
    requireBetween("warpBindings", counts.warpBindings, 1, counts.parameters);
    requireAtLeast("rotationDeformers", counts.rotationDeformers, 0);
    requireAtLeast("deformerLevels", counts.deformerLevels, 1);
    requireAtLeast("artMeshes", counts.artMeshes, 0);
    // Staying below 1 keeps the divisor 1 - spread above zero.
    requireBetween("vertexSpread", counts.vertexSpread, 0, 0.9);
    // The largest share of the vertices goes to the heaviest mesh, (1 + spread) / (1 - spread)
    // times the mean at worst; one more vertex covers the rounding.
    const double meshes = counts.artMeshes;
    // A spread of 0.6 gives 1.6 / 0.4 = 4, so 150 meshes may have from 450 to 450 + 150 x 65532 /
    // 4 = 2457900 vertices. Without meshes both limits are 0.
    const double spreadFactor = (1 + counts.vertexSpread) / (1 - counts.vertexSpread);
    requireBetween("totalVertices", counts.totalVertices, meshes * smallestLattice,
                   meshes * smallestLattice + meshes * (largestLattice - smallestLattice - 1) / spreadFactor);
    requireBetween("outsideShare", counts.outsideShare, 0, 1);
    requireAtLeast("glues", counts.glues, 0);
    // A glue needs a second mesh, as partnerOf would pair a lone mesh with itself.
    if (counts.glues > 0) {
        requireAtLeast("artMeshes (for glue)", counts.artMeshes, 2);
        requireAtLeast("gluedVerticesPerGlue", counts.gluedVerticesPerGlue, 1);
    }
}

} // namespace

Moc3Writer::Model generateModel(const GeneratorParameters& parameters)
{
    checkCounts(parameters);
    Generation generation(parameters);
    Moc3Writer::Model& model = generation.model;
    model.canvas = {canvasWidthInPixels, canvasWidthInPixels / 2, canvasHeightInPixels / 2,
                    canvasWidthInPixels, canvasHeightInPixels,    0};
    generation.canvas = canvasFrame(1.0f, canvasHeightInPixels / canvasWidthInPixels);

    addParameters(generation);
    addParts(generation);
    addDeformers(generation);
    addArtMeshes(generation);
    addGlues(generation);
    addDrawOrderGroups(generation);
    // This copies the model, because the name is a reference into the local generation.
    return model;
}

} // namespace ModelGenerator
