#pragma once

#include "instance.h"

namespace Pelora::Mirell::Core {

// Effective parameter values and their change flags.
void updateParameters(Instance& instance);
// Key index, fraction and out-of-range state of the bindings of changed parameters.
void updateBindings(Instance& instance);
// Combination offsets and weights of every binding list.
void updateBindingLists(Instance& instance);

} // namespace Pelora::Mirell::Core
