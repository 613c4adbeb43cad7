#pragma once

#include <QString>

namespace Vantor {

// Whether two paths name the same place, compared element by element with "/" and
// "\" both counting as separators and letters compared exactly.
bool isSamePath(const QString& a, const QString& b);

// Whether every character of `text` can be written in ISO 8859-1.
bool isLatin1Text(const QString& text);

} // namespace Vantor
