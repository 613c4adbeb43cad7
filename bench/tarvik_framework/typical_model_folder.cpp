/*
 * Writes a complete model folder for a benchmark preset and hands back the path of its settings
 * file. A generated description is turned into moc3 bytes, and its parameter and part ids are
 * collected first so that the motion, expression, physics and pose files can name the same
 * objects. The settings file comes last and refers to the others by paths relative to the folder.
 * A map held for the life of the process lets later requests for a preset skip the writing.
 */
#include "typical_model_folder.h"

#include "animation_files.h"

#include <moc3_writer/moc3_writer.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace ModelBench {
namespace {

void writeFile(const std::filesystem::path& path, const std::string& content)
{
    // An output stream does not create folders, so the root and "motions" must exist before it
    // opens.
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps newline bytes in the moc3 data from being translated. The temporary stream
    // closes at the end of the statement.
    std::ofstream(path, std::ios::binary) << content;
}

std::filesystem::path writeModelFolder(ModelGenerator::Preset preset)
{
    const std::string name = ModelGenerator::presetName(preset);
    // The folder name depends on the preset alone, so another run writes over the same files.
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("vantor-bench-" + name);
    const Moc3Writer::Model description = ModelGenerator::generateModel(ModelGenerator::presetParameters(preset));
    const Moc3Writer::FileBytes moc = Moc3Writer::writeMoc3(description);
    writeFile(root / (name + ".moc3"), std::string(moc.begin(), moc.end()));
    AnimationBench::ModelIds ids;
    for (const auto& parameter : description.parameters)
        ids.parameters.push_back(parameter.id);
    for (const auto& part : description.parts)
        ids.parts.push_back(part.id);
    std::ostringstream idle;
    for (int seed = 0; seed < 3; ++seed) {
        const std::string name = "motions/idle_" + std::to_string(seed) + ".motion3.json";
        writeFile(root / name, AnimationBench::motionFile(ids, 60, 3.0f, seed));
        // Seeds 0, 1 and 2 give three entries, with a comma before the second and third.
        idle << (seed ? "," : "") << "{\"File\":\"" << name << "\"}";
    }
    writeFile(root / "smile.exp3.json", AnimationBench::expressionFile(ids));
    writeFile(root / (name + ".physics3.json"), AnimationBench::physicsFile(ids, 10, 4));
    writeFile(root / (name + ".pose3.json"), AnimationBench::poseFile(ids, 3));
    writeFile(root / (name + ".model3.json"),
              "{\"Version\":3,\"FileReferences\":{\"Moc\":\"" + name + ".moc3\",\"Physics\":\"" + name
                  + ".physics3.json\",\"Pose\":\"" + name
                  + ".pose3.json\",\"Expressions\":[{\"Name\":\"smile\",\"File\":\"smile.exp3.json\"}],"
                    "\"Motions\":{\"Idle\":["
                  + idle.str() + "]}}}");
    return root / (name + ".model3.json");
}

} // namespace

std::filesystem::path modelSettings(ModelGenerator::Preset preset)
{
    static std::map<ModelGenerator::Preset, std::filesystem::path> written;
    auto found = written.find(preset);
    // Looking up first matters: emplace would evaluate writeModelFolder, and write the files, even
    // for a known preset.
    if (found == written.end())
        found = written.emplace(preset, writeModelFolder(preset)).first;
    return found->second;
}

std::filesystem::path typicalModelSettings()
{
    return modelSettings(ModelGenerator::Preset::Typical);
}

} // namespace ModelBench
