import QtQuick 2.15
import QtQuick.Controls 2.15

// Asks before a registration replaces the one an export folder already holds, naming
// the folder. The window grows with a long path, so the buttons stay in sight.
PopupWindowFrame {
    id: popup

    property string exportFolder
    signal answered(bool replace)

    title: "登録済みのモデルがあります"
    width: 600
    height: Math.max(150, messageRow.y + messageRow.height + 30 + buttonRowHeight + 20)

    readonly property int buttonRowHeight: 30

    Setting { id: setting }

    WarnMark { anchors.verticalCenter: parent.verticalCenter }
    Text {
        objectName: "replacePopupMessage"
        width: Math.min(implicitWidth, popup.width - 18 - 20)
        wrapMode: Text.WrapAnywhere
        text: popup.exportFolder + "には既にモデルが登録されています。置き換えますか？"
        font.pixelSize: setting.fontBig
    }

    buttons: [
        KoRoundButton {
            objectName: "replacePopupYes"
            text: "はい"
            onClicked: {
                popup.close()
                popup.answered(true)
            }
        },
        KoRoundButton {
            objectName: "replacePopupNo"
            text: "いいえ"
            onClicked: {
                popup.close()
                popup.answered(false)
            }
        }
    ]
}
