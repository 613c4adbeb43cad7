/*
 * Pairs mrlNew with mrlDelete, so the manager goes back to the allocator it came from.
 */
#include "tarvik/model/motion_manager_holder.h"

#include <mirell_framework/framework/mirell_new.h>

namespace Pelora::Mirell::Framework::Ex::Stage1 {

MirellMotionManager::MirellMotionManager()
    : m_manager(mrlNew<Framework::MirellMotionManager>())
{
}

MirellMotionManager::~MirellMotionManager()
{
    mrlDelete(m_manager);
}

} // namespace Pelora::Mirell::Framework::Ex::Stage1
