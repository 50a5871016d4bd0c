import QtQuick
import "components"

// The keyboard of the time-server names.
AlphaKeyboardPage {
    id: page

    // The presenter; keyboard pages are preloaded and work through KeyBoardData.
    property var context: null

    timeServerKeys: true
    titleTopIcon: KeyBoardData.TimeServerKeyboardTitleBarTopIcon
    titleTopBottomIcon: KeyBoardData.TimeServerKeyboardTitleBarTopBottomIcon
    contentTitleText: KeyBoardData.TimeServerNameKeyboardContentTitleMainText
    actionTopType: KeyBoardData.TimeServerNameKeyboardActionBarTopType
    actionCenterType: KeyBoardData.TimeServerNameKeyboardActionBarCenterType
    actionBottomType: KeyBoardData.TimeServerNameKeyboardActionBarBottomType
    actionBottomColor: KeyBoardData.TimeServerNameKeyboardActionBarBottomColor
    saveActive: KeyBoardData.TimeServerNameKeyboardSaveButtonActive
    inputText: KeyBoardData.isTimeServerKeyboard ? KeyBoardData.alphaKeyboardInputHeadValue
                                                 : KeyBoardData.cryptrographInputHeadValue

    Connections {
        target: KeyBoardData

        function onTimeServerAlphaKeyboardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
    }
}
