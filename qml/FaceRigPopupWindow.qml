import QtQuick 2.15
import QtQuick.Controls 2.15

// The result of choosing the FaceRig folder; offers another search when it failed.
PopupWindowFrame {
    id: popup

    property bool found: false
    signal searchAgain()

    title: "FaceRigフォルダ"
    width: 400
    height: Math.max(160, fittingHeight)

    Setting { id: setting }

    CheckMark {
        visible: popup.found
        anchors.verticalCenter: parent.verticalCenter
    }
    WarnMark {
        visible: !popup.found
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "faceRigPopupMessage"
        width: Math.min(widestLine(text), popup.width - 40)
        wrapMode: Text.WrapAnywhere
        text: popup.found ? "FaceRigのフォルダが見つかりました。" : "FaceRigのフォルダが見つかりませんでした。"
        font.pixelSize: setting.fontBig
    }

    buttons: [
        KoRoundButton {
            objectName: "faceRigPopupSearchAgain"
            visible: !popup.found
            text: "もう一度探す"
            onClicked: {
                popup.close()
                popup.searchAgain()
            }
        },
        KoRoundButton {
            objectName: "faceRigPopupClose"
            text: "閉じる"
            onClicked: popup.close()
        }
    ]
}
