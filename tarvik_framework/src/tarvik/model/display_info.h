#pragma once

// Display names of a model's parameters and parts, read once from its
// display-information file.

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Pelora::Mirell::Framework {
class MirellCdiJson;
}

namespace Pelora::Mirell::Framework::Ex::Stage1 {

class DisplayInfo
{
public:
    // Null when the text is not a display-information file (the reader has logged why).
    static std::shared_ptr<DisplayInfo> create(const std::string& text);

    ~DisplayInfo();
    DisplayInfo(const DisplayInfo&) = delete;
    DisplayInfo& operator=(const DisplayInfo&) = delete;

    std::optional<std::string> parameterName(const std::string& id) const;
    std::optional<std::string> partName(const std::string& id) const;

private:
    explicit DisplayInfo(MirellCdiJson* reader);

    MirellCdiJson* m_reader;
    std::map<std::string, std::string> m_parameterNames; // the first name of an id wins
    std::map<std::string, std::string> m_partNames;
};

} // namespace Pelora::Mirell::Framework::Ex::Stage1
