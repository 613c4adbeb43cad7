#include "manual_location.h"

#include <QDir>
#include <QFileInfo>

namespace Vantor {

QString manualIndexFile(const QString& programFolder)
{
    const QDir folder(programFolder);
    const QString besideProgram = folder.filePath(QStringLiteral("manual/index.html"));
    if (QFileInfo(besideProgram).isFile())
        return besideProgram;
    // VANTOR_MANUAL_FROM_PROGRAM is the installed manual folder relative to the installed program.
    return QDir::cleanPath(folder.filePath(QStringLiteral(VANTOR_MANUAL_FROM_PROGRAM "/index.html")));
}

} // namespace Vantor
