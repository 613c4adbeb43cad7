#pragma once

// Answers the next file dialog from inside the event loop that the dialog runs, so a
// test never waits for a person: it picks a file, or cancels, and remembers what the
// dialog showed. Needs the dialogs to be Qt's own (Qt::AA_DontUseNativeDialogs).

#include <QBasicTimer>
#include <QObject>
#include <QString>

#include <functional>

namespace QmlTypesTest {

class FileDialogAnswer : public QObject
{
public:
    // Picks `path`; an empty path cancels the dialog. `beforeAnswer`, when given, runs
    // while the dialog is still open.
    explicit FileDialogAnswer(QString path, std::function<void()> beforeAnswer = {});

    bool answered() const { return m_answered; }
    QString title() const { return m_title; }
    // The folder the dialog showed first, as an absolute path.
    QString folder() const { return m_folder; }

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QString m_path;
    std::function<void()> m_beforeAnswer;
    int m_loopLevel; // where the test runs; the dialog's loop is deeper
    QBasicTimer m_poll;
    bool m_answered = false;
    QString m_title;
    QString m_folder;
};

} // namespace QmlTypesTest
