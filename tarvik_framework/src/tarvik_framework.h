#pragma once

// The model framework: the settings record, the loader, the framework exception and
// its start-up, and the model with its views, motions and expressions.

#include "tarvik/framework/auto_setup.h"
#include "tarvik/framework/exception.h"
#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"
#include "tarvik/setting/settings_record.h"
