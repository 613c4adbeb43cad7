import QtQuick 2.15
import QtQuick.Controls 2.15

// A drop-down menu of the menu bar: plain white with a thin outline, the hovered entry
// shaded, each entry's shortcut on its right. Entries made from Action children take
// this look; a MenuItem declared directly keeps its own.
Menu {
    id: koMenu

    topPadding: 2
    bottomPadding: 2
    // Room for the outline, which the entries would otherwise cover.
    leftPadding: 1
    rightPadding: 1
    // As wide as the widest entry, so that no entry is cut.
    implicitWidth: {
        var widest = 0
        for (var i = 0; i < count; ++i)
            widest = Math.max(widest, itemAt(i).implicitWidth)
        return widest + leftPadding + rightPadding
    }

    delegate: MenuItem {
        id: menuItem

        font.pixelSize: itemSetting.fontMedium
        opacity: enabled ? 1 : 0.3

        Setting { id: itemSetting }

        contentItem: Text {
            leftPadding: menuItem.indicator.width
            rightPadding: menuItem.arrow.width + (shortcutText.text ? shortcutText.implicitWidth + 24 : 0)
            text: menuItem.text
            font: menuItem.font
            color: "black"
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight

            Text {
                id: shortcutText
                objectName: "menuItemShortcut"
                anchors.right: parent.right
                anchors.rightMargin: menuItem.arrow.width
                height: parent.height
                text: keyText.nativeText
                font: menuItem.font
                color: "black"
                verticalAlignment: Text.AlignVCenter
            }

            // Only spells the entry's key sequence in the platform's words ("Ctrl+S" for
            // the standard Save key); the Action itself handles the key.
            Shortcut {
                id: keyText
                sequence: menuItem.action && menuItem.action.shortcut ? menuItem.action.shortcut : ""
                enabled: false
            }
        }

        background: Rectangle {
            implicitWidth: 100
            implicitHeight: 30
            color: menuItem.highlighted ? itemSetting.borderColor : "white"
        }
    }

    background: Rectangle {
        color: "white"
        border.color: menuSetting.disabledColor

        Setting { id: menuSetting }
    }
}
