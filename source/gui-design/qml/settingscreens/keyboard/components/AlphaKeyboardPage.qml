import QtQuick
import VukoGeneral 1.0
import "../../../regularscreen/components"

// What the text keyboards share: the title bar with the input tabs, the content title,
// the input field, the letter keys with the suggestion bar of a long-pressed letter, and
// the action column; each page binds them to its kind's KeyBoardData properties.
Rectangle {
    id: page

    property string titleTopIcon: ""
    property string titleTopBottomIcon: ""
    property string contentTitleText: ""
    // The room of the content title; a page with a title of its own over it sets it.
    property int contentTitleHeight: page.contentTitleText === "" && !page.valueWarning ? 8 : 44
    property int actionTopType: 0
    property int actionCenterType: 0
    property int actionBottomType: 0
    property int actionBottomColor: 0
    property bool saveActive: false
    // The value warning beside the content title: its tap asks for the warning message.
    property bool valueWarning: false
    property string inputText: KeyBoardData.alphaKeyboardInputHeadValue
    property bool showToggle: false
    property string toggleText: ""
    property string toggleIcon: ""
    // How long the suggestion bar stays up without a choice.
    property alias suggestionInterval: suggestionTimer.interval
    property bool mandatory: false
    // The letters, digits, "." and "-" of the time-server names only.
    property bool timeServerKeys: false
    // False while a content-title switch has switched the input off: the field and the
    // keys grey and take no touch, the title's own switch stays usable.
    property bool keysActive: true
    // Room above the keys for a row of the page's own.
    property int keysOffset: 0
    readonly property alias inputBar: inputBar
    readonly property alias letters: letters
    default property alias extras: content.data

    // Starts (true) or stops the suggestion bar's timer; the shown page only.
    function suggestionTimerSignal(start) {
        if (!page.visible)
            return
        if (start)
            suggestionTimer.restart()
        else
            suggestionTimer.stop()
    }

    color: "white"

    Timer {
        id: suggestionTimer

        objectName: "suggestionTimer"
        interval: 5000
        onTriggered: KeyBoardData.onLatinInputSuggestionVisibleChanged(false)
    }

    Connections {
        target: KeyBoardData

        function onAlphaInputBlinking(blink) {
            if (blink && page.visible)
                inputBar.blink()
        }
        function onIsAlphaKeyBoardMandatory(mandatory) {
            page.mandatory = mandatory
        }
        function onLatinSuggestionBarLayoutSetup(character) {
            suggestionBar.base = character
            KeyBoardData.onLatinInputSuggestionVisibleChanged(true)
        }
    }

    TitleBar {
        id: titleBar

        objectName: "titleBar"
        width: parent.width
        tabCount: KeyBoardData.alphaKeyBoardTabNumber
        tabTexts: [KeyBoardData.alphaKeyBoardTab1Text, KeyBoardData.alphaKeyBoardTab2Text,
            KeyBoardData.alphaKeyBoardTab3Text, KeyBoardData.alphaKeyBoardTab4Text]
        tabIcons: [KeyBoardData.alphaKeyBoardTab1Icon, KeyBoardData.alphaKeyBoardTab2Icon,
            KeyBoardData.alphaKeyBoardTab3Icon, KeyBoardData.alphaKeyBoardTab4Icon]
        tabBottomIcons: [KeyBoardData.alphaKeyBoardTab1ModiferIcon, KeyBoardData.alphaKeyBoardTab2ModiferIcon,
            KeyBoardData.alphaKeyBoardTab3ModiferIcon, KeyBoardData.alphaKeyBoardTab4ModiferIcon]
        tabTextsOnIcon: ["", KeyBoardData.alphaKeyBoardTab2TextOnIcon]
        selectedTab: KeyBoardData.alphaKeyBoardTabIndex
        active: KeyBoardData.alphaKeyBoardTabActive
        topIcon: page.titleTopIcon
        topBottomIcon: page.titleTopBottomIcon
        topType: page.actionTopType
        onTabClicked: tab => KeyBoardData.alphaKeyboardtabItemClicked(tab)
        onTopKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    Item {
        id: content

        y: titleBar.height
        width: actionBar.x
        height: parent.height - y

        Text {
            id: contentTitle

            objectName: "contentTitle"
            x: 16
            width: parent.width - 32 - (warning.visible ? warning.width + 8 : 0)
            height: page.contentTitleHeight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            // Longer languages shrink a little before they are cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(font.pixelSize * 0.75)
            color: "#001366"
            font.pixelSize: 20
            textFormat: Text.PlainText
            text: page.contentTitleText
        }

        Image {
            id: warning

            objectName: "valueWarning"
            x: parent.width - width - 16
            y: (contentTitle.height - height) / 2
            width: 36
            height: 36
            visible: page.valueWarning
            source: visible ? "qrc:///icons/warning_modifier_workaction" : ""

            MouseArea {
                anchors.fill: parent
                onClicked: {
                    DeviceUtility.beepOnKey()
                    ScreenManager.onGlobalKeyPress(QMLTypeDefinition.QML_KeyEvent_E_WarningMessage)
                }
            }
        }

        KeyboardInputBar {
            id: inputBar

            objectName: "inputBar"
            x: 12
            y: contentTitle.height
            width: parent.width - 24
            text: page.inputText
            subText: KeyBoardData.alphaKeyBoardInputSubValue
            mandatory: page.mandatory
            showToggle: page.showToggle
            toggleText: page.toggleText
            toggleIcon: page.toggleIcon
            enabled: page.keysActive
        }

        AlphaKeys {
            id: letters

            objectName: "letters"
            timeServer: page.timeServerKeys
            enabled: page.keysActive
            x: 12
            y: inputBar.y + inputBar.height + 12 + page.keysOffset
            width: parent.width - 24
            height: parent.height - y - 12
        }

        SuggestionBar {
            id: suggestionBar

            objectName: "suggestionBar"
            x: 12
            y: letters.y
            width: parent.width - 24
        }
    }

    ActionBar {
        id: actionBar

        objectName: "actionBar"
        x: parent.width - width
        y: titleBar.height
        height: parent.height - y
        centerType: page.actionCenterType
        pageNumber: RegularScreenData.actionBarCenterTopNumber
        pageTotal: RegularScreenData.actionBarCenterTopTotalNum
        bottomType: page.actionBottomType
        bottomColor: page.actionBottomColor
        saveActive: page.saveActive
        onKey: key => ScreenManager.onGlobalKeyPress(key)
    }

    // A preloaded item is not a page being shown: only shown pages report.
    Component.onCompleted: {
        if (page.parent === null || page.parent.objectName !== "preloadScreen")
            ScreenManager.onQmlCompleted()
    }
}
