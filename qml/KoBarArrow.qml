import QtQuick 2.15
import QtQuick.Shapes 1.15

// The thin arrow between two tabs of the tab bar.
Rectangle {
    id: barArrow

    implicitWidth: 16
    implicitHeight: 12
    color: "transparent"

    Setting { id: setting }

    // The shape reaches one stroke half-width past the item so that its layer does not
    // clip the line ends and the arrow's tips.
    Shape {
        id: arrowShape

        readonly property real margin: 1

        anchors.fill: parent
        anchors.margins: -margin
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: 2 * arrowShape.margin
            strokeColor: setting.disabledColor
            fillColor: "transparent"
            joinStyle: ShapePath.RoundJoin
            startX: arrowShape.margin
            startY: arrowShape.margin + barArrow.height / 2
            PathLine { x: arrowShape.margin + barArrow.width; y: arrowShape.margin + barArrow.height / 2 }
            PathLine { x: arrowShape.margin + barArrow.width * 2 / 3; y: arrowShape.margin }
            PathLine { x: arrowShape.margin + barArrow.width; y: arrowShape.margin + barArrow.height / 2 }
            PathLine { x: arrowShape.margin + barArrow.width * 2 / 3; y: arrowShape.margin + barArrow.height }
        }
    }
}
