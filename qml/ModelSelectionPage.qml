import QtQuick 2.15
import QtQuick.Controls 2.15
import "FileUrls.js" as FileUrls

// The first step: where FaceRig is, and which model to open (dialog, drop or the
// previous one).
Item {
    id: page

    property bool found: false
    property bool lastPathKnown: false
    property string detailText
    property string hintText

    signal folderRequested()
    signal modelDialogRequested()
    signal previousRequested()
    signal modelDropped(string path)

    Setting { id: setting }

    // True when the last component of every dragged URL names a model settings file.
    function isModelDrag(urls) {
        if (!urls || urls.length === 0)
            return false
        for (var i = 0; i < urls.length; ++i) {
            if (FileUrls.lastComponent(urls[i]).indexOf("model3.json") < 0)
                return false
        }
        return true
    }

    Rectangle {
        id: facerigPanel
        objectName: "facerigPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        // Grows when a long folder or a second line pushes the hint down, so that the
        // hint keeps clear of the bottom border.
        height: Math.max(120, hintLine.y + hintLine.height + 16)
        color: "white"
        border.color: setting.borderColor
        radius: 8

        Row {
            id: statusRow
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 16
            spacing: 5

            CheckMark {
                objectName: "facerigFoundMark"
                visible: page.found
                anchors.verticalCenter: parent.verticalCenter
            }
            WarnMark {
                objectName: "facerigMissingMark"
                visible: !page.found
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "facerigStatus"
                text: page.found ? "FaceRigのフォルダが見つかりました。" : "FaceRigのフォルダが見つかりませんでした。"
                font.pixelSize: setting.fontBig
                font.bold: true
            }
        }

        Text {
            id: detailLine
            objectName: "facerigDetail"
            anchors.left: parent.left
            anchors.right: folderButton.left
            anchors.top: statusRow.bottom
            anchors.leftMargin: 16
            anchors.topMargin: 8
            text: page.detailText
            font.pixelSize: setting.fontMedium
            color: setting.disabledColor
            wrapMode: Text.WrapAnywhere
        }

        Text {
            id: hintLine
            objectName: "facerigHint"
            anchors.left: parent.left
            anchors.right: folderButton.left
            anchors.top: detailLine.bottom
            anchors.leftMargin: 16
            anchors.topMargin: 8
            text: page.hintText
            font.pixelSize: setting.fontMedium
            color: setting.disabledColor
            wrapMode: Text.WrapAnywhere
        }

        KoRoundButton {
            id: folderButton
            objectName: "facerigFolderButton"
            width: 160
            height: 40
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: "FaceRigフォルダ登録"
            onClicked: page.folderRequested()
        }
    }

    Rectangle {
        id: modelPanel
        objectName: "modelPanel"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: facerigPanel.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        color: "white"
        border.color: setting.borderColor
        radius: 8

        Text {
            id: modelPrompt
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.margins: 16
            text: "読み込みたいモデルを選んでください。"
            font.pixelSize: setting.fontBig
        }

        KoDropButton {
            id: modelDropZone
            objectName: "modelDropZone"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: modelPrompt.bottom
            anchors.bottom: parent.bottom
            anchors.margins: 16
            text: "ここをクリックするか、\nmodel3.jsonをドロップして読み込む"
            textColor: setting.tarvikColor

            onClicked: page.modelDialogRequested()
            onEntered: {
                drag.accepted = page.isModelDrag(drag.urls)
                if (drag.accepted)
                    color = setting.tarvikDropColor
            }
            onExited: color = "white"
            onDropped: {
                color = "white"
                if (!drop.hasUrls)
                    return
                var path = FileUrls.toLocalFile(drop.urls[0])
                if (FileUrls.lastComponent(path).indexOf("model3.json") >= 0)
                    page.modelDropped(path)
            }
        }

        KoRoundButton {
            objectName: "previousModelButton"
            width: 180
            height: 40
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: modelDropZone.bottom
            anchors.bottomMargin: 100
            text: "前回のモデルを読み込む"
            enabled: page.lastPathKnown
            onClicked: page.previousRequested()
        }
    }
}
