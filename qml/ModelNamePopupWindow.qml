import QtQuick 2.15
import QtQuick.Controls 2.15

// Warns that the export folder is named differently from the model, which keeps FaceRig
// from reading the command files, and offers to name the folder after the model.
PopupWindowFrame {
    id: popup

    signal answered(bool renameFolder)

    title: "モデル名とフォルダ名が異なります"
    // Wide enough for the longer line of the message, so that it does not wrap.
    width: Math.max(600, fittingWidth(message.text))
    height: Math.max(150, fittingHeight)

    Setting { id: setting }

    WarnMark { anchors.verticalCenter: parent.verticalCenter }
    Text {
        id: message
        objectName: "modelNamePopupMessage"
        width: Math.min(widestLine(text), popup.width - 18 - 20)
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
