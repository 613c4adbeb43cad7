import QtQuick 2.15
import QtQuick.Controls 2.15
import "FileUrls.js" as FileUrls

// Page 1: which motion FaceRig plays on each of the keys Q to Y. A click on a grid
// row assigns that motion to the target key at once, in the motion manager and on
// the key's partner button of the preview; further motion files can be added by
// the motion dialog or by dropping them on the page.
Item {
    id: motionPage

    property QtObject pelora: null
    property QtObject motionMgr: null
    // The preview panel: motionButton(keyNumber) and playBanner.
    property Item preview: null
    // Row 0 is "(なし)"; row r > 0 is the scene's motion r - 1.
    property ListModel motionList: ListModel {}
    readonly property bool anyRegistered: motionKeys.anyRegistered

    signal log(string category, string msg)
    signal motionDialogRequested()

    function setParamViewName(name) {
        return "【 " + name + " 】"
    }

    // An empty list with Q as the target, as at start.
    function resetMotions() {
        motionList.clear()
        addMotionRow("(なし)")
        motionKeys.targetFirstKey()
        keyCaption.text = setParamViewName(motionKeys.targetKey.text)
    }

    function addMotionRow(name) {
        motionList.append({ "motionName": name })
    }

    // Adds the motion file at `path` to the scene and the list. While fewer than six
    // keys are assigned, it goes on the key numbered one past their count, which may
    // replace that key's motion (with Q and E assigned, E).
    function setMotion(path) {
        var name = FileUrls.motionName(path)
        if (hasMotionRow(name)) {
            log("warn", path + "は既に読み込まれています。")
            return
        }
        if (!motionMgr.checkEffectivePath(path))
            return
        var countBefore = pelora.motions.length
        pelora.addMotion(path)
        var motionCount = pelora.motions.length
        if (motionCount === countBefore) {
            log("error", path + "を読み込めませんでした。")
            return
        }
        log("info", path + "を読み込みました。")
        addMotionRow(name)
        var assigned = motionMgr.countMotions()
        if (assigned < motionKeys.keyCount)
            motionMgr.setMotion(path, motionCount - 1, assigned + 1)
        setMotionButton()
    }

    // Rebuilds the keys and their preview partners from the motion manager.
    function setMotionButton() {
        motionKeys.clearKeys()
        var motions = pelora.motions
        for (var i = 0; i < motionMgr.countMotions(); ++i) {
            var assignedKey = motionKeys.key(motionMgr.getMotionKey(i))
            var motionIndex = motionMgr.getMotionIndex(i)
            var motion = motions[motionIndex]
            if (!assignedKey || !motion)
                continue
            assignedKey.registered = true
            assignedKey.index = motionIndex + 1
            givePartner(assignedKey, motion, FileUrls.motionName(motion.file))
        }
        motionGrid.currentIndex = motionKeys.targetKey.index
        motionKeys.syncPartners()
    }

    function hasMotionRow(name) {
        for (var row = 0; row < motionList.count; ++row) {
            if (motionList.get(row).motionName === name)
                return true
        }
        return false
    }

    function givePartner(key, motion, name) {
        var partner = key.partner()
        if (!partner)
            return
        partner.motion = motion
        partner.motionName = name
    }

    function chooseKey(key) {
        motionGrid.currentIndex = key.index
        keyCaption.text = setParamViewName(key.text)
    }

    function chooseRow(row) {
        var key = motionKeys.targetKey
        motionGrid.currentIndex = row
        key.index = row
        if (row === 0) {
            key.registered = false
            motionMgr.removeMotion(key.keyNumber)
            return
        }
        var motion = pelora.motions[row - 1]
        key.registered = true
        motionMgr.setMotion(motion.path, motion.index, key.keyNumber)
        givePartner(key, motion, motionList.get(row).motionName)
    }

    // Plays the motion under the pointer on the preview and names it on the banner.
    function previewRow(row) {
        if (row === 0)
            return
        var banner = preview ? preview.playBanner : null
        if (banner) {
            banner.name = motionList.get(row).motionName
            banner.play()
        }
        pelora.motions[row - 1].start()
    }

    function isMotionUrl(url) {
        return FileUrls.lastComponent(url).indexOf("motion3.json") >= 0
    }

    onPreviewChanged: motionKeys.syncPartners()

    Setting { id: setting }

    ListModel {
        id: motionKeyNames
        ListElement { key: "Q" }
        ListElement { key: "W" }
        ListElement { key: "E" }
        ListElement { key: "R" }
        ListElement { key: "T" }
        ListElement { key: "Y" }
    }

    Rectangle {
        id: panel

        width: 600
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        color: "white"
        border.color: setting.borderColor
        radius: 8

        Text {
            id: title
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.margins: 16
            text: "モーションのショートカットを登録"
            font.pixelSize: setting.fontBig
        }

        HotKeyRow {
            id: motionKeys
            anchors.top: title.bottom
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 16 + 24
            keyNames: motionKeyNames
            objectNamePrefix: "motionKey_"
            partnerOf: function (keyNumber) {
                return motionPage.preview ? motionPage.preview.motionButton(keyNumber) : null
            }
            onKeyClicked: motionPage.chooseKey(key)
        }

        Row {
            id: captionRow
            anchors.top: motionKeys.bottom
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 16
            spacing: 8

            Text {
                text: "ショートカットで制御する操作"
                font.pixelSize: setting.fontBig
            }

            Text {
                id: keyCaption
                objectName: "keyCaption"
                text: motionPage.setParamViewName("Q")
                font.pixelSize: setting.fontBig
                color: setting.tarvikColor
            }
        }

        HotKeyGrid {
            id: motionGrid
            objectName: "motionGrid"
            anchors.top: captionRow.bottom
            anchors.topMargin: 8
            anchors.bottom: addHint.top
            anchors.bottomMargin: 16
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16 + 24
            anchors.rightMargin: 16 + 24
            model: motionPage.motionList
            textRole: "motionName"
            Accessible.name: "モーション一覧"
            onRowClicked: motionPage.chooseRow(row)
            onRowEntered: motionPage.previewRow(row)
        }

        Text {
            id: addHint
            anchors.bottom: dropZone.top
            anchors.bottomMargin: 8
            anchors.left: parent.left
            anchors.leftMargin: 16
            text: "※別のモーションを追加"
            font.pixelSize: setting.fontBig
            color: setting.disabledColor
        }

        KoDropButton {
            id: dropZone
            objectName: "motionDropZone"
            height: 250
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 16
            text: "ここをクリックするか、\nmotion3.jsonをドロップして読み込む\n(複数選択可能)"
            textColor: setting.tarvikColor
            onClicked: motionPage.motionDialogRequested()
            onEntered: {
                if (!drag.hasUrls || !drag.urls.every(motionPage.isMotionUrl)) {
                    drag.accepted = false
                    return
                }
                color = setting.tarvikDropColor
            }
            onExited: color = "white"
            onDropped: {
                color = "white"
                if (!drop.hasUrls)
                    return
                for (var i = 0; i < drop.urls.length; ++i)
                    motionPage.setMotion(FileUrls.toLocalFile(drop.urls[i]))
            }
        }
    }
}
