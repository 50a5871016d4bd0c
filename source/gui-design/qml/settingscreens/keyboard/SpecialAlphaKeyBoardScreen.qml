import QtQuick
import "components"

// The keyboard for host, device and server names, with its symbol layer.
AlphaKeyboardPage {
    id: page

    // The presenter; keyboard pages are preloaded and work through KeyBoardData.
    property var context: null

    titleTopIcon: KeyBoardData.SpecialKeyboardTitleBarTopIcon
    titleTopBottomIcon: KeyBoardData.SpecialKeyboardTitleBarTopBottomIcon
    contentTitleText: KeyBoardData.SpecialKeyboardContentTitleMainText
    actionTopType: KeyBoardData.SpecialKeyboardActionBarTopType
    actionCenterType: KeyBoardData.SpecialKeyboardActionBarCenterType
    actionBottomType: KeyBoardData.SpecialKeyboardActionBarBottomType
    actionBottomColor: KeyBoardData.SpecialKeyboardActionBarBottomColor
    saveActive: KeyBoardData.SpecialKeyboardSaveButtonActive

    Binding {
        target: page.letters
        property: "symbols"
        value: KeyBoardData.SpecialKeyboardIsSymbol
    }

    // The host-name page has a timer signal of its own; the other special pages the
    // general one.
    Connections {
        target: KeyBoardData

        function onSpecialAlphaKeyboardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
        function onAlphaKeyBoardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
    }
}
