#pragma once

// Collects the Qt debug and warning messages written while it lives, instead of
// printing them, so that a test can say which were written and how often.

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace TestSupport {

class MessageLog
{
public:
    MessageLog();
    ~MessageLog();
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    QStringList warnings() const;
    QStringList debugLines() const;

private:
    QtMessageHandler m_previous;
};

} // namespace TestSupport
