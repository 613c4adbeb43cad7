#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Vantor {

// Where this user's Steam installations are looked for; inputs of their own so that
// another home or registry can stand in.
struct SteamLookup
{
    QString home;      // the user's home folder
    QString steamPath; // the folder Steam records as its own (Windows registry), or empty
};

// The standard Windows folders of a Steam installation (drive paths, which simply fail
// elsewhere), in the order they are tried.
QStringList standardSteamFolders();

// This machine's lookup: the home folder and, on Windows, SteamPath of
// HKEY_CURRENT_USER\Software\Valve\Steam.
SteamLookup systemSteamLookup();

// The Steam installation folders that exist, each once (a folder reached again through a
// link is left out), in this order: the recorded SteamPath, then the usual folders of this
// system (Windows: the Steam folders on C: and D:; elsewhere ~/.steam/steam,
// ~/.local/share/Steam and the Flatpak Steam's folder).
QStringList steamInstallations(const SteamLookup& lookup);

// One Steam library: a folder with steamapps/ below it.
struct SteamLibrary
{
    QString folder;
    QStringList appIds; // what libraryfolders.vdf says the library keeps; may be stale
};

// The libraries of one installation: the installation folder itself first, then those
// its steamapps/libraryfolders.vdf lists (a flat list of numbered paths, or numbered
// blocks with "path" and "apps"), in file order. A library that is listed twice, is
// the installation again, does not exist or is not an absolute path is left out. A
// missing, broken or oversized libraryfolders.vdf leaves the installation alone.
QList<SteamLibrary> steamLibraries(const QString& installation);

// The libraries of every installation of the lookup, each once, in that order.
QList<SteamLibrary> allSteamLibraries(const SteamLookup& lookup);

// The library that keeps `gameFolder` as steamapps/common/<name>, among the libraries
// of the lookup; nothing when the folder lies in none of them.
std::optional<SteamLibrary> steamLibraryKeeping(const QString& gameFolder, const SteamLookup& lookup);

} // namespace Vantor
