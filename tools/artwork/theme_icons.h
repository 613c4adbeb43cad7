#pragma once

#include <QString>

namespace Artwork {

// Writes the icon as one PNG per size in the layout of a freedesktop icon theme:
// themeFolder/<N>x<N>/apps/iconName.png. Returns false, naming the file in
// errorMessage, when a folder or file cannot be written.
bool writeThemeIcons(const QString& themeFolder, const QString& iconName, QString* errorMessage);

} // namespace Artwork
