import QtQuick 2.15

// A preview key that switches its parameter between the ON and the OFF value on the
// preview scene. Its text is also its keyboard shortcut, live while the button is enabled.
KoBaseButton {
    id: switchButton

    property QtObject pelora: null
    property QtObject parameter: null
    // The default toggle given to this key when the model was loaded; kept for the pages.
    property QtObject defaultParameter: null
    property bool toggled: false
    property double onValue: 1
    property double offValue: 0

    onClicked: {
        if (!pelora || !parameter)
            return
        pelora.setParameterValue(parameter.id, toggled ? offValue : onValue)
        toggled = !toggled
    }

    Shortcut {
        sequence: switchButton.text
        enabled: switchButton.enabled
        onActivated: switchButton.clicked()
    }
}
