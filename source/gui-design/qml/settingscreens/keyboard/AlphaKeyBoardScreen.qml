import QtQuick
import "components"

// The text keyboard (names, identifiers, labels).
AlphaKeyboardPage {
    id: page

    // The presenter; keyboard pages are preloaded and work through KeyBoardData.
    property var context: null

    titleTopIcon: KeyBoardData.AlphaKeyboardTitleBarTopIcon
    titleTopBottomIcon: KeyBoardData.AlphaKeyboardTitleBarTopBottomIcon
    contentTitleText: KeyBoardData.AlphaKeyboardContentTitleMainText
    actionTopType: KeyBoardData.AlphaKeyboardActionBarTopType
    actionCenterType: KeyBoardData.AlphaKeyboardActionBarCenterType
    actionBottomType: KeyBoardData.AlphaKeyboardActionBarBottomType
    actionBottomColor: KeyBoardData.AlphaKeyboardActionBarBottomColor
    saveActive: KeyBoardData.AlphaKeyboardSaveButtonActive

    Connections {
        target: KeyBoardData

        function onAlphaKeyBoardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
    }
}
