import QtQuick

// The letter keyboard: three rows of letters (shifted on demand), digits and symbols
// on a second layer, space. Each key goes to KeyBoardData; a long press on a letter
// asks for its accented forms.
Item {
    id: keys

    property bool shifted: false
    property bool symbols: false
    // The time-server names' layout: letters, digits, "." and "-" only; no space, no
    // long-press forms, caps lock on whenever the keyboard is set up. A blank is a
    // disabled empty key.
    property bool timeServer: false
    readonly property var letterRows: ["qwertyuiop", "asdfghjkl", "zxcvbnm"]
    readonly property var symbolRows: keys.timeServer ? ["1234567890", "         ", "     .-"]
                                                      : ["1234567890", "-_.,@#&/:", "!?()+*="]

    Connections {
        target: KeyBoardData
        enabled: keys.timeServer

        function onAlphaKeyboardSetup() {
            keys.symbols = false
            keys.shifted = true
        }
    }

    // The user-name and password pages start on the letters in capitals.
    Connections {
        target: KeyBoardData

        function onUsernameAlphaKeyboardSetup() {
            keys.symbols = false
            keys.shifted = true
        }
    }

    function rowText(index) {
        const row = keys.symbols ? keys.symbolRows[index] : keys.letterRows[index]
        return keys.shifted && !keys.symbols ? row.toUpperCase() : row
    }

    readonly property real keyWidth: (keys.width - 9 * 4) / 10
    readonly property real keyHeight: (keys.height - 3 * 6) / 4

    Repeater {
        model: 3

        Row {
            id: keyRow

            required property int index
            readonly property string characters: keys.rowText(keyRow.index)

            x: (keys.width - keyRow.characters.length * (keys.keyWidth + 4) + 4) / 2
            y: keyRow.index * (keys.keyHeight + 6)
            spacing: 4

            Repeater {
                model: keyRow.characters.length

                KeyButton {
                    id: letter

                    required property int index
                    readonly property string character: keyRow.characters.charAt(letter.index)

                    objectName: letter.character === " " ? "" : "key_" + letter.character
                    width: keys.keyWidth
                    height: keys.keyHeight
                    label: letter.character
                    active: letter.character !== " "
                    onTapped: KeyBoardData.onKeyBoardAlphaKeyPressed(letter.character)
                    onHeld: {
                        if (!keys.timeServer)
                            KeyBoardData.onKeyBoardAlphaKeyLongPressed(letter.character)
                    }
                }
            }
        }
    }

    Row {
        y: 3 * (keys.keyHeight + 6)
        spacing: 4

        KeyButton {
            objectName: "shiftKey"
            width: keys.keyWidth * 1.5
            height: keys.keyHeight
            label: "\u21E7"
            active: !keys.symbols
            baseColor: keys.shifted ? "#C8D8F4" : "#E4E8F0"
            onTapped: keys.shifted = !keys.shifted
        }
        KeyButton {
            objectName: "symbolKey"
            width: keys.keyWidth * 1.5
            height: keys.keyHeight
            label: keys.timeServer ? (keys.symbols ? "AbC" : "12@") : (keys.symbols ? "abc" : "123")
            baseColor: "#E4E8F0"
            onTapped: {
                keys.symbols = !keys.symbols
                if (keys.timeServer && !keys.symbols)
                    keys.shifted = true
            }
        }
        KeyButton {
            objectName: "key_space"
            width: keys.width - 3 * keys.keyWidth - 8
            height: keys.keyHeight
            label: "\u2423"
            active: !keys.timeServer
            onTapped: KeyBoardData.onKeyBoardAlphaKeyPressed(" ")
        }
    }
}
