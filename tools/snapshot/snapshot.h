#pragma once

// Renders a model through the program's own scene and renderer into a PNG file.

#include <QString>

namespace Snapshot {

struct Options;

// "" when the picture was written; otherwise what went wrong, in one line. Nothing
// is written unless the whole picture is.
QString takeSnapshot(const Options& options);

} // namespace Snapshot
