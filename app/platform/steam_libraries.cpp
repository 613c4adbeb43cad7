/*
 * Locates Steam installations and the libraries they use, and tells which library keeps a given
 * game folder. Candidate folders from the lookup become installations, each installation adds the
 * libraries its list file names, and addLibraries merges them. Folders are compared throughout by
 * folderIdentity, so different spellings or links to one place count once, while the results keep
 * the path as it was first met. Nothing is cached: each call looks at the disk again.
 */
#include "steam_libraries.h"

#include "app_log.h"
#include "keyvalues_text.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace Vantor {

namespace {

// What makes two paths one folder: the folder they lead to, links resolved; empty when
// there is no such folder.
QString folderIdentity(const QString& path)
{
    // isDir() follows links and is false for an empty path, so the empty string libraryFolder
    // gives for a relative path ends up here as "no such folder".
    const QFileInfo info(path);
    if (!info.isDir())
        return {};
#ifdef Q_OS_WIN
    return info.canonicalFilePath().toLower(); // Windows file names ignore letter case
#else
    return info.canonicalFilePath();
#endif
}

// Accepts the ASCII digits 0 to 9 alone, with no sign or space; empty text is not a number. There
// is no conversion, so length cannot overflow anything.
bool isNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// A library path as libraryfolders.vdf gives it; empty for one that is not absolute
// (it would be taken relative to wherever the program runs).
QString libraryFolder(const QString& listed)
{
    const QString folder = QDir::fromNativeSeparators(listed);
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QString();
}

// One numbered entry of libraryfolders.vdf: a path alone (the old layout) or a block
// with "path" and "apps" (the new one).
SteamLibrary listedLibrary(const KeyValue& entry)
{
    // Old layout: an entry such as "1" "D:/Games" gives the folder and no app ids.
    if (!entry.isBlock)
        return {libraryFolder(entry.value), {}};
    SteamLibrary library;
    const KeyValue* path = entry.child(u"path");
    // Without a usable path the folder stays empty, and addLibraries later drops the entry
    // together with its ids.
    if (path && !path->isBlock)
        library.folder = libraryFolder(path->value);
    if (const KeyValue* apps = entry.child(u"apps")) {
        for (const KeyValue& app : apps->children) {
            // The keys of the apps block are the ids; their values are not read.
            if (isNumber(app.key))
                library.appIds.append(app.key);
        }
    }
    return library;
}

QList<SteamLibrary> listedLibraries(const QString& installation)
{
    const QString listPath = installation + QStringLiteral("/steamapps/libraryfolders.vdf");
    // A missing list returns quietly, while one that exists but cannot be used is logged below.
    if (!QFileInfo::exists(listPath))
        return {};
    QString error;
    const std::optional<KeyValues> list = readKeyValuesFile(listPath, &error);
    const KeyValue* folders = nullptr;
    if (list) {
        for (const KeyValue& entry : *list) {
            if (entry.isBlock && entry.key.compare(QLatin1String("libraryfolders"), Qt::CaseInsensitive) == 0) {
                // Points into `list`, which has to stay alive until the entries are copied out at
                // the end.
                folders = &entry;
                break;
            }
        }
        // Parsing succeeded here, so `error` has no reason yet; the shared warning below needs
        // one.
        if (!folders)
            error = QStringLiteral("it holds no libraryfolders block");
    }
    if (!folders) {
        qCWarning(appLog).noquote() << QStringLiteral("Steam library list %1 is not used: %2.").arg(listPath, error);
        return {};
    }
    QList<SteamLibrary> libraries;
    for (const KeyValue& entry : folders->children) {
        if (isNumber(entry.key)) // other keys are Steam's own bookkeeping
            libraries.append(listedLibrary(entry));
    }
    return libraries;
}

// Adds each library whose folder exists and is not there yet; the ids a duplicate lists
// join the library already there.
void addLibraries(const QList<SteamLibrary>& libraries, QList<SteamLibrary>* into, QStringList* identities)
{
    // `into` and `identities` run in parallel: position n in both is the same library, so they
    // must grow together. If a folder comes first with ids 10 and 20 and again with 20 and 30, one
    // library remains with 10, 20, 30.
    for (const SteamLibrary& library : libraries) {
        const QString identity = folderIdentity(library.folder);
        if (identity.isEmpty())
            continue;
        const int known = identities->indexOf(identity);
        if (known < 0) {
            into->append(library);
            identities->append(identity);
            continue;
        }
        for (const QString& id : library.appIds) {
            if (!(*into)[known].appIds.contains(id))
                (*into)[known].appIds.append(id);
        }
    }
}

} // namespace

