import QtQuick 2.15
import QtQuick.Controls 2.15

// The rows a hotkey page picks from, in three columns of 32-pixel cells. The selected
// row carries a check and the accent colour; the cell under the pointer turns grey.
// The page decides what a click or a hover means and moves the selection itself.
Rectangle {
    id: hotKeyGrid

    property alias model: cells.model
    property alias currentIndex: cells.currentIndex
    // The list role each cell shows.
    property string textRole: ""

    signal rowClicked(int row)
    signal rowEntered(int row)

    border.color: setting.borderColor
    radius: 2

    Setting { id: setting }

    GridView {
        id: cells

        anchors.fill: parent
        anchors.margins: 1
        cellWidth: width / 3
        cellHeight: 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            objectName: "gridScrollBar"
            policy: ScrollBar.AlwaysOn
        }

        delegate: Rectangle {
            id: cell

            readonly property bool selected: GridView.isCurrentItem

            objectName: "cell_" + index
            width: cells.cellWidth
            height: cells.cellHeight
            color: pointer.containsMouse ? setting.backColor : "white"

            Item {
                objectName: "cellCheck"
                x: 14
                width: 18
                height: 18
                anchors.verticalCenter: parent.verticalCenter
                visible: cell.selected

                Rectangle {
                    x: 5
                    y: 7
                    width: 11
                    height: 3
                    color: setting.tarvikColor
                    rotation: -45
                    antialiasing: true
                }

                Rectangle {
                    x: 3
                    y: 8
                    width: 3
                    height: 5
                    color: setting.tarvikColor
                    rotation: -45
                    antialiasing: true
                }
            }

            Text {
                objectName: "cellText"
                x: 40
                // Clear of the scroll bar in the last column.
                width: parent.width - x - 12
                anchors.verticalCenter: parent.verticalCenter
                text: model[hotKeyGrid.textRole]
                elide: Text.ElideRight
                font.pixelSize: setting.fontMedium
                color: cell.selected ? setting.tarvikColor : "black"
            }

            MouseArea {
                id: pointer

                anchors.fill: parent
                hoverEnabled: true
                onClicked: hotKeyGrid.rowClicked(index)
                onEntered: hotKeyGrid.rowEntered(index)
            }
        }
    }
}
