#pragma once

// The generated test model folder, and writable copies of it for tests that
// break or change files.

#include <filesystem>
#include <string>

namespace TarvikTest {

// The folder the build generates (read-only for tests).
std::filesystem::path testModelFolder();
std::filesystem::path testModelSettings(); // its testmodel.model3.json

// A fresh copy of the test model folder in a temporary folder, removed again.
class ModelFolderCopy
{
public:
    ModelFolderCopy();
    ~ModelFolderCopy();
    ModelFolderCopy(const ModelFolderCopy&) = delete;
    ModelFolderCopy& operator=(const ModelFolderCopy&) = delete;

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path settings() const { return m_folder / "testmodel.model3.json"; }
    std::filesystem::path file(const std::string& relative) const { return m_folder / relative; }

    void write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;
    // Replaces `from` by `to` once in a file of the copy.
    void replace(const std::string& relative, const std::string& from, const std::string& to) const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_folder;
};

// Captures what is written to standard output while it lives.
class StandardOutputCapture
{
public:
    StandardOutputCapture();
    ~StandardOutputCapture();
    std::string text() const;

private:
    struct State;
    State* m_state;
};

} // namespace TarvikTest
