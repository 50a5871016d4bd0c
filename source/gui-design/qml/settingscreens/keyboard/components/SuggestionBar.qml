import QtQuick

// The accented forms of a long-pressed letter, over the keyboard. Shown while
// KeyBoardData says so; the page's timer hides it again.
Rectangle {
    id: bar

    property string base: ""
    readonly property var forms: ({
            "a": "\u00E0\u00E1\u00E2\u00E4\u00E3\u00E5\u0105",
            "c": "\u00E7\u0107\u010D",
            "e": "\u00E8\u00E9\u00EA\u00EB\u0119\u011B",
            "i": "\u00EC\u00ED\u00EE\u00EF",
            "n": "\u00F1\u0144\u0148",
            "o": "\u00F2\u00F3\u00F4\u00F6\u00F5\u00F8",
            "s": "\u00DF\u015B\u0161",
            "u": "\u00F9\u00FA\u00FB\u00FC\u016F",
            "y": "\u00FD\u00FF",
            "z": "\u017A\u017C\u017E"
        })
    readonly property string characters: {
        const lower = bar.base.toLowerCase()
        const found = bar.forms[lower] !== undefined ? bar.forms[lower] : ""
        return bar.base !== lower ? found.toUpperCase() : found
    }

    height: 64
    radius: 6
    color: "#001366"
    visible: KeyBoardData.latinInputSuggestionBarVisible

    Row {
        anchors.centerIn: parent
        spacing: 6

        Repeater {
            model: bar.characters.length

            KeyButton {
                id: form

                required property int index
                readonly property string character: bar.characters.charAt(form.index)

                objectName: "suggestion_" + form.index
                width: 56
                height: 52
                label: form.character
                onTapped: KeyBoardData.onInputSuggestionLatinKeyPressed(form.character)
            }
        }
    }
}
