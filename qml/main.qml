import QtQuick 2.15
import QtQuick.Window 2.15

// Shows the splash for half a second, then the main window.
Loader {
    id: root

    Setting { id: setting }

    active: true
    visible: true
    sourceComponent: splashComponent
    onLoaded: item.show()

    Connections {
        id: splashConnection
        target: root.item
        ignoreUnknownSignals: true
        function onTimeout() {
            splashConnection.target = null
            root.sourceComponent = mainWindowComponent
        }
    }

    Component {
        id: splashComponent
        Window {
            id: splash
            signal timeout()

            width: 310
            height: 390
            modality: Qt.ApplicationModal
            flags: Qt.SplashScreen
            color: "transparent"

            SplashImage { anchors.fill: parent }

            Timer {
                interval: 500
                running: true
                onTriggered: {
                    stop()
                    splash.timeout()
                }
            }
        }
    }

    Component {
        id: mainWindowComponent
        MainWindow {}
    }
}
