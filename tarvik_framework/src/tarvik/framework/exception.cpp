#include "tarvik/framework/exception.h"

#include <iostream>

namespace Pelora::Tarvik::Framework {

Exception::Exception(const std::string& what, const std::string& hint, const std::string& reason)
    : m_what(what)
    , m_reason(reason)
{
    std::cout << "=== tarvik Exception === " << std::endl;
    std::cout << "what:" << what << std::endl;
    if (!hint.empty())
        std::cout << "hint:" << hint << std::endl;
}

std::string describeFailure(const std::exception& failure)
{
    std::string text = failure.what();
    const auto* framework = dynamic_cast<const Exception*>(&failure);
    if (framework && !framework->reason().empty())
        text += " (" + framework->reason() + ")";
    return text;
}

} // namespace Pelora::Tarvik::Framework
