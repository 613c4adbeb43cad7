// make_moc_seeds OUTPUT_FOLDER
// Writes the starting corpus of the moc fuzz target: the sample model in every
// byte order, version and canvas convention, and a few smaller models.

#include "core_test_support.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// Builds models in memory, serialises them with Moc3Writer and stores each as a .moc3 file in the
// given folder. main() varies the sample model over two versions, two byte orders and two canvas
// flags, which makes eight files, then adds an empty model and one with a single mesh. The folder
// must exist already, since std::ofstream creates none.
void save(const std::string& folder, const std::string& name, const Moc3Writer::Model& model)
{
    const Moc3Writer::FileBytes bytes = Moc3Writer::writeMoc3(model);
    std::ofstream(folder + "/" + name + ".moc3", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_moc_seeds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const int version : {1, 3}) {
        for (const auto order : {Moc3Writer::ByteOrder::LittleEndian, Moc3Writer::ByteOrder::BigEndian}) {
            for (const std::uint8_t flags : {std::uint8_t(0), CoreTest::Layout::canvasKeepsCoordinatesFlag}) {
                // A fresh sample for each combination, so no setting carries over from the last
                // one.
                Moc3Writer::Model model = CoreTest::sampleModel();
                model.format = {version, order};
                model.canvas.flags = flags;
                // The name spells out the combination: version 3, big-endian, with the flag set
                // gives sample-v3-big-kept.moc3.
                save(folder,
                     "sample-v" + std::to_string(version)
                         + (order == Moc3Writer::ByteOrder::BigEndian ? "-big" : "-little")
                         + (flags ? "-kept" : "-flipped"),
                     model);
            }
        }
    }
    Moc3Writer::Model empty = CoreTest::emptyModel();
    save(folder, "empty", empty);
    Moc3Writer::Model single = CoreTest::emptyModel();
    single.artMeshes.push_back(CoreTest::mesh("Mesh", {{{0, 0}, {1, 0}, {0, 1}}}));
    CoreTest::addRootGroup(single);
    save(folder, "single-mesh", single);
    return 0;
}
