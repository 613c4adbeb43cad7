/*
 * Finds a game's app id by matching its folder against the manifests in a library's steamapps
 * directory. steamAppId builds one ordered list of candidate ids, the listed ones before those
 * taken from file names, and manifestNamesFolder parses one manifest at a time until the first
 * match ends the search.
 */
#include "steam_app_manifest.h"

#include "app_log.h"
#include "keyvalues_text.h"

#include <QDebug>
#include <QDir>
#include <QRegularExpression>

namespace Vantor {

namespace {

const QRegularExpression manifestName(QStringLiteral("^appmanifest_([0-9]+)\\.acf$"));
const QRegularExpression appIdForm(QStringLiteral("^[0-9]+$"));

bool manifestNamesFolder(const QString& manifestPath, const QString& id, const QString& installFolder)
{
    QString error;
    const std::optional<KeyValues> manifest = readKeyValuesFile(manifestPath, &error);
    if (!manifest) {
        qCWarning(appLog).noquote()
            << QStringLiteral("Steam app manifest %1 is not used: %2.").arg(manifestPath, error);
        return false;
    }
    // The first AppState block decides alone, since the loop returns from it; plain values and
    // blocks with other keys are passed over.
    for (const KeyValue& entry : *manifest) {
        if (!entry.isBlock || entry.key.compare(QLatin1String("AppState"), Qt::CaseInsensitive) != 0)
            continue;
        const KeyValue* folder = entry.child(u"installdir");
        const KeyValue* appId = entry.child(u"appid");
        // The folder is compared with its letter case. A manifest without an appid passes, but
        // appmanifest_10.acf holding appid 20 is refused.
        return folder && !folder->isBlock && folder->value == installFolder
               && (!appId || (!appId->isBlock && appId->value == id));
    }
    return false;
}

} // namespace

QString steamAppId(const QString& library, const QString& installFolder, const QStringList& listedIds)
{
    const QDir steamapps(library + QStringLiteral("/steamapps"));
    QStringList ids;
    for (const QString& id : listedIds) {
        // A listed id becomes part of a file name below, so text such as "../x" is dropped here.
        if (appIdForm.match(id).hasMatch())
            ids.append(id);
    }
    const QStringList names = steamapps.entryList({QStringLiteral("appmanifest_*.acf")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QRegularExpressionMatch match = manifestName.match(name);
        if (match.hasMatch() && !ids.contains(match.captured(1)))
            ids.append(match.captured(1));
    }
    for (const QString& id : ids) {
        const QString manifestPath = steamapps.filePath(QStringLiteral("appmanifest_%1.acf").arg(id));
        // A listed id may have no manifest any more; checking first passes over it without the
        // warning a failed read logs.
        if (QFileInfo::exists(manifestPath) && manifestNamesFolder(manifestPath, id, installFolder))
            return id;
    }
    return {};
}

} // namespace Vantor
