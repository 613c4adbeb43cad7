#include "file_dialog_answer.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QThread>
#include <QTimerEvent>

namespace QmlTypesTest {
namespace {

constexpr int pollIntervalMs = 10;

QFileDialog* openFileDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

FileDialogAnswer::FileDialogAnswer(QString path, std::function<void()> beforeAnswer)
    : m_path(std::move(path))
    , m_beforeAnswer(std::move(beforeAnswer))
    , m_loopLevel(QThread::currentThread()->loopLevel())
{
    m_poll.start(pollIntervalMs, this);
}

void FileDialogAnswer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_poll.timerId()) {
        QObject::timerEvent(event);
        return;
    }
    // A dialog answered while it is still being shown, before its own event loop
    // runs, would close without ending that loop.
    if (QThread::currentThread()->loopLevel() <= m_loopLevel)
        return;
    QFileDialog* dialog = openFileDialog();
    if (!dialog)
        return;
    m_poll.stop();
    m_answered = true;
    m_title = dialog->windowTitle();
    m_folder = dialog->directory().absolutePath();
    if (m_beforeAnswer)
        m_beforeAnswer();
    if (m_path.isEmpty()) {
        dialog->reject();
        return;
    }
    // As a person types it: selectFile() leaves the name field alone while it has focus.
    auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (!fileName) {
        dialog->reject();
        return;
    }
    fileName->setText(m_path);
    QMetaObject::invokeMethod(dialog, "accept"); // protected, but a slot
}

} // namespace QmlTypesTest
