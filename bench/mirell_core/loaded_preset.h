#pragma once

#include "parameter_animation.h"

#include <mirell_core/mirell_core.h>
#include <model_generator/model_generator.h>
#include <moc3_writer/aligned_buffer.h>

#include <cstddef>

namespace CoreBench {

// A generated model written as a moc3 file, revived once and instantiated once.
class LoadedPreset
{
public:
    explicit LoadedPreset(ModelGenerator::Preset preset); // throws std::runtime_error if the core refuses it

    const Moc3Writer::Model& description() const { return m_description; }
    Pelora::Mirell::Core::mrlModel* model() const { return m_model; }
    const ParameterAnimation& animation() const { return m_animation; }

    std::size_t mocBytes() const { return m_file.size(); }
    std::size_t instanceBytes() const { return m_instanceBytes; }
    long long vertexCount() const;

private:
    Moc3Writer::Model m_description;
    Moc3Writer::AlignedBuffer m_file;
    const Pelora::Mirell::Core::mrlMoc* m_moc = nullptr;
    std::size_t m_instanceBytes = 0;
    Moc3Writer::AlignedBuffer m_instance;
    Pelora::Mirell::Core::mrlModel* m_model = nullptr;
    ParameterAnimation m_animation;
};

} // namespace CoreBench
