import QtQuick 2.15

// The splash card with the maker's credit and the version; meant to be 310 x 390.
Item {
    width: 310
    height: 390

    Setting { id: theme }

    Image {
        anchors.fill: parent
        source: "resources/vantorne-splash.png"
    }

    Text {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 10
        text: "© Pelora"
        color: "#76848f"
        font.pixelSize: theme.fontMedium
    }

    Text {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        text: "version " + theme.version
        color: "#76848f"
        font.pixelSize: theme.fontMedium
    }
}
