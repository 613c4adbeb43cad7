// vantor-artwork OUTPUT_FOLDER
//   writes vantorne-splash.png (310 x 390, RGBA) and vantorne.ico (16 to 256 pixels);
// vantor-artwork --theme-icons ICON_NAME THEME_FOLDER
//   writes the same icon as THEME_FOLDER/<N>x<N>/apps/ICON_NAME.png, one per size.

#include "ico_writer.h"
#include "logo.h"
#include "theme_icons.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

// Returns the process exit code: 0, or 1 after a message on stderr. The splash is saved first, so
// it stays in the folder if the icon then fails.
int writeResources(const QString& folder)
{
    const QImage splash = Artwork::drawSplash(310, 390).convertToFormat(QImage::Format_ARGB32);
    if (!splash.save(folder + QStringLiteral("/vantorne-splash.png"), "PNG")) {
        QTextStream(stderr) << "vantor-artwork: cannot write the splash picture\n";
        return 1;
    }

    QList<QImage> icons;
    for (int size : Artwork::iconSizes)
        icons.append(Artwork::drawIcon(size));
    QFile ico(folder + QStringLiteral("/vantorne.ico"));
    // QFile buffers, so write can succeed before the bytes reach the disk; flush makes a late
    // failure show up here instead of going unnoticed when the file closes.
    if (!ico.open(QIODevice::WriteOnly) || ico.write(Artwork::encodeIco(icons)) < 0 || !ico.flush()) {
        QTextStream(stderr) << "vantor-artwork: cannot write the icon\n";
        return 1;
    }
    return 0;
}

int writeThemeIcons(const QString& iconName, const QString& themeFolder)
{
    QString error;
    if (!Artwork::writeThemeIcons(themeFolder, iconName, &error)) {
        QTextStream(stderr) << "vantor-artwork: " << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // QGuiApplication takes the options it knows, such as -platform, out of the list, so the
    // counts below see just the tool's own arguments.
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    // A lone argument with a leading dash, such as --theme-icons without its values, falls through
    // to the usage text and exit code 2.
    if (arguments.size() == 1 && !arguments[0].startsWith(QLatin1Char('-')))
        return writeResources(arguments[0]);
    if (arguments.size() == 3 && arguments[0] == QLatin1String("--theme-icons"))
        return writeThemeIcons(arguments[1], arguments[2]);
    QTextStream(stderr) << "usage: vantor-artwork OUTPUT_FOLDER\n"
                           "       vantor-artwork --theme-icons ICON_NAME THEME_FOLDER\n";
    return 2;
}
