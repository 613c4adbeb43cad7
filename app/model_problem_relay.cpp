/*
 * Lets a plain function, which is what Qt calls for a message, find its object through one
 * file-wide pointer to the newest relay.
 */
#include "model_problem_relay.h"

#include "tarvik/framework/model_problems.h"

#include <cstring>

namespace {

ModelProblemRelay* currentRelay = nullptr;

} // namespace

ModelProblemRelay::ModelProblemRelay(QObject* parent)
    : QObject(parent)
    , m_outerRelay(currentRelay)
{
    currentRelay = this;
    m_previousHandler = qInstallMessageHandler(&ModelProblemRelay::handleMessage);
}

ModelProblemRelay::~ModelProblemRelay()
{
    // Both restores rely on relays being destroyed newest first; otherwise the inner one would put
    // back a pointer to a relay already gone.
    qInstallMessageHandler(m_previousHandler);
    currentRelay = m_outerRelay;
}

void ModelProblemRelay::handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    ModelProblemRelay* relay = currentRelay;
    if (!relay)
        return;
    const char* relayed = Pelora::Tarvik::Framework::modelProblems().categoryName();
    if (type == QtWarningMsg && context.category && std::strcmp(context.category, relayed) == 0)
        QMetaObject::invokeMethod(
            relay, [relay, message] { emit relay->reported(message); }, Qt::AutoConnection);
    relay->m_previousHandler(type, context, message); // never null: Qt hands back its default one
}
