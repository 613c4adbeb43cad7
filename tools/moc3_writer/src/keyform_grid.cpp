/*
 * Relates an object's axes to its flat list of keyforms, in which the first axis varies fastest.
 */
#include "moc3_writer/model.h"

#include <stdexcept>

namespace Moc3Writer {

std::size_t keyformCount(const BindingList& bindings)
{
    // Starting at 1 gives an object without axes exactly one keyform.
    std::size_t count = 1;
    for (const Axis& axis : bindings)
        count *= axis.keys.size();
    return count;
}

std::size_t keyformIndex(const BindingList& bindings, const std::vector<std::size_t>& keyIndices)
{
    if (keyIndices.size() != bindings.size())
        throw std::invalid_argument("keyformIndex: " + std::to_string(keyIndices.size()) + " key indices for "
                                    + std::to_string(bindings.size()) + " axes");
    std::size_t index = 0;
    std::size_t stride = 1;
    for (std::size_t axis = 0; axis < bindings.size(); ++axis) {
        if (keyIndices[axis] >= bindings[axis].keys.size())
            throw std::invalid_argument("keyformIndex: key index " + std::to_string(keyIndices[axis]) + " of axis "
                                        + std::to_string(axis) + " is beyond its keys");
        // With axes of 3 and 2 keys, the key indices 2 and 1 give 1 * 2 + 3 * 1 = 5, the last of 6
        // keyforms.
        index += stride * keyIndices[axis];
        stride *= bindings[axis].keys.size();
    }
    return index;
}

} // namespace Moc3Writer
