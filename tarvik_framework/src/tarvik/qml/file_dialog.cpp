#include "tarvik/qml/file_dialog.h"

#include "tarvik/framework/framework_log.h"

#include <QApplication>
#include <QDebug>
#include <QFileDialog>

namespace Pelora::Tarvik::Framework::Qml {

QString askForFileToOpen(const QString& caption, const QString& folder)
{
    // A widget made without a QApplication aborts the program.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qCWarning(frameworkLog).noquote() << QStringLiteral("No file dialog can be shown without a QApplication.");
        return QString();
    }
    const QString path = QFileDialog::getOpenFileName(nullptr, caption, folder, QString());
    if (path.isEmpty())
        qCWarning(frameworkLog).noquote() << QStringLiteral("Path is empty.");
    return path;
}

} // namespace Pelora::Tarvik::Framework::Qml
