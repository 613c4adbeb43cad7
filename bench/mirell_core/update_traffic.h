#pragma once

#include <moc3_writer/model.h>

#include <cstddef>
#include <vector>

namespace CoreBench {

// The bytes one update has to move when every parameter sits between two keys: the
// keyform positions of every live combination of every art mesh and warp deformer
// (2 to the power of its axes, 8 bytes a point) and the drawables' output positions.
struct UpdateTraffic
{
    std::size_t keyformBytes = 0;
    std::size_t outputBytes = 0;

    std::size_t totalBytes() const { return keyformBytes + outputBytes; }
};

UpdateTraffic updateTraffic(const Moc3Writer::Model& model);

// The floor for an update: one memcpy of the traffic's bytes between two buffers.
class TrafficCopy
{
public:
    explicit TrafficCopy(std::size_t bytes);

    void run();
    std::size_t bytes() const { return m_source.size(); }

    // The median time of one copy over many timed runs, each run repeating the copy
    // often enough to last well above the clock's resolution.
    double medianNanoseconds();

private:
    std::vector<unsigned char> m_source;
    std::vector<unsigned char> m_target;
};

} // namespace CoreBench
