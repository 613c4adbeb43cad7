// vantor-artwork OUTPUT_FOLDER
// Writes vantorne-splash.png (310 x 390, RGBA) and vantorne.ico (16 to 256 pixels).

#include "ico_writer.h"
#include "logo.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    // Has to exist before drawSplash, which draws text with fonts. It also removes Qt's own
    // options from argc, so the count below sees only the rest.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: vantor-artwork OUTPUT_FOLDER\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    // Converts the premultiplied drawing to plain alpha before saving.
    const QImage splash = Artwork::drawSplash(310, 390).convertToFormat(QImage::Format_ARGB32);
    if (!splash.save(folder + QStringLiteral("/vantorne-splash.png"), "PNG")) {
        QTextStream(stderr) << "vantor-artwork: cannot write the splash picture\n";
        return 1;
    }

    QList<QImage> icons;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icons.append(Artwork::drawIcon(size));
    QFile ico(folder + QStringLiteral("/vantorne.ico"));
    // QFile buffers what it writes, so a full disk may show only when flush is called.
    if (!ico.open(QIODevice::WriteOnly) || ico.write(Artwork::encodeIco(icons)) < 0 || !ico.flush()) {
        QTextStream(stderr) << "vantor-artwork: cannot write the icon\n";
        return 1;
    }
    return 0;
}
