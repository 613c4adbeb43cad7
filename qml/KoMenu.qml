import QtQuick 2.15
import QtQuick.Controls 2.15

// A drop-down menu of the menu bar: plain white, the hovered entry shaded. Entries made
// from Action children take this look; a MenuItem declared directly keeps its own.
Menu {
    id: koMenu

    topPadding: 2
    bottomPadding: 2

    delegate: MenuItem {
        id: menuItem

        font.pixelSize: itemSetting.fontMedium
        opacity: enabled ? 1 : 0.3

        Setting { id: itemSetting }

        contentItem: Text {
            leftPadding: menuItem.indicator.width
            rightPadding: menuItem.arrow.width
            text: menuItem.text
            font: menuItem.font
            color: "black"
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }

        background: Rectangle {
            implicitWidth: 100
            implicitHeight: 30
            color: menuItem.highlighted ? itemSetting.borderColor : "white"
        }
    }

    background: Rectangle {
        color: "white"
    }
}
