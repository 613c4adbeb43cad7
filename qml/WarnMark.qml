import QtQuick 2.15
import QtQuick.Shapes 1.15

// The warning triangle shown next to a status line. It takes its colour from the
// `setting` of the document that contains it.
Rectangle {
    id: warnMark

    implicitWidth: 18
    implicitHeight: 18
    color: "transparent"

    Shape {
        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            fillColor: setting.warnColor
            strokeColor: "transparent"
            startX: 0
            startY: warnMark.height
            PathLine { x: warnMark.width; y: warnMark.height }
            PathLine { x: warnMark.width / 2; y: 0 }
            PathLine { x: 0; y: warnMark.height }
        }
    }

    Rectangle {
        objectName: "exclamationBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: warnMark.height / 3 - 1
        width: 4
        height: 6
        radius: 2
        color: "black"
    }

    Rectangle {
        objectName: "exclamationDot"
        anchors.horizontalCenter: parent.horizontalCenter
        y: warnMark.height * 2 / 3
        width: 4
        height: 3
        radius: 2
        color: "black"
    }
}
