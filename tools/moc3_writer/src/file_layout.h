#pragma once

#include "moc3_writer/moc3_writer.h"
#include "section_tables.h"

namespace Moc3Writer {

// Lays the sections out in slot order, each at a multiple of 64 from the data area on,
// and writes header, offset table, count record, canvas record and every section in the
// format's byte order. The count record is taken from the number of values of each
// section; sections sized by the same count must agree.
FileBytes layOutFile(const SectionTables& tables, const FileFormat& format, const Canvas& canvas);

} // namespace Moc3Writer
