#include "message_log.h"

#include <QMessageLogContext>

namespace TestSupport {
namespace {

// One log at a time: the handler is a plain function.
QStringList g_warnings;
QStringList g_debugLines;

void record(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings.append(text);
    else if (type == QtDebugMsg)
        g_debugLines.append(text);
}

} // namespace

MessageLog::MessageLog()
{
    g_warnings.clear();
    g_debugLines.clear();
    m_previous = qInstallMessageHandler(record);
}

MessageLog::~MessageLog()
{
    qInstallMessageHandler(m_previous);
}

QStringList MessageLog::warnings() const
{
    return g_warnings;
}

QStringList MessageLog::debugLines() const
{
    return g_debugLines;
}

} // namespace TestSupport
