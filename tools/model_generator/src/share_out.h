#pragma once

#include <vector>

namespace ModelGenerator {

// Splits `total` into whole shares in proportion to `weights` (all positive) that add
// up to exactly `total`, each share at least `minimum` (total >= minimum x weights).
std::vector<int> shareOut(int total, const std::vector<float>& weights, int minimum = 0);

} // namespace ModelGenerator
