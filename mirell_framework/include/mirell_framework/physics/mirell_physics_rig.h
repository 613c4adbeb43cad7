#pragma once

// The data of a physics rig: one setting per strand of particles, and flat arrays
// of inputs, outputs and particles that the settings address by base index and
// count. Everything is sized when the file is read, so evaluation never allocates.

#include "mirell_framework/id/mirell_id.h"
#include "mirell_framework/physics/mirell_vector2.h"
#include "mirell_framework/type/mrl_vector.h"

#include <cstdint>

namespace Pelora::Mirell::Framework {

struct MirellPhysicsParticle;

// What an input reads or an output writes: only parameters exist.
enum MirellPhysicsTargetType : int {
    MirellPhysicsTargetType_Parameter = 0,
};

// The quantity an input feeds or an output takes from its strand.
enum MirellPhysicsSource : int {
    MirellPhysicsSource_X = 0,
    MirellPhysicsSource_Y = 1,
    MirellPhysicsSource_Angle = 2,
};

struct MirellPhysicsParameter
{
    MirellIdHandle Id = nullptr;
    MirellPhysicsTargetType TargetType = MirellPhysicsTargetType_Parameter;
};

// Maps a parameter's range onto the simulation's range around `Default`.
struct MirellPhysicsNormalization
{
    float Minimum = 0.0f;
    float Maximum = 0.0f;
    float Default = 0.0f;
};

// Adds one input's normalized contribution, times `weight`, to the translation or
// to the angle.
using MirellPhysicsInputFunction = void (*)(MirellVector2& translation, float& angle, float value,
                                            float parameterMinimum, float parameterMaximum, float parameterDefault,
                                            const MirellPhysicsNormalization& position,
                                            const MirellPhysicsNormalization& angleNormalization, bool reflect,
                                            float weight);
// The output's raw value from particle `vertexIndex` of `strand`, which has moved by
// `translation` from the particle before it.
using MirellPhysicsOutputValueFunction = float (*)(MirellVector2 translation, const MirellPhysicsParticle* strand,
                                                   int vertexIndex, bool reflect, MirellVector2 gravity);
using MirellPhysicsOutputScaleFunction = float (*)(MirellVector2 translationScale, float angleScale);

struct MirellPhysicsSubRig
{
    int InputCount = 0;
    int OutputCount = 0;
    int ParticleCount = 0;
    int BaseInputIndex = 0;
    int BaseOutputIndex = 0;
    int BaseParticleIndex = 0;
    MirellPhysicsNormalization NormalizationPosition;
    MirellPhysicsNormalization NormalizationAngle;
};

struct MirellPhysicsInput
{
    MirellPhysicsParameter Source;
    int SourceParameterIndex = -1; // resolved on the first evaluation
    float Weight = 0.0f;           // percent
    std::int16_t Type = MirellPhysicsSource_X;
    bool Reflect = false;
    MirellPhysicsInputFunction GetNormalizedParameterValue = nullptr;
};

struct MirellPhysicsOutput
{
    MirellPhysicsParameter Destination;
    int DestinationParameterIndex = -1; // resolved on the first evaluation
    int VertexIndex = 0;
    MirellVector2 TranslationScale; // not in the file: X and Y outputs always give 0
    float AngleScale = 0.0f;
    float Weight = 0.0f; // percent
    int Type = MirellPhysicsSource_X;
    bool Reflect = false;
    float ValueBelowMinimum = 0.0f;    // the lowest value clamped up to the parameter minimum
    float ValueExceededMaximum = 0.0f; // the highest value clamped down to the maximum
    MirellPhysicsOutputValueFunction GetValue = nullptr;
    MirellPhysicsOutputScaleFunction GetScale = nullptr;
};

struct MirellPhysicsParticle
{
    MirellVector2 InitialPosition;
    float Mobility = 0.0f;
    float Delay = 0.0f;
    float Acceleration = 0.0f;
    float Radius = 0.0f;
    MirellVector2 Position;
    MirellVector2 LastPosition;
    MirellVector2 LastGravity;
    MirellVector2 Force;
    MirellVector2 Velocity;
};

struct PhysicsRig
{
    int SettingCount = 0;
    mrlVector<MirellPhysicsSubRig> Settings;
    mrlVector<MirellPhysicsInput> Inputs;
    mrlVector<MirellPhysicsOutput> Outputs;
    mrlVector<MirellPhysicsParticle> Particles;
    MirellVector2 Gravity; // as written in the file; the simulation uses its own forces
    MirellVector2 Wind;
};

} // namespace Pelora::Mirell::Framework
