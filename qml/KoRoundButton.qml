import QtQuick 2.15
import QtQuick.Controls 2.15
import "KeyActivation.js" as KeyActivation

// The pill-shaped action button: filled in the accent colour, only outlined when disabled.
Button {
    id: roundButton

    text: "Button"
    padding: 0
    font.pixelSize: setting.fontMedium
    implicitWidth: 100
    implicitHeight: 30

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: KeyActivation.pressButton(roundButton)
    Keys.onEnterPressed: KeyActivation.pressButton(roundButton)

    FocusMark { shown: roundButton.visualFocus; targetRadius: roundButton.height / 2 }

    Setting { id: setting }

    contentItem: Text {
        text: roundButton.text
        font: roundButton.font
        color: roundButton.enabled ? "white" : setting.disabledColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }

    background: Rectangle {
        readonly property color tone: roundButton.pressed ? setting.tarvikPressColor : setting.tarvikColor

        radius: height / 2
        color: roundButton.enabled ? tone : "transparent"
        border.width: 2
        border.color: roundButton.enabled ? tone : setting.disabledColor
    }
}
