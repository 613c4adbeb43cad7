#pragma once

#include "instance.h"

namespace Pelora::Mirell::Core {

// One full update: parameter values in, drawable outputs out.
void updateInstance(Instance& instance);

} // namespace Pelora::Mirell::Core
