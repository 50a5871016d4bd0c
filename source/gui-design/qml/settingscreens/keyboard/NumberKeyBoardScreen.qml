import QtQuick
import VukoGeneral 1.0
import "components"
import "../../regularscreen/components"

// The number keyboard (weights, limits, counts, times): up to four input tabs, the
// input field with its range below, the number pad with the decimal point, plus/minus
// and weight-capture keys the screen switches on, and the action column.
Rectangle {
    id: page

    // The presenter; keyboard pages are preloaded and work through KeyBoardData.
    property var context: null
    property bool mandatory: false
    readonly property alias inputBar: inputBar

    color: "white"

    Connections {
        target: KeyBoardData

        function onNumberInputBlinking(blink) {
            if (blink && page.visible)
                inputBar.blink()
        }
        function onIsNumberKeyBoardMandatory(mandatory) {
            page.mandatory = mandatory
        }
    }

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        tabCount: KeyBoardData.numberKeyBoardTabNumber
        tabTexts: [KeyBoardData.numberKeyBoardTabItem1Text, KeyBoardData.numberKeyBoardTabItem2Text,
            KeyBoardData.numberKeyBoardTabItem3Text, KeyBoardData.numberKeyBoardTabItem4Text]
        tabIcons: [KeyBoardData.numberKeyBoardTabItem1Icon, KeyBoardData.numberKeyBoardTabItem2Icon,
            KeyBoardData.numberKeyBoardTabItem3Icon, KeyBoardData.numberKeyBoardTabItem4Icon]
        tabBottomIcons: [KeyBoardData.numberKeyBoardTabItem1BottomIcon, KeyBoardData.numberKeyBoardTabItem2BottomIcon,
            KeyBoardData.numberKeyBoardTabItem3BottomIcon, KeyBoardData.numberKeyBoardTabItem4BottomIcon]
        selectedTab: KeyBoardData.numberKeyBoardTabIndex
        active: KeyBoardData.numberKeyBoardTabActive
        topIcon: KeyBoardData.NumberKeyboardTitleBarTopIcon !== "" ? KeyBoardData.NumberKeyboardTitleBarTopIcon
                                                                   : KeyBoardData.numberKeyBoardTitleBarTopIcon
        topBottomIcon: KeyBoardData.NumberKeyboardTitleBarTopBottomIcon !== ""
                       ? KeyBoardData.NumberKeyboardTitleBarTopBottomIcon : KeyBoardData.numberKeyBoardTitleBarTopBottomIcon
        topType: KeyBoardData.NumberKeyboardActionBarTopType
        onTabClicked: tab => KeyBoardData.numberKeyboardtabItemClicked(tab)
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    Item {
        id: content

        y: titleBar.height
        width: actionBar.x
        height: parent.height - y
        enabled: KeyBoardData.numberKeyBoardIsActive

        Text {
            id: contentTitle

            objectName: "contentTitle"
            x: 16
            width: parent.width - 32
            height: controlTitle.visible ? controlTitle.height
                                         : KeyBoardData.NumberKeyboardContentTitleMainText === "" ? 8 : 44
            visible: !controlTitle.visible
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            color: "#001366"
            font.pixelSize: 20
            textFormat: Text.PlainText
            text: KeyBoardData.NumberKeyboardContentTitleMainText
        }

        KeyboardInputBar {
            id: inputBar

            objectName: "inputBar"
            x: 12
            y: contentTitle.height
            width: parent.width - 24
            text: KeyBoardData.numberKeyBoardInputHeadValue
            subText: KeyBoardData.numberKeyBoardInputSubValue
            mandatory: page.mandatory
            // Input type 1 carries a button with the value's unit, which opens its choice.
            showToggle: KeyBoardData.numberKeyBoardInputType === 1
            toggleText: KeyBoardData.numberKeyBoardInputButtonValue
            valid: KeyBoardData.numberKeyBoardInputValidationStatus
        }

        NumberKeys {
            id: pad

            objectName: "numberPad"
            x: 12
            y: inputBar.y + inputBar.height + 12
            width: capture.visible ? capture.x - x - 12 : parent.width - 24
            height: parent.height - y - 12
            enabled: KeyBoardData.numberKeyBoardIsNumberActive
            withDot: KeyBoardData.numberKeyBoardWithDot
            withPlusMinus: KeyBoardData.numberKeyBoardWithPlusMinus
        }

        KeyButton {
            id: capture

            objectName: "captureKey"
            x: parent.width - width - 12
            y: pad.y
            width: 120
            height: pad.height
            visible: KeyBoardData.numberKeyBoardWithCapture
            label: "\u2696"
            baseColor: "#E4E8F0"
            onTapped: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_Regular_WeightCapture)
        }
    }

    // A title with a sub line or controls; outside the content, so that its switch stays
    // usable while the switch has made the content inactive.
    ContentTitle {
        id: controlTitle

        objectName: "controlTitle"
        y: titleBar.height
        width: actionBar.x
        visible: KeyBoardData.NumberKeyboardContentTitleType !== QMLTypeDefinition.QML_ContentTitleType_E_Normal
        type: KeyBoardData.NumberKeyboardContentTitleType
        mainText: KeyBoardData.NumberKeyboardContentTitleMainText
        subText: RegularScreenData.contentTitleSubText
        control1: RegularScreenData.contentTitleControl1Type
        control2: RegularScreenData.contentTitleControl2Type
        isOn: RegularScreenData.contentOnOff
        onSwitched: isOn => RegularScreenData.contentTitleOnOffSwitch(isOn)
        onWarningClicked: ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_WarningMessage)
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: KeyBoardData.NumberKeyboardActionBarCenterType
        pageNumber: RegularScreenData.actionBarCenterTopNumber
        pageTotal: RegularScreenData.actionBarCenterTopTotalNum
        bottomType: KeyBoardData.NumberKeyboardActionBarBottomType
        bottomColor: KeyBoardData.NumberKeyboardActionBarBottomColor
        saveActive: KeyBoardData.NumberKeyboardSaveButtonActive
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    // A preloaded item is not a page being shown: only shown pages report.
    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
