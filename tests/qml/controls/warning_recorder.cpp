/*
 * Keeps in one list, shared by the whole program, each Qt message above debug and info level, and
 * hands every message on to the handler installed before.
 */
#include "warning_recorder.h"

#include <QtGlobal>

namespace ControlsTest {

namespace {

QStringList g_warnings;
QtMessageHandler g_previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings.append(message);
    g_previousHandler(type, context, message);
}

} // namespace

WarningRecorder::WarningRecorder()
{
    // The list outlives the recorder, so leftovers of an earlier one are dropped.
    g_warnings.clear();
    // With a second recorder alive this would be recordMessage itself, which would then call
    // itself without end.
    g_previousHandler = qInstallMessageHandler(recordMessage);
}

WarningRecorder::~WarningRecorder()
{
    qInstallMessageHandler(g_previousHandler);
}

QStringList WarningRecorder::warnings() const
{
    return g_warnings;
}

} // namespace ControlsTest
