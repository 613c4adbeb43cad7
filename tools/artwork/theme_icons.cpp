/*
 * Draws the icon afresh at each listed size and saves it in that size's folder, created if absent.
 * The first failure stops the loop and leaves earlier files in place.
 */
#include "theme_icons.h"

#include "logo.h"

#include <QDir>

namespace Artwork {

bool writeThemeIcons(const QString& themeFolder, const QString& iconName, QString* errorMessage)
{
    for (int size : iconSizes) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(themeFolder).arg(size);
        const QString file = folder + QLatin1Char('/') + iconName + QStringLiteral(".png");
        if (!QDir().mkpath(folder) || !drawIcon(size).save(file, "PNG")) {
            *errorMessage = QStringLiteral("cannot write %1").arg(file);
            return false;
        }
    }
    return true;
}

} // namespace Artwork
