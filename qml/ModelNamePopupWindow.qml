import QtQuick 2.15
import QtQuick.Controls 2.15

// Warns that the export folder is named differently from the model, which keeps FaceRig
// from reading the command files, and offers to name the folder after the model.
PopupWindowFrame {
    id: popup

    signal answered(bool renameFolder)

    title: "モデル名とフォルダ名が異なります"
    width: 600
    height: 150

    Setting { id: setting }

    WarnMark { anchors.verticalCenter: parent.verticalCenter }
    Text {
        objectName: "modelNamePopupMessage"
        width: Math.min(implicitWidth, popup.width - 18 - 20)
        wrapMode: Text.WrapAnywhere
        text: "モデル名とフォルダ名が異なるとFaceRigの設定ファイルが読み込まれません。\nフォルダ名をモデルファイル名で置き換えますか？"
        font.pixelSize: setting.fontBig
    }

    buttons: [
        KoRoundButton {
            objectName: "modelNamePopupYes"
            text: "はい"
            onClicked: {
                popup.close()
                popup.answered(true)
            }
        },
        KoRoundButton {
            objectName: "modelNamePopupNo"
            text: "いいえ"
            onClicked: {
                popup.close()
                popup.answered(false)
            }
        }
    ]
}
