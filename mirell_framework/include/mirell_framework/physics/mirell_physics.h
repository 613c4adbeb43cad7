#pragma once

// Hair, clothes and accessories that swing: every frame, parameters such as head
// angle and body position move one strand of particles per setting, and the
// strands' bend is written back into output parameters.
//
//     MirellPhysics* physics = MirellPhysics::Create(bytes, size); // null: not a physics file
//     physics->Evaluate(model, elapsedSeconds);                   // once per frame
//     MirellPhysics::Delete(physics);

#include "mirell_framework/physics/mirell_physics_rig.h"

#include <cstddef>

namespace Pelora::Mirell::Framework {

class MirellModel;

class MirellPhysics
{
public:
    // The physics of a physics file, with its strands at rest; null after one
    // warning when the bytes are not a JSON object. Entries that do not fit the
    // Meta counts or have an unknown type are dropped with a warning; the rest is
    // kept.
    static MirellPhysics* Create(const char* buffer, std::size_t size);
    static void Delete(MirellPhysics* physics);

    MirellPhysics(const MirellPhysics&) = delete;
    MirellPhysics& operator=(const MirellPhysics&) = delete;
    virtual ~MirellPhysics();

    // Reads the inputs from `model`'s parameter values, advances every strand by
    // `deltaTimeSeconds` and writes the outputs. Allocates nothing, except that the
    // model registers the ids it does not have on the first call; such inputs and
    // outputs are skipped.
    void Evaluate(MirellModel* model, float deltaTimeSeconds);

    const PhysicsRig& GetRig() const { return *m_rig; }

private:
    explicit MirellPhysics(PhysicsRig* rig)
        : m_rig(rig)
    {
    }
    template <typename T, typename... A>
    friend T* mrlNew(A&&...);

    PhysicsRig* m_rig;
    MirellVector2 m_gravity{0.0f, -1.0f};
    MirellVector2 m_wind{0.0f, 0.0f};
};

} // namespace Pelora::Mirell::Framework
