#pragma once

// The element values of every section before they are laid out in a file, appended in
// object order. Each append names its section and checks that the section holds that
// kind of element, so a value can never land in a section of another kind.

#include "moc3_writer/model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Moc3Writer {

class SectionTables
{
public:
    void addInt(Layout::Section section, std::int32_t value);
    void addFloat(Layout::Section section, float value);
    void addU16(Layout::Section section, std::uint16_t value);
    void addU8(Layout::Section section, std::uint8_t value);
    void addId(Layout::Section section, const std::string& id);
    void addPoints(Layout::Section section, const std::vector<Point>& points); // X, Y floats

    // The index the next value appended to the section gets: a begin index into it.
    std::int32_t nextIndex(Layout::Section section) const;

    // Elements appended so far; runtime and record sections have none.
    std::size_t elementCount(Layout::Section section) const;
    const std::vector<std::uint32_t>& words(Layout::Section section) const { return m_words[section]; }
    const std::vector<std::string>& ids(Layout::Section section) const { return m_ids[section]; }

private:
    void addWord(Layout::Section section, Layout::ElementKind kind, std::uint32_t word);

    std::array<std::vector<std::uint32_t>, Layout::SectionCount> m_words;
    std::array<std::vector<std::string>, Layout::SectionCount> m_ids;
};

} // namespace Moc3Writer
