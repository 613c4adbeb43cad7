import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Window 2.15
import Qt.labs.settings 1.1
import jp.pelora.vantor 0.1

ApplicationWindow {
    id: window

    width: 1024
    height: 768
    minimumWidth: 1024
    minimumHeight: 768
    color: setting.backColor
    title: "Vantor " + setting.version

    // The single sink of every message of the program's objects and of the window.
    function writeLog(category, msg) {
        console.log(category + " " + msg)
    }

    Setting {
        id: setting
        Component.onCompleted: writeLog("info", "バージョン: " + version)
    }

    Settings {
        property alias x: window.x
        property alias y: window.y
        property alias width: window.width
        property alias height: window.height
    }

    FacerigDirectory {
        id: facerigDir
        onPrintLog: writeLog(category, text)
    }

    ModelDirectory {
        id: modelDir
        onPrintLog: writeLog(category, text)
    }

    MotionManager {
        id: motionMgr
        onPrintLog: writeLog(category, text)
    }

    InfoManager {
        id: infoMgr
        onPrintLog: writeLog(category, text)
    }
}
