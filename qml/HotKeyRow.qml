import QtQuick 2.15
import QtQuick.Controls 2.15

// The key buttons of a hotkey page: one KoHotKeyButton per key name, mutually
// exclusive, the first one checked at start. The checked key is the page's target.
// Each key knows its FaceRig key number, the list row chosen for it and whether it
// has an assignment; its partner button on the preview is enabled exactly while
// the key is live (assigned, or carrying a default that FaceRig applies by itself).
Row {
    id: hotKeyRow

    // A list model with one `key` role: the text of each button.
    property alias keyNames: keyRepeater.model
    property string objectNamePrefix: ""
    // Key number -> the key's partner button on the preview, or null.
    property var partnerOf: function (keyNumber) { return null }
    readonly property int keyCount: keyRepeater.count
    readonly property Item targetKey: keyGroup.checkedButton
    readonly property bool anyRegistered: {
        for (var i = 0; i < keyCount; ++i) {
            var key = keyRepeater.itemAt(i)
            if (key && key.registered)
                return true
        }
        return false
    }

    signal keyClicked(Item key)

    // The key with this number (1 for the first), or null.
    function key(keyNumber) {
        return keyRepeater.itemAt(keyNumber - 1)
    }

    // Every key back to no assignment, its "(なし)" row chosen.
    function clearKeys() {
        for (var i = 0; i < keyCount; ++i) {
            var key = keyRepeater.itemAt(i)
            key.registered = false
            key.index = 0
            key.defaultAssigned = false
        }
    }

    // The first key becomes the target again, as at start.
    function targetFirstKey() {
        key(1).checked = true
    }

    function syncPartners() {
        for (var i = 0; i < keyCount; ++i)
            keyRepeater.itemAt(i).syncPartner()
    }

    spacing: 8

    ButtonGroup { id: keyGroup }

    Repeater {
        id: keyRepeater

        KoHotKeyButton {
            id: keyButton

            readonly property int keyNumber: model.index + 1
            // The list row chosen for this key; 0 is the "(なし)" row.
            property int index: 0
            // The partner acts without an assignment: a toggle FaceRig applies by itself.
            property bool defaultAssigned: false
            readonly property bool partnerLive: registered || defaultAssigned

            function partner() {
                return hotKeyRow.partnerOf(keyNumber)
            }

            function syncPartner() {
                var partnerButton = partner()
                if (partnerButton)
                    partnerButton.enabled = partnerLive
            }

            objectName: hotKeyRow.objectNamePrefix + model.key.replace(/ /g, "")
            text: model.key
            checked: keyNumber === 1
            ButtonGroup.group: keyGroup
            onPartnerLiveChanged: syncPartner()
            onClicked: hotKeyRow.keyClicked(keyButton)
        }
    }
}