QStringList standardSteamFolders()
{
    return {
        QStringLiteral("C:/Program Files (x86)/Steam"),
        QStringLiteral("C:/Program Files/Steam"),
        QStringLiteral("C:/Steam"),
        QStringLiteral("D:/Program Files (x86)/Steam"),
        QStringLiteral("D:/Program Files/Steam"),
        QStringLiteral("D:/Steam"),
    };
}

SteamLookup systemSteamLookup()
{
    SteamLookup lookup;
    lookup.home = QDir::homePath();
#ifdef Q_OS_WIN
    const QSettings registry(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"), QSettings::NativeFormat);
    // A missing registry value reads as an empty string, which steamInstallations skips.
    lookup.steamPath = registry.value(QStringLiteral("SteamPath")).toString();
#endif
    return lookup;
}

QStringList steamInstallations(const SteamLookup& lookup)
{
    QStringList candidates;
    if (!lookup.steamPath.isEmpty())
        candidates.append(libraryFolder(lookup.steamPath));
#ifdef Q_OS_WIN
    candidates.append(standardSteamFolders());
#else
    candidates.append(lookup.home + QStringLiteral("/.steam/steam"));
    candidates.append(lookup.home + QStringLiteral("/.local/share/Steam"));
    candidates.append(lookup.home + QStringLiteral("/.var/app/com.valvesoftware.Steam/.local/share/Steam"));
#endif
    QStringList installations;
    QStringList identities;
    for (const QString& candidate : candidates) {
        // If ~/.steam/steam is a link to ~/.local/share/Steam, both have one identity and the
        // earlier candidate stays. The identity serves the comparison only; the candidate's own
        // spelling is returned.
        const QString identity = folderIdentity(candidate);
        if (!identity.isEmpty() && !identities.contains(identity)) {
            installations.append(candidate);
            identities.append(identity);
        }
    }
    return installations;
}

QList<SteamLibrary> steamLibraries(const QString& installation)
{
    QList<SteamLibrary> libraries;
    QStringList identities;
    // The installation goes in first, without ids. When its list names it again, the ids from
    // there join this entry instead of making a second library.
    addLibraries({SteamLibrary{installation, {}}}, &libraries, &identities);
    addLibraries(listedLibraries(installation), &libraries, &identities);
    return libraries;
}

QList<SteamLibrary> allSteamLibraries(const SteamLookup& lookup)
{
    QList<SteamLibrary> libraries;
    // One identity list spans all installations, so a library that two of them list appears once,
    // with the ids of both.
    QStringList identities;
    for (const QString& installation : steamInstallations(lookup))
        addLibraries(steamLibraries(installation), &libraries, &identities);
    return libraries;
}

std::optional<SteamLibrary> steamLibraryKeeping(const QString& gameFolder, const SteamLookup& lookup)
{
    // Cleaning removes a trailing slash and resolves "..", either of which would shift the parts
    // counted from the end.
    const QString game = QDir::cleanPath(QDir::fromNativeSeparators(gameFolder));
    const QStringList parts = game.split(QLatin1Char('/'));
    const int count = parts.size();
    // "/games/steamapps/common/Foo" splits into "", "games", "steamapps", "common", "Foo": five
    // parts, of which the first two join back to "/games", the library. Fewer than four parts
    // leave nothing in front of steamapps.
    if (count < 4 || parts[count - 2].compare(QLatin1String("common"), Qt::CaseInsensitive) != 0
        || parts[count - 3].compare(QLatin1String("steamapps"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const QString identity = folderIdentity(parts.mid(0, count - 3).join(QLatin1Char('/')));
    if (identity.isEmpty())
        return std::nullopt;
    for (const SteamLibrary& library : allSteamLibraries(lookup)) {
        // Identities are compared because the game path may reach the library through a link or in
        // another spelling than the lookup's.
        if (folderIdentity(library.folder) == identity)
            return library;
    }
    return std::nullopt;
}

} // namespace Vantor
