#include "typical_model_folder.h"

#include "animation_files.h"

#include <model_generator/model_generator.h>
#include <moc3_writer/moc3_writer.h>

#include <fstream>
#include <sstream>
#include <string>

namespace ModelBench {
namespace {

void writeFile(const std::filesystem::path& path, const std::string& content)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::filesystem::path writeTypicalModelFolder()
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "vantor-bench-typical";
    const Moc3Writer::Model description =
        ModelGenerator::generateModel(ModelGenerator::presetParameters(ModelGenerator::Preset::Typical));
    const Moc3Writer::FileBytes moc = Moc3Writer::writeMoc3(description);
    writeFile(root / "typical.moc3", std::string(moc.begin(), moc.end()));
    AnimationBench::ModelIds ids;
    for (const auto& parameter : description.parameters)
        ids.parameters.push_back(parameter.id);
    for (const auto& part : description.parts)
        ids.parts.push_back(part.id);
    std::ostringstream idle;
    for (int seed = 0; seed < 3; ++seed) {
        const std::string name = "motions/idle_" + std::to_string(seed) + ".motion3.json";
        writeFile(root / name, AnimationBench::motionFile(ids, 60, 3.0f, seed));
        idle << (seed ? "," : "") << "{\"File\":\"" << name << "\"}";
    }
    writeFile(root / "smile.exp3.json", AnimationBench::expressionFile(ids));
    writeFile(root / "typical.physics3.json", AnimationBench::physicsFile(ids, 10, 4));
    writeFile(root / "typical.pose3.json", AnimationBench::poseFile(ids, 3));
    writeFile(root / "typical.model3.json",
              "{\"Version\":3,\"FileReferences\":{\"Moc\":\"typical.moc3\",\"Physics\":\"typical.physics3.json\","
              "\"Pose\":\"typical.pose3.json\",\"Expressions\":[{\"Name\":\"smile\",\"File\":\"smile.exp3.json\"}],"
              "\"Motions\":{\"Idle\":["
                  + idle.str() + "]}}}");
    return root / "typical.model3.json";
}

} // namespace

std::filesystem::path typicalModelSettings()
{
    static const std::filesystem::path settings = writeTypicalModelFolder();
    return settings;
}

} // namespace ModelBench
