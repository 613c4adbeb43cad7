import QtQuick 2.15
import QtQuick.Controls 2.15
// Makes the entity type known to QML, so that the scene's root entity can be shown.
import Qt3D.Core 2.15
import QtQuick.Scene3D 2.15
import QtQuick.Shapes 1.15

// The live preview beside the pages: the 3D view of the scene, the banner naming the
// motion being played and the shortcut keys that try the hotkeys on the model.
// It follows the top, bottom and right edges of `pageArea`, a sibling that holds the
// pages, and fills its parent in state "full". Stacking order, not visibility, takes it
// out of sight.
Rectangle {
    id: preview

    // The PeloraScene shown in the view.
    property QtObject pelora: null
    property Item pageArea: null
    // How far the pages are scrolled inside `pageArea`: the preview keeps its place
    // beside the page panels.
    property point pageOffset: Qt.point(0, 0)
    // The position panel of the details page; shown inside the preview in state "full".
    property Item positionPanel: null
    // True while the window itself writes the camera, so that the scene's camera
    // signal is not taken for a move by the user.
    property bool cameraChanging: false
    readonly property Item playBanner: banner
    // The 16:9 layouts of the details page.
    readonly property bool widescreen: state === "extra" || state === "full"
    // Out of sight behind the pages, the shortcut keys are left out of the tab order.
    readonly property int keyFocusPolicy: state === "hidden" ? Qt.NoFocus : Qt.StrongFocus

    signal viewResized()

    // The shortcut button of motion key 1..6 (Q..Y), or null.
    function motionButton(keyNumber) {
        return motionButtons.itemAt(keyNumber - 1)
    }

    // The shortcut button of toggle key 1..8 (Z..Shift+V), or null.
    function parameterButton(keyNumber) {
        return keyNumber <= 4 ? plainToggles.buttonAt(keyNumber - 1) : shiftToggles.buttonAt(keyNumber - 5)
    }

    // Tells the details page once the view has its new size; by then the scene has
    // reset its camera window to the new shape.
    function announceResize() {
        viewResized()
    }

    anchors.top: pageArea ? pageArea.top : undefined
    anchors.bottom: pageArea ? pageArea.bottom : undefined
    anchors.right: pageArea ? pageArea.right : undefined
    anchors.left: parent ? parent.left : undefined
    // Just right of the 600-pixel page panels and their margins.
    anchors.leftMargin: 600 + 2 * 16 - pageOffset.x
    color: "white"
    border.color: theme.borderColor
    radius: 8
    state: "hidden"

    onStateChanged: fullScreenButton.checked = state === "full"

    Setting { id: theme }

    // Keeps clicks and wheel turns that miss the controls from reaching the pages behind.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel.accepted = true
    }

    Item {
        id: viewArea
        objectName: "viewArea"

        width: preview.widescreen ? Math.min(preview.width, preview.height * 16 / 9) : preview.width
        height: preview.widescreen ? Math.min(preview.height, preview.width * 9 / 16) : shortcutArea.y
        x: (preview.width - width) / 2
        y: preview.widescreen ? (preview.height - height) / 2 : 0

        Scene3D {
            id: sceneView
            objectName: "sceneView"
            anchors.fill: parent
            anchors.margins: 3
            aspects: ["input", "logic"]
            multisample: preview.pelora ? preview.pelora.multisample : true
            focus: true
            entity: preview.pelora ? preview.pelora.rootEntity : null

            onWidthChanged: Qt.callLater(preview.announceResize)
            onHeightChanged: Qt.callLater(preview.announceResize)
        }

        CameraMouseArea {
            anchors.fill: sceneView
            enabled: sceneView.enabled
            pelora: preview.pelora
        }

        CentreLines {
            objectName: "centreLines"
            anchors.fill: parent
            visible: gridButton.visible && gridButton.checked
        }
    }

    Row {
        id: banner
        objectName: "playBanner"

        property string name

        // Shows the banner at once, keeps it for three seconds and fades it out in two.
        function play() {
            bannerTimeline.restart()
        }

        anchors.top: viewArea.top
        anchors.left: viewArea.left
        anchors.margins: 16
        spacing: 8
        opacity: 0
        visible: opacity > 0

        SequentialAnimation {
            id: bannerTimeline
            objectName: "playBannerTimeline"

            PropertyAction { target: banner; property: "opacity"; value: 1 }
            PauseAnimation { duration: 3000 }
            NumberAnimation { target: banner; property: "opacity"; to: 0; duration: 2000 }
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 18
            height: 18
            radius: 9
            color: theme.tarvikColor

            Shape {
                anchors.fill: parent
                ShapePath {
                    strokeColor: "transparent"
                    fillColor: "white"
                    PathSvg { path: "M 7 5 L 13 9 L 7 13 Z" }
                }
            }
        }

        Text {
            text: banner.name
            font.pixelSize: theme.fontBig
        }
    }

    Column {
        id: shortcutArea
        objectName: "shortcutArea"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        bottomPadding: 16
        spacing: 8
        visible: !preview.widescreen

        Rectangle {
            width: parent.width
            height: 1
            color: theme.borderColor
        }

        Text {
            x: 16
            text: "ショートカットキー"
            font.pixelSize: theme.fontBig
        }

        Row {
            x: 16
            spacing: 8

            Repeater {
                id: motionButtons
                model: ["Q", "W", "E", "R", "T", "Y"]

                MotionButton {
                    objectName: "previewMotion_" + modelData
                    text: modelData
                    enabled: false
                    info: banner
                    focusPolicy: preview.keyFocusPolicy
                }
            }
        }

        ToggleRow {
            id: plainToggles
            keys: ["Z", "X", "C", "V"]
            pelora: preview.pelora
            keyFocusPolicy: preview.keyFocusPolicy
        }

        ToggleRow {
            id: shiftToggles
            keys: ["Shift+Z", "Shift+X", "Shift+C", "Shift+V"]
            pelora: preview.pelora
            keyFocusPolicy: preview.keyFocusPolicy
        }
    }

    GlyphButton {
        id: fullScreenButton
        objectName: "fullScreenButton"

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        visible: preview.widescreen
        strokeWidth: 2
        Accessible.name: "全画面表示"
        // Arrow heads in two corners: pointing outwards to enlarge, inwards to shrink back.
        glyph: checked ? "M 17 7 L 17 13 L 23 13 M 13 23 L 13 17 L 7 17"
                       : "M 18 6 L 24 6 L 24 12 M 12 24 L 6 24 L 6 18"

        onToggled: preview.state = checked ? "full" : "extra"
    }

    GlyphButton {
        id: gridButton
        objectName: "gridButton"

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 8
        visible: preview.widescreen
        strokeWidth: 1.5
        Accessible.name: "中心線を表示"
        glyph: "M 12 7 L 12 23 M 18 7 L 18 23 M 7 12 L 23 12 M 7 18 L 23 18"
    }

    states: [
        State {
            name: "hidden"
            PropertyChanges { target: preview; z: -1 }
            // Behind the pages the view must not take the mouse or keys meant for them.
            PropertyChanges { target: sceneView; enabled: false }
        },
        State {
            name: "normal"
            PropertyChanges { target: preview; z: 1 }
        },
        State {
            name: "extra"
            AnchorChanges { target: preview; anchors.bottom: undefined }
            PropertyChanges {
                target: preview
                z: 1
                anchors.leftMargin: 16 + 424 - preview.pageOffset.x
                anchors.topMargin: -preview.pageOffset.y
                height: positionPanel ? positionPanel.height : 0
                color: theme.borderColor
            }
        },
        State {
            name: "full"
            AnchorChanges {
                target: preview
                anchors.top: preview.parent.top
                anchors.bottom: preview.parent.bottom
                anchors.right: preview.parent.right
            }
            PropertyChanges {
                target: preview
                z: 2
                anchors.leftMargin: 0
                radius: 0
                color: theme.borderColor
            }
            PropertyChanges { target: fullScreenButton; anchors.margins: 32 }
            AnchorChanges {
                target: gridButton
                anchors.left: undefined
                anchors.bottom: undefined
                anchors.top: fullScreenButton.top
                anchors.right: fullScreenButton.left
            }
            PropertyChanges { target: gridButton; anchors.margins: 0; anchors.rightMargin: 16 }
            ParentChange {
                target: positionPanel
                parent: preview
                x: 16
                y: 16
                width: 424
                height: 240
            }
        }
    ]

    // A row of toggle keys in one line: where the panel is too narrow for the keys at
    // their full size (the four "Shift+" keys in the smallest window), their text shrinks.
    component ToggleRow: Row {
        id: toggleRow

        property alias keys: toggles.model
        // The PeloraScene whose parameters the keys switch.
        property QtObject pelora: null
        // The keys' text size: the theme's, or the largest at which the row fits its width
        // (each key is its text plus 20 pixels wide).
        readonly property int keyFontSize: {
            var count = toggles.count
            var room = width - count * 20 - (count - 1) * spacing
            var fitting = Math.floor(rowTheme.fontXBig * room / fullSizeKeys.advanceWidth)
            return Math.max(rowTheme.fontSmall, Math.min(rowTheme.fontXBig, fitting))
        }
        property int keyFocusPolicy: Qt.StrongFocus

        function buttonAt(index) {
            return toggles.itemAt(index)
        }

        x: 16
        width: parent.width - 32
        spacing: 8

        Setting { id: rowTheme }

        // All the keys' texts side by side at the theme's size.
        TextMetrics {
            id: fullSizeKeys
            font.pixelSize: rowTheme.fontXBig
            text: toggleRow.keys.join("")
        }

        Repeater {
            id: toggles

            ParameterSwitchButton {
                objectName: "previewToggle_" + modelData
                text: modelData
                font.pixelSize: toggleRow.keyFontSize
                enabled: false
                pelora: toggleRow.pelora
                focusPolicy: toggleRow.keyFocusPolicy
            }
        }
    }

    // A 30-pixel checkable button drawn as grey strokes, white on grey while checked.
    component GlyphButton: AbstractButton {
        id: glyphButton

        property string glyph
        property real strokeWidth: 2

        width: 30
        height: 30
        checkable: true
        focusPolicy: Qt.StrongFocus
        // A button that stays down: what assistive tools know as a check box.
        Accessible.role: Accessible.CheckBox
        // Return and Enter do what Space does. (The file's script imports do not reach
        // into an inline component.)
        Keys.onReturnPressed: pressByKey()
        Keys.onEnterPressed: pressByKey()

        function pressByKey() {
            toggle()
            toggled()
            clicked()
        }

        FocusMark { shown: glyphButton.visualFocus; targetRadius: 4 }

        background: Rectangle {
            radius: 4
            color: glyphButton.checked ? "grey" : "transparent"
        }

        contentItem: Shape {
            ShapePath {
                strokeColor: glyphButton.checked ? "white" : "grey"
                strokeWidth: glyphButton.strokeWidth
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                PathSvg { path: glyphButton.glyph }
            }
        }
    }

    // Dashed lines through the horizontal and vertical centre of the view.
    component CentreLines: Shape {
        id: centreLines

        ShapePath {
            strokeColor: "#80808080"
            strokeWidth: 2
            strokeStyle: ShapePath.DashLine
            dashPattern: [1, 4]
            fillColor: "transparent"
            PathSvg {
                path: "M %1 0 L %1 %2 M 0 %3 L %4 %3".arg(centreLines.width / 2).arg(centreLines.height)
                                                     .arg(centreLines.height / 2).arg(centreLines.width)
            }
        }
    }
}
