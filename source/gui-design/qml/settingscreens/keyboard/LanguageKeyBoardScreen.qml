import QtQuick
import "components"

// The keyboard with candidate selection: the candidates for the typed letters stand in
// a row above the keys; choosing one hands it to the presenter.
AlphaKeyboardPage {
    id: page

    // The presenter; keyboard pages are preloaded and work through KeyBoardData.
    property var context: null

    titleTopIcon: KeyBoardData.LanguageKeyboardTitleBarTopIcon
    titleTopBottomIcon: KeyBoardData.LanguageKeyboardTitleBarTopBottomIcon
    contentTitleText: KeyBoardData.LanguageKeyboardContentTitleMainText
    actionTopType: KeyBoardData.LanguageKeyboardActionBarTopType
    actionCenterType: KeyBoardData.LanguageKeyboardActionBarCenterType
    actionBottomType: KeyBoardData.LanguageKeyboardActionBarBottomType
    actionBottomColor: KeyBoardData.LanguageKeyboardActionBarBottomColor
    saveActive: KeyBoardData.LanguageKeyboardSaveButtonActive
    keysOffset: KeyBoardData.alphaKeyBoardSelectionDisplay ? 44 : 0
    // The control key switches between English and pinyin input and names the mode.
    showToggle: KeyBoardData.alphaKeyBoardInputType === 1
    toggleText: KeyBoardData.alphaKeyBoardInputButtonValue

    Connections {
        target: KeyBoardData

        function onAlphaKeyBoardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
    }

    // Nine candidate places and the way to the next page; a candidate of more than two
    // characters takes a wide button.
    Row {
        objectName: "selection"
        x: 12
        y: page.inputBar.y + page.inputBar.height + 6
        height: 40
        spacing: 4
        visible: KeyBoardData.alphaKeyBoardSelectionDisplay

        Repeater {
            model: 9

            KeyButton {
                id: candidate

                required property int index
                readonly property string entry: candidate.index < KeyBoardData.chineseSelection.length
                    ? KeyBoardData.chineseSelection[candidate.index] : ""
                readonly property bool exists: candidate.index < KeyBoardData.chineseSelection.length

                objectName: "candidate_" + candidate.index
                width: Array.from(candidate.entry).length > 2 ? 120 : 58
                height: 38
                visible: candidate.exists
                enabled: candidate.exists
                label: candidate.entry
                onTapped: KeyBoardData.onKeyBoardSelectionPress(candidate.entry)
            }
        }

        KeyButton {
            objectName: "nextCandidates"
            width: 58
            height: 38
            visible: KeyBoardData.ifNextSection
            enabled: KeyBoardData.ifNextSection
            label: "->"
            onTapped: KeyBoardData.onKeyBoardSelectionPress("->")
        }
    }
}
