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

    // The row the keyboard is on while the grid has the focus: the arrow keys move it
    // (and preview it as the pointer does), Space, Return and Enter click it.
    property int keyRow: 0

    signal rowClicked(int row)
    signal rowEntered(int row)

    function moveKeyRow(row) {
        if (row < 0 || row >= cells.count)
            return
        keyRow = row
        cells.positionViewAtIndex(row, GridView.Contain)
        rowEntered(row)
    }

    // A list emptied or shortened since the row was chosen has nothing there to click.
    function clickKeyRow() {
        if (keyRow < cells.count)
            rowClicked(keyRow)
    }

    border.color: setting.borderColor
    radius: 2

    activeFocusOnTab: true
    Accessible.role: Accessible.List
    onActiveFocusChanged: {
        if (activeFocus)
            keyRow = Math.max(cells.currentIndex, 0)
    }
    Keys.onLeftPressed: moveKeyRow(keyRow - 1)
    Keys.onRightPressed: moveKeyRow(keyRow + 1)
    Keys.onUpPressed: moveKeyRow(keyRow - 3)
    Keys.onDownPressed: moveKeyRow(keyRow + 3)
    Keys.onSpacePressed: clickKeyRow()
    Keys.onReturnPressed: clickKeyRow()
    Keys.onEnterPressed: clickKeyRow()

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
            Accessible.role: Accessible.ListItem
            Accessible.name: model[hotKeyGrid.textRole]
            Accessible.selected: selected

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

            FocusMark { shown: hotKeyGrid.activeFocus && index === hotKeyGrid.keyRow; gap: -2 }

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
