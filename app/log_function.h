#pragma once

#include <QString>

#include <functional>

namespace Vantor {

// Where an operation reports its messages: the printLog(category, text) of its owner.
using LogFunction = std::function<void(const QString& category, const QString& text)>;

} // namespace Vantor
