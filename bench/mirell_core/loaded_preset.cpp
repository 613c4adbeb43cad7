/*
 * Turns a generated preset into a live core model: the description is written as moc3 bytes,
 * revived in that buffer and instantiated in a second one, both owned by the object. Each
 * constructor step uses members set before it, so their declaration order in the class must stay
 * as it is.
 */
#include "loaded_preset.h"

#include <moc3_writer/moc3_writer.h>

#include <stdexcept>
#include <string>

namespace CoreBench {
namespace {

using namespace Pelora::Mirell::Core;

std::string& coreLog()
{
    // The sink is a plain function with no state of its own, so its lines collect in this one
    // string shared by all presets.
    static std::string lines;
    return lines;
}

void keepLine(const char* message)
{
    coreLog() += message;
}

const mrlMoc* revive(Moc3Writer::AlignedBuffer& file)
{
    // Emptied first so that the exception quotes this attempt's lines only.
    coreLog().clear();
    mrlSetLogSink(keepLine);
    const mrlMoc* moc = mrlReviveMocInPlace(file.data(), unsigned(file.size()));
    // Removed before the check, so the throwing path leaves no sink installed either.
    mrlSetLogSink(nullptr);
    if (!moc)
        throw std::runtime_error("the core refused the generated model: " + coreLog());
    return moc;
}

mrlModel* initialise(const mrlMoc* moc, Moc3Writer::AlignedBuffer& block, std::size_t size)
{
    mrlModel* model = mrlInitializeModelInPlace(moc, block.data(), unsigned(size));
    if (!model)
        throw std::runtime_error("the core could not initialise the generated model");
    return model;
}

} // namespace

// The instance block is an aligned buffer too: 64-byte alignment covers the 16 the core asks for.
LoadedPreset::LoadedPreset(ModelGenerator::Preset preset)
    : m_description(ModelGenerator::generateModel(ModelGenerator::presetParameters(preset)))
    , m_file(Moc3Writer::writeMoc3(m_description))
    , m_moc(revive(m_file))
    , m_instanceBytes(mrlGetSizeofModel(m_moc))
    , m_instance(Moc3Writer::FileBytes(m_instanceBytes))
    , m_model(initialise(m_moc, m_instance, m_instanceBytes))
    , m_animation(m_model)
{
}

long long LoadedPreset::vertexCount() const
{
    long long total = 0;
    const int* counts = mrlGetDrawableVertexCounts(m_model);
    for (int d = 0; d < mrlGetDrawableCount(m_model); ++d)
        total += counts[d];
    return total;
}

} // namespace CoreBench
