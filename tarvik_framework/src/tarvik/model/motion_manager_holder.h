#pragma once

// Shared ownership of one SDK motion manager: the model and every motion or
// expression that plays on it hold it, and the last owner deletes it through the
// SDK allocator.

#include <mirell_framework/motion/mirell_motion_manager.h>

namespace Pelora::Mirell::Framework::Ex::Stage1 {

class MirellMotionManager
{
public:
    MirellMotionManager();
    ~MirellMotionManager();
    MirellMotionManager(const MirellMotionManager&) = delete;
    MirellMotionManager& operator=(const MirellMotionManager&) = delete;

    Framework::MirellMotionManager* get() const { return m_manager; }
    Framework::MirellMotionManager* operator->() const { return m_manager; }

private:
    Framework::MirellMotionManager* m_manager;
};

} // namespace Pelora::Mirell::Framework::Ex::Stage1
