import QtQuick 2.15
import QtQuick.Controls 2.15

// A spin box for decimal numbers. The underlying integer box counts in units of
// 1 / factor; realValue, realFrom, realTo and realStep are the decimal face of it.
SpinBox {
    id: spinBox

    property int decimals: 2
    property real realValue: 0
    property real realFrom: 0
    property real realTo: 1
    property real realStep: 0.1
    property real factor: Math.pow(10, decimals)

    from: Math.round(realFrom * factor)
    to: Math.round(realTo * factor)
    stepSize: Math.round(realStep * factor)
    // Clamped here as well so that the binding also re-runs when the range changes:
    // a value set before its range would otherwise stay clamped to the old range.
    value: Math.min(Math.max(Math.round(realValue * factor), Math.min(from, to)), Math.max(from, to))

    editable: true
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    font.pixelSize: setting.fontXBig
    padding: 0
    leftPadding: mirrored ? up.indicator.width : down.indicator.width
    rightPadding: mirrored ? down.indicator.width : up.indicator.width

    // Typed numbers are checked against the integer bounds, as typed, before scaling;
    // the box then clamps the scaled value into its range.
    validator: DoubleValidator {
        locale: spinBox.locale.name
        bottom: Math.min(spinBox.from, spinBox.to)
        top: Math.max(spinBox.from, spinBox.to)
        notation: DoubleValidator.StandardNotation
    }

    textFromValue: function (value, locale) {
        return Number(value / spinBox.factor).toLocaleString(locale, "f", spinBox.decimals)
    }

    // The validator lets through empty or unfinished text such as "-"; that keeps the value.
    valueFromText: function (text, locale) {
        if (text.trim() === "")
            return spinBox.value
        try {
            return Math.round(Number.fromLocaleString(locale, text) * spinBox.factor)
        } catch (notANumber) {
            return spinBox.value
        }
    }

    // A change by the mouse ends the edit; the keyboard, which came by Tab, keeps its
    // place in the tab order.
    onValueModified: {
        realValue = value / factor
        if (!visualFocus)
            focus = false
    }

    Accessible.role: Accessible.SpinBox
    FocusMark { shown: spinBox.activeFocus; targetRadius: spinBox.height / 2 }

    Setting { id: setting }

    // The numbers at the two ends of the range in the box's font: the widest it shows.
    TextMetrics {
        id: lowestNumber
        font: spinBox.font
        text: spinBox.textFromValue(spinBox.from, spinBox.locale)
    }
    TextMetrics {
        id: highestNumber
        font: spinBox.font
        text: spinBox.textFromValue(spinBox.to, spinBox.locale)
    }

    // The square minus or plus button at one end of the box (its parent is the box).
    component SpinButton: Rectangle {
        property string sign
        property bool pressed

        height: parent.height
        width: height
        implicitWidth: 40
        implicitHeight: 40
        color: pressed ? buttonSetting.spinDownColor : buttonSetting.backColor

        Setting { id: buttonSetting }

        Text {
            anchors.fill: parent
            text: parent.sign
            font.pixelSize: 2 * buttonSetting.fontXBig
            fontSizeMode: Text.Fit
            color: parent.enabled ? "black" : buttonSetting.disabledColor
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    contentItem: TextInput {
        objectName: "spinText"
        text: spinBox.displayText
        font.family: spinBox.font.family
        // Smaller than the box's font when the range's longest number, such as
        // "-100.00", would otherwise run into the buttons; never below the theme's
        // smallest size.
        font.pixelSize: {
            var room = width - 4
            var widest = Math.max(lowestNumber.advanceWidth, highestNumber.advanceWidth)
            var fitting = Math.floor(spinBox.font.pixelSize * room / widest)
            return Math.max(setting.fontSmall, Math.min(spinBox.font.pixelSize, fitting))
        }
        // Longer typed text scrolls inside the box instead of running under the buttons.
        clip: true
        color: spinBox.enabled ? "black" : setting.disabledColor
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !spinBox.editable
        validator: spinBox.validator
        inputMethodHints: spinBox.inputMethodHints
        selectByMouse: true
    }

    down.indicator: SpinButton {
        objectName: "minusButton"
        x: spinBox.mirrored ? spinBox.width - width : 0
        sign: "-"
        pressed: spinBox.down.pressed
    }

    up.indicator: SpinButton {
        objectName: "plusButton"
        x: spinBox.mirrored ? 0 : spinBox.width - width
        sign: "+"
        pressed: spinBox.up.pressed
    }

    background: Rectangle {
        implicitWidth: 100
        radius: height / 2
        border.color: setting.backColor
    }
}
