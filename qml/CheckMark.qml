import QtQuick 2.15

// The green "done" mark shown next to a status line.
Rectangle {
    implicitWidth: 18
    implicitHeight: 18
    radius: width / 2
    color: setting.checkColor

    Setting { id: setting }

    CheckGlyph { anchors.centerIn: parent }
}
