// Arbitrary bytes as the settings file of a whole model folder, through the same
// path a window takes: the loader reads the settings and every file they name from
// a copy of the test model, the model is built, and a few frames play. A refused
// model throws; anything else (a crash, a sanitizer report, a hang) is a fault.

#include "model_folder_fixture.h"
#include "tarvik/model/loader.h"
#include "tarvik/model/model.h"

#include <cstdint>
#include <exception>
#include <fstream>
#include <memory>

using namespace Pelora::Tarvik::Framework;

namespace {

// One copy of the test model for the whole run; each input replaces only the
// settings file beside its files.
const std::filesystem::path& fuzzedSettings()
{
    static const TarvikTest::ModelFolderCopy copy;
    static const std::filesystem::path settings = copy.file("fuzzed.model3.json");
    return settings;
}

void writeSettings(const std::uint8_t* data, std::size_t size)
{
    std::ofstream file(fuzzedSettings(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    writeSettings(data, size);
    std::int64_t ticks = 0;
    try {
        Model model(std::make_shared<Loader>(fuzzedSettings()), [&ticks] { return ticks; });
        for (int frame = 0; frame < 4; ++frame) {
            ticks += 333'333; // a thirtieth of a second in 100-nanosecond ticks
            model.update();
        }
        const auto playOne = [&](auto& motionOrExpression) {
            motionOrExpression->start();
            ticks += 333'333;
            model.update();
        };
        for (const auto& motion : model.motions())
            playOne(motion);
        for (const auto& expression : model.expressions())
            playOne(expression);
    } catch (const std::exception&) {
        // a refused model: what the window shows as an error
    }
    return 0;
}
