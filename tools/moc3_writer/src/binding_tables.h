#pragma once

// Turns the axes of every object into the file's bindings, keys, binding lists and
// binding index pool. Identical axes share one binding and identical lists one binding
// list. Bindings are numbered by parameter, so that each parameter owns a contiguous run.

#include "moc3_writer/model.h"
#include "section_tables.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Moc3Writer {

class BindingTables
{
public:
    // The parameters' ids must be distinct; axes name them.
    explicit BindingTables(const std::vector<Parameter>& parameters);

    // The binding list for these axes; every axis must name a known parameter.
    std::int32_t listIndex(const BindingList& bindings);

    // Appends the parameters' binding runs, the bindings with their keys, the lists and
    // the pool. Call once, after every object's list is known.
    void write(SectionTables& tables) const;

private:
    using Binding = std::pair<std::int32_t, std::vector<float>>; // parameter index, keys

    std::vector<std::int32_t> fileBindingIndices() const;

    std::size_t m_parameterCount;
    std::map<std::string, std::int32_t> m_parameterIndices;
    std::vector<Binding> m_bindings; // in order of first use
    std::map<Binding, std::int32_t> m_bindingIndices;
    std::map<std::vector<std::int32_t>, std::int32_t> m_listIndices; // lists of indices into m_bindings
};

} // namespace Moc3Writer
