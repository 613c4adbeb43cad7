import QtQuick 2.15
import QtQuick.Controls 2.15

// The window's menu bar: white, with a thin line under it.
MenuBar {
    id: koMenuBar

    implicitHeight: 25
    // The background reaches one pixel below the bar so that its line sits under it.
    bottomInset: -1

    delegate: MenuBarItem {
        id: menuBarItem

        height: koMenuBar.availableHeight
        verticalPadding: 0
        font.pixelSize: itemSetting.fontMedium
        opacity: enabled ? 1 : 0.3

        Setting { id: itemSetting }

        contentItem: Text {
            text: menuBarItem.text
            font: menuBarItem.font
            color: "black"
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            color: menuBarItem.highlighted ? itemSetting.borderColor : "white"
        }
    }

    background: Rectangle {
        color: "white"

        Setting { id: barSetting }

        Rectangle {
            objectName: "menuBarLine"
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: barSetting.borderColor
        }
    }
}
