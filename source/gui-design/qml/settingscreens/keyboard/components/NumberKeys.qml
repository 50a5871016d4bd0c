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

    // Each key keeps its cell when the screen leaves it off, so that 0 stays in the middle
    // column on every number pad.
    Repeater {
        model: pad.labels.length

        Item {
            id: cell

            required property int index

            width: pad.keyWidth
            height: pad.keyHeight

            KeyButton {
                id: digit

                readonly property string character: pad.labels[cell.index]
                // "~" (126) is the plus/minus key.
                readonly property int keyValue: digit.character === "\u00B1" ? 126 : digit.character.charCodeAt(0)

                objectName: digit.character === "\u00B1" ? "key_plusminus" : (digit.character === "." ? "key_dot" : "key_" + digit.character)
                anchors.fill: parent
                label: digit.character
                visible: (digit.character !== "." || pad.withDot) && (digit.character !== "\u00B1" || pad.withPlusMinus)
                onTapped: KeyBoardData.onKeyBoardNumberKeyPressed(digit.keyValue)
            }
        }
    }
}
