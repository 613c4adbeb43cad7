#pragma once

#include <moc3_writer/model.h>

#include <cstddef>
#include <cstdint>
#include <functional>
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

// The median time of one `run` over many timed runs, each repeating it often enough
// to last well above the clock's resolution.
double medianNanoseconds(const std::function<void()>& run);

// One memcpy of the traffic's bytes between two buffers: it reads and writes every
// byte, about twice what an update must move.
class TrafficCopy
{
public:
    explicit TrafficCopy(std::size_t bytes);

    void run();
    std::size_t bytes() const { return m_source.size(); }
    double medianNanoseconds();

private:
    std::vector<unsigned char> m_source;
    std::vector<unsigned char> m_target;
};

// The bandwidth floor of an update: the keyform bytes read once, the output bytes
// written once.
class TrafficFloor
{
public:
    explicit TrafficFloor(const UpdateTraffic& traffic);

    void run();
    std::size_t bytes() const { return m_keyforms.size() * sizeof(std::uint64_t) + m_outputs.size(); }
    double medianNanoseconds();

private:
    std::vector<std::uint64_t> m_keyforms;
    std::vector<unsigned char> m_outputs;
    std::uint64_t m_folded = 0; // what the reads gave, kept so that they are made
};

} // namespace CoreBench
