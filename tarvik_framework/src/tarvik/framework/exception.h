#pragma once

// The framework exception: every failure of the model framework is thrown as one.
// Making it writes a banner, the what text and the hint to standard output; throws
// carry the function, file and line (Boost.Exception), so the object that travels
// is boost::wrapexcept<Exception>, caught as std::exception.

#include <boost/exception/exception.hpp>
#include <boost/throw_exception.hpp>

#include <exception>
#include <string>

namespace Pelora::Tarvik::Framework {

class Exception : public virtual boost::exception, public virtual std::exception
{
public:
    // The hint is written, not kept. `reason` is what a lower layer said of the
    // failure (the core's log line), kept apart so that what() stays as it is.
    Exception(const std::string& what, const std::string& hint, const std::string& reason = std::string());

    const char* what() const noexcept override { return m_what.c_str(); }
    const std::string& reason() const noexcept { return m_reason; }

private:
    std::string m_what;
    std::string m_reason;
};

// what(), followed by the framework exception's reason in parentheses when it has one:
// the text that tells a user why a model could not be loaded.
std::string describeFailure(const std::exception& failure);

} // namespace Pelora::Tarvik::Framework

// Throws the framework exception with the throwing place attached.
#define TARVIK_THROW(what, hint) BOOST_THROW_EXCEPTION(::Pelora::Tarvik::Framework::Exception((what), (hint)))
#define TARVIK_THROW_BECAUSE(what, hint, reason)                                                                       \
    BOOST_THROW_EXCEPTION(::Pelora::Tarvik::Framework::Exception((what), (hint), (reason)))
