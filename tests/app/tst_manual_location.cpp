// The Help menu's manual, found from the program's folder in the build folder and in
// an installed prefix.

#include "app_test_support.h"
#include "manual_location.h"

#include <QTemporaryDir>
#include <QtTest>

class ManualLocationTest : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data();
    void layouts();
};

void ManualLocationTest::layouts_data()
{
    // Folders below a temporary root: the program's, and the manuals that exist there.
    QTest::addColumn<QString>("programFolder");
    // The folders that receive an index.html, a file the lookup can find.
    QTest::addColumn<QStringList>("manualFolders");
    QTest::addColumn<QString>("expected");
    // The install folders are string literals from the build, joined to "prefix/" by the
    // preprocessor's literal concatenation; they must stay macros for this to compile.
    const QString installedProgram = QStringLiteral("prefix/" INSTALL_BINDIR);
    const QString installedManual = QStringLiteral("prefix/" INSTALL_DOCDIR "/manual");
    QTest::newRow("build folder") << "build/app" << QStringList{"build/app/manual"} << "build/app/manual";
    QTest::newRow("installed") << installedProgram << QStringList{installedManual} << installedManual;
    // Both manuals exist here, so the row fixes the order of the search and not just its reach.
    QTest::newRow("beside the program wins")
        << installedProgram << QStringList{installedProgram + "/manual", installedManual}
        << installedProgram + "/manual";
    // With no manual anywhere the answer is still the installed path, not an empty string, so a
    // caller cannot take the result as proof that the file exists.
    QTest::newRow("none: the installed place") << installedProgram << QStringList{} << installedManual;
}

void ManualLocationTest::layouts()
{
    QFETCH(QString, programFolder);
    QFETCH(QStringList, manualFolders);
    QFETCH(QString, expected);
    QTemporaryDir root;
    // Made separately because a row may have no manual inside the program's folder, or none at
    // all.
    TestSupport::makeFolder(root.filePath(programFolder));
    for (const QString& folder : manualFolders)
        TestSupport::writeFile(root.filePath(folder + "/index.html"), "<html></html>");
    QCOMPARE(Vantor::manualIndexFile(root.filePath(programFolder)), root.filePath(expected + "/index.html"));
}

QTEST_GUILESS_MAIN(ManualLocationTest)
#include "tst_manual_location.moc"
