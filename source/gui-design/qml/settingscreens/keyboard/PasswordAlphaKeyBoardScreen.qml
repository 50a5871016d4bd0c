import QtQuick
import VukoGeneral 1.0
import "components"
import "../../regularscreen/components"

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
    // The view button where the page asks for it (the input type with a control), with
    // the icon of the password shown or hidden.
    showToggle: KeyBoardData.alphaKeyBoardInputType === QMLTypeDefinition.QML_InputBarType_E_Control
    toggleIcon: KeyBoardData.alphaKeyBoardViewButtonIcon

    // The new password after a reset (460) may be left off: a switch in the title row,
    // and no keys while it is off.
    readonly property bool withControl: KeyBoardData.ContentTitleType
                                        === QMLTypeDefinition.QML_ContentTitleType_E_WithOneControl
    // A refused user or group name puts a warning there instead: it opens the message.
    readonly property bool withWarning: page.withControl && RegularScreenData.contentTitleControl1Type
                                        === QMLTypeDefinition.QML_ContentTitleControlType_E_ValueWarning
    readonly property bool withSwitch: page.withControl && !page.withWarning

    Image {
        objectName: "nameWarning"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 8
        width: 40
        height: 40
        visible: page.withWarning
        source: visible ? "qrc:///icons/warning_modifier_workaction" : ""

        MouseArea {
            anchors.fill: parent
            anchors.margins: -8
            onClicked: {
                DeviceUtility.beepOnKey()
                ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_WarningMessage)
            }
        }
    }

    RowOnOff {
        objectName: "passwordSwitch"
        anchors.right: parent.right
        anchors.rightMargin: 24
        y: 6
        visible: page.withSwitch
        isOn: KeyBoardData.alphaKeyBoardContentOnOff

        MouseArea {
            anchors.fill: parent
            anchors.margins: -12
            enabled: page.withSwitch && RegularScreenData.isKmodeEnable
            onClicked: {
                DeviceUtility.beepOnKey()
                RegularScreenData.contentTitleOnOffSwitch(!KeyBoardData.alphaKeyBoardContentOnOff)
            }
        }
    }

    Binding {
        target: page.letters
        property: "visible"
        value: !page.withSwitch || KeyBoardData.alphaKeyBoardContentOnOff
    }
    keysActive: !page.withSwitch || KeyBoardData.alphaKeyBoardContentOnOff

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
