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

    Connections {
        target: KeyBoardData

        function onAlphaKeyBoardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
    }

    Row {
        objectName: "selection"
        x: 12
        y: page.inputBar.y + page.inputBar.height + 6
        height: 40
        spacing: 4
        visible: KeyBoardData.alphaKeyBoardSelectionDisplay

        Repeater {
            model: Math.min(KeyBoardData.chineseSelectionNum, KeyBoardData.chineseSelection.length)

            KeyButton {
                id: candidate

                required property int index

                objectName: "candidate_" + candidate.index
                width: 64
                height: 38
                label: KeyBoardData.chineseSelection[candidate.index]
                onTapped: KeyBoardData.onKeyBoardSelectionPress(KeyBoardData.chineseSelection[candidate.index])
            }
        }
    }
}
