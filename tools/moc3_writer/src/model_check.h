#pragma once

#include "moc3_writer/model.h"

namespace Moc3Writer {

// Throws std::invalid_argument, naming the object and the problem, when the model
// cannot be written as a consistent file (see moc3_writer.h for what is checked).
void checkModel(const Model& model);

} // namespace Moc3Writer
