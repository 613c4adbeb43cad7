import QtQuick 2.15

// Theme shared by every screen: colours, font sizes and the version number.
Item {
    visible: false

    // The start-up sets it from the build's one version number.
    readonly property string version: Qt.application.version

    readonly property color tarvikColor: "#ff778f"
    readonly property color tarvikPressColor: "#de4368"
    readonly property color tarvikHoverColor: "#fc8fa3"
    readonly property color tarvikDropColor: "#e9d5d8"
    readonly property color disabledColor: "#9baab7"
    readonly property color checkColor: "#90ee90"
    readonly property color tabColor: "#454647"
    readonly property color tabHoverColor: "#565759"
    readonly property color backColor: "#f2f5f7"
    readonly property color borderColor: "#eaeced"
    readonly property color spinDownColor: "#ced6e0"
    readonly property color warnColor: "#ffb94d"

    readonly property int fontSmall: 12
    readonly property int fontMedium: 14
    readonly property int fontBig: 16
    readonly property int fontXBig: 18
}
