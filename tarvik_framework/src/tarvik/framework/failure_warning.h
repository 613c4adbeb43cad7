#pragma once

// Qt's generated code, the QML engine and Qt's event loop are not exception safe: an
// exception that leaves a property accessor, an invokable method or a timer event ends
// the program. Every call into the framework (which throws its exception for every
// failure) that Qt reaches runs through `orWarning`, which turns a failure into a Qt
// warning; a model load runs through `loadFailure`, which also hands back the reason.

#include <QLoggingCategory>
#include <QString>

#include <exception>
#include <optional>

namespace Pelora::Tarvik::Framework {

// Writes the failure's what() text as a warning of `category`.
void warnOf(const QLoggingCategory& category, const std::exception& failure);

// Runs the call; a failure ends in its warning.
template <typename Call>
void orWarning(const QLoggingCategory& category, Call&& call)
{
    try {
        call();
    } catch (const std::exception& failure) {
        warnOf(category, failure);
    }
}

// Writes "The model <path> could not be loaded: <reason>" as a warning of `category`
// and returns the reason (describeFailure's text).
QString warnOfLoadFailure(const QLoggingCategory& category, const QString& path, const std::exception& failure);

// Runs `load`, which loads the model at `path`: nothing when it succeeds, the reason
// after its warning when it throws.
template <typename Load>
std::optional<QString> loadFailure(const QLoggingCategory& category, const QString& path, Load&& load)
{
    try {
        load();
    } catch (const std::exception& failure) {
        return warnOfLoadFailure(category, path, failure);
    }
    return std::nullopt;
}

} // namespace Pelora::Tarvik::Framework
