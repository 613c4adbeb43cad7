#pragma once

#include "moc3_writer/model.h"
#include "section_tables.h"

namespace Moc3Writer {

// The values of every section for a model that passed checkModel: each object family
// in index order, with begin indices pointing into the pools as they fill up.
SectionTables encodeModel(const Model& model);

} // namespace Moc3Writer
