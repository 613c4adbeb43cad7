#pragma once

// The logging category of the model framework's own diagnostics and of the QML model
// types over it: "tarvik.framework". What a user must hear of goes to the model
// problems category instead.

#include <QLoggingCategory>

namespace Pelora::Tarvik::Framework {

Q_DECLARE_LOGGING_CATEGORY(frameworkLog)

} // namespace Pelora::Tarvik::Framework
