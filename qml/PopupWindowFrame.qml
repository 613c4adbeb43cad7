import QtQuick 2.15
import QtQuick.Controls 2.15

// The frame every pop-up window of the work flow shares: its own window in the theme's
// background colour, a message row 50 pixels below the top and a button row 30 pixels
// below the message, both centred.
ApplicationWindow {
    id: popup

    default property alias message: messageRow.data
    property alias buttons: buttonRow.data
    property alias messageRow: messageRow

    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: setting.backColor

    Setting { id: setting }

    Row {
        id: messageRow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 50
        spacing: 5
    }

    Row {
        id: buttonRow
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: messageRow.bottom
        anchors.topMargin: 30
        spacing: 10
    }
}
