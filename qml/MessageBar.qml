import QtQuick 2.15
import QtQuick.Controls 2.15
import "KeyActivation.js" as KeyActivation

// The one-line strip at the bottom of the window: the current message of the session
// in its category's colour, a button to open the folder a registration wrote, one to
// dismiss the message, and the list of the whole session's messages.
Rectangle {
    id: bar

    required property var messages
    signal openFolder(string folder)

    readonly property string category: messages.hasCurrent ? messages.currentCategory : ""

    implicitHeight: 30
    Accessible.role: Accessible.StatusBar
    Accessible.name: "メッセージ"
    color: category === "error" ? "#fdecec" : category === "warn" ? "#fff5e6" : "white"

    Setting { id: setting }

    function categoryColor(category) {
        return category === "error" ? "#d64545" : category === "warn" ? setting.warnColor : setting.checkColor
    }

    function categoryLabel(category) {
        return category === "error" ? "エラー" : category === "warn" ? "警告" : "情報"
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 1
        color: setting.borderColor
    }

    Rectangle {
        id: band
        width: 6
        height: parent.height
        color: bar.category !== "" ? bar.categoryColor(bar.category) : "transparent"
    }

    Row {
        id: text
        anchors.left: band.right
        anchors.leftMargin: 10
        anchors.right: buttons.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        Text {
            id: label
            objectName: "messageCategory"
            visible: bar.category !== ""
            text: bar.categoryLabel(bar.category)
            font.pixelSize: setting.fontSmall
            font.bold: true
            color: bar.category === "error" ? "#b02a2a" : setting.tabColor
        }
        Text {
            objectName: "messageText"
            width: text.width - (label.visible ? label.width + text.spacing : 0)
            text: bar.messages.hasCurrent ? bar.messages.currentText.replace(/\n/g, " ") : ""
            font.pixelSize: setting.fontSmall
            color: bar.category === "error" ? "#b02a2a" : setting.tabColor
            elide: Text.ElideRight
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: label.text + " " + text
        }
    }

    MouseArea {
        anchors.fill: text
        cursorShape: Qt.PointingHandCursor
        onClicked: history.open()
    }

    Row {
        id: buttons
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        BarButton {
            objectName: "messageOpenFolder"
            visible: bar.messages.hasCurrent && bar.messages.currentFolder !== ""
            text: "フォルダを開く"
            onClicked: bar.openFolder(bar.messages.currentFolder)
        }
        BarButton {
            objectName: "messageHistoryButton"
            text: "履歴 (" + bar.messages.count + ")"
            Accessible.name: "メッセージ履歴"
            enabled: bar.messages.count > 0
            onClicked: history.open()
        }
        BarButton {
            objectName: "messageDismiss"
            visible: bar.messages.hasCurrent
            text: "×"
            Accessible.name: "メッセージを閉じる"
            onClicked: bar.messages.dismiss()
        }
    }

    component BarButton: Button {
        id: barButton
        padding: 0
        leftPadding: 10
        rightPadding: 10
        implicitHeight: 22
        font.pixelSize: setting.fontSmall
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: KeyActivation.pressButton(barButton)
        Keys.onEnterPressed: KeyActivation.pressButton(barButton)
        contentItem: Text {
            text: barButton.text
            font: barButton.font
            color: barButton.enabled ? setting.tarvikColor : setting.disabledColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        background: Rectangle {
            radius: height / 2
            color: barButton.pressed ? setting.tarvikDropColor : "white"
            border.color: barButton.enabled ? setting.tarvikColor : setting.disabledColor
        }
        FocusMark { shown: barButton.visualFocus; targetRadius: barButton.height / 2 }
    }

    // The whole session, newest at the bottom, above the strip.
    Popup {
        id: history
        objectName: "messageHistory"
        parent: Overlay.overlay
        x: 16
        y: parent ? parent.height - height - bar.height - 8 : 0
        width: parent ? parent.width - 32 : 600
        height: Math.min(320, parent ? parent.height - bar.height - 40 : 320)
        padding: 12
        focus: true // Escape reaches only a popup that has the focus
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: list.positionViewAtEnd()

        background: Rectangle {
            color: "white"
            radius: 8
            border.color: setting.disabledColor
        }

        Text {
            id: title
            text: "メッセージ履歴"
            font.pixelSize: setting.fontMedium
            font.bold: true
            color: setting.tabColor
        }

        ListView {
            id: list
            objectName: "messageHistoryList"
            anchors.top: title.bottom
            anchors.topMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            clip: true
            spacing: 4
            model: bar.messages
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

            delegate: Row {
                required property string category
                required property string text
                width: list.width - 12
                spacing: 8

                Rectangle {
                    width: 4
                    height: entry.height
                    color: bar.categoryColor(parent.category)
                }
                Text {
                    width: 44
                    text: bar.categoryLabel(parent.category)
                    font.pixelSize: setting.fontSmall
                    font.bold: true
                    color: parent.category === "error" ? "#b02a2a" : setting.tabColor
                }
                Text {
                    id: entry
                    width: parent.width - 64
                    text: parent.text
                    font.pixelSize: setting.fontSmall
                    color: parent.category === "error" ? "#b02a2a" : setting.tabColor
                    wrapMode: Text.WrapAnywhere
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
