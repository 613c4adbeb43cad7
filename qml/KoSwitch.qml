import QtQuick 2.15
import QtQuick.Controls 2.15
import "KeyActivation.js" as KeyActivation

// The ON/OFF switch: a pill with a white knob on the left when off and on the right when on.
Button {
    id: koSwitch

    property string checkedText: "ON"

    text: "OFF"
    checkable: true
    padding: 0
    font.pixelSize: setting.fontMedium
    implicitWidth: 100
    implicitHeight: 30

    focusPolicy: Qt.StrongFocus
    Accessible.role: Accessible.CheckBox
    Accessible.name: checked ? checkedText : text
    Keys.onReturnPressed: KeyActivation.pressButton(koSwitch)
    Keys.onEnterPressed: KeyActivation.pressButton(koSwitch)

    FocusMark { shown: koSwitch.visualFocus; targetRadius: koSwitch.height / 2 }

    Setting { id: setting }

    indicator: Rectangle {
        objectName: "switchKnob"
        readonly property int edgeGap: 5

        x: koSwitch.checked ? koSwitch.width - width - edgeGap : edgeGap
        y: edgeGap
        width: koSwitch.height - 2 * edgeGap
        height: width
        radius: width / 2
        color: "white"
        border.color: koSwitch.enabled ? "white" : setting.disabledColor
    }

    contentItem: Text {
        text: koSwitch.checked ? koSwitch.checkedText : koSwitch.text
        font: koSwitch.font
        color: koSwitch.enabled ? "white" : setting.disabledColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Rectangle {
        readonly property color tone: koSwitch.checked ? setting.tarvikColor : setting.disabledColor

        radius: height / 2
        // Disabled: white, only outlined, so that it still shows on a white page.
        color: koSwitch.enabled ? tone : "white"
        border.width: 2
        border.color: koSwitch.enabled ? tone : setting.disabledColor
    }
}
