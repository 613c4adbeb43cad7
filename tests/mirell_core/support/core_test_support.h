#pragma once

// Fixtures for the model core's tests: models described for the moc3 writer,
// revived and instantiated in aligned memory, and a capture of the log sink.

#include "mirell_core/mirell_core.h"
#include "moc3_writer/aligned_buffer.h"
#include "moc3_writer/model.h"
#include "moc3_writer/moc3_writer.h"

#include <memory>
#include <string>
#include <vector>

namespace CoreTest {

using namespace Pelora::Mirell::Core;
namespace Layout = Pelora::Mirell::Core::Moc3;

// Collects every line the core logs while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    const std::vector<std::string>& lines() const;
    void clear();
};

// 64-byte aligned memory holding a moc3 file, and the instance blocks made from it.
class LoadedModel
{
public:
    // Writes, revives and instantiates; check ok() (revival or initialisation may refuse).
    explicit LoadedModel(const Moc3Writer::Model& description);
    explicit LoadedModel(const Moc3Writer::FileBytes& file);

    bool ok() const { return m_model != nullptr; }
    const mrlMoc* moc() const { return m_moc; }
    mrlModel* model() const { return m_model; }

    // Another instance of the same moc, in its own block.
    mrlModel* addInstance();

    void setParameter(const std::string& id, float value, mrlModel* instance = nullptr);
    void update(mrlModel* instance = nullptr);
    std::vector<mrlXY> positions(int drawable, mrlModel* instance = nullptr) const;

private:
    Moc3Writer::AlignedBuffer m_file;
    const mrlMoc* m_moc = nullptr;
    std::vector<std::shared_ptr<std::uint8_t>> m_blocks;
    mrlModel* m_model = nullptr;
};

// Description pieces that most tests start from. Canvases keep their coordinates
// unless a test is about the canvas convention.
Moc3Writer::Model emptyModel();
Moc3Writer::Parameter parameter(const std::string& id, float minimum, float maximum, float defaultValue,
                                int decimalPlaces = 3);
// A mesh of the given vertices, its UVs at the same places, and one keyform per
// position list given (all with opacity 1 and draw order 500).
Moc3Writer::ArtMesh mesh(const std::string& id, const std::vector<std::vector<Moc3Writer::Point>>& keyformPositions);
// A root draw order group listing every art mesh of the model in index order.
void addRootGroup(Moc3Writer::Model& model, int minimum = 0, int maximum = 1000);

// A mesh whose keyform k puts vertex k at (1, 1) and every other vertex at the origin:
// after an update, vertex k holds the total weight given to keyform k.
Moc3Writer::ArtMesh weightProbe(const std::string& id, const Moc3Writer::BindingList& bindings);
std::vector<float> probedWeights(const LoadedModel& model, int drawable);

// A small model using every kind of object: nested parts and draw order groups, a
// quad warp holding a rotation, meshes with triangles, masks and glue, and
// parameters with two and three keys.
Moc3Writer::Model sampleModel();

// Writes a description and reads one element of the file back (for patching tests).
Moc3Writer::FileBytes fileOf(const Moc3Writer::Model& description);

} // namespace CoreTest
