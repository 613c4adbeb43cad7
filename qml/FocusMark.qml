import QtQuick 2.15

// The mark of the control that has the keyboard focus: a 2-pixel line in the accent
// colour around `target`, `gap` pixels outside its edge (inside for a negative gap).
Rectangle {
    property Item target: parent
    property bool shown: false
    property real gap: 2
    // The target's corner radius; the mark's corners follow it at its distance.
    property real targetRadius: 0

    objectName: "focusMark"
    anchors.fill: target
    anchors.margins: -(gap + border.width)
    radius: targetRadius > 0 ? Math.max(targetRadius + gap + border.width, 0) : 0
    visible: shown
    color: "transparent"
    border.width: 2
    border.color: theme.tarvikColor

    Setting { id: theme }
}
