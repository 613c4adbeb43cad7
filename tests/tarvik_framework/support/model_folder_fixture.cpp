/*
 * Gives tests a scratch copy of the generated model folder to edit, and a way to catch what goes
 * to std::cout. The copy lies under a randomly named root in the temporary folder, which the
 * destructor removes; replace reads a file whole, changes the first match and stores it through
 * write. The capture swaps the stream buffer of std::cout for its own until it is destroyed.
 */
#include "model_folder_fixture.h"

#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace TarvikTest {

std::filesystem::path testModelFolder()
{
    return std::filesystem::path(VANTOR_TEST_MODEL_DIR);
}

std::filesystem::path testModelSettings()
{
    return testModelFolder() / "testmodel.model3.json";
}

ModelFolderCopy::ModelFolderCopy()
{
    std::random_device seed;
    m_root = std::filesystem::temp_directory_path() / ("vantor-model-" + std::to_string(seed()));
    m_folder = m_root / "testmodel";
    // The root has to exist first, because copy creates only the last folder of its target.
    std::filesystem::create_directories(m_root);
    std::filesystem::copy(testModelFolder(), m_folder, std::filesystem::copy_options::recursive);
}

ModelFolderCopy::~ModelFolderCopy()
{
    // With an error_code a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
}

void ModelFolderCopy::write(const std::string& relative, const std::string& content) const
{
    std::filesystem::create_directories(file(relative).parent_path());
    std::ofstream(file(relative), std::ios::binary) << content;
}

std::string ModelFolderCopy::read(const std::string& relative) const
{
    std::ifstream in(file(relative), std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

void ModelFolderCopy::replace(const std::string& relative, const std::string& from, const std::string& to) const
{
    std::string content = read(relative);
    const std::size_t at = content.find(from);
    // Stops a test that would otherwise run on an unchanged file.
    if (at == std::string::npos)
        throw std::runtime_error("no \"" + from + "\" in " + relative);
    content.replace(at, from.size(), to);
    write(relative, content);
}

struct StandardOutputCapture::State
{
    std::ostringstream buffer;
    std::streambuf* previous;
};

StandardOutputCapture::StandardOutputCapture()
    : m_state(new State)
{
    std::cout.flush();
    m_state->previous = std::cout.rdbuf(m_state->buffer.rdbuf());
}

StandardOutputCapture::~StandardOutputCapture()
{
    // Restored before the delete, or std::cout would write to a freed buffer.
    std::cout.rdbuf(m_state->previous);
    delete m_state;
}

std::string StandardOutputCapture::text() const
{
    return m_state->buffer.str();
}

} // namespace TarvikTest
