#pragma once

#include <QString>

namespace Vantor {

// Copies `source`, which must be a regular file (no link, pipe or device), byte for
// byte to `destination`. An existing destination is replaced only after the new copy
// is complete, so a failure never harms it. On failure returns false and, when `error`
// is given, the reason.
bool copyFileReplacing(const QString& source, const QString& destination, QString* error = nullptr);

} // namespace Vantor
