// Reading a picture that may be anything: what is decoded, and what is refused
// without being opened or decoded.

#include "hostile_files.h"
#include "test_files.h"

#include <tarvik/model/loader.h>
#include <tarvik/picture/picture_reader.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

namespace Framework = Pelora::Tarvik::Framework;
using Framework::PictureProblem;

namespace {

// What makeFile() puts at a path. The rows of refusals_data() choose a kind, and refusals() makes
// it in a new folder before reading it.
enum class FileKind {
    Picture,
    NamedPipe,
    LinkToNamedPipe,
    Folder,
    Missing,
    Empty,
    Text,
    PngDeclaring, // a tiny PNG whose header declares `declared`
    OverSizeLimit,
};

// Returns whether the setup worked, which callers verify first; otherwise a file that could not be
// made might pass for a refused one. Only PngDeclaring uses `declared`.
bool makeFile(FileKind kind, const QString& path, QSize declared)
{
    switch (kind) {
    case FileKind::Picture: {
        // Width and height differ, so swapping them would show. The format has an alpha channel,
        // and PNG is lossless, so readsAPicture() can compare exact colours.
        QImage picture(3, 2, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        picture.setPixel(0, 0, qRgba(255, 0, 0, 128));
        return picture.save(path, "PNG");
    }
    // Opening a pipe that has no writer blocks, so a reader that opened it before looking at its
    // type would hang the test.
    case FileKind::NamedPipe: return HostileFiles::makeNamedPipe(path);
    case FileKind::LinkToNamedPipe:
        // The pipe lies next to the link, which takes the path itself, so the reader has to judge
        // the target and not the link.
        return HostileFiles::makeNamedPipe(path + QStringLiteral(".pipe")) && QFile::link(path + ".pipe", path);
    case FileKind::Folder: return QDir().mkdir(path);
    // Nothing to make: the folder is new, so the path is free.
    case FileKind::Missing: return true;
    case FileKind::Empty: return TestFiles::writeFile(path, QByteArray());
    case FileKind::Text: return TestFiles::writeFile(path, "not a picture at all\n");
    case FileKind::PngDeclaring: return TestFiles::writeFile(path, HostileFiles::pngDeclaring(declared));
    case FileKind::OverSizeLimit: {
        QFile file(path);
        // The header declares a harmless 4 x 4 picture, so the file size alone is the reason to
        // refuse. Growing the file to the limit plus one byte gives 67,108,864 + 1 = 67,108,865
        // bytes.
        return TestFiles::writeFile(path, HostileFiles::pngDeclaring(QSize(4, 4)))
               && file.resize(qint64(Framework::FileSizeLimit::texture) + 1); // sparse: no disk used
    }
    }
    return false;
}

} // namespace

// QtTest stores column values in QVariant, which needs both enums declared as metatypes, and the
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(FileKind)
Q_DECLARE_METATYPE(PictureProblem)

class PictureReaderTest : public QObject
{
    Q_OBJECT

private slots:
    void readsAPicture();
    void refusals_data();
    void refusals();
};

void PictureReaderTest::readsAPicture()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("face.png"));
    QVERIFY(makeFile(FileKind::Picture, path, QSize()));
    const Framework::PictureReading reading = Framework::readPicture(path);
    QCOMPARE(reading.problem, PictureProblem::None);
    QCOMPARE(reading.reason, QString());
    QCOMPARE(reading.image.size(), QSize(3, 2));
    QCOMPARE(reading.image.pixelColor(0, 0), QColor(255, 0, 0, 128));
    // Coordinates start at 0, so this is the last pixel of the 3 x 2 picture.
    QCOMPARE(reading.image.pixelColor(2, 1), QColor(Qt::blue));
}

void PictureReaderTest::refusals_data()
{
    QTest::addColumn<FileKind>("kind");
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<PictureProblem>("problem");
    // Only the beginning of the expected message, because refusals() compares with startsWith().
    // The rows one pixel over the limit leave out the rest of the sentence.
    QTest::addColumn<QString>("reason");

    const QString notRegular = QStringLiteral("it is missing or not a regular file");
    QTest::newRow("named pipe") << FileKind::NamedPipe << QSize() << PictureProblem::NotRegularFile << notRegular;
    QTest::newRow("link to a named pipe")
        << FileKind::LinkToNamedPipe << QSize() << PictureProblem::NotRegularFile << notRegular;
    QTest::newRow("folder") << FileKind::Folder << QSize() << PictureProblem::NotRegularFile << notRegular;
    QTest::newRow("missing") << FileKind::Missing << QSize() << PictureProblem::NotRegularFile << notRegular;
    QTest::newRow("above the texture size limit") << FileKind::OverSizeLimit << QSize() << PictureProblem::FileTooLarge
                                                  << "it holds 67108865 bytes, more than the 64 MB allowed";
    QTest::newRow("empty") << FileKind::Empty << QSize() << PictureProblem::Unreadable
                           << "it is empty or cannot be read";
    QTest::newRow("text") << FileKind::Text << QSize() << PictureProblem::UnknownSize
                          << "its header gives no picture size";
    // A file of a few bytes can declare 400 million pixels, so the declared size has to be checked
    // before memory is set aside for them.
    QTest::newRow("declares 20000 x 20000")
        << FileKind::PngDeclaring << QSize(20000, 20000) << PictureProblem::TooManyPixels
        << "it declares 20000 x 20000 pixels, more than 8192 x 8192";
    // At four bytes a pixel this would be 3.2 billion bytes, more than a signed 32-bit number
    // holds.
    QTest::newRow("declares 40000 x 20000")
        << FileKind::PngDeclaring << QSize(40000, 20000) << PictureProblem::TooManyPixels
        << "it declares 40000 x 20000 pixels, more than 8192 x 8192";
    // This is only 8,193 pixels in all, far below 8192 x 8192, so the limit must hold for each
    // side and not just for the product.
    QTest::newRow("one pixel too wide") << FileKind::PngDeclaring << QSize(8193, 1) << PictureProblem::TooManyPixels
                                        << "it declares 8193 x 1 pixels";
    QTest::newRow("one pixel too tall") << FileKind::PngDeclaring << QSize(1, 8193) << PictureProblem::TooManyPixels
                                        << "it declares 1 x 8193 pixels";
    // 64 x 64 passes each check on size, so this row reaches the decoder, which finds no pixel
    // data.
    QTest::newRow("header fine, pixels missing")
        << FileKind::PngDeclaring << QSize(64, 64) << PictureProblem::Undecodable << "it cannot be decoded";
}

void PictureReaderTest::refusals()
{
    QFETCH(FileKind, kind);
    QFETCH(QSize, declared);
    QFETCH(PictureProblem, problem);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("texture.png"));
    QVERIFY(makeFile(kind, path, declared));

    const Framework::PictureReading reading = Framework::readPicture(path);
    QCOMPARE(reading.problem, problem);
    // On a mismatch the actual reason is printed, which a bare comparison would not show.
    QVERIFY2(reading.reason.startsWith(reason), qPrintable(reading.reason));
    QVERIFY(reading.image.isNull());
}

// QImage works without a window system, so a core application is enough.
QTEST_GUILESS_MAIN(PictureReaderTest)
#include "tst_picture_reader.moc"
