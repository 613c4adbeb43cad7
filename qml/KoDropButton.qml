import QtQuick 2.15
import QtQuick.Shapes 1.15

// A zone that can be clicked or have files dropped on it: a dashed outline, an import
// glyph above the middle and a hint text below it. The user of the zone decides which
// drags it takes and colours it while one hovers.
Rectangle {
    id: dropButton

    property string text: "button"
    property string textColor: "black"
    property int pixelSize: setting.fontBig

    signal clicked()
    signal dropped(var drop)
    signal entered(var drag)
    signal exited(var drag)

    implicitWidth: hint.implicitWidth + 20
    implicitHeight: 30
    color: "white"
    radius: height > 150 ? 8 : 2

    // Reached by Tab; Space, Return and Enter act as a click.
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: text.replace(/\n/g, "")
    Accessible.onPressAction: clicked()
    Keys.onSpacePressed: clicked()
    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    Setting { id: setting }

    Shape {
        id: outline

        readonly property real inset: 1
        readonly property real corner: Math.max(dropButton.radius - inset, 0)

        anchors.fill: parent
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: 2
            strokeColor: setting.tarvikColor
            strokeStyle: ShapePath.DashLine
            dashPattern: [1, 4]
            joinStyle: ShapePath.RoundJoin
            fillColor: "transparent"
            startX: outline.inset + outline.corner
            startY: outline.inset
            PathLine { x: outline.width - outline.inset - outline.corner; y: outline.inset }
            PathArc {
                x: outline.width - outline.inset
                y: outline.inset + outline.corner
                radiusX: outline.corner
                radiusY: outline.corner
            }
            PathLine { x: outline.width - outline.inset; y: outline.height - outline.inset - outline.corner }
            PathArc {
                x: outline.width - outline.inset - outline.corner
                y: outline.height - outline.inset
                radiusX: outline.corner
                radiusY: outline.corner
            }
            PathLine { x: outline.inset + outline.corner; y: outline.height - outline.inset }
            PathArc {
                x: outline.inset
                y: outline.height - outline.inset - outline.corner
                radiusX: outline.corner
                radiusY: outline.corner
            }
            PathLine { x: outline.inset; y: outline.inset + outline.corner }
            PathArc {
                x: outline.inset + outline.corner
                y: outline.inset
                radiusX: outline.corner
                radiusY: outline.corner
            }
        }
    }

    // A tray, open in the middle of its bottom edge, with an arrow rising through the opening.
    Shape {
        id: importGlyph

        readonly property real size: dropButton.height > 150 ? 50 : dropButton.height / 3
        readonly property real opening: size / 5
        readonly property real corner: 4
        readonly property real inset: 1
        readonly property real middle: size / 2

        objectName: "importGlyph"
        width: size
        height: size
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.verticalCenter
        anchors.bottomMargin: (size - 50) / 3
        layer.enabled: true
        layer.samples: 4

        ShapePath {
            strokeWidth: 2
            strokeColor: setting.tarvikColor
            fillColor: "transparent"
            startX: importGlyph.middle - importGlyph.opening / 2
            startY: importGlyph.size - importGlyph.inset
            PathLine {
                x: importGlyph.inset + importGlyph.corner
                y: importGlyph.size - importGlyph.inset
            }
            PathArc {
                x: importGlyph.inset
                y: importGlyph.size - importGlyph.inset - importGlyph.corner
                radiusX: importGlyph.corner
                radiusY: importGlyph.corner
            }
            PathLine { x: importGlyph.inset; y: importGlyph.inset + importGlyph.corner }
            PathArc {
                x: importGlyph.inset + importGlyph.corner
                y: importGlyph.inset
                radiusX: importGlyph.corner
                radiusY: importGlyph.corner
            }
            PathLine { x: importGlyph.size - importGlyph.inset - importGlyph.corner; y: importGlyph.inset }
            PathArc {
                x: importGlyph.size - importGlyph.inset
                y: importGlyph.inset + importGlyph.corner
                radiusX: importGlyph.corner
                radiusY: importGlyph.corner
            }
            PathLine {
                x: importGlyph.size - importGlyph.inset
                y: importGlyph.size - importGlyph.inset - importGlyph.corner
            }
            PathArc {
                x: importGlyph.size - importGlyph.inset - importGlyph.corner
                y: importGlyph.size - importGlyph.inset
                radiusX: importGlyph.corner
                radiusY: importGlyph.corner
            }
            PathLine {
                x: importGlyph.middle + importGlyph.opening / 2
                y: importGlyph.size - importGlyph.inset
            }

            // The arrow head, pointing up at the tray's centre, and its stem.
            PathMove {
                x: importGlyph.middle - importGlyph.opening / 2
                y: importGlyph.middle + importGlyph.opening / 2
            }
            PathLine { x: importGlyph.middle; y: importGlyph.middle }
            PathLine {
                x: importGlyph.middle + importGlyph.opening / 2
                y: importGlyph.middle + importGlyph.opening / 2
            }
            PathMove { x: importGlyph.middle; y: importGlyph.middle }
            PathLine { x: importGlyph.middle; y: importGlyph.size }
        }
    }

    Text {
        id: hint
        objectName: "dropHint"
        anchors.top: parent.verticalCenter
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        text: dropButton.text
        color: dropButton.textColor
        font.pixelSize: dropButton.pixelSize
        horizontalAlignment: Text.AlignHCenter
    }

    FocusMark { shown: dropButton.activeFocus; targetRadius: dropButton.radius }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: dropButton.clicked()
    }

    DropArea {
        id: dropArea
        anchors.fill: parent
        onEntered: dropButton.entered(drag)
        onExited: dropButton.exited(dropArea.drag)
        onDropped: dropButton.dropped(drop)
    }
}
