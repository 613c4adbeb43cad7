/*
 * Builds a PhysicsRig from a parsed JSON tree. Settings are read in order, and their inputs,
 * outputs and particles are appended to three arrays shared by the whole rig; a setting finds its
 * own entries through a base index and a count. One template, appendEntries, runs the loop for the
 * three kinds of entry and takes the function that reads a single one. Capacities are worked out
 * before that loop starts, so room is used up in file order and later settings are the first to
 * lose entries.
 */
#include "physics_file_reader.h"

#include "mirell_framework/framework/mirell_new.h"
#include "mirell_framework/id/mirell_id_manager.h"
#include "physics_input_output.h"

namespace Pelora::Mirell::Framework::Physics {
namespace {

using Utils::Value;

// Anything that is not an array counts as empty, so loops over it do nothing.
int arraySize(Value& value)
{
    return value.IsArray() ? value.GetSize() : 0;
}

// A Meta count; a negative one counts as 0.
int metaCount(Value& meta, const char* key)
{
    const int count = meta[key].ToInt();
    return count > 0 ? count : 0;
}

// How many `key` entries the first `settingCount` settings hold, up to `metaTotal`.
// The array never needs more, however large Meta claims it to be.
int capacityFor(Value& settings, int settingCount, const char* key, int metaTotal)
{
    // Summed in a wide type so that many settings cannot overflow it. The cast below is reached
    // only when the sum is smaller than metaTotal, itself an int: 12 entries with a Meta total of
    // 1000000 give 12, with a total of 8 they give 8.
    long long entries = 0;
    for (int i = 0; i < settingCount; ++i)
        entries += arraySize(settings[i][key]);
    return entries < metaTotal ? int(entries) : metaTotal;
}

// The text of a string value; "" for anything else (a missing key included).
const char* textOf(Value& value)
{
    return value.IsString() && !value.IsError() ? value.GetRawString() : "";
}

MirellVector2 readVector(Value& value)
{
    return {value["X"].ToFloat(), value["Y"].ToFloat()};
}

MirellPhysicsNormalization readNormalization(Value& value)
{
    return {value["Minimum"].ToFloat(), value["Maximum"].ToFloat(), value["Default"].ToFloat()};
}

MirellPhysicsParameter readParameter(Value& idText)
{
    return {MirellFramework::GetIdManager()->GetId(textOf(idText)), MirellPhysicsTargetType_Parameter};
}

void warnUnknownType(int setting, const char* kind, int index, Value& typeText)
{
    // The format prints at most 32 characters of the type text, which keeps the message short
    // whatever the file holds.
    MirellFramework::Log(MirellLogLevel_Warning,
                         "[MRL][W]Physics setting %d: %s %d has the unknown type \"%.32s\" and is dropped.\n", setting,
                         kind, index, textOf(typeText));
}

bool readInput(Value& value, int setting, int index, MirellPhysicsInput& input)
{
    // Marks the index as not yet looked up. coreParameterIndex resolves it only while it is
    // negative; a 0 here would be taken for the first parameter.
    input.SourceParameterIndex = -1;
    input.Weight = value["Weight"].ToFloat();
    input.Reflect = value["Reflect"].ToBoolean();
    input.Source = readParameter(value["Source"]["Id"]);
    // A false result makes appendEntries discard the entry, so the fields filled in above never
    // reach the rig.
    if (assignInputType(value["Type"], input))
        return true;
    warnUnknownType(setting, "input", index, value["Type"]);
    return false;
}

bool readOutput(Value& value, int setting, int index, MirellPhysicsOutput& output)
{
    output.DestinationParameterIndex = -1;
    // Stored without a range check, since the strand's particle count is not known until its
    // vertices have been read.
    output.VertexIndex = value["VertexIndex"].ToInt();
    output.AngleScale = value["Scale"].ToFloat();
    output.Weight = value["Weight"].ToFloat();
    output.Destination = readParameter(value["Destination"]["Id"]);
    output.Reflect = value["Reflect"].ToBoolean();
    if (assignOutputType(value["Type"], output))
        return true;
    warnUnknownType(setting, "output", index, value["Type"]);
    return false;
}

// The two unnamed parameters give it the same form as the other readers, as appendEntries
// requires. It accepts every entry, so a vertex is dropped only for lack of room and the kept ones
// retain their positions in the strand.
bool readParticle(Value& value, int, int, MirellPhysicsParticle& particle)
{
    particle.Mobility = value["Mobility"].ToFloat();
    particle.Delay = value["Delay"].ToFloat();
    particle.Acceleration = value["Acceleration"].ToFloat();
    particle.Radius = value["Radius"].ToFloat();
    particle.Position = readVector(value["Position"]);
    return true;
}

// Appends the entries of `array` that read well while `target` holds fewer than
// `capacity`; one warning counts those that found no room. Returns how many were
// appended.
template <typename Entry, typename Reader>
int appendEntries(Value& array, int setting, const char* kinds, const char* metaKey, int capacity,
                  mrlVector<Entry>& target, Reader read)
{
    const int before = target.GetSize();
    int withoutRoom = 0;
    // Goes on after the array is full in order to count what is left out. With a capacity of 10, 8
    // entries present and 4 good ones to add, 2 are appended, 2 are counted and the result is 2.
    // Entries that fail to read are not in that count, as their reader has already warned.
    for (int j = 0; j < arraySize(array); ++j) {
        Entry entry;
        if (!read(array[j], setting, j, entry))
            continue;
        if (target.GetSize() < capacity)
            target.PushBack(entry);
        else
            ++withoutRoom;
    }
    if (withoutRoom > 0)
        MirellFramework::Log(MirellLogLevel_Warning, "[MRL][W]Physics setting %d: %s dropped beyond %s: %d.\n", setting,
                             kinds, metaKey, withoutRoom);
    return target.GetSize() - before;
}

// Outputs from the first one whose vertex index lies outside the strand are never
// applied (evaluation stops there); say so once.
void warnUnreachableOutputs(const PhysicsRig& rig, const MirellPhysicsSubRig& setting, int settingIndex)
{
    // Uses the same range test as applyOutputs, which stops at the first output that fails it;
    // hence a single warning, then return.
    for (int j = 0; j < setting.OutputCount; ++j) {
        const int vertexIndex = rig.Outputs[setting.BaseOutputIndex + j].VertexIndex;
        if (vertexIndex >= 1 && vertexIndex < setting.ParticleCount)
            continue;
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]Physics setting %d: output %d has the vertex index %d outside its %d particles; "
                             "it and the outputs after it are not applied.\n",
                             settingIndex, j, vertexIndex, setting.ParticleCount);
        return;
    }
}

} // namespace

