import QtQuick 2.15
import QtQuick.Controls 2.15
import "FileUrls.js" as FileUrls

// Page 3 of the window: the camera position and zoom that FaceRig starts with, kept in
// step with the preview camera, and the avatar's name, icon and description.
Item {
    id: detailsPage

    // The PeloraScene shown by the preview.
    property QtObject pelora: null
    property QtObject motionMgr: null
    property QtObject infoMgr: null
    // The PreviewPanel; its state decides whether the camera follows the controls.
    property Item preview: null
    property bool registerEnabled: false
    readonly property Item positionPanel: cameraPanel
    // Anything on this page that differs from a freshly opened model without settings.
    readonly property bool detailsChanged: positionX.realValue !== positionX.defaultValue
                                           || positionY.realValue !== positionY.defaultValue
                                           || zoomControl.realValue !== zoomControl.defaultValue
                                           || nameField.edited
                                           || iconView.source.toString() !== ""
                                           || descriptionArea.text !== ""
    // The camera is written from the controls only while the preview shows this page's
    // layouts; on the hotkey pages the user moves it freely.
    readonly property bool cameraFollowsControls: preview !== null
                                                  && (preview.state === "extra" || preview.state === "full")

    signal log(string category, string msg)
    signal iconDialogRequested()
    signal registerRequested()

    // Defaults and values of the three camera controls for a newly opened model.
    function setCamera(x, y, zoom) {
        positionX.defaultValue = x
        positionX.realValue = x
        positionY.defaultValue = y
        positionY.realValue = y
        zoomControl.defaultValue = zoom
        zoomControl.realValue = zoom
        if (cameraFollowsControls)
            applyCameraFromControls()
    }

    // The name, description and icon (empty path: none) of a newly opened model.
    function setDetails(name, description, iconPath) {
        nameField.text = name
        nameField.edited = false
        descriptionArea.text = description
        iconView.source = iconPath === "" ? "" : FileUrls.checkedPicture(iconPath)
    }

    function setIcon(path) {
        infoMgr.setIcon(path)
        iconView.source = FileUrls.checkedPicture(path)
        log("info", path + "を読み込みました。")
    }

    function roundedToHundredths(value) {
        return Math.round(value * 100) / 100
    }

    // Camera mapping: the scene's offsets count half view heights while X counts half
    // widths of a 16:9 view, hence 16 / 9; the scene's zoom is half the control's.
    function writeCamera(x, y, zoom) {
        preview.cameraChanging = true
        pelora.cameraX = x * 16 / 9
        pelora.cameraY = y
        pelora.cameraZ = zoom / 2
        preview.cameraChanging = false
    }

    function applyCameraFromControls() {
        writeCamera(positionX.realValue, positionY.realValue, zoomControl.realValue)
    }

    function showAndStoreCamera(x, y, zoom) {
        positionX.realValue = x
        positionY.realValue = y
        zoomControl.realValue = zoom
        motionMgr.setPosition(x, y)
        motionMgr.setZoomScale(zoom)
    }

    // The user panned or zoomed the preview with the mouse.
    function takeCameraFromScene() {
        var x = roundedToHundredths(pelora.cameraX * 9 / 16)
        var y = roundedToHundredths(pelora.cameraY)
        var zoom = roundedToHundredths(pelora.cameraZ * 2)
        var smallestZoom = zoomControl.realFrom
        if (zoom < smallestZoom) {
            // Rescale the position so that the view centre stays where it was.
            var currentZoom = roundedToHundredths(zoomControl.realValue)
            x = roundedToHundredths(positionX.realValue) * currentZoom / smallestZoom
            y = roundedToHundredths(positionY.realValue) * currentZoom / smallestZoom
            zoom = smallestZoom
            writeCamera(x, y, zoom)
        }
        showAndStoreCamera(x, y, zoom)
    }

    function positionEdited() {
        motionMgr.setPosition(positionX.realValue, positionY.realValue)
        applyCameraFromControls()
    }

    // Zooms about the view centre: the position scales inversely with the zoom. The
    // rescaled position is stored at once, so that what is registered is what is shown.
    function zoomEdited() {
        var zoom = zoomControl.realValue
        var previousZoom = roundedToHundredths(pelora.cameraZ * 2)
        positionX.realValue = positionX.realValue * previousZoom / zoom
        positionY.realValue = positionY.realValue * previousZoom / zoom
        motionMgr.setZoomScale(zoom)
        motionMgr.setPosition(positionX.realValue, positionY.realValue)
        applyCameraFromControls()
    }

    function onlyPictures(urls) {
        if (urls.length === 0)
            return false
        for (var i = 0; i < urls.length; ++i) {
            if (FileUrls.lastComponent(urls[i]).indexOf(".png") < 0)
                return false
        }
        return true
    }

    Setting { id: theme }

    Connections {
        target: detailsPage.pelora

        function onCameraValueChanged() {
            if (preview && !preview.cameraChanging && preview.state !== "normal")
                takeCameraFromScene()
        }
    }

    Connections {
        target: detailsPage.preview

        function onViewResized() {
            // The scene resets its camera window when the view changes its shape.
            if (cameraFollowsControls)
                applyCameraFromControls()
        }
    }

    // Upper part of the page. It is laid out without anchors: in the full-screen preview
    // it is shown inside the preview and comes back here afterwards.
    Rectangle {
        id: cameraPanel
        objectName: "positionPanel"

        x: 0
        y: 0
        width: detailsPage.width
        height: detailsPanel.y - 16
        color: "white"
        border.color: theme.borderColor
        radius: 8

        PanelTitle {
            id: positionTitle
            x: 24
            y: 24
            text: "モデル位置設定"
        }

        ResetButton {
            objectName: "resetPositionButton"
            Accessible.name: "モデル位置設定をリセット"
            anchors.left: positionTitle.right
            anchors.verticalCenter: positionTitle.verticalCenter
            onClicked: {
                positionX.realValue = positionX.defaultValue
                positionY.realValue = positionY.defaultValue
                positionEdited()
            }
        }

        Row {
            id: positionRow
            anchors.top: positionTitle.bottom
            anchors.topMargin: 24
            x: 48
            spacing: 10

            AxisLabel { text: " X:" }

            CameraSpinBox {
                id: positionX
                objectName: "positionX"
                Accessible.name: "X"
                realFrom: -100
                realTo: 100
                defaultValue: 0
                onValueModified: positionEdited()
            }

            // Together with the row's spacing, 30 pixels between the X box and " Y:".
            Item {
                width: 30 - 2 * positionRow.spacing
                height: 1
            }

            AxisLabel { text: " Y:" }

            CameraSpinBox {
                id: positionY
                objectName: "positionY"
                Accessible.name: "Y"
                realFrom: -100
                realTo: 100
                defaultValue: 0
                onValueModified: positionEdited()
            }
        }

        PanelTitle {
            id: zoomTitle
            anchors.top: positionRow.bottom
            anchors.topMargin: 48
            x: 24
            text: "モデルのズーム設定"
        }

        ResetButton {
            objectName: "resetZoomButton"
            Accessible.name: "モデルのズーム設定をリセット"
            anchors.left: zoomTitle.right
            anchors.verticalCenter: zoomTitle.verticalCenter
            onClicked: {
                zoomControl.realValue = zoomControl.defaultValue
                zoomEdited()
            }
        }

        Row {
            anchors.top: zoomTitle.bottom
            anchors.topMargin: 24
            x: 48
            spacing: 10

            AxisLabel { text: " Z:" }

            CameraSpinBox {
                id: zoomControl
                objectName: "zoom"
                Accessible.name: "ズーム"
                realFrom: 0.1
                realTo: 100
                defaultValue: 2
                realValue: 2
                onValueModified: zoomEdited()
            }
        }
    }

    Rectangle {
        id: detailsPanel
        objectName: "detailsPanel"

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: registerButton.top
        anchors.bottomMargin: 16
        height: iconDropZone.y + iconDropZone.height - detailsTitle.y + 48
        color: "white"
        border.color: theme.borderColor
        radius: 8

        PanelTitle {
            id: detailsTitle
            x: 24
            y: 24
            text: "モデル情報"
        }

        FieldLabel {
            id: nameLabel
            anchors.top: detailsTitle.bottom
            anchors.topMargin: 24
            x: 48
            text: "モデルの名前"
        }

        TextField {
            id: nameField
            objectName: "nameField"

            // The user has finished an edit of the name since the model was opened.
            property bool edited: false

            anchors.top: nameLabel.bottom
            anchors.topMargin: 8
            anchors.left: nameLabel.left
            font.pixelSize: theme.fontBig
            selectByMouse: true
            Accessible.name: nameLabel.text
            background: Rectangle {
                implicitWidth: 180
                implicitHeight: 40
                border.width: 2
                border.color: theme.borderColor
                radius: 5
            }

            onEditingFinished: {
                infoMgr.setName(text)
                edited = true
            }

            FocusMark { shown: nameField.activeFocus; gap: -2; targetRadius: 5 }
        }

        FieldLabel {
            id: iconLabel
            anchors.top: nameLabel.top
            anchors.left: nameField.right
            anchors.leftMargin: 40
            text: "モデルのアイコン"
        }

        KoDropButton {
            id: iconDropZone
            objectName: "iconDropZone"

            anchors.top: iconLabel.bottom
            anchors.topMargin: 8
            anchors.left: iconLabel.left
            width: 100
            height: 100
            text: "PNG"
            textColor: theme.tarvikColor
            Accessible.name: iconLabel.text

            onClicked: iconDialogRequested()
            onEntered: {
                if (onlyPictures(drag.urls))
                    color = theme.tarvikDropColor
                else
                    drag.accepted = false
            }
            onExited: color = "white"
            onDropped: {
                for (var i = 0; i < drop.urls.length; ++i)
                    setIcon(FileUrls.toLocalFile(drop.urls[i]))
                color = "white"
            }

            Image {
                id: iconView
                objectName: "iconView"
                anchors.fill: parent
                anchors.margins: 8
                fillMode: Image.PreserveAspectFit
                // Twice the view's size, sharp on a high-density screen; no more is kept.
                sourceSize.width: 2 * width
                sourceSize.height: 2 * height
            }

            // A pipe, a file too large or not a picture: said in place of the picture.
            Rectangle {
                objectName: "iconProblem"
                anchors.fill: iconView
                visible: iconView.status === Image.Error
                color: "white"

                Text {
                    anchors.fill: parent
                    text: "アイコンを表示できません"
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: theme.fontSmall
                    color: theme.tarvikPressColor
                }
            }
        }

        FieldLabel {
            id: descriptionLabel
            anchors.top: nameLabel.top
            anchors.left: iconDropZone.right
            anchors.leftMargin: 40
            text: "説明を設定"
        }

        ScrollView {
            id: descriptionScroll
            anchors.top: iconDropZone.top
            anchors.left: descriptionLabel.left
            anchors.right: parent.right
            anchors.rightMargin: 24
            height: iconDropZone.height
            clip: true

            TextArea {
                id: descriptionArea
                objectName: "descriptionArea"

                font.pixelSize: theme.fontBig
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                Accessible.name: descriptionLabel.text
                // Tab moves on through the page instead of being typed.
                Keys.onTabPressed: nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                Keys.onBacktabPressed: nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                background: Rectangle {
                    border.width: 2
                    border.color: theme.borderColor
                    radius: 5
                }

                // An untouched name field holds the model name filled in by the window: it is
                // stored only along with a description, so that a model without details of
                // its own writes no names file.
                onEditingFinished: {
                    infoMgr.setDesc(text)
                    infoMgr.setName(nameField.edited || text !== "" ? nameField.text : "")
                }
            }
        }

        FocusMark {
            target: descriptionScroll
            shown: descriptionArea.activeFocus
            gap: -2
            targetRadius: 5
        }
    }

    KoRoundButton {
        id: registerButton
        objectName: "registerButton"

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: 40
        text: "FaceRigへモデル登録"
        font.pixelSize: theme.fontBig
        enabled: registerEnabled

        onClicked: registerRequested()
    }

    component PanelTitle: Text {
        font.pixelSize: labelTheme.fontBig
        font.bold: true

        Setting { id: labelTheme }
    }

    component FieldLabel: Text {
        font.pixelSize: labelTheme.fontBig
        font.bold: true
        color: labelTheme.disabledColor

        Setting { id: labelTheme }
    }

    // The label before a camera control, centred on the control's height.
    component AxisLabel: FieldLabel {
        height: 30
        verticalAlignment: Text.AlignVCenter
    }

    component ResetButton: KoRoundButton {
        anchors.leftMargin: 8
        // Wide enough for its text in any font.
        width: Math.max(48, implicitContentWidth + leftPadding + rightPadding)
        height: 18
        text: "リセット"
        font.pixelSize: buttonTheme.fontSmall

        Setting { id: buttonTheme }
    }

    component CameraSpinBox: KoSpinBox {
        // The value the reset button goes back to: read from the model's settings or 0.
        property real defaultValue

        width: 120
        height: 30
        decimals: 2
        realStep: 0.01
    }
}
