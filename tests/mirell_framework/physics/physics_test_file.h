/*
 * Turns small pieces into the JSON text of a physics file and loads it. Inputs, outputs and
 * vertices are rendered to strings first and gathered in a Setting; physicsFile then joins the
 * settings under one header, and createPhysics hands the text to the framework and owns the
 * result. Nothing is validated on the way, so a test can write counts or indices that do not fit.
 */
#pragma once

// Builds physics files for the tests from readable pieces; Meta is counted from
// the pieces unless a test gives its own.

#include "mirell_framework/physics/mirell_physics.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace PhysicsTest {

// The id and type go into the text as they are, so they must need no JSON escaping.
inline std::string input(const std::string& id, const std::string& type, float weight, bool reflect)
{
    std::ostringstream text;
    text << R"({"Source": {"Target": "Parameter", "Id": ")" << id << R"("}, "Weight": )" << weight << R"(, "Type": ")"
         << type << R"(", "Reflect": )" << (reflect ? "true" : "false") << "}";
    return text.str();
}

// The vertex index counts within the output's own setting, from 0. Scale comes before weight;
// swapping the two floats still compiles.
inline std::string output(const std::string& id, int vertexIndex, const std::string& type, float scale, float weight,
                          bool reflect)
{
    std::ostringstream text;
    text << R"({"Destination": {"Target": "Parameter", "Id": ")" << id << R"("}, "VertexIndex": )" << vertexIndex
         << R"(, "Scale": )" << scale << R"(, "Weight": )" << weight << R"(, "Type": ")" << type << R"(", "Reflect": )"
         << (reflect ? "true" : "false") << "}";
    return text.str();
}

inline std::string vertex(float x, float y, float mobility, float delay, float acceleration, float radius)
{
    std::ostringstream text;
    text << R"({"Position": {"X": )" << x << R"(, "Y": )" << y << R"(}, "Mobility": )" << mobility << R"(, "Delay": )"
         << delay << R"(, "Acceleration": )" << acceleration << R"(, "Radius": )" << radius << "}";
    return text.str();
}

// Tests fill this by position, in the order minimum, maximum, default, though the file lists
// Default before Maximum. Giving just the first three values sets the position and leaves the
// angle at -10 to 10 around 0.
struct Normalization
{
    float positionMinimum = -10;
    float positionMaximum = 10;
    float positionDefault = 0;
    float angleMinimum = -10;
    float angleMaximum = 10;
    float angleDefault = 0;
};

// The strings are finished JSON objects, one per entry, so the vector sizes are the counts that
// Meta needs.
struct Setting
{
    Normalization normalization;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
    std::vector<std::string> vertices;
};

// Totals over all settings, filled by position in this order.
struct Meta
{
    int settingCount;
    int inputCount;
    int outputCount;
    int vertexCount;
};

inline std::string joined(const std::vector<std::string>& items)
{
    std::string text;
    // The separator depends on the text so far being empty, so items must not be empty strings. An
    // empty list gives no text, and with it a valid empty array.
    for (const std::string& item : items)
        text += (text.empty() ? "" : ", ") + item;
    return text;
}

// Writes the given counts without comparing them to the settings, which is how tests get a Meta
// that disagrees with the content.
inline std::string physicsFile(const std::vector<Setting>& settings, const Meta& meta)
{
    std::ostringstream text;
    text << R"({"Version": 3, "Meta": {"PhysicsSettingCount": )" << meta.settingCount << R"(, "TotalInputCount": )"
         << meta.inputCount << R"(, "TotalOutputCount": )" << meta.outputCount << R"(, "VertexCount": )"
         << meta.vertexCount
         << R"(, "EffectiveForces": {"Gravity": {"X": 0, "Y": -1}, "Wind": {"X": 0, "Y": 0}}}, "PhysicsSettings": [)";
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Normalization& n = settings[i].normalization;
        text << (i ? ", " : "") << R"({"Id": "PhysicsSetting)" << i + 1 << R"(", "Input": [)"
             << joined(settings[i].inputs) << R"(], "Output": [)" << joined(settings[i].outputs)
             << R"(], "Vertices": [)" << joined(settings[i].vertices) << R"(], "Normalization": {"Position": {)"
             << R"("Minimum": )" << n.positionMinimum << R"(, "Default": )" << n.positionDefault << R"(, "Maximum": )"
             << n.positionMaximum << R"(}, "Angle": {"Minimum": )" << n.angleMinimum << R"(, "Default": )"
             << n.angleDefault << R"(, "Maximum": )" << n.angleMaximum << "}}}";
    }
    text << "]}";
    return text.str();
}

inline std::string physicsFile(const std::vector<Setting>& settings)
{
    // The cast is needed: braces refuse the narrowing from size_t to int. Two settings of 2
    // inputs, 2 outputs and 3 vertices end as {2, 4, 4, 6}.
    Meta meta{int(settings.size()), 0, 0, 0};
    for (const Setting& setting : settings) {
        meta.inputCount += int(setting.inputs.size());
        meta.outputCount += int(setting.outputs.size());
        meta.vertexCount += int(setting.vertices.size());
    }
    return physicsFile(settings, meta);
}

using PhysicsPointer = std::unique_ptr<Pelora::Mirell::Framework::MirellPhysics,
                                       decltype(&Pelora::Mirell::Framework::MirellPhysics::Delete)>;

inline PhysicsPointer createPhysics(const std::string& text)
{
    using Pelora::Mirell::Framework::MirellPhysics;
    // A refused file gives a null pointer, on which unique_ptr does not call the deleter. Callers
    // pass temporary strings, so the physics must not point into the text.
    return {MirellPhysics::Create(text.data(), text.size()), &MirellPhysics::Delete};
}

} // namespace PhysicsTest
