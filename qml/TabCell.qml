import QtQuick 2.15
import QtQuick.Controls 2.15

// One step of the tab bar: its button fills the cell, whose colour follows the button.
Rectangle {
    id: cell

    property alias text: tabButton.text
    property alias checked: tabButton.checked
    property alias registered: tabButton.registered
    property ButtonGroup group: null
    signal clicked()

    width: 175
    height: 64
    color: tabButton.pressed ? setting.tabHoverColor : tabButton.checked ? setting.backColor : setting.tabColor

    Setting { id: setting }

    KoRadioButton {
        id: tabButton
        objectName: cell.objectName + "Button"
        anchors.fill: parent
        checked: false
        ButtonGroup.group: cell.group
        onClicked: cell.clicked()
    }
}
