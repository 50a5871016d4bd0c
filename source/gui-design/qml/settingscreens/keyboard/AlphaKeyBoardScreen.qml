import QtQuick
import VukoGeneral 1.0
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
    valueWarning: KeyBoardData.AlphaKeyboardContentTitleType === QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl
                  && RegularScreenData.contentTitleControl1Type
                     === QMLTypeDefinition.QML_ContentTitleControlType_E_ValueWarning

    Connections {
        target: KeyBoardData

        function onAlphaKeyBoardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
    }
}
