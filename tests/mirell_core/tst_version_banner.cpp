// The core's version line: every revival that passes its argument checks writes it
// to the process's standard output, apart from the log sink; one that fails them
// writes nothing.

#include "core_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

using namespace CoreTest;

namespace {

// Points the process's standard output at a file while it lives.
class StandardOutputCapture
{
public:
    StandardOutputCapture()
        : m_path(std::filesystem::temp_directory_path() / "standard_output.txt")
    {
        std::fflush(stdout);
#ifdef _WIN32
        m_saved = GetStdHandle(STD_OUTPUT_HANDLE);
        m_file = CreateFileW(m_path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr);
        SetStdHandle(STD_OUTPUT_HANDLE, m_file);
#else
        m_saved = dup(STDOUT_FILENO);
        const int file = open(m_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(file, STDOUT_FILENO);
        close(file);
#endif
    }

    ~StandardOutputCapture()
    {
        restore();
        std::filesystem::remove(m_path);
    }

    // Gives standard output back and returns what was written to it.
    std::string finish()
    {
        restore();
        std::ifstream file(m_path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    void restore()
    {
        std::fflush(stdout);
#ifdef _WIN32
        if (m_file != INVALID_HANDLE_VALUE) {
            SetStdHandle(STD_OUTPUT_HANDLE, m_saved);
            CloseHandle(m_file);
            m_file = INVALID_HANDLE_VALUE;
        }
#else
        if (m_saved >= 0) {
            dup2(m_saved, STDOUT_FILENO);
            close(m_saved);
            m_saved = -1;
        }
#endif
    }

    std::filesystem::path m_path;
#ifdef _WIN32
    HANDLE m_saved = INVALID_HANDLE_VALUE;
    HANDLE m_file = INVALID_HANDLE_VALUE;
#else
    int m_saved = -1;
#endif
};

} // namespace

TEST(VersionBanner, EveryRevivalPastItsArgumentChecksWritesTheLine)
{
    Moc3Writer::AlignedBuffer valid(fileOf(sampleModel()));
    alignas(64) static std::uint8_t corrupt[1024] = {};
    LogCapture log;

    StandardOutputCapture output;
    EXPECT_NE(mrlReviveMocInPlace(valid.data(), unsigned(valid.size())), nullptr);
    EXPECT_EQ(mrlReviveMocInPlace(corrupt, sizeof corrupt), nullptr);
    EXPECT_EQ(mrlReviveMocInPlace(nullptr, sizeof corrupt), nullptr); // refused before the line
    const std::string written = output.finish();

    const std::string line = "Pelora Mirell SDK Core Version 4.0.0\n";
    EXPECT_EQ(written, line + line);
    for (const std::string& logged : log.lines())
        EXPECT_EQ(logged.find("Core Version"), std::string::npos) << logged;
}
