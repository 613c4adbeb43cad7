#pragma once

// The physics file: strands of particles that read parameters (inputs) and write the
// bend of the strand back into parameters (outputs).

#include <string>
#include <vector>

namespace ModelFolderKit {

enum class PhysicsAxis { x, y, angle };

struct PhysicsInput
{
    std::string parameter;
    double weight = 100; // percent
    PhysicsAxis type = PhysicsAxis::x;
    bool reflect = false;
};

struct PhysicsOutput
{
    std::string parameter;
    int vertexIndex = 1; // the particle whose bend is read
    double scale = 1;
    double weight = 100; // percent
    PhysicsAxis type = PhysicsAxis::angle;
    bool reflect = false;
};

struct PhysicsParticle
{
    double y = 0; // rest place below the strand's root
    double mobility = 1;
    double delay = 1;
    double acceleration = 1;
    double radius = 0; // distance to the particle before
};

struct PhysicsRange
{
    double minimum = -10;
    double defaultValue = 0;
    double maximum = 10;
};

struct PhysicsSetting
{
    std::string id;
    std::string name; // for the file's dictionary
    std::vector<PhysicsInput> inputs;
    std::vector<PhysicsOutput> outputs;
    std::vector<PhysicsParticle> particles; // the first is the root
    PhysicsRange position;
    PhysicsRange angle;
};

// A strand hanging from its first particle whose bend at its last particle, times
// `scale`, becomes the angle of the `output` parameter.
PhysicsSetting hangingStrand(std::string id, std::string name, std::vector<PhysicsInput> inputs, std::string output,
                             double scale, std::vector<PhysicsParticle> particles);

// The counts of the Meta block are worked out from the settings.
std::string physicsFileText(const std::vector<PhysicsSetting>& settings);

} // namespace ModelFolderKit
