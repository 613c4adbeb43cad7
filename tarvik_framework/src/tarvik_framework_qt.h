#pragma once

// The QObject view of a model, its statistics and the framework's version.

#include "tarvik/qt/pelora_statistics.h"
#include "tarvik/qt/qt_model.h"
#include "tarvik/qt/qt_model_children.h"
