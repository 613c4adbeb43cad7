import QtQuick 2.15
import QtQuick.Controls 2.15
import "KeyActivation.js" as KeyActivation

// A key of the hotkey pages: an outlined box, drawn bold while it is the chosen key and
// in the accent colour once the key has an assignment.
RadioButton {
    id: hotKeyButton

    property bool registered: false

    text: "RadioButton"
    checked: false
    padding: 0
    font.pixelSize: setting.fontXBig
    implicitHeight: 30
    implicitWidth: contentItem.implicitWidth > implicitHeight ? contentItem.implicitWidth + 20 : implicitHeight

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.description: registered ? "登録済み" : "未登録"
    Keys.onReturnPressed: KeyActivation.pressButton(hotKeyButton)
    Keys.onEnterPressed: KeyActivation.pressButton(hotKeyButton)

    FocusMark { shown: hotKeyButton.visualFocus; targetRadius: 5 }

    Setting { id: setting }

    indicator: null

    contentItem: Text {
        text: hotKeyButton.text
        font: hotKeyButton.font
        color: hotKeyButton.registered ? setting.tarvikColor : setting.disabledColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: "transparent"
        radius: 5
        border.width: hotKeyButton.checked ? 3 : 1
        border.color: hotKeyButton.registered ? setting.tarvikColor : setting.disabledColor
    }
}
