/*
 * Numbers the distinct axes and lists of axes while listIndex is called, then write turns them
 * into section tables. A list index is final as soon as it is returned, but a binding index is
 * provisional: write renumbers the bindings by parameter and translates the entries of the lists.
 * A listIndex call after write could therefore hand out an index the tables do not hold.
 */
#include "binding_tables.h"

#include <algorithm>
#include <numeric>

namespace Moc3Writer {

BindingTables::BindingTables(const std::vector<Parameter>& parameters)
    : m_parameterCount(parameters.size())
{
    for (std::size_t i = 0; i < parameters.size(); ++i)
        m_parameterIndices.emplace(parameters[i].id, std::int32_t(i));
}

// With parameters A and B and the same keys throughout, axes B, A make bindings 0 and 1 and list
// 0; a later A alone makes list {1}, index 1. The order of the axes counts: A, B becomes {1, 0}, a
// third list.
std::int32_t BindingTables::listIndex(const BindingList& bindings)
{
    std::vector<std::int32_t> list;
    for (const Axis& axis : bindings) {
        Binding binding{m_parameterIndices.at(axis.parameter), axis.keys};
        // The map takes a copy of the binding, so the original can still be moved into m_bindings.
        const auto known = m_bindingIndices.emplace(binding, std::int32_t(m_bindings.size()));
        if (known.second)
            m_bindings.push_back(std::move(binding));
        list.push_back(known.first->second);
    }
    return m_listIndices.emplace(std::move(list), std::int32_t(m_listIndices.size())).first->second;
}

// The file index of each binding: bindings sorted by parameter, first use breaking ties.
std::vector<std::int32_t> BindingTables::fileBindingIndices() const
{
    std::vector<std::int32_t> order(m_bindings.size());
    std::iota(order.begin(), order.end(), 0);
    // Bindings of parameters 2, 0, 1 give order {1, 2, 0}; its inverse, the file indices, is {2,
    // 0, 1}.
    std::stable_sort(order.begin(), order.end(), [this](std::int32_t a, std::int32_t b) {
        return m_bindings[std::size_t(a)].first < m_bindings[std::size_t(b)].first;
    });
    std::vector<std::int32_t> fileIndex(m_bindings.size());
    for (std::size_t position = 0; position < order.size(); ++position)
        fileIndex[std::size_t(order[position])] = std::int32_t(position);
    return fileIndex;
}

void BindingTables::write(SectionTables& tables) const
{
    const std::vector<std::int32_t> fileIndex = fileBindingIndices();
    std::vector<const Binding*> inFileOrder(m_bindings.size());
    for (std::size_t i = 0; i < m_bindings.size(); ++i)
        inFileOrder[std::size_t(fileIndex[i])] = &m_bindings[i];

    std::size_t next = 0;
    for (std::size_t parameter = 0; parameter < m_parameterCount; ++parameter) {
        // A parameter without bindings gets an empty run: bindings of parameters 0, 0, 2 give
        // begins 0, 2, 2 and counts 2, 0, 1.
        const std::size_t begin = next;
        while (next < inFileOrder.size() && std::size_t(inFileOrder[next]->first) == parameter)
            ++next;
        tables.addInt(Layout::ParameterBindingBeginIndices, std::int32_t(begin));
        tables.addInt(Layout::ParameterBindingCounts, std::int32_t(next - begin));
    }

    for (const Binding* binding : inFileOrder) {
        tables.addInt(Layout::BindingKeyBeginIndices, tables.nextIndex(Layout::Keys));
        tables.addInt(Layout::BindingKeyCounts, std::int32_t(binding->second.size()));
        for (float key : binding->second)
            tables.addFloat(Layout::Keys, key);
    }

    // Lists in the order of their indices, which is the order they were first asked for.
    std::vector<const std::vector<std::int32_t>*> lists(m_listIndices.size());
    for (const auto& [list, index] : m_listIndices)
        lists[std::size_t(index)] = &list;
    for (const auto* list : lists) {
        tables.addInt(Layout::BindingListBeginIndices, tables.nextIndex(Layout::BindingIndexPool));
        tables.addInt(Layout::BindingListCounts, std::int32_t(list->size()));
        for (std::int32_t binding : *list)
            tables.addInt(Layout::BindingIndexPool, fileIndex[std::size_t(binding)]);
    }
}

} // namespace Moc3Writer
