#pragma once

// A model's only access to files: the settings file by its path, and every other
// file by the name the settings record gives it, joined to the record's folder.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Pelora::Tarvik::Framework {

namespace Setting {
class Model;
}

// The largest file of each kind that is read; a larger one is refused. They stand
// far above what a model needs and keep a hostile folder from taking the memory.
namespace FileSizeLimit {
constexpr std::uintmax_t megabytes = 1024 * 1024;
constexpr std::uintmax_t settings = 16 * megabytes;
constexpr std::uintmax_t moc = 1024 * megabytes;
constexpr std::uintmax_t motion = 64 * megabytes;
constexpr std::uintmax_t sound = 64 * megabytes;
constexpr std::uintmax_t texture = 64 * megabytes;
// expressions, physics, pose and display information
constexpr std::uintmax_t animationFile = 16 * megabytes;
// all motion and expression files a model reads when it is built, together: entries
// may name the same large file again and again
constexpr std::uintmax_t motionsInAll = 256 * megabytes;
} // namespace FileSizeLimit

// The model holds its loader by shared pointer; the loader shares the settings
// record it is given (setSetting) with the model. Reads return the file's bytes and
// throw the framework exception (tarvik/framework/exception.h) where a file cannot
// be given; an index outside the record's list throws std::out_of_range.
class AbstractLoader
{
public:
    virtual std::string fileName() = 0;
    virtual std::string pathString() = 0;
    virtual std::string path() = 0;
    virtual std::string readModelJson() = 0;
    virtual std::string readMoc() = 0;
    virtual std::string readTexture(int index) = 0;
    virtual std::vector<std::filesystem::path> texturePaths() = 0;
    virtual int textureCount() = 0;
    virtual std::string readPhysics() = 0;
    virtual std::string readPose() = 0;
    virtual std::string readDisplayInfo() = 0;
    virtual std::string readMotion(int index) = 0;
    virtual int motionCount() = 0;
    virtual std::string readExpression(int index) = 0;
    virtual int expressionCount() = 0;
    virtual std::string readMotionSound(int index) = 0;
    virtual int soundCount() = 0;
    virtual void setSetting(std::shared_ptr<Setting::Model> setting) = 0;
    virtual ~AbstractLoader() = default;
};

// Reads from the file system. Full paths are the record's folder (which ends with
// a separator) followed by the file name, byte for byte, nothing normalised.
// Every read throws the framework exception "File too large! path:" + path when
// the file holds more than its kind's FileSizeLimit.
class Loader : public AbstractLoader
{
public:
    explicit Loader(std::filesystem::path modelJsonPath);

    std::string fileName() override;
    std::string pathString() override;
    std::string path() override;
    std::string readModelJson() override;
    std::string readMoc() override;
    std::string readTexture(int index) override;
    std::vector<std::filesystem::path> texturePaths() override;
    int textureCount() override;
    std::string readPhysics() override;
    std::string readPose() override;
    std::string readDisplayInfo() override;
    std::string readMotion(int index) override;
    int motionCount() override;
    std::string readExpression(int index) override;
    int expressionCount() override;
    std::string readMotionSound(int index) override;
    int soundCount() override;
    void setSetting(std::shared_ptr<Setting::Model> setting) override;

    // Throws "No Setting" while no record is set.
    void checkSetting();
    // Throws "Path is empty!" or "File not exist! path:" + path; true otherwise.
    bool checkPath(const std::filesystem::path& path);

private:
    std::filesystem::path fullPath(const std::string& fileName) const;
    std::string readOptional(const std::string& fileName);

    std::filesystem::path m_modelJsonPath;
    std::shared_ptr<Setting::Model> m_setting;
};

// The size of a regular file (links followed), or nothing for any other kind or when
// it cannot be looked at. Only regular files are opened: opening a named pipe blocks
// until someone writes to it, and a device may never end.
std::optional<std::uintmax_t> regularFileSize(const std::filesystem::path& path);

// The whole content of a regular file, or "" when it is none or cannot be read.
// A file larger than `sizeLimit` bytes throws the framework exception
// "File too large! path:" + path, naming its size and the limit.
std::string readWholeFile(const std::filesystem::path& path, std::uintmax_t sizeLimit);

} // namespace Pelora::Tarvik::Framework
