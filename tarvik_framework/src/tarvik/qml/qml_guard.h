#pragma once

// Qt's generated code and the QML engine are not exception safe: an exception that
// leaves a property accessor or an invokable method ends the program. Every call
// into the framework (which throws its exception for every failure) that QML
// reaches runs through `orWarning`, which turns a failure into a Qt warning.

#include <exception>

namespace Pelora::Tarvik::Framework::Qml {

// Writes the failure's text as a Qt warning.
void warnOf(const std::exception& failure);

// Runs the call; a failure ends in its warning.
template <typename Call> void orWarning(Call&& call)
{
    try {
        call();
    } catch (const std::exception& failure) {
        warnOf(failure);
    }
}

} // namespace Pelora::Tarvik::Framework::Qml
