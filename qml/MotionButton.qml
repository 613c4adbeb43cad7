import QtQuick 2.15

// A preview key that plays its motion and names it on the play banner. Its text is
// also its keyboard shortcut, live while the button is enabled.
KoBaseButton {
    id: motionButton

    property QtObject motion: null
    property string motionName: "motion"
    // The play banner of the preview: `name` and `play()`.
    property QtObject info: null

    onClicked: {
        if (!motion)
            return
        motion.start()
        if (info) {
            info.name = motionName
            info.play()
        }
    }

    Shortcut {
        sequence: motionButton.text
        enabled: motionButton.enabled
        onActivated: motionButton.clicked()
    }
}
