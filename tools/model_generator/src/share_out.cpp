#include "share_out.h"

#include <cmath>

namespace ModelGenerator {

// Each share is the difference between rounded running totals, so rounding never
// accumulates and the shares meet the total exactly.
std::vector<int> shareOut(int total, const std::vector<float>& weights, int minimum)
{
    double weightSum = 0;
    for (float weight : weights)
        weightSum += weight;
    const double spare = total - double(minimum) * double(weights.size());

    std::vector<int> shares;
    double runningWeight = 0;
    long long previousBoundary = 0;
    for (float weight : weights) {
        runningWeight += weight;
        const auto boundary = std::llround(spare * runningWeight / weightSum);
        shares.push_back(minimum + int(boundary - previousBoundary));
        previousBoundary = boundary;
    }
    return shares;
}

} // namespace ModelGenerator
