/*
 * Rewrites a parameter id into upper case with underscores by first folding it to camel case, so
 * that both id styles pass through the same last step.
 */
#include "tarvik/qml/version2_id.h"

#include <QRegularExpression>
#include <QStringList>

namespace Pelora::Tarvik::Framework::Qml {
namespace {

// "param_ANGLE_x" -> "paramAngleX": the pieces between underscores joined in camel case.
QString joinedInCamelCase(const QStringList& pieces)
{
    QString joined = pieces.first().toLower();
    for (int i = 1; i < pieces.size(); ++i) {
        QString piece = pieces[i].toLower();
        if (!piece.isEmpty())
            piece[0] = piece[0].toUpper();
        joined += piece;
    }
    return joined;
}

} // namespace

QString toVersion2Id(const QString& id)
{
    QString text = id;
    // The first letter goes down so that the pattern below puts no underscore in front of it:
    // "ParamAngleX" ends as "PARAM_ANGLE_X", not "_PARAM_ANGLE_X".
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    const QStringList pieces = text.split(QLatin1Char('_')); // empty pieces kept
    if (pieces.size() >= 2)
        text = joinedInCamelCase(pieces);

    static const QRegularExpression upperCaseLetter(QStringLiteral("([A-Z])"));
    text.replace(upperCaseLetter, QStringLiteral("_\\1"));
    return text.toLower().toUpper();
}

} // namespace Pelora::Tarvik::Framework::Qml
