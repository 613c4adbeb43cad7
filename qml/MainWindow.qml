import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Dialogs 1.3
import QtQuick.Layouts 1.15
import QtQuick.Window 2.15
import Qt.labs.settings 1.1
import jp.pelora.vantor 0.1
import jp.pelora.vantor.develop 0.3
import "FileUrls.js" as FileUrls

// The whole window after the splash: menus, the four steps of the work flow with the
// live preview beside them, the file dialogs and the pop-up windows.
ApplicationWindow {
    id: window

    objectName: "mainWindow"
    // The size the pages are laid out for. A screen with less room takes the window
    // down to its available size, and the pages scroll.
    readonly property size layoutSize: Qt.size(1024, 768)

    width: layoutSize.width
    height: layoutSize.height
    minimumWidth: Math.min(layoutSize.width, Screen.desktopAvailableWidth)
    minimumHeight: Math.min(layoutSize.height, Screen.desktopAvailableHeight)
    color: setting.backColor
    title: "Vantor " + setting.version

    Component.onCompleted: {
        restoreGeometry()
        // A model named on the command line opens as one chosen in the model dialog,
        // once the window is on the screen.
        if (startupModelPath !== "")
            Qt.callLater(openModelFile, startupModelPath)
    }

    property bool found: false
    property string facerigDetailText
    // The model shown and edited now; a model that fails to load leaves it in place.
    property string currentModelPath
    readonly property bool modelLoaded: modelTab.modelRegistered
    readonly property bool facerigAndModel: found && modelLoaded
    // The full-screen preview covers the tab bar and the pages: the keyboard stays in it.
    readonly property bool previewCoversPages: peloraViewer.state === "full"
    readonly property string folderHint: "保存先が見つかっていない・異なる場合、右記ボタンから指定してください。\n"
                                         + "(参考: \"C:/Program Files (x86)/Steam/steamapps/common/FaceRig\")"

    // The single sink of every message of the program's objects and of the window:
    // the console and the message strip.
    function writeLog(category, msg) {
        console.log(category + " " + msg)
        messages.add(category, msg)
    }

    // The info line of an action that succeeded; it takes the place of an error shown.
    function reportSuccess(msg, folder) {
        console.log("info " + msg)
        messages.addSuccess(msg, folder === undefined ? "" : folder)
    }

    function toLocalFile(urlText) {
        return FileUrls.toLocalFile(urlText)
    }

    function fromLocalFile(path) {
        return FileUrls.fromLocalFile(path)
    }

    // Opens a model: the preview first, then every list and setting that depends on it.
    function setModel(path) {
        if (!modelDir.setModel(path))
            return
        modelProblems.hold()
        pelora.src = path
        if (pelora.loadError !== "") {
            modelProblems.release()
            writeLog("error", path + "を読み込めませんでした。" + pelora.loadError)
            if (currentModelPath !== "")
                modelDir.setModel(currentModelPath)
            return
        }
        currentModelPath = path
        reportSuccess(modelDir.modelName() + "を読み込みました。")
        if (pelora.hasMask)
            writeLog("warn", "マスク機能は現在未対応のためモデルが正しく表示されない可能性があります。")
        if (pelora.hasBlend)
            writeLog("warn", "ブレンド機能は現在未対応のためモデルが正しく表示されない可能性があります。")
        modelProblems.release()
        fillMotions()
        fillExpressions()
        fillParameters()
        var folder = modelDir.modelPath()
        var name = modelDir.modelName()
        motionMgr.readSettingFile(folder, name)
        presetToggleValues()
        restoreHotkeys(folder, name)
        modelDialog.folder = fromLocalFile(folder)
        motionDialog.folder = fromLocalFile(folder)
        modelTab.modelRegistered = path !== ""
        modelPopup.modelName = name
        modelPopup.show()
        applyCameraDefaults()
        infoMgr.readSettingFile(folder, name)
        var displayName = infoMgr.getName()
        infoMgr.loadIcon(folder, name)
        detailsPage.setDetails(displayName !== "" ? displayName : name, infoMgr.getDesc(), infoMgr.getIcon())
    }

    function fillMotions() {
        motionPage.resetMotions()
        motionMgr.clearMotion()
        modelDir.clearMotion()
        var motions = pelora.motions
        for (var i = 0; i < motions.length; ++i) {
            var motion = motions[i]
            modelDir.setMotion(motion.file)
            motionPage.addMotionRow(FileUrls.motionName(motion.file))
            if (motion.index < 6)
                motionMgr.setMotion(motion.path, motion.index, motion.index + 1)
        }
        motionPage.setMotionButton()
    }

    // The keys an earlier registration left in the model folder replace the ones
    // the model starts with.
    function restoreHotkeys(folder, name) {
        var motionPaths = []
        var motions = pelora.motions
        for (var i = 0; i < motions.length; ++i)
            motionPaths.push(motions[i].path)
        motionMgr.restoreHotkeys(folder, name, motionPaths, parameterPage.parameterIds())
        motionPage.setMotionButton()
        parameterPage.setParameterButton()
    }

    function fillExpressions() {
        modelDir.clearExpression()
        var expressions = pelora.expressions
        for (var i = 0; i < expressions.length; ++i)
            modelDir.setExpression(expressions[i].file)
    }

    function fillParameters() {
        parameterPage.resetParameters()
        motionMgr.clearParameter()
        var parameters = pelora.parameters
        // The page leaves out the parameters that FaceRig's face tracking drives.
        for (var i = 0; i < parameters.length; ++i)
            parameterPage.addParameterRow(i, parameters[i].id, parameters[i].name)
        parameterPage.setDefaultParameter(parameters)
    }

    function presetToggleValues() {
        var parameters = pelora.parameters
        if (parameters.length > 0)
            parameterPage.presetValues(parameters[0].min, parameters[0].max, parameters[0].defaultValue)
    }

    function applyCameraDefaults() {
        if (motionMgr.getDefaultZoomScale() < 0.1) {
            detailsPage.setCamera(0, 0, 2)
            motionMgr.setDefaultPosition(0, 0)
            motionMgr.setDefaultZoomScale(2)
        } else {
            detailsPage.setCamera(motionMgr.getDefaultPositionX(), motionMgr.getDefaultPositionY(),
                                  motionMgr.getDefaultZoomScale())
        }
    }

    // Registers the model into the export folder `path`. An earlier registration there
    // is replaced only when the user says so.
    function saveFile(path) {
        if (registration.replacesEarlierRegistration(path, modelDir.modelPath(), facerigDir.facerigCustomDataPath())) {
            replacePopup.exportFolder = path
            replacePopup.show()
            return
        }
        registerAskingAboutModelConfig(path)
    }

    // Asks first when the model folder's own command file would be replaced by hotkeys
    // set here.
    function registerAskingAboutModelConfig(path) {
        var name = modelDir.modelName()
        var keysSet = motionTab.registered || parameterTab.registered
        if (keysSet && modelDir.isExistFile(modelDir.modelPath() + "/cc_" + name + ".cfg")) {
            localConfigPopup.modelName = name
            localConfigPopup.exportFolder = path
            localConfigPopup.show()
            return
        }
        register(path, true)
    }

    function register(path, applySettings) {
        registration.registerModel(modelDir, motionMgr, infoMgr, path, modelDir.modelName(),
                                   facerigDir.facerigCustomDataPath(), applySettings)
    }

    function registerIntoFacerig() {
        var customData = facerigDir.facerigCustomDataPath()
        if (customData !== ".")
            saveFile(customData + "/" + modelDir.modelName())
        else
            writeLog("warn", "FaceRigが登録されていません。")
    }

    function whenFacerigFound(action) {
        if (found)
            action()
        else
            writeLog("warn", "FaceRigが登録されていません。")
    }

    function loadPreviousModel() {
        var path = modelDir.lastPath()
        if (path !== "") {
            writeLog("info", "前回の" + path + "を読み込みます。")
            setModel(path)
        } else {
            writeLog("error", "前回のモデルが見つかりませんでした。")
        }
    }

    function openModelFile(path) {
        if (path !== "" && path.endsWith(".model3.json")) {
            writeLog("info", path + "を読み込みます。")
            setModel(path)
        } else {
            writeLog("error", "モデルが見つかりませんでした。")
        }
    }

    function openIconFile(path) {
        if (path !== "" && path.endsWith(".png")) {
            writeLog("info", path + "を読み込みます。")
            detailsPage.setIcon(path)
        } else {
            writeLog("error", "ファイルが見つかりませんでした。")
        }
    }

    function openMotionFiles(paths) {
        for (var i = 0; i < paths.length; ++i) {
            if (paths[i].endsWith(".motion3.json"))
                motionPage.setMotion(paths[i])
        }
    }

    function chooseFacerigFolder(path) {
        facerigDir.setFacerigDir(path)
        var folder = facerigDir.facerigPath()
        found = folder !== ""
        if (found) {
            facerigDetailText = "FaceRigの保存先は" + "\n" + folder
            reportSuccess("FaceRigの保存先が見つかりました<br/>" + folder)
        } else {
            facerigDetailText = "指定されたフォルダでFaceRigが見つかりませんでした。再度選び直してください。" + "\n" + path
            writeLog("warn", "指定されたフォルダでFaceRigが見つかりませんでした。再度選び直してください。<br/>" + path)
        }
        facerigPopup.found = found
        facerigPopup.show()
    }

    function exportTo(path) {
        if (modelDir.modelPath() === "") {
            writeLog("error", "モデルが選択されていません。上のボタンでモデル(.model3.json)を選択してください。")
            return
        }
        var component = FileUrls.lastComponent(path)
        if (modelDir.modelName() !== component) {
            modelNamePopup.exportFolder = path
            modelNamePopup.show()
        } else {
            saveFile(path)
        }
    }

    function openExportDialog() {
        var customData = facerigDir.facerigCustomDataPath()
        if (customData !== ".")
            exportDialog.folder = fromLocalFile(customData)
        exportDialog.open()
    }

    function openFolderDialog() {
        if (found)
            folderDialog.folder = fromLocalFile(facerigDir.facerigPath())
        folderDialog.open()
    }

    // Until the project has public pages, every help entry opens the manual shipped
    // beside the program.
    function openManual(url) {
        if (!Qt.openUrlExternally(url))
            writeLog("error", "マニュアルを開けませんでした。" + url)
    }

    function showTab(index) {
        pages.currentIndex = index
        // Each page is shown from its top left corner.
        pageScroll.contentX = 0
        pageScroll.contentY = 0
        peloraViewer.state = ["hidden", "normal", "normal", "extra"][index]
    }

    Setting {
        id: setting
        Component.onCompleted: writeLog("info", "バージョン: " + version)
    }

    // The geometry of the last session: read once, fitted onto today's screens, then
    // kept up to date. A key that was never stored stays NaN.
    Settings {
        id: storedGeometry
        property real x: NaN
        property real y: NaN
        property real width: NaN
        property real height: NaN
    }

    WindowGeometry {
        id: windowGeometry
    }

    function restoreGeometry() {
        function storedOr(value, current) { return isNaN(value) ? current : value }
        var fitted = windowGeometry.fit(Qt.rect(storedOr(storedGeometry.x, window.x),
                                                storedOr(storedGeometry.y, window.y),
                                                storedOr(storedGeometry.width, window.width),
                                                storedOr(storedGeometry.height, window.height)),
                                        Qt.size(minimumWidth, minimumHeight))
        // Unchanged values are left alone, so that a first start keeps the placement
        // the desktop chooses.
        if (fitted.x !== window.x) window.x = fitted.x
        if (fitted.y !== window.y) window.y = fitted.y
        if (fitted.width !== window.width) window.width = fitted.width
        if (fitted.height !== window.height) window.height = fitted.height
        storedGeometry.x = Qt.binding(function() { return window.x })
        storedGeometry.y = Qt.binding(function() { return window.y })
        storedGeometry.width = Qt.binding(function() { return window.width })
        storedGeometry.height = Qt.binding(function() { return window.height })
    }

    FacerigDirectory {
        id: facerigDir
        objectName: "facerigDir"
        onPrintLog: writeLog(category, text)
        Component.onCompleted: {
            var folder = facerigPath()
            window.found = folder !== ""
            if (window.found) {
                facerigDetailText = "FaceRigの保存先は" + folder
                writeLog("info", "FaceRigの保存先が見つかりました。<br/>" + folder)
            } else {
                facerigDetailText = "標準の保存先から変更されているためFaceRigのフォルダが見つかりませんでした。"
                writeLog("warn", "標準の保存先から変更されているためFaceRigのフォルダが見つかりませんでした。"
                         + "<br/>フォルダ登録ボタンでFaceRigフォルダを選択してください。")
            }
        }
    }

    ModelDirectory {
        id: modelDir
        objectName: "modelDir"
        onPrintLog: writeLog(category, text)
    }

    MotionManager {
        id: motionMgr
        objectName: "motionMgr"
        onPrintLog: writeLog(category, text)
    }

    InfoManager {
        id: infoMgr
        objectName: "infoMgr"
        onPrintLog: writeLog(category, text)
    }

    Connections {
        target: registration
        function onPrintLog(category, text) { writeLog(category, text) }
        function onFinished(succeeded, exportFolder, message) {
            if (succeeded)
                reportSuccess(message, exportFolder)
            else
                writeLog("error", message)
        }
    }

    SessionMessages {
        id: messages
        objectName: "messages"
    }

    // What a model that opened lacks or leaves out (an unreadable physics file, a texture
    // that cannot be used) is told in the window too. While a model loads the warnings
    // are held back, so that they follow the line saying it was loaded.
    ModelProblemRelay {
        id: modelProblems
        property bool holding: false
        property var held: []
        function hold() {
            holding = true
            held = []
        }
        function release() {
            holding = false
            var warnings = held
            held = []
            for (var i = 0; i < warnings.length; ++i)
                tell(warnings[i])
        }
        function tell(text) { writeLog("warn", "モデルの一部を使用できません。" + text) }
        onReported: holding ? held.push(text) : tell(text)
    }

    PeloraScene {
        id: pelora
        objectName: "pelora"
    }

    menuBar: KoMenuBar {
        objectName: "menuBar"
        height: 25

        KoMenu {
            objectName: "fileMenu"
            title: "File"
            // At least this wide; wider when an entry and its shortcut need more room.
            width: Math.max(200, implicitWidth)

            Action {
                objectName: "openModelItem"
                text: "モデルを開く(O)"
                shortcut: "Ctrl+O"
                onTriggered: modelDialog.open()
            }
            MenuSeparator {}
            Action {
                id: registerAction
                objectName: "registerItem"
                text: "モデル登録(R)"
                shortcut: "Ctrl+R"
                enabled: window.facerigAndModel
                onTriggered: window.registerIntoFacerig()
            }
            Action {
                objectName: "saveItem"
                text: "保存(S)"
                shortcut: StandardKey.Save
                enabled: window.modelLoaded
                onTriggered: window.openExportDialog()
            }
            MenuSeparator {}
            Action {
                objectName: "runFacerigItem"
                text: "FaceRig起動(F)"
                shortcut: "Ctrl+F"
                enabled: window.found
                onTriggered: window.whenFacerigFound(function () { facerigDir.runFacerig() })
            }
            Action {
                objectName: "openFacerigDirItem"
                text: "FaceRigのモデル保存先を開く(D)"
                shortcut: "Ctrl+D"
                enabled: window.found
                onTriggered: window.whenFacerigFound(function () { facerigDir.openFacerigDir() })
            }
            MenuSeparator {}
            Action {
                objectName: "quitItem"
                text: "終了(Q)"
                shortcut: "Ctrl+Q"
                onTriggered: Qt.quit()
            }
        }

        KoMenu {
            title: "Help"
            width: Math.max(180, implicitWidth)

            Action {
                objectName: "manualItem"
                text: "マニュアル"
                onTriggered: window.openManual(manualUrl)
            }
            Action {
                objectName: "tarvikHomeItem"
                text: "tarvikホームページ"
                onTriggered: window.openManual(manualAboutUrl)
            }
            Action {
                objectName: "peloraHomeItem"
                text: "Peloraホームページ"
                onTriggered: window.openManual(manualAboutUrl)
            }
            Action {
                objectName: "versionItem"
                text: "バージョン"
                onTriggered: versionPopup.open()
            }
        }
    }

    Rectangle {
        id: tabBar
        objectName: "tabBar"
        anchors.left: parent.left
        anchors.right: parent.right
        height: 64
        // Over the preview while it scrolls along with the pages; under it in full screen.
        z: 1.5
        enabled: !window.previewCoversPages
        color: setting.tabColor

        ButtonGroup { id: tabGroup }

        Row {
            anchors.left: parent.left
            anchors.leftMargin: 16
            height: parent.height

            TabCell {
                id: modelTab
                group: tabGroup
                objectName: "modelTab"
                property bool modelRegistered: false
                text: "モデル選択"
                checked: true
                registered: window.facerigAndModel
                onClicked: window.showTab(0)
            }
            ArrowCell {}
            TabCell {
                id: motionTab
                group: tabGroup
                objectName: "motionTab"
                text: "モーション登録"
                enabled: window.modelLoaded
                registered: motionPage.anyRegistered
                onClicked: window.showTab(1)
            }
            ArrowCell {}
            TabCell {
                id: parameterTab
                group: tabGroup
                objectName: "parameterTab"
                text: "パラメータ登録"
                enabled: window.modelLoaded
                registered: parameterPage.anyRegistered
                onClicked: window.showTab(2)
            }
            ArrowCell {}
            TabCell {
                id: detailsTab
                group: tabGroup
                objectName: "detailsTab"
                text: "詳細情報"
                enabled: window.modelLoaded
                registered: detailsPage.detailsChanged
                onClicked: window.showTab(3)
            }
        }
    }

    // In a window too narrow for the four tabs and the full gaps between them, the gaps
    // narrow so that every tab stays in sight.
    component ArrowCell: Item {
        width: Math.max(24, Math.min(95, (tabBar.width - 16 - 4 * modelTab.width) / 3))
        height: tabBar.height
        KoBarArrow { anchors.centerIn: parent }
    }

    // Opaque, so that the preview pushed behind it stays out of sight. In a window
    // smaller than the layout size the pages keep their size and scroll.
    Rectangle {
        id: pageArea
        objectName: "pageArea"
        color: setting.backColor
        anchors.top: tabBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: messageBar.top
        anchors.margins: 16
        enabled: !window.previewCoversPages

        Flickable {
            id: pageScroll
            objectName: "pageScroll"

            // Keeps the control that the keyboard moved to in sight.
            function reveal(item) {
                var shown = item.mapToItem(contentItem, 0, 0, item.width, item.height)
                contentX = Math.max(Math.min(contentX, shown.x), shown.x + shown.width - width)
                contentY = Math.max(Math.min(contentY, shown.y), shown.y + shown.height - height)
            }

            anchors.fill: parent
            contentWidth: pages.width
            contentHeight: pages.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: pageScrollBar
            ScrollBar.horizontal: ScrollBar {
                policy: pageScroll.contentWidth > pageScroll.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }

            StackLayout {
                id: pages
                objectName: "pages"
                width: pageScroll.width + Math.max(0, window.layoutSize.width - window.width)
                height: pageScroll.height + Math.max(0, window.layoutSize.height - window.height)
                currentIndex: 0

                ModelSelectionPage {
                    id: modelSelectionPage
                    objectName: "modelSelectionPage"
                    found: window.found
                    lastPathKnown: modelDir.lastPath() !== ""
                    detailText: window.facerigDetailText
                    hintText: window.folderHint
                    onFolderRequested: window.openFolderDialog()
                    onModelDialogRequested: modelDialog.open()
                    onPreviousRequested: window.loadPreviousModel()
                    onModelDropped: {
                        writeLog("info", path + "を読み込みます。")
                        window.setModel(path)
                    }
                }

                MotionPage {
                    id: motionPage
                    objectName: "motionPage"
                    pelora: pelora
                    motionMgr: motionMgr
                    preview: peloraViewer
                    onLog: writeLog(category, msg)
                    onMotionDialogRequested: motionDialog.open()
                }

                ParameterPage {
                    id: parameterPage
                    objectName: "parameterPage"
                    pelora: pelora
                    motionMgr: motionMgr
                    preview: peloraViewer
                    onLog: writeLog(category, msg)
                }

                DetailsPage {
                    id: detailsPage
                    objectName: "detailsPage"
                    pelora: pelora
                    motionMgr: motionMgr
                    infoMgr: infoMgr
                    preview: peloraViewer
                    registerEnabled: modelTab.registered
                    onLog: writeLog(category, msg)
                    onIconDialogRequested: iconDialog.open()
                    onRegisterRequested: registerAction.trigger()
                }
            }
        }
    }

    // Beside the pages, above the preview that covers their right-hand side.
    ScrollBar {
        id: pageScrollBar
        objectName: "pageScrollBar"
        anchors.top: pageArea.top
        anchors.bottom: pageArea.bottom
        anchors.right: pageArea.right
        z: tabBar.z
        policy: pageScroll.contentHeight > pageScroll.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
    }

    Connections {
        target: window
        function onActiveFocusItemChanged() {
            var item = window.activeFocusItem
            for (var ancestor = item; ancestor; ancestor = ancestor.parent) {
                if (ancestor === pages) {
                    pageScroll.reveal(item)
                    return
                }
            }
        }
    }

    PreviewPanel {
        id: peloraViewer
        objectName: "peloraViewer"
        pelora: pelora
        pageArea: pageArea
        positionPanel: detailsPage.positionPanel
        state: "hidden"
        pageOffset: Qt.point(pageScroll.contentX, pageScroll.contentY)
    }

    // Along the bottom, after the pages and the preview in the keyboard's order, and
    // above the preview when that fills the window.
    MessageBar {
        id: messageBar
        objectName: "messageBar"
        z: 3
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        messages: messages
        onOpenFolder: {
            if (!Qt.openUrlExternally(fromLocalFile(folder)))
                writeLog("error", "フォルダを開けませんでした。" + folder)
        }
    }

    FileDialog {
        id: folderDialog
        title: "Facerigフォルダを選択"
        selectFolder: true
        folder: shortcuts.home
        onAccepted: window.chooseFacerigFolder(toLocalFile(folderDialog.fileUrl))
    }

    FileDialog {
        id: modelDialog
        title: "モデル(.model3.json)を選択してください"
        selectExisting: true
        nameFilters: ["Model3 Json (*.model3.json)"]
        folder: shortcuts.home
        onAccepted: window.openModelFile(toLocalFile(modelDialog.fileUrl))
    }

    FileDialog {
        id: motionDialog
        title: "モデル(.motion3.json)を(6つまで)選択してください"
        selectExisting: true
        selectMultiple: true
        nameFilters: ["Motion3 Json (*.motion3.json)"]
        folder: shortcuts.home
        onAccepted: {
            var paths = []
            for (var i = 0; i < motionDialog.fileUrls.length; ++i)
                paths.push(toLocalFile(motionDialog.fileUrls[i]))
            window.openMotionFiles(paths)
        }
    }

    FileDialog {
        id: exportDialog
        title: "保存先フォルダを指定し、作成するフォルダ名を入力してください"
        selectExisting: false
        folder: shortcuts.home
        onAccepted: window.exportTo(toLocalFile(exportDialog.fileUrl))
    }

    FileDialog {
        id: iconDialog
        title: "アイコン(.png)を選択してください"
        selectExisting: true
        nameFilters: ["Image files (*.png)"]
        folder: shortcuts.home
        onAccepted: window.openIconFile(toLocalFile(iconDialog.fileUrl))
    }

    ModelPopupWindow {
        id: modelPopup
        objectName: "modelPopup"
        onNext: {
            motionTab.checked = true
            window.showTab(1)
        }
    }

    LocalConfigPopupWindow {
        id: localConfigPopup
        objectName: "localConfigPopup"
        property string exportFolder
        onAnswered: window.register(exportFolder, applySettings)
    }

    ReplaceRegistrationPopupWindow {
        id: replacePopup
        objectName: "replacePopup"
        onAnswered: {
            if (replace)
                window.registerAskingAboutModelConfig(exportFolder)
        }
    }

    FaceRigPopupWindow {
        id: facerigPopup
        objectName: "facerigPopup"
        onSearchAgain: window.openFolderDialog()
    }

    ModelNamePopupWindow {
        id: modelNamePopup
        objectName: "modelNamePopup"
        property string exportFolder
        onAnswered: {
            var path = exportFolder
            if (renameFolder)
                path = path.substring(0, path.lastIndexOf("/") + 1) + modelDir.modelName()
            window.saveFile(path)
        }
    }

    Popup {
        id: versionPopup
        objectName: "versionPopup"
        width: 310
        height: 390
        anchors.centerIn: Overlay.overlay
        modal: true
        focus: true // Escape reaches only a popup that has the focus
        padding: 0
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        background: Item {}
        SplashImage { anchors.fill: parent }
    }
}
