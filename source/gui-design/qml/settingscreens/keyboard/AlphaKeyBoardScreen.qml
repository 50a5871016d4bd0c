import QtQuick
import VukoGeneral 1.0
import "components"
import "../../regularscreen/components"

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

    // The content title with its on/off switch (a certificate's ID), in the place of the
    // plain title; the switch stays usable while it has made the keys inactive.
    contentTitleHeight: switchTitle.visible ? switchTitle.height : (contentTitleText === "" ? 8 : 44)
    keysActive: !switchTitle.visible || RegularScreenData.contentOnOff

    ContentTitle {
        id: switchTitle

        objectName: "switchTitle"
        width: parent.width
        visible: KeyBoardData.AlphaKeyboardContentTitleType === QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl
                 && RegularScreenData.contentTitleControl1Type === QMLTypeDefinition.QML_ContentTitleControlType_E_OnOff
        type: KeyBoardData.AlphaKeyboardContentTitleType
        mainText: KeyBoardData.AlphaKeyboardContentTitleMainText
        control1: RegularScreenData.contentTitleControl1Type
        isOn: RegularScreenData.contentOnOff
        onSwitched: isOn => RegularScreenData.contentTitleOnOffSwitch(isOn)
    }

    Connections {
        target: KeyBoardData

        function onAlphaKeyBoardScreenTimer(start) {
            page.suggestionTimerSignal(start)
        }
    }
}
