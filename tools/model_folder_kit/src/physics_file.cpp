/*
 * Turns physics settings into the text of a physics file, and offers a shortcut for building one
 * kind of setting. physicsFileText goes through the settings once, making the JSON of each with
 * settingOf and adding up the Meta totals from the same lists, so the totals match what is
 * written. hangingStrand fills a PhysicsSetting whose single output is driven by the last particle
 * in its list.
 */
#include "model_folder_kit/physics_file.h"

#include "model_folder_kit/json_writer.h"

#include <utility>

namespace ModelFolderKit {
namespace {

const char* axisName(PhysicsAxis axis)
{
    switch (axis) {
    case PhysicsAxis::y: return "Y";
    case PhysicsAxis::angle: return "Angle";
    // Leaves the switch for the return below, which also catches a value outside the enum. With no
    // default case, compilers can warn when a new axis is not handled.
    case PhysicsAxis::x: break;
    }
    return "X";
}

// Serves both the Source of an input and the Destination of an output, so physics here reads and
// drives parameters only.
Json::Value parameterReference(const std::string& id)
{
    return Json::Object{{"Target", "Parameter"}, {"Id", id}};
}

Json::Value rangeOf(const PhysicsRange& range)
{
    return Json::Object{{"Minimum", range.minimum}, {"Default", range.defaultValue}, {"Maximum", range.maximum}};
}

Json::Value settingOf(const PhysicsSetting& setting)
{
    Json::Array inputs;
    for (const PhysicsInput& input : setting.inputs) {
        inputs.push_back(Json::Object{{"Source", parameterReference(input.parameter)},
                                      {"Weight", input.weight},
                                      {"Type", axisName(input.type)},
                                      {"Reflect", input.reflect}});
    }
    Json::Array outputs;
    for (const PhysicsOutput& output : setting.outputs) {
        outputs.push_back(Json::Object{
            {"Destination", parameterReference(output.parameter)},
            {"VertexIndex", output.vertexIndex},
            {"Scale", output.scale},
            {"Weight", output.weight},
            {"Type", axisName(output.type)},
            {"Reflect", output.reflect},
        });
    }
    // Keeps the order of the particles, because the VertexIndex of an output counts into this list
    // from 0. X is fixed at 0, so the particles rest on one vertical line and only y sets them
    // apart.
    Json::Array vertices;
    for (const PhysicsParticle& particle : setting.particles) {
        vertices.push_back(Json::Object{
            {"Position", Json::Object{{"X", 0}, {"Y", particle.y}}},
            {"Mobility", particle.mobility},
            {"Delay", particle.delay},
            {"Acceleration", particle.acceleration},
            {"Radius", particle.radius},
        });
    }
    // The setting's name is not written here; physicsFileText puts it in the PhysicsDictionary,
    // joined to this entry by the Id.
    return Json::Object{
        {"Id", setting.id},
        {"Input", inputs},
        {"Output", outputs},
        {"Vertices", vertices},
        {"Normalization", Json::Object{{"Position", rangeOf(setting.position)}, {"Angle", rangeOf(setting.angle)}}},
    };
}

} // namespace

// Needs at least one particle, since an empty list would give the output the index -1. The
// position and angle ranges are not set here and keep the defaults of PhysicsSetting.
PhysicsSetting hangingStrand(std::string id, std::string name, std::vector<PhysicsInput> inputs, std::string output,
                             double scale, std::vector<PhysicsParticle> particles)
{
    PhysicsSetting setting;
    setting.id = std::move(id);
    setting.name = std::move(name);
    setting.inputs = std::move(inputs);
    // Reads the particle count, so it has to stay ahead of the move of particles below. Three
    // particles give index 2, the last one.
    setting.outputs = {{std::move(output), int(particles.size()) - 1, scale, 100, PhysicsAxis::angle, false}};
    setting.particles = std::move(particles);
    return setting;
}

std::string physicsFileText(const std::vector<PhysicsSetting>& settings)
{
    Json::Array settingList;
    Json::Array dictionary;
    int inputCount = 0;
    int outputCount = 0;
    int vertexCount = 0;
    for (const PhysicsSetting& setting : settings) {
        settingList.push_back(settingOf(setting));
        dictionary.push_back(Json::Object{{"Id", setting.id}, {"Name", setting.name}});
        inputCount += int(setting.inputs.size());
        outputCount += int(setting.outputs.size());
        vertexCount += int(setting.particles.size());
    }
    // The forces are the same for every model: gravity of length 1 along negative Y, and no wind.
    const Json::Object meta = {
        {"PhysicsSettingCount", int(settings.size())},
        {"TotalInputCount", inputCount},
        {"TotalOutputCount", outputCount},
        {"VertexCount", vertexCount},
        {"EffectiveForces",
         Json::Object{{"Gravity", Json::Object{{"X", 0}, {"Y", -1}}}, {"Wind", Json::Object{{"X", 0}, {"Y", 0}}}}},
        {"PhysicsDictionary", dictionary},
    };
    return Json::format(Json::Object{{"Version", 3}, {"Meta", meta}, {"PhysicsSettings", settingList}});
}

} // namespace ModelFolderKit
