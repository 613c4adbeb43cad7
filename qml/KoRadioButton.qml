import QtQuick 2.15
import QtQuick.Controls 2.15
import "KeyActivation.js" as KeyActivation

// A tab of the tab bar: a circle (green with a check once the tab's step is done) and
// the tab's name, centred together in the button.
RadioButton {
    id: radioButton

    property bool registered: false

    text: "RadioButton"
    checked: true
    spacing: 8
    font.pixelSize: setting.fontMedium
    implicitWidth: indicator.width + spacing + contentItem.implicitWidth
    implicitHeight: Math.max(indicator.height, contentItem.implicitHeight)
    padding: 0
    // The circle and the text are centred as one group; the text follows the circle.
    leftPadding: indicator.x + indicator.width + spacing

    focusPolicy: Qt.StrongFocus
    // The tabs are an exclusive group of radio buttons, and say so: a page-tab role is
    // replaced by the control's own role anyway.
    Accessible.role: Accessible.RadioButton
    Accessible.name: text
    Accessible.description: registered ? "設定済み" : ""
    Keys.onReturnPressed: KeyActivation.pressButton(radioButton)
    Keys.onEnterPressed: KeyActivation.pressButton(radioButton)

    // Inside the button: a tab fills its cell of the bar edge to edge.
    FocusMark { shown: radioButton.visualFocus; gap: -6 }

    Setting { id: setting }

    indicator: Rectangle {
        objectName: "tabCircle"
        x: (radioButton.width - radioButton.implicitWidth) / 2
        y: (radioButton.height - height) / 2
        width: 18
        height: 18
        radius: width / 2
        color: radioButton.registered ? setting.checkColor : "transparent"
        border.width: 2
        border.color: {
            if (!radioButton.enabled)
                return setting.disabledColor
            if (radioButton.registered)
                return setting.checkColor
            return radioButton.checked ? setting.tabHoverColor : "white"
        }

        CheckGlyph {
            anchors.centerIn: parent
            visible: radioButton.registered
        }
    }

    contentItem: Text {
        text: radioButton.text
        font: radioButton.font
        color: {
            if (!radioButton.enabled)
                return setting.disabledColor
            return radioButton.checked ? setting.tabHoverColor : "white"
        }
        verticalAlignment: Text.AlignVCenter
    }
}
