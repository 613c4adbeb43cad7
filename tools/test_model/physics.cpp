#include "animation_files.h"

#include "json_writer.h"
#include "model_ids.h"

#include <string>
#include <vector>

namespace TestModel {
namespace {

struct Particle
{
    double y;
    double mobility;
    double delay;
    double acceleration;
    double radius;
};

Json::Value parameterReference(const char* id)
{
    return Json::Object{{"Target", "Parameter"}, {"Id", id}};
}

Json::Value input(const char* parameter, double weight, const char* type)
{
    return Json::Object{
        {"Source", parameterReference(parameter)}, {"Weight", weight}, {"Type", type}, {"Reflect", false}};
}

// Both strands read the head turn and tilt and the body turn.
Json::Array headAndBodyInputs()
{
    return {input(Ids::angleX, 60, "X"), input(Ids::angleZ, 60, "Angle"), input(Ids::bodyAngleX, 40, "X")};
}

Json::Value normalization(double limit)
{
    return Json::Object{{"Minimum", -limit}, {"Default", 0}, {"Maximum", limit}};
}

// A strand of particles hanging from its first one; the bend at its last particle
// becomes the angle of its output parameter.
struct Strand
{
    const char* id;
    const char* name;
    const char* output;
    double scale;
    std::vector<Particle> particles;
};

Json::Value settingOf(const Strand& strand)
{
    Json::Array vertices;
    for (const Particle& particle : strand.particles) {
        vertices.push_back(Json::Object{
            {"Position", Json::Object{{"X", 0}, {"Y", particle.y}}},
            {"Mobility", particle.mobility},
            {"Delay", particle.delay},
            {"Acceleration", particle.acceleration},
            {"Radius", particle.radius},
        });
    }
    const Json::Object output = {
        {"Destination", parameterReference(strand.output)},
        {"VertexIndex", int(strand.particles.size()) - 1},
        {"Scale", strand.scale},
        {"Weight", 100},
        {"Type", "Angle"},
        {"Reflect", false},
    };
    return Json::Object{
        {"Id", strand.id},
        {"Input", headAndBodyInputs()},
        {"Output", Json::Array{output}},
        {"Vertices", vertices},
        {"Normalization", Json::Object{{"Position", normalization(10)}, {"Angle", normalization(10)}}},
    };
}

} // namespace

std::string physicsText()
{
    const std::vector<Strand> strands = {
        {"PhysicsSettingFront", "前髪", Ids::hairFront, 1.5, {{0, 1, 1, 1, 0}, {3, 0.95, 0.9, 1.5, 3}}},
        {"PhysicsSettingSide", "横髪", Ids::hairSide, 1.2,
         {{0, 1, 1, 1, 0}, {4, 0.9, 0.8, 1.2, 4}, {8, 0.85, 0.8, 1.5, 4}}},
    };
    Json::Array settings;
    Json::Array dictionary;
    int inputCount = 0;
    int vertexCount = 0;
    for (const Strand& strand : strands) {
        settings.push_back(settingOf(strand));
        dictionary.push_back(Json::Object{{"Id", strand.id}, {"Name", strand.name}});
        inputCount += int(headAndBodyInputs().size());
        vertexCount += int(strand.particles.size());
    }
    const Json::Object meta = {
        {"PhysicsSettingCount", int(strands.size())},
        {"TotalInputCount", inputCount},
        {"TotalOutputCount", int(strands.size())}, // one output per strand
        {"VertexCount", vertexCount},
        {"EffectiveForces",
         Json::Object{{"Gravity", Json::Object{{"X", 0}, {"Y", -1}}}, {"Wind", Json::Object{{"X", 0}, {"Y", 0}}}}},
        {"PhysicsDictionary", dictionary},
    };
    return Json::format(Json::Object{{"Version", 3}, {"Meta", meta}, {"PhysicsSettings", settings}});
}

} // namespace TestModel
