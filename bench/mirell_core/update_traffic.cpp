/*
 * Counts the bytes a model update moves and times two reference passes, a copy and a
 * read-then-write floor. The byte counts come from the model description; each pass sizes its
 * buffers at construction, so its runs allocate nothing. Both passes hand their run to the shared
 * free function medianNanoseconds.
 */
#include "update_traffic.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace CoreBench {
namespace {

constexpr std::size_t bytesPerPoint = 8; // two floats

// Each binding between two keys doubles the keyforms to blend: three bindings give 8, and an empty
// list gives 1.
std::size_t liveCombinations(const Moc3Writer::BindingList& bindings)
{
    return std::size_t(1) << bindings.size();
}

} // namespace

UpdateTraffic updateTraffic(const Moc3Writer::Model& model)
{
    UpdateTraffic traffic;
    for (const Moc3Writer::ArtMesh& mesh : model.artMeshes) {
        const std::size_t meshBytes = mesh.uvs.size() * bytesPerPoint;
        traffic.keyformBytes += meshBytes * liveCombinations(mesh.bindings);
        traffic.outputBytes += meshBytes;
    }
    for (const Moc3Writer::Deformer& deformer : model.deformers) {
        if (const auto* warp = std::get_if<Moc3Writer::WarpDeformer>(&deformer.shape)) {
            // Grid points sit on cell corners, hence one more than the cells each way: 5 by 5
            // cells give 36 points, or 288 bytes per keyform. Deformers add nothing to
            // outputBytes.
            const std::size_t gridPoints = std::size_t(warp->rows + 1) * std::size_t(warp->columns + 1);
            traffic.keyformBytes += gridPoints * bytesPerPoint * liveCombinations(deformer.bindings);
        }
    }
    return traffic;
}

// Filled with something other than zeros so that no page is left untouched.
TrafficCopy::TrafficCopy(std::size_t bytes)
    : m_source(bytes, 0x5a)
    , m_target(bytes, 0)
{
}

void TrafficCopy::run()
{
    std::memcpy(m_target.data(), m_source.data(), m_source.size());
}

double medianNanoseconds(const std::function<void()>& run)
{
    using Clock = std::chrono::steady_clock;
    const auto nanosecondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    };
    constexpr double shortestRunNanoseconds = 50e3; // well above the clock's resolution
    constexpr std::size_t timedRuns = 201;

    Clock::time_point start = Clock::now();
    run(); // also warms the caches, as the update benchmark's own loop does
    // A first run of 20000 ns gives 2 repeats; one longer than 50000 ns would truncate to 0, so
    // the maximum keeps it at 1.
    const long repeatsPerRun = std::max(1L, long(shortestRunNanoseconds / nanosecondsSince(start)));

    std::vector<double> each;
    while (each.size() < timedRuns) {
        start = Clock::now();
        for (long repeat = 0; repeat < repeatsPerRun; ++repeat)
            run();
        each.push_back(nanosecondsSince(start) / double(repeatsPerRun));
    }
    // Only the middle element has to be in place, so a full sort is not needed; with 201 samples
    // it is index 100.
    std::nth_element(each.begin(), each.begin() + timedRuns / 2, each.end());
    return each[timedRuns / 2];
}

double TrafficCopy::medianNanoseconds()
{
    // The qualification is needed because the member of the same name hides the free function.
    return CoreBench::medianNanoseconds([this] { run(); });
}

// Rounds the keyform bytes up to whole words, so 20 bytes become 3 words and bytes() reports 24
// for them.
TrafficFloor::TrafficFloor(const UpdateTraffic& traffic)
    : m_keyforms((traffic.keyformBytes + sizeof(std::uint64_t) - 1) / sizeof(std::uint64_t), 0x5a5a5a5a5a5a5a5aull)
    , m_outputs(traffic.outputBytes, 0)
{
}

void TrafficFloor::run()
{
    // An exclusive or of every word: the compiler reads them with its widest loads.
    std::uint64_t folded = 0;
    for (const std::uint64_t word : m_keyforms)
        folded ^= word;
    // The fill byte below depends on this value, which ties the writes to the reads.
    m_folded ^= folded;
    std::memset(m_outputs.data(), int(m_folded & 0x7f), m_outputs.size());
}

double TrafficFloor::medianNanoseconds()
{
    return CoreBench::medianNanoseconds([this] { run(); });
}

} // namespace CoreBench
