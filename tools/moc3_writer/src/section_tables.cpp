/*
 * Collects section values in append order, numbers as 32-bit words and ids as strings. The typed
 * number methods pass through addWord, which throws std::logic_error before storing anything when
 * the section's kind differs. A begin index has to be taken from nextIndex before the elements it
 * points at are appended.
 */
#include "section_tables.h"

#include "byte_order.h"

#include <stdexcept>

namespace Moc3Writer {

void SectionTables::addWord(Layout::Section section, Layout::ElementKind kind, std::uint32_t word)
{
    if (Layout::sections[section].kind != kind)
        throw std::logic_error("moc3 writer: section " + std::to_string(section) + " holds another kind of element");
    m_words[section].push_back(word);
}

void SectionTables::addInt(Layout::Section section, std::int32_t value)
{
    addWord(section, Layout::ElementKind::Int, std::uint32_t(value));
}

void SectionTables::addFloat(Layout::Section section, float value)
{
    addWord(section, Layout::ElementKind::Float, floatBits(value));
}

void SectionTables::addU16(Layout::Section section, std::uint16_t value)
{
    addWord(section, Layout::ElementKind::U16, value);
}

void SectionTables::addU8(Layout::Section section, std::uint8_t value)
{
    addWord(section, Layout::ElementKind::U8, value);
}

void SectionTables::addId(Layout::Section section, const std::string& id)
{
    if (Layout::sections[section].kind != Layout::ElementKind::Id)
        throw std::logic_error("moc3 writer: section " + std::to_string(section) + " holds no ids");
    m_ids[section].push_back(id);
}

void SectionTables::addPoints(Layout::Section section, const std::vector<Point>& points)
{
    // Each point takes two elements, so three points added to an empty section bring nextIndex to
    // 6.
    for (const Point& point : points) {
        addFloat(section, point.x);
        addFloat(section, point.y);
    }
}

std::int32_t SectionTables::nextIndex(Layout::Section section) const
{
    return std::int32_t(elementCount(section));
}

std::size_t SectionTables::elementCount(Layout::Section section) const
{
    // Ids and words need different section kinds, so at least one of the two lists is empty and
    // the sum is the other's length.
    return m_words[section].size() + m_ids[section].size();
}

} // namespace Moc3Writer
