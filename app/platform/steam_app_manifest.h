#pragma once

#include <QString>
#include <QStringList>

namespace Vantor {

// The Steam app id of the game that `library` keeps in steamapps/common/<installFolder>:
// the id of the steamapps/appmanifest_<id>.acf whose AppState "installdir" is exactly
// `installFolder` (and whose "appid", when it has one, is the same id). The manifests of
// `listedIds` (what libraryfolders.vdf says the library keeps) are read first, then the
// others in name order. Broken, oversized or inconsistent manifests are passed over.
// Returns an empty string when no manifest names the folder; an id is always digits alone.
QString steamAppId(const QString& library, const QString& installFolder, const QStringList& listedIds = {});

} // namespace Vantor
