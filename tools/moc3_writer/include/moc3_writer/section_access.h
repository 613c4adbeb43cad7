#pragma once

// Finds and patches single values of a written file, in the file's own byte order, to
// build malformed files from valid ones:
//
//     Moc3Writer::setElement<std::int32_t>(bytes, Layout::PartParentPartIndices, 0, 7);
//     Moc3Writer::setSectionOffset(bytes, Layout::Keys, 64);
//
// Element types follow the section's kind: std::int32_t for int sections and the count
// record (indexed by Layout::CountEntry), float for float sections and the five canvas
// floats (indexed by Layout::CanvasField), std::uint16_t and std::uint8_t for u16 and
// u8 sections. The canvas flags byte lies at sectionOffset(Canvas) + 4 *
// Layout::CanvasFloatCount. Element counts come from the file's count record.
// A type that does not fit the section throws std::invalid_argument; an index beyond
// the section, a section reaching outside the file or one that the file's version does
// not have throws std::out_of_range.

#include "moc3_writer/moc3_writer.h"

#include <cstddef>
#include <cstdint>

namespace Moc3Writer {

std::int32_t sectionOffset(const FileBytes& file, Layout::Section section);
void setSectionOffset(FileBytes& file, Layout::Section section, std::int32_t offset);

template <typename T>
T element(const FileBytes& file, Layout::Section section, std::size_t index);

template <typename T>
void setElement(FileBytes& file, Layout::Section section, std::size_t index, T value);

} // namespace Moc3Writer
