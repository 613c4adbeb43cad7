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
    // The room a pop-up that sizes itself to its content keeps beside and below it.
    readonly property int contentMargin: 20
    // The height that shows the message, however many lines it wraps to, and the buttons.
    readonly property real fittingHeight: messageRow.y + messageRow.height + buttonRow.anchors.topMargin
                                          + buttonRow.height + contentMargin

    // The width of the longest line of a message in the message font, rounded up. (The
    // implicit width of a wrapping text counts its lines as one.)
    function widestLine(text) {
        // Read so that a binding calling this runs again once the font is set.
        messageMetrics.font
        var widest = 0
        var lines = text.split("\n")
        for (var i = 0; i < lines.length; ++i)
            widest = Math.max(widest, messageMetrics.advanceWidth(lines[i]))
        return Math.ceil(widest)
    }

    // The window width that shows a message beside its 18-pixel mark without wrapping it.
    function fittingWidth(text) {
        return 18 + messageRow.spacing + widestLine(text) + 2 * contentMargin
    }

    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    color: setting.backColor

    Setting { id: setting }

    FontMetrics {
        id: messageMetrics
        font.pixelSize: setting.fontBig
    }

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
