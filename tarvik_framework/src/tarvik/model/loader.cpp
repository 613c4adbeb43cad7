#include "tarvik/model/loader.h"

#include "tarvik/framework/exception.h"
#include "tarvik/setting/settings_record.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace Pelora::Tarvik::Framework {
namespace {

template <typename List>
void checkIndex(int index, const List& list)
{
    if (index < 0 || std::size_t(index) >= list.size())
        throw std::out_of_range("invalid vector subscript");
}

} // namespace

std::optional<std::uintmax_t> regularFileSize(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return size;
}

std::string readWholeFile(const std::filesystem::path& path, std::uintmax_t sizeLimit)
{
    const std::optional<std::uintmax_t> regularSize = regularFileSize(path);
    if (!regularSize)
        return {};
    const std::uintmax_t size = *regularSize;
    if (size > sizeLimit)
        TARVIK_THROW("File too large! path:" + path.string() + " (" + std::to_string(size) + " bytes, at most "
                         + std::to_string(sizeLimit) + ")",
                     "");
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return {};
    // Only the size seen above is read, should the file grow meanwhile.
    std::string bytes(std::size_t(size), '\0');
    file.read(bytes.data(), std::streamsize(size));
    bytes.resize(std::size_t(file.gcount()));
    return bytes;
}

Loader::Loader(std::filesystem::path modelJsonPath)
    : m_modelJsonPath(std::move(modelJsonPath))
{
}

std::string Loader::fileName()
{
    return m_modelJsonPath.filename().string();
}

std::string Loader::pathString()
{
    return path();
}

std::string Loader::path()
{
    return m_modelJsonPath.string();
}

std::string Loader::readModelJson()
{
    if (!std::filesystem::exists(m_modelJsonPath))
        TARVIK_THROW("File not exist! path" + path(), "");
    return readWholeFile(m_modelJsonPath, FileSizeLimit::settings);
}

std::string Loader::readMoc()
{
    checkSetting();
    const std::filesystem::path moc = fullPath(m_setting->moc);
    checkPath(moc);
    return readWholeFile(moc, FileSizeLimit::moc);
}

std::string Loader::readTexture(int index)
{
    checkSetting();
    checkIndex(index, m_setting->textures);
    return readWholeFile(fullPath(m_setting->textures[std::size_t(index)]), FileSizeLimit::texture);
}

std::vector<std::filesystem::path> Loader::texturePaths()
{
    checkSetting();
    std::vector<std::filesystem::path> paths;
    for (const std::string& texture : m_setting->textures)
        paths.push_back(fullPath(texture));
    return paths;
}

int Loader::textureCount()
{
    checkSetting();
    return int(m_setting->textures.size());
}

std::string Loader::readOptional(const std::string& fileName)
{
    return fileName.empty() ? std::string() : readWholeFile(fullPath(fileName), FileSizeLimit::animationFile);
}

std::string Loader::readPhysics()
{
    checkSetting();
    return readOptional(m_setting->physics);
}

std::string Loader::readPose()
{
    checkSetting();
    return readOptional(m_setting->pose);
}

std::string Loader::readDisplayInfo()
{
    checkSetting();
    return readOptional(m_setting->displayInfo);
}

std::string Loader::readMotion(int index)
{
    checkSetting();
    checkIndex(index, m_setting->motions);
    const std::filesystem::path motion = fullPath(m_setting->motions[std::size_t(index)].file);
    checkPath(motion);
    return readWholeFile(motion, FileSizeLimit::motion);
}

int Loader::motionCount()
{
    checkSetting();
    return int(m_setting->motions.size());
}

std::string Loader::readExpression(int index)
{
    checkSetting();
    checkIndex(index, m_setting->expressions);
    const std::filesystem::path expression = fullPath(m_setting->expressions[std::size_t(index)].file);
    if (!std::filesystem::exists(expression))
        TARVIK_THROW("File not exists! path:" + expression.string(), "");
    return readWholeFile(expression, FileSizeLimit::animationFile);
}

int Loader::expressionCount()
{
    checkSetting();
    return int(m_setting->expressions.size());
}

std::string Loader::readMotionSound(int index)
{
    checkSetting();
    checkIndex(index, m_setting->motions);
    return readWholeFile(fullPath(m_setting->motions[std::size_t(index)].sound), FileSizeLimit::sound);
}

int Loader::soundCount()
{
    checkSetting();
    int count = 0;
    for (const Setting::MotionEntry& motion : m_setting->motions)
        count += !motion.sound.empty();
    return count;
}

void Loader::setSetting(std::shared_ptr<Setting::Model> setting)
{
    m_setting = std::move(setting);
}

void Loader::checkSetting()
{
    if (!m_setting)
        TARVIK_THROW("No Setting", "");
}

bool Loader::checkPath(const std::filesystem::path& path)
{
    if (path.empty())
        TARVIK_THROW("Path is empty!", "");
    if (!std::filesystem::exists(path))
        TARVIK_THROW("File not exist! path:" + path.string(), "");
    return true;
}

std::filesystem::path Loader::fullPath(const std::string& fileName) const
{
    return std::filesystem::path(m_setting->dir + fileName);
}

} // namespace Pelora::Tarvik::Framework
