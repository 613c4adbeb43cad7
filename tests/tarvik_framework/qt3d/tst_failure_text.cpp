// A failure whose text holds a path that is not ASCII reads the same from the QML
// model type and from the scene type: in the warning and, for a load, in loadError.

#include "message_log.h"
#include "model_folder_fixture.h"

#include <tarvik/qml/pelora_model.h>
#include <tarvik/qml_scene/pelora_scene.h>

#include <QtTest>

using Pelora::Tarvik::Framework::Qml::PeloraModel;
using Pelora::Tarvik::Framework::Qml::PeloraScene;
using TestSupport::MessageLog;

namespace {

QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

} // namespace

class FailureTextTest : public QObject
{
    Q_OBJECT

private slots:
    void failedLoad();
    void failedCall();
};

void FailureTextTest::failedLoad()
{
    // The folder stays empty, so both loads fail on the missing file and the characters of its
    // name have to survive into the texts. The expected reason has the path straight after the
    // word path, with no space between.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("モデル.model3.json"));
    PeloraModel model;
    PeloraScene scene;
    MessageLog log;

    model.setSrc(path);
    scene.setSrc(path);
    const QString reason = QStringLiteral("File not exist! path") + path;
    QCOMPARE(model.loadError(), reason);
    QCOMPARE(scene.loadError(), reason);
    const QString warning = QStringLiteral("The model %1 could not be loaded: %2").arg(path, reason);
    QCOMPARE(log.warnings(), (QStringList{warning, warning}));
}

void FailureTextTest::failedCall()
{
    TarvikTest::ModelFolderCopy copy;
    PeloraModel model;
    model.setSrc(pathText(copy.settings()));
    PeloraScene scene;
    scene.setSrc(pathText(copy.settings()));
    QVERIFY(model.loadError().isEmpty() && scene.loadError().isEmpty());
    // This file is not added to the copy, so both calls fail on it. The log starts after the two
    // good loads, and the first warning, once checked for the path, serves as the expected text of
    // the second.
    const QString motion = pathText(copy.file("motions/モーション.motion3.json"));
    MessageLog log;

    model.addMotion(motion);
    scene.addMotion(motion);
    const QStringList warnings = log.warnings();
    QCOMPARE(warnings.size(), 2);
    QVERIFY2(warnings[0].contains(motion), qPrintable(warnings[0]));
    QCOMPARE(warnings[1], warnings[0]);
}

QTEST_MAIN(FailureTextTest)
#include "tst_failure_text.moc"
