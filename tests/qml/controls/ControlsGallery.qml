import QtQuick 2.15
import QtQuick.Controls 2.15

// Every control of the kit in its main states, on the window's background colour, as the
// screens use them. WarnMark takes its colours from the `setting` declared here.
Rectangle {
    width: 760
    height: 560
    color: setting.backColor

    Setting { id: setting }

    KoMenuBar {
        id: menuBar
        width: parent.width
        height: 25
        KoMenu { title: "File"; Action { text: "モデルを開く(O)" } }
        KoMenu { title: "Help"; Action { text: "マニュアル" } }
    }

    KoMenu {
        id: openMenu
        objectName: "openMenu"
        x: 520
        y: 330
        width: Math.max(200, implicitWidth)
        Action { text: "モデルを開く(O)"; shortcut: "Ctrl+O" }
        MenuSeparator {}
        Action { text: "モデル登録(R)"; enabled: false }
        Action { text: "FaceRigのモデル保存先を開く(D)" }
    }

    Rectangle {
        id: tabBar
        y: 40
        width: parent.width
        height: 64
        color: setting.tabColor

        Row {
            x: 16
            height: parent.height

            Rectangle {
                width: 175
                height: parent.height
                color: setting.backColor
                KoRadioButton { anchors.fill: parent; text: "モデル選択"; registered: true }
            }
            Item {
                width: 95
                height: parent.height
                KoBarArrow { objectName: "barArrow"; anchors.centerIn: parent }
            }
            Rectangle {
                width: 175
                height: parent.height
                color: setting.tabColor
                KoRadioButton { anchors.fill: parent; text: "モーション登録"; checked: false; autoExclusive: false }
            }
            Item {
                width: 95
                height: parent.height
                KoBarArrow { anchors.centerIn: parent }
            }
            Rectangle {
                width: 175
                height: parent.height
                color: setting.tabColor
                KoRadioButton {
                    anchors.fill: parent
                    text: "詳細情報"
                    checked: false
                    autoExclusive: false
                    registered: true
                    enabled: false
                }
            }
        }
    }

    Column {
        x: 16
        y: 120
        spacing: 12

        Row {
            spacing: 8
            KoHotKeyButton { text: "Q"; checked: true; registered: true; autoExclusive: false }
            KoHotKeyButton { text: "W"; registered: true; autoExclusive: false }
            KoHotKeyButton { text: "E"; autoExclusive: false }
            KoHotKeyButton { text: "Shift + Z"; checked: true; autoExclusive: false }
        }

        Row {
            spacing: 8
            MotionButton { text: "Q" }
            MotionButton { text: "W"; enabled: false }
            ParameterSwitchButton { text: "Z" }
            ParameterSwitchButton { text: "Shift+Z" }
            ParameterSwitchButton { text: "Shift+X"; enabled: false }
            KoBaseButton {}
        }

        Row {
            spacing: 8
            KoRoundButton { text: "次へ" }
            KoRoundButton { text: "前回のモデルを読み込む"; enabled: false }
            KoRoundButton { width: 48; height: 18; text: "リセット"; font.pixelSize: setting.fontSmall }
        }

        Row {
            spacing: 8
            KoSwitch {}
            KoSwitch { checked: true }
            KoSwitch { enabled: false }
        }

        Row {
            spacing: 8
            KoSpinBox { width: 120; height: 30; realFrom: -100; realTo: 100; realStep: 0.01; realValue: -100 }
            KoSpinBox { width: 120; height: 30; realValue: 0.125 }
            KoSpinBox {}
        }

        Row {
            spacing: 8
            CheckMark { objectName: "checkMark" }
            WarnMark { objectName: "warnMark" }
            Text { text: "FaceRigのフォルダが見つかりました。"; font.pixelSize: setting.fontBig; font.bold: true }
        }

        Row {
            spacing: 16
            KoDropButton {
                width: 340
                height: 170
                text: "ここをクリックするか、\nmodel3.jsonをドロップして読み込む"
                textColor: setting.tarvikColor
            }
            KoDropButton { width: 100; height: 100; text: "PNG"; textColor: setting.tarvikColor }
            KoDropButton {}
        }
    }
}
