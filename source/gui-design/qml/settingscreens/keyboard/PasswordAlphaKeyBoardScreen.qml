import QtQuick
import "components"

// The user-name and password keyboard: a password shows as its hidden form unless the
// page edits a user name; the toggle shows or hides it.
AlphaKeyboardPage {
    id: page

    // The presenter; keyboard pages are preloaded and work through KeyBoardData.
    property var context: null

    titleTopIcon: KeyBoardData.alphaKeyBoardTitleBarTopIcon
    titleTopBottomIcon: KeyBoardData.alphaKeyBoardTitleBarTopBottomIcon
    contentTitleText: KeyBoardData.ContentTitleMainText
    actionTopType: KeyBoardData.ActionTopType
    actionCenterType: KeyBoardData.ActionCenterType
    actionBottomType: KeyBoardData.ActionBottomType
    actionBottomColor: KeyBoardData.ActionBottomColorType
    saveActive: KeyBoardData.UsPsSaveButtonActive
    inputText: KeyBoardData.isUsernameKeyboard ? KeyBoardData.alphaKeyboardInputHeadValue
                                               : KeyBoardData.cryptrographInputHeadValue
    showToggle: !KeyBoardData.isUsernameKeyboard

    // The user pages have a timer signal of their own; the reset-password pages the
    // general one.
    Connections {
        target: KeyBoardData

        function onPassWordAlphaKeyboardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
        function onAlphaKeyBoardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
    }
}
