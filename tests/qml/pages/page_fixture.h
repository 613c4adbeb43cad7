#pragma once

// A hotkey page as the main window shows it: the generated test model (a
// writable copy) in a real scene, a motion manager, a preview stand-in with the
// program's shortcut buttons, and the rows that loading a model gives the page.

#include "model_folder_fixture.h"
#include "motion_manager.h"
#include "qml_document.h"
#include "message_log.h"

#include <tarvik/qml_scene/pelora_scene.h>

#include <QMap>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

class QQuickItem;

namespace PagesTest {

using Pelora::Tarvik::Framework::Qml::PeloraScene;

// Key number -> position of the assigned motion in the scene's motion list.
using MotionAssignments = QMap<int, int>;

// Collects "category text" lines from the page's log signal and the motion manager.
class LogRecorder : public QObject
{
    Q_OBJECT

public:
    QStringList lines;

public slots:
    void record(const QString& category, const QString& text);
};

class PageFixture
{
public:
    // Loads "MotionPage.qml" or "ParameterPage.qml" with the scene, the manager
    // and the preview stand-in; the page is empty until one of the fill functions
    // runs.
    explicit PageFixture(const QString& pageFile);
    ~PageFixture();

    // What the model loading flow does for each page.
    void fillMotionPage();
    void fillParameterPage();

    // Calls a function of the page document.
    QVariant call(const char* function, const QVariantList& arguments = {});

    QObject* page() const { return m_document->object(); }
    QString loadErrors() const;
    QQuickItem* item(const QString& objectName) const;
    QObject* previewButton(const QString& objectName) const;
    QObject* playBanner() const;
    QQuickItem* cell(const QString& gridName, int row) const;

    void click(QQuickItem* item) const;
    void clickCell(const QString& gridName, int row) const;
    void hoverCell(const QString& gridName, int row) const;

    MotionAssignments motionAssignments();
    // The toggle lines the motion manager would write for the model.
    QStringList toggleLines();
    // Engine warnings that name a QML document (errors in bindings or functions).
    QStringList documentWarnings() const;

    TarvikTest::ModelFolderCopy model;
    PeloraScene scene;
    MotionManager motionMgr;
    LogRecorder log;

private:
    TestSupport::MessageLog m_warnings;
    std::unique_ptr<QmlTest::Document> m_document;
    QObject* m_preview = nullptr;
    QString m_errors;
};

// Name of a motion file as the list shows it: the file name up to ".motion3".
QString motionNameOf(const QString& file);

} // namespace PagesTest
