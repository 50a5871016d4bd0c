import QtQuick

// The number pad: digits, and the decimal point and plus/minus keys where the screen
// switches them on. Each key goes to KeyBoardData by its key value.
Grid {
    id: pad

    property bool withDot: false
    property bool withPlusMinus: false
    readonly property var labels: ["7", "8", "9", "4", "5", "6", "1", "2", "3", "\u00B1", "0", "."]
    readonly property real keyWidth: (pad.width - 2 * pad.spacing) / 3
    readonly property real keyHeight: (pad.height - 3 * pad.spacing) / 4

    columns: 3
    spacing: 6

    Repeater {
        model: pad.labels.length

        KeyButton {
            id: digit

            required property int index
            readonly property string character: pad.labels[digit.index]
            // "~" (126) is the plus/minus key.
            readonly property int keyValue: digit.character === "\u00B1" ? 126 : digit.character.charCodeAt(0)

            objectName: digit.character === "\u00B1" ? "key_plusminus" : (digit.character === "." ? "key_dot" : "key_" + digit.character)
            width: pad.keyWidth
            height: pad.keyHeight
            label: digit.character
            visible: (digit.character !== "." || pad.withDot) && (digit.character !== "\u00B1" || pad.withPlusMinus)
            onTapped: KeyBoardData.onKeyBoardNumberKeyPressed(digit.keyValue)
        }
    }
}
