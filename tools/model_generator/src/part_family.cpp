#include "generation.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ModelGenerator {

// Part 0 is the root; about the square root of the others sit directly under it and
// the rest are shared out under those in turn.
void addParts(Generation& generation)
{
    const int total = generation.counts.parts;
    const int firstLevel = total > 1 ? std::max(1, int(std::lround(std::sqrt(double(total - 1))))) : 0;
    for (int index = 0; index < total; ++index) {
        Moc3Writer::Part part;
        part.id = "Part" + std::to_string(index);
        if (index > 0)
            part.parentPart = index <= firstLevel ? 0 : 1 + (index - firstLevel - 1) % firstLevel;
        part.drawOrders = {float(300 + generation.random.below(401))};
        generation.model.parts.push_back(part);
    }
}

} // namespace ModelGenerator
