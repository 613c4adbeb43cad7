import QtQuick 2.15
import QtQuick.Controls 2.15
import "KeyActivation.js" as KeyActivation

// The outlined key button of the preview: a square for a one-letter key, wider for
// longer texts such as "Shift+Z".
Button {
    id: baseButton

    text: "Button"
    padding: 0
    font.pixelSize: setting.fontXBig
    implicitHeight: 25
    implicitWidth: contentItem.implicitWidth > implicitHeight ? contentItem.implicitWidth + 20 : implicitHeight

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: KeyActivation.pressButton(baseButton)
    Keys.onEnterPressed: KeyActivation.pressButton(baseButton)

    FocusMark { shown: baseButton.visualFocus; targetRadius: 4 }

    Setting { id: setting }

    contentItem: Text {
        text: baseButton.text
        font: baseButton.font
        color: baseButton.enabled ? setting.tarvikColor : setting.disabledColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        color: "white"
        radius: 4
        border.color: baseButton.enabled ? setting.tarvikColor : setting.disabledColor
    }
}
