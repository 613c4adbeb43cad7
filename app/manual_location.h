#pragma once

// Where the user manual is, seen from the program's folder: beside the program in the
// build folder, or in the documentation folder of the prefix it is installed into.

#include <QString>

namespace Vantor {

// The manual's index.html for a program in `programFolder`: the copy beside the program
// when there is one, else the installed place (even when that is missing, so that the
// window can say which file it could not open).
QString manualIndexFile(const QString& programFolder);

} // namespace Vantor
