import QtQuick 2.15

// The mouse on the 3D view, handled event by event in pixels so that the camera
// follows the hand at any frame rate: a drag with the middle button (or the left one
// with Shift) moves the model with the pointer, a vertical drag with the left and right
// buttons together zooms (upwards: in), and each wheel notch zooms by one step about
// the view's centre (away from the user: in).
MouseArea {
    id: cameraMouse

    // The PeloraScene whose camera the mouse moves.
    property QtObject pelora: null
    // A drag this long with both buttons zooms as far as one wheel notch.
    readonly property real pixelsPerNotch: 40
    // Where the pointer was at the last event of the drag.
    property point lastPoint

    acceptedButtons: Qt.LeftButton | Qt.RightButton | Qt.MiddleButton

    onPressed: lastPoint = Qt.point(mouse.x, mouse.y)

    onPositionChanged: {
        var dx = mouse.x - lastPoint.x
        var dy = mouse.y - lastPoint.y
        lastPoint = Qt.point(mouse.x, mouse.y)
        if (!pelora)
            return
        var left = (pressedButtons & Qt.LeftButton) !== 0
        var right = (pressedButtons & Qt.RightButton) !== 0
        var middle = (pressedButtons & Qt.MiddleButton) !== 0
        if (left && right)
            pelora.zoomCamera(-dy / pixelsPerNotch)
        else if (middle || (left && (mouse.modifiers & Qt.ShiftModifier)))
            pelora.panCamera(dx, dy, height)
    }

    onWheel: {
        if (pelora)
            pelora.zoomCamera(wheel.angleDelta.y / 120)
    }
}
