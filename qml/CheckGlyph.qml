import QtQuick 2.15

// The check drawn inside an 18-pixel circle: two black bars, each turned a quarter
// counter-clockwise about its own centre so that together they form a tick.
Item {
    implicitWidth: 18
    implicitHeight: 18

    Rectangle {
        objectName: "checkLongBar"
        x: 6
        y: 8
        width: 9
        height: 3
        color: "black"
        rotation: -45
        antialiasing: true
    }

    Rectangle {
        objectName: "checkShortBar"
        x: 5
        y: 8
        width: 3
        height: 5
        color: "black"
        rotation: -45
        antialiasing: true
    }
}
