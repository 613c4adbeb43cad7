/*
 * Runs strand physics on a model's parameters. Create turns a JSON buffer into a rig and
 * initializes its strands, and Evaluate then advances them by one time step per call. For a
 * setting, the parameter values are summed into a translation and an angle, the strand is updated
 * from these, and its new shape is written back to the parameters. Settings run in order on the
 * same parameter array, so a later one can read what an earlier one wrote. Particle state stays in
 * the rig between calls, and the MirellPhysics object owns that rig.
 */
#include "mirell_framework/physics/mirell_physics.h"

#include "mirell_framework/framework/mirell_new.h"
#include "mirell_framework/model/mirell_model.h"
#include "mirell_framework/utils/mirell_json.h"
#include "physics_constants.h"
#include "physics_file_reader.h"
#include "physics_math.h"
#include "physics_strand.h"
#include "utils/json_file_reading.h"

#include <cmath>

namespace Pelora::Mirell::Framework {
namespace {

using namespace Physics;

// The core index of `parameter`, resolved through the model on first use and kept
// in `cachedIndex`; -1 when the model does not have the parameter. The model gives
// such ids a virtual index beyond its arrays, said once.
int coreParameterIndex(MirellModel& model, const MirellPhysicsParameter& parameter, int& cachedIndex, const char* role)
{
    // A missing parameter is cached with its index beyond the arrays, which is not negative, so
    // neither the lookup nor the warning repeats. With 40 parameters, a cached 40 gives -1 on
    // later calls. The cache does not record which model it came from, so later models must order
    // their parameters as the first did.
    if (cachedIndex < 0) {
        cachedIndex = model.GetParameterIndex(parameter.Id);
        if (cachedIndex >= model.GetParameterCount())
            MirellFramework::Log(MirellLogLevel_Warning,
                                 "[MRL][W]Physics %s \"%s\" is not a parameter of the model and is skipped.\n", role,
                                 parameter.Id->GetString().GetRawString());
    }
    return cachedIndex < model.GetParameterCount() ? cachedIndex : -1;
}

void gatherInputs(MirellModel& model, const MirellPhysicsSubRig& setting, MirellPhysicsInput* inputs,
                  MirellVector2& translation, float& angle)
{
    const float* values = model.GetParameterValues();
    const float* minimums = model.GetParameterMinimumValues();
    const float* maximums = model.GetParameterMaximumValues();
    const float* defaults = model.GetParameterDefaultValues();
    for (int j = 0; j < setting.InputCount; ++j) {
        MirellPhysicsInput& input = inputs[j];
        // Weights are not shared out among the inputs: 50 adds half of a contribution, and two
        // inputs of 100 both add in full.
        const float weight = input.Weight / maximumWeight;
        const int index = coreParameterIndex(model, input.Source, input.SourceParameterIndex, "input");
        if (index < 0)
            continue;
        // The function chosen when the file was read adds to either the translation or the angle
        // and leaves the other alone.
        input.GetNormalizedParameterValue(translation, angle, values[index], minimums[index], maximums[index],
                                          defaults[index], setting.NormalizationPosition, setting.NormalizationAngle,
                                          input.Reflect, weight);
    }
}

// `value` limited to the parameter's range; the output remembers the most extreme
// value it had to limit.
float clampRecorded(float value, float minimum, float maximum, MirellPhysicsOutput& output)
{
    if (value < minimum) {
        if (value < output.ValueBelowMinimum)
            output.ValueBelowMinimum = value;
        return minimum;
    }
    if (value > maximum) {
        if (value > output.ValueExceededMaximum)
            output.ValueExceededMaximum = value;
        return maximum;
    }
    // NaN fails both comparisons and passes through here; the finite check in applyOutputs stops
    // it.
    return value;
}

void applyOutputs(MirellModel& model, const MirellPhysicsSubRig& setting, MirellPhysicsOutput* outputs,
                  const MirellPhysicsParticle* strand, MirellVector2 gravity)
{
    float* values = model.GetParameterValues();
    const float* minimums = model.GetParameterMinimumValues();
    const float* maximums = model.GetParameterMaximumValues();
    for (int j = 0; j < setting.OutputCount; ++j) {
        MirellPhysicsOutput& output = outputs[j];
        const int vertexIndex = output.VertexIndex;
        // Index 0 has no particle before it to form a segment with. This ends the loop, unlike a
        // missing parameter below, which skips just its own output; warnUnreachableOutputs reports
        // by the same test, so change both together.
        if (vertexIndex < 1 || vertexIndex >= setting.ParticleCount)
            break;
        const int index = coreParameterIndex(model, output.Destination, output.DestinationParameterIndex, "output");
        if (index < 0)
            continue;

        const MirellVector2 translation = strand[vertexIndex].Position - strand[vertexIndex - 1].Position;
        float value = output.GetValue(translation, strand, vertexIndex, output.Reflect, gravity)
                      * output.GetScale(output.TranslationScale, output.AngleScale);
        value = clampRecorded(value, minimums[index], maximums[index], output);

        const float weight = output.Weight / maximumWeight;
        // A partial weight blends with the value the parameter has now: weight 25, current 10 and
        // physics value 20 give 0.75 * 10 + 0.25 * 20 = 12.5.
        const float result = weight >= 1.0f ? value : (1.0f - weight) * values[index] + weight * value;
        // A strand or weight broken by absurd file values must not reach the model.
        if (std::isfinite(result))
            values[index] = result;
    }
}

bool isFinite(MirellVector2 v)
{
    return std::isfinite(v.X) && std::isfinite(v.Y);
}

} // namespace

MirellPhysics* MirellPhysics::Create(const char* buffer, std::size_t size)
{
    Utils::MirellJson* json = JsonReading::openObject(buffer, size, "physics");
    if (!json)
        return nullptr;
    PhysicsRig* rig = readPhysicsRig(json->GetRoot());
    // The parsed tree is needed only while the rig is built, so it is released before the null
    // check and both paths free it.
    Utils::MirellJson::Delete(json);
    if (!rig)
        return nullptr;

    for (const MirellPhysicsSubRig& setting : rig->Settings)
        initializeStrand(rig->Particles.GetPtr() + setting.BaseParticleIndex, setting.ParticleCount);
    MirellPhysics* physics = mrlNew<MirellPhysics>(rig);
    // Without a MirellPhysics object nothing else would own the rig, so it is freed here.
    if (!physics)
        mrlDelete(rig);
    return physics;
}

void MirellPhysics::Delete(MirellPhysics* physics)
{
    mrlDelete(physics);
}

MirellPhysics::~MirellPhysics()
{
    mrlDelete(m_rig);
}

void MirellPhysics::Evaluate(MirellModel* model, float deltaTimeSeconds)
{
    if (!model)
        return;
    PhysicsRig& rig = *m_rig;
    for (int i = 0; i < rig.SettingCount; ++i) {
        const MirellPhysicsSubRig& setting = rig.Settings[i];

        MirellVector2 translation;
        float angle = 0.0f;
        gatherInputs(*model, setting, rig.Inputs.GetPtr() + setting.BaseInputIndex, translation, angle);
        // Has to follow gatherInputs, because it needs the angle summed over all inputs. A sum of
        // 30 degrees is passed on as -30 degrees, in radians.
        rotateWithTurnedX(translation, degreesToRadians(-angle));

        // One frame of NaN or infinity would stay in the strand for good: such a
        // frame leaves the strand and its outputs as they are.
        if (!isFinite(translation) || !std::isfinite(angle) || !std::isfinite(deltaTimeSeconds))
            continue;

        MirellPhysicsParticle* strand = rig.Particles.GetPtr() + setting.BaseParticleIndex;
        // The movement threshold scales with the setting: a position maximum of 10 gives 0.01.
        const StrandForces forces{translation,      angle,
                                  m_wind,           movementThresholdFactor * setting.NormalizationPosition.Maximum,
                                  deltaTimeSeconds, airResistance};
        updateStrand(strand, setting.ParticleCount, forces);
        applyOutputs(*model, setting, rig.Outputs.GetPtr() + setting.BaseOutputIndex, strand, m_gravity);
    }
}

} // namespace Pelora::Mirell::Framework
