import QtQuick 2.15
import QtQuick.Controls 2.15

// Page 2: which model parameter FaceRig switches between an OFF and an ON value on
// each of the keys Z to Shift+V. A click on a grid row assigns that parameter to the
// target key at once, in the motion manager and on the key's partner button of the
// preview; the ON/OFF spin boxes edit the target key's values and the test switch
// tries them on the preview.
Item {
    id: parameterPage

    property QtObject pelora: null
    property QtObject motionMgr: null
    // The preview panel: parameterButton(keyNumber).
    property Item preview: null
    // Row 0 is "(なし)"; every other row names one scene parameter by its position.
    property ListModel parameterList: ListModel {}
    readonly property bool anyRegistered: toggleKeys.anyRegistered

    // The caption pair of the selected row (setSelectName).
    property string selectedId: "ID"
    property string selectedName: "Name"
    // The grid and the id caption show names instead of ids.
    property bool showNames: false

    // Driven by FaceRig's face tracking; never offered as toggles.
    readonly property var reservedIds: [
        "ParamAngleX", "ParamAngleY", "ParamAngleZ", "ParamBrowLY", "ParamBrowRY",
        "ParamBrowLForm", "ParamBrowRForm", "ParamMouthOpenY", "ParamMouthForm",
        "ParamEyeBallX", "ParamEyeBallY", "ParamBreath", "ParamBodyAngleX",
        "ParamBodyAngleZ", "ParamBrowLAngle", "ParamBrowRAngle", "ParamEyeLOpen",
        "ParamEyeROpen", "ParamArmL", "ParamArmR", "ParamHandL", "ParamHandR"
    ]
    // The toggles FaceRig applies without any configuration: id -> key number.
    readonly property var defaultToggleKeys: ({
        "ParamCheek": 1,
        "ParamTear": 2,
        "ParamRage": 3,
        "ParamHairFluffy": 4
    })
    readonly property string initialValueCaption: "[ min , max ] (default)"
    readonly property string noToggleValueCaption: "{min , max} (default)"

    signal log(string category, string msg)

    function setParamViewName(name) {
        return "【 " + name + " 】"
    }

    function setParamViewValue(parameter) {
        return "[ " + localeNumber(parameter.min) + " , " + localeNumber(parameter.max) + " ]  ( default "
                + localeNumber(parameter.defaultValue) + " )"
    }

    function setSelectName(index) {
        if (index === 0) {
            selectedId = "ID"
            selectedName = "Name"
            return
        }
        var row = parameterList.get(index)
        selectedId = row.paramId
        selectedName = row.paramName
    }

    // An empty list with Z as the target, as at start.
    function resetParameters() {
        parameterList.clear()
        parameterList.append({ "paramIndex": -1, "paramId": "(なし)", "paramName": "(なし)" })
        toggleKeys.targetFirstKey()
        keyCaption.text = setParamViewName(toggleKeys.targetKey.text)
    }

    // The ids a toggle may name: every row but "(なし)".
    function parameterIds() {
        var ids = []
        for (var row = 1; row < parameterList.count; ++row)
            ids.push(parameterList.get(row).paramId)
        return ids
    }

    function rowOfId(id) {
        for (var row = 1; row < parameterList.count; ++row) {
            if (parameterList.get(row).paramId === id)
                return row
        }
        return -1
    }

    // Gives the toggle keys the toggles the motion manager holds, as if each had been
    // chosen on this page; an assigned target key shows its parameter and values.
    function setParameterButton() {
        for (var i = 0; i < motionMgr.countParameters(); ++i) {
            var key = toggleKeys.key(motionMgr.getParameterKey(i))
            var row = rowOfId(motionMgr.getParameterId(i))
            if (!key || row < 0)
                continue
            key.registered = true
            key.defaultAssigned = false
            key.index = row
            giveToggle(key, parameterOfRow(row), motionMgr.getParameterOn(i), motionMgr.getParameterOff(i))
        }
        toggleKeys.syncPartners()
        if (toggleKeys.targetKey.registered)
            chooseKey(toggleKeys.targetKey)
    }

    // A row for the scene parameter at position `index`; reserved ids are left out and
    // a parameter without a name is shown by its id.
    function addParameterRow(index, id, name) {
        if (reservedIds.indexOf(id) >= 0)
            return
        parameterList.append({ "paramIndex": index, "paramId": id, "paramName": name !== "" ? name : id })
    }

    // Resets every toggle key and gives the preview the toggles FaceRig applies by itself.
    function setDefaultParameter(parameters) {
        parameterGrid.currentIndex = 0
        setSelectName(0)
        showNoToggle(initialValueCaption)
        toggleKeys.clearKeys()
        for (var keyNumber = 1; keyNumber <= toggleKeys.keyCount; ++keyNumber)
            giveDefaultToggle(toggleKeys.key(keyNumber), null)
        for (var i = 0; i < parameters.length; ++i) {
            var parameter = parameters[i]
            if (!defaultToggleKeys.hasOwnProperty(parameter.id))
                continue
            var defaultKey = toggleKeys.key(defaultToggleKeys[parameter.id])
            defaultKey.defaultAssigned = true
            giveDefaultToggle(defaultKey, parameter)
        }
        toggleKeys.syncPartners()
    }

    // Both spin boxes take the range; ON shows `max`, OFF `defaultValue`.
    function presetValues(min, max, defaultValue) {
        showToggleValues(min, max, max, defaultValue)
    }

    function localeNumber(value) {
        return Number(value).toLocaleString(Qt.locale(), "g", 6)
    }

    function parameterOfRow(row) {
        return pelora.parameters[parameterList.get(row).paramIndex]
    }

    function showToggleValues(min, max, onValue, offValue) {
        onSpinBox.realFrom = min
        onSpinBox.realTo = max
        onSpinBox.realValue = onValue
        offSpinBox.realFrom = min
        offSpinBox.realTo = max
        offSpinBox.realValue = offValue
    }

    function showNoToggle(caption) {
        valueCaption.text = caption
        testSwitch.enabled = false
        testSwitch.checked = false
    }

    function showTestState(parameter, onValue) {
        testSwitch.enabled = true
        testSwitch.checked = parameter.value === onValue
    }

    // The key's partner switches `parameter` between 1 and 0, as FaceRig does by itself.
    function giveDefaultToggle(key, parameter) {
        giveToggle(key, parameter, 1, 0)
        var partner = key.partner()
        if (partner)
            partner.defaultParameter = parameter
    }

    function giveToggle(key, parameter, onValue, offValue) {
        var partner = key.partner()
        if (!partner)
            return
        partner.parameter = parameter
        partner.onValue = onValue
        partner.offValue = offValue
        partner.toggled = parameter !== null && parameter.value === onValue
    }

    // Shows the target key's own parameter and values, so that editing them changes
    // only that key's toggle.
    function chooseKey(key) {
        parameterGrid.currentIndex = key.index
        keyCaption.text = setParamViewName(key.text)
        setSelectName(key.index)
        var partner = key.partner()
        if (key.index === 0 || !partner || !partner.parameter) {
            showNoToggle(noToggleValueCaption)
            return
        }
        var parameter = partner.parameter
        showToggleValues(parameter.min, parameter.max, partner.onValue, partner.offValue)
        valueCaption.text = setParamViewValue(parameter)
        showTestState(parameter, partner.onValue)
    }

    function chooseRow(row) {
        var key = toggleKeys.targetKey
        var partner = key.partner()
        parameterGrid.currentIndex = row
        key.index = row
        setSelectName(row)
        if (row === 0) {
            key.registered = false
            motionMgr.removeParameter(key.keyNumber)
            if (partner && partner.parameter) {
                pelora.setParameterValue(partner.parameter.id, partner.offValue)
                partner.toggled = false
            }
            showNoToggle(noToggleValueCaption)
            return
        }
        var parameter = parameterOfRow(row)
        key.registered = true
        key.defaultAssigned = false
        showToggleValues(parameter.min, parameter.max, parameter.max, parameter.defaultValue)
        giveToggle(key, parameter, onSpinBox.realValue, offSpinBox.realValue)
        valueCaption.text = setParamViewValue(parameter)
        motionMgr.setParameter(selectedId, offSpinBox.realValue, onSpinBox.realValue, key.keyNumber)
        showTestState(parameter, onSpinBox.realValue)
    }

    // An ON or OFF value changed: the target key's toggle follows unless no row is chosen.
    function writeToggleValues() {
        var key = toggleKeys.targetKey
        if (parameterGrid.currentIndex === 0 || !key)
            return
        motionMgr.setParameter(selectedId, offSpinBox.realValue, onSpinBox.realValue, key.keyNumber)
        var partner = key.partner()
        if (!partner)
            return
        partner.offValue = offSpinBox.realValue
        partner.onValue = onSpinBox.realValue
    }

    function tryToggle(on) {
        var key = toggleKeys.targetKey
        var partner = key ? key.partner() : null
        if (!key || key.index === 0 || !partner || !partner.parameter)
            return
        pelora.setParameterValue(partner.parameter.id, on ? partner.onValue : partner.offValue)
        partner.toggled = on
    }

    onPreviewChanged: toggleKeys.syncPartners()

    Setting { id: setting }

    ListModel {
        id: toggleKeyNames
        ListElement { key: "Z" }
        ListElement { key: "X" }
        ListElement { key: "C" }
        ListElement { key: "V" }
        ListElement { key: "Shift + Z" }
        ListElement { key: "Shift + X" }
        ListElement { key: "Shift + C" }
        ListElement { key: "Shift + V" }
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
            text: "パラメータのショートカットを登録"
            font.pixelSize: setting.fontBig
        }

        HotKeyRow {
            id: toggleKeys
            anchors.top: title.bottom
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 16 + 24
            keyNames: toggleKeyNames
            objectNamePrefix: "toggleKey_"
            // Eight keys at this size may not fit the panel with every font: the row
            // then shrinks to fit instead of running under the preview.
            transformOrigin: Item.TopLeft
            scale: Math.min(1, (panel.width - anchors.leftMargin - 16) / Math.max(1, width))
            partnerOf: function (keyNumber) {
                return parameterPage.preview ? parameterPage.preview.parameterButton(keyNumber) : null
            }
            onKeyClicked: parameterPage.chooseKey(key)
        }

        Row {
            id: captionRow
            anchors.top: toggleKeys.bottom
            anchors.topMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 16
            spacing: 8

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "ショートカットで制御するパラメータ"
                font.pixelSize: setting.fontBig
            }

            Text {
                id: keyCaption
                objectName: "keyCaption"
                anchors.verticalCenter: parent.verticalCenter
                text: parameterPage.setParamViewName("Z")
                font.pixelSize: setting.fontBig
                color: setting.tarvikColor
            }

            KoRoundButton {
                objectName: "idNameSwitch"
                anchors.verticalCenter: parent.verticalCenter
                width: 54
                height: 18
                font.pixelSize: setting.fontMedium
                text: parameterPage.showNames ? "ID" : "Name"
                onClicked: parameterPage.showNames = !parameterPage.showNames
            }
        }

        HotKeyGrid {
            id: parameterGrid
            objectName: "parameterGrid"
            anchors.top: captionRow.bottom
            anchors.topMargin: 8
            anchors.bottom: valueRow.top
            anchors.bottomMargin: 16
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 16 + 24
            anchors.rightMargin: 16 + 24
            model: parameterPage.parameterList
            textRole: parameterPage.showNames ? "paramName" : "paramId"
            Accessible.name: "パラメータ一覧"
            onRowClicked: parameterPage.chooseRow(row)
        }

        Row {
            id: valueRow
            anchors.bottom: spinRow.top
            anchors.bottomMargin: 16
            anchors.left: parent.left
            anchors.leftMargin: 16
            spacing: 8

            Text {
                text: "パラメータのON/OFF値"
                font.pixelSize: setting.fontBig
            }

            Text {
                objectName: "idCaption"
                text: parameterPage.setParamViewName(parameterPage.showNames ? parameterPage.selectedName
                                                                             : parameterPage.selectedId)
                font.pixelSize: setting.fontBig
                color: setting.tarvikColor
            }

            Text {
                id: valueCaption
                objectName: "valueCaption"
                text: parameterPage.initialValueCaption
                font.pixelSize: setting.fontBig
                color: setting.tarvikColor
            }
        }

        Row {
            id: spinRow

            readonly property int gap: 30

            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            anchors.left: parent.left
            anchors.leftMargin: 16 + 24
            spacing: 10

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: " OFF:"
                font.pixelSize: setting.fontBig
            }

            KoSpinBox {
                id: offSpinBox
                objectName: "offSpinBox"
                Accessible.name: "OFF"
                width: 120
                height: 30
                onRealValueChanged: parameterPage.writeToggleValues()
            }

            Item {
                width: spinRow.gap - 2 * spinRow.spacing
                height: 1
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: " ON:"
                font.pixelSize: setting.fontBig
            }

            KoSpinBox {
                id: onSpinBox
                objectName: "onSpinBox"
                Accessible.name: "ON"
                width: 120
                height: 30
                onRealValueChanged: parameterPage.writeToggleValues()
            }

            Item {
                width: spinRow.gap - 2 * spinRow.spacing
                height: 1
            }

            KoSwitch {
                id: testSwitch
                objectName: "testSwitch"
                Accessible.name: "ON/OFFを試す"
                anchors.verticalCenter: parent.verticalCenter
                enabled: false
                onClicked: parameterPage.tryToggle(checked)
            }
        }
    }
}