PhysicsRig* readPhysicsRig(Value& root)
{
    PhysicsRig* rig = mrlNew<PhysicsRig>();
    if (!rig)
        return nullptr;

    Value& meta = root["Meta"];
    Value& settings = root["PhysicsSettings"];
    rig->Gravity = readVector(meta["EffectiveForces"]["Gravity"]);
    rig->Wind = readVector(meta["EffectiveForces"]["Wind"]);

    const int settingsInFile = arraySize(settings);
    const int metaSettingCount = metaCount(meta, "PhysicsSettingCount");
    // The smaller number wins: 5 settings with a Meta count of 3 keep the first 3, while 3
    // settings with a count of 5 are all read, without a warning.
    const int settingCount = settingsInFile < metaSettingCount ? settingsInFile : metaSettingCount;
    if (settingsInFile > settingCount)
        MirellFramework::Log(MirellLogLevel_Warning,
                             "[MRL][W]The physics file has %d settings, Meta.PhysicsSettingCount has room for %d; "
                             "the rest are dropped.\n",
                             settingsInFile, settingCount);

    const int inputCapacity = capacityFor(settings, settingCount, "Input", metaCount(meta, "TotalInputCount"));
    const int outputCapacity = capacityFor(settings, settingCount, "Output", metaCount(meta, "TotalOutputCount"));
    const int particleCapacity = capacityFor(settings, settingCount, "Vertices", metaCount(meta, "VertexCount"));
    rig->Settings.Reserve(settingCount);
    rig->Inputs.Reserve(inputCapacity);
    rig->Outputs.Reserve(outputCapacity);
    rig->Particles.Reserve(particleCapacity);

    for (int i = 0; i < settingCount; ++i) {
        Value& source = settings[i];
        MirellPhysicsSubRig setting;
        setting.NormalizationPosition = readNormalization(source["Normalization"]["Position"]);
        setting.NormalizationAngle = readNormalization(source["Normalization"]["Angle"]);
        // The bases must be taken before anything is appended, as they are the array sizes at this
        // moment. If the first setting kept 3 inputs, the second starts at 3. A setting's entries
        // therefore lie side by side, which lets evaluation walk them with a plain pointer.
        setting.BaseInputIndex = rig->Inputs.GetSize();
        setting.BaseOutputIndex = rig->Outputs.GetSize();
        setting.BaseParticleIndex = rig->Particles.GetSize();
        setting.InputCount =
            appendEntries(source["Input"], i, "inputs", "Meta.TotalInputCount", inputCapacity, rig->Inputs, readInput);
        setting.OutputCount = appendEntries(source["Output"], i, "outputs", "Meta.TotalOutputCount", outputCapacity,
                                            rig->Outputs, readOutput);
        setting.ParticleCount = appendEntries(source["Vertices"], i, "vertices", "Meta.VertexCount", particleCapacity,
                                              rig->Particles, readParticle);
        rig->Settings.PushBack(setting);
        // Runs after the outputs and vertices are read, because it compares the vertex indices
        // with the final particle count.
        warnUnreachableOutputs(*rig, setting, i);
    }
    // Evaluation loops up to this number, so it is taken from the array itself.
    rig->SettingCount = rig->Settings.GetSize();
    return rig;
}

} // namespace Pelora::Mirell::Framework::Physics
