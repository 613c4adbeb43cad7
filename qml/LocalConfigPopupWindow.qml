import QtQuick 2.15
import QtQuick.Controls 2.15

// Asks whether the settings made in the window replace the cc_<model>.cfg that the
// model folder already holds.
PopupWindowFrame {
    id: popup

    property string modelName
    signal answered(bool applySettings)

    title: "cfgファイルが存在します"
    // Wider for a longer model name, up to a point; beyond it the message wraps.
    width: Math.max(600, Math.min(800, fittingWidth(message.text)))
    height: Math.max(150, fittingHeight)

    Setting { id: setting }

    WarnMark { anchors.verticalCenter: parent.verticalCenter }
    Text {
        id: message
        objectName: "localConfigPopupMessage"
        width: Math.min(widestLine(text), popup.width - 40)
        wrapMode: Text.WrapAnywhere
        text: "モデルフォルダにcc_" + popup.modelName + ".cfgがありますが設定した内容を適用しますか？"
        font.pixelSize: setting.fontBig
    }

    buttons: [
        KoRoundButton {
            objectName: "localConfigPopupYes"
            text: "はい"
            onClicked: {
                popup.close()
                popup.answered(true)
            }
        },
        KoRoundButton {
            objectName: "localConfigPopupNo"
            text: "いいえ"
            onClicked: {
                popup.close()
                popup.answered(false)
            }
        }
    ]
}
