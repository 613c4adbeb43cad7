import QtQuick 2.15
import QtQuick.Window 2.15
import jp.pelora.vantor 0.1
import jp.pelora.vantor.develop 0.3

// The window's arrangement of the details page (page 3) and the preview, with the window's
// share of opening a model, for the tests of the two documents.
Window {
    id: harness

    readonly property alias preview: peloraViewer
    readonly property alias details: detailsPage
    readonly property alias pelora: scene
    readonly property alias motionMgr: motionManager
    readonly property alias infoMgr: infoManager

    // The camera, name, description and icon steps of opening a model.
    function openModel(path) {
        scene.src = path
        var folder = path.substring(0, path.lastIndexOf("/"))
        var fileName = path.substring(path.lastIndexOf("/") + 1)
        var modelName = fileName.substring(0, fileName.indexOf("."))
        motionManager.readSettingFile(folder, modelName)
        if (motionManager.getDefaultZoomScale() < 0.1) {
            detailsPage.setCamera(0, 0, 2)
            motionManager.setDefaultPosition(0, 0)
            motionManager.setDefaultZoomScale(2)
        } else {
            detailsPage.setCamera(motionManager.getDefaultPositionX(), motionManager.getDefaultPositionY(),
                                  motionManager.getDefaultZoomScale())
        }
        infoManager.readSettingFile(folder, modelName)
        infoManager.loadIcon(folder, modelName)
        detailsPage.setDetails(infoManager.getName() !== "" ? infoManager.getName() : modelName, infoManager.getDesc(),
                               infoManager.getIcon())
    }

    width: 1024
    height: 768
    color: "#f2f5f7"

    PeloraScene { id: scene }
    MotionManager { id: motionManager }
    InfoManager { id: infoManager }

    // The menu bar and the tab bar above the page area.
    Rectangle {
        id: bars
        width: parent.width
        height: 25 + 64
        color: "#454647"
    }

    Item {
        id: pageArea
        anchors.fill: parent
        anchors.topMargin: bars.height + 16
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.bottomMargin: 16

        DetailsPage {
            id: detailsPage
            objectName: "detailsPage"
            anchors.fill: parent
            pelora: scene
            motionMgr: motionManager
            infoMgr: infoManager
            preview: peloraViewer
        }
    }

    PreviewPanel {
        id: peloraViewer
        objectName: "preview"
        pelora: scene
        pageArea: pageArea
        positionPanel: detailsPage.positionPanel
    }
}
