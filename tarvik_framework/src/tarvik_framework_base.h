#pragma once

// The model framework's direct use of the core: reviving a moc and creating an
// instance in private blocks, and a moc revived only to learn its version.

#include "tarvik/model/mrl_util.h"
#include "tarvik/model/simple_model.h"
