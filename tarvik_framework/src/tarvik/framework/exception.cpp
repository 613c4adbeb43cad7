/*
 * Prints the failure while the exception is being built, so it shows even if a caller swallows it;
 * an empty hint prints nothing.
 */
#include "tarvik/framework/exception.h"

#include <iostream>

namespace Pelora::Tarvik::Framework {

Exception::Exception(const std::string& what, const std::string& hint) : m_what(what)
{
    std::cout << "=== tarvik Exception === " << std::endl;
    std::cout << "what:" << what << std::endl;
    if (!hint.empty())
        std::cout << "hint:" << hint << std::endl;
}

} // namespace Pelora::Tarvik::Framework
