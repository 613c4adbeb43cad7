import QtQuick 2.15
import "qrc:/"

// The part of the preview panel the hotkey pages talk to: the program's own shortcut
// buttons (Q..Y and Z..Shift+V) and a play banner that counts its plays.
Item {
    id: previewStandIn

    property QtObject pelora: null
    readonly property Item playBanner: banner

    function motionButton(keyNumber) {
        return motionButtons.itemAt(keyNumber - 1)
    }

    function parameterButton(keyNumber) {
        return parameterButtons.itemAt(keyNumber - 1)
    }

    Item {
        id: banner
        objectName: "playBanner"

        property string name
        property int plays: 0

        function play() {
            ++plays
        }
    }

    Repeater {
        id: motionButtons
        model: ["Q", "W", "E", "R", "T", "Y"]

        MotionButton {
            objectName: "previewMotion_" + modelData
            text: modelData
            info: banner
        }
    }

    Repeater {
        id: parameterButtons
        model: ["Z", "X", "C", "V", "Shift+Z", "Shift+X", "Shift+C", "Shift+V"]

        ParameterSwitchButton {
            objectName: "previewToggle_" + modelData
            text: modelData
            pelora: previewStandIn.pelora
        }
    }
}
