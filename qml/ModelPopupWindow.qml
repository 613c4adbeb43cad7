import QtQuick 2.15
import QtQuick.Controls 2.15

// Tells that a model was loaded; "次へ" leads to the motion page.
PopupWindowFrame {
    id: popup

    property string modelName
    signal next()

    title: "モデルを読み込みました"
    // Wider for a long model name, which the message shows whole.
    width: Math.max(400, fittingWidth(message.text))
    height: 150

    Setting { id: setting }

    CheckMark { anchors.verticalCenter: parent.verticalCenter }
    Text {
        id: message
        objectName: "modelPopupMessage"
        text: popup.modelName + "を読み込みました"
        font.pixelSize: setting.fontBig
    }

    buttons: KoRoundButton {
        objectName: "modelPopupNext"
        text: "次へ"
        onClicked: {
            popup.next()
            popup.close()
        }
    }
}
