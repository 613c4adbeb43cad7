#pragma once

#include <QObject>
#include <QString>

// Hands the window the warnings of the "tarvik.model" logging category (what a loaded
// model lacks or leaves out), which otherwise reach only the console. While it lives it
// is the program's message handler; every message still goes on to the handler before
// it. Relays nest: the newest one hears the warnings, and each restores the handler it
// found when it goes. A warning from another thread arrives through the event loop.
class ModelProblemRelay : public QObject
{
    Q_OBJECT

public:
    explicit ModelProblemRelay(QObject* parent = nullptr);
    ~ModelProblemRelay() override;

signals:
    void reported(QString text);

private:
    static void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);

    QtMessageHandler m_previousHandler = nullptr;
    ModelProblemRelay* m_outerRelay = nullptr;
};
