import QtQuick
import QtTest
import VukoGeneral 1.0

// The message levels over a page, raised through the real message presenter.
TestCase {
    id: testCase

    property var root: null
    readonly property url page: Qt.resolvedUrl("TestPage.qml")

    function part(name) {
        const found = findChild(root.contentItem, name)
        verify(found !== null, name)
        return found
    }

    function initTestCase() {
        MessageTest.usePage(24)
    }

    function init() {
        const component = Qt.createComponent("qrc:/main.qml")
        verify(component.status === Component.Ready, component.errorString())
        root = component.createObject(null)
        verify(root !== null)
        NotifyScreenData.resetButtonClicked = false
    }

    function cleanup() {
        MessageTest.hideAll()
        NotifyScreenData.resetButtonClicked = false
        root.destroy()
        root = null
    }

    function test_aMiddleMessageCoversThePageUntilItGoes() {
        ScreenManager.showCurrentPage(page, null)
        const loader = part("pageLoader")
        const refreshes = MessageTest.refreshes()
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_Confirm)
        const message = part("messageScreen")
        verify(message.visible)
        verify(!loader.visible)
        compare(findChild(message, "bottomLabel").text, "OK")
        compare(findChild(message, "titleText").text, "User")

        mouseClick(findChild(message, "bottomArea"))
        verify(!MessageTest.isVisible())
        verify(!message.visible)
        verify(loader.visible)
        compare(MessageTest.refreshes(), refreshes + 1)
    }

    function test_aResetUnderWayIgnoresTheResetButton() {
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_BalanceReset)
        const message = part("messageScreen")
        compare(findChild(message, "bottomLabel").text, "Reset")
        MessageTest.countResets()
        NotifyScreenData.resetButtonClicked = true
        mouseClick(findChild(message, "bottomArea"))
        compare(MessageTest.resets(), 0)
        verify(message.visible)
        NotifyScreenData.resetButtonClicked = false
        mouseClick(findChild(message, "bottomArea"))
        compare(MessageTest.resets(), 1)
        // The message stays while the balance resets, its button taken.
        verify(NotifyScreenData.resetButtonClicked)
        verify(MessageTest.isVisible())
    }

    function test_aUserNameWithMarkupShowsLiterally() {
        MessageTest.raiseUserMessage("<b>Ann</b>", QMLTypeDefinition.QML_MsgActionBarBottom_Confirm)
        const text = findChild(part("messageScreen"), "topText")
        compare(text.textFormat, Text.RichText)
        compare(text.text, "Logged in: &lt;b&gt;Ann&lt;/b&gt;")
        // Drawn as rich text the escaped name is as wide as the literal, which bold
        // markup would not be.
        const drawn = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.RichText; font.pixelSize: 20 }",
                                         testCase)
        drawn.text = text.text
        const literal = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.PlainText; font.pixelSize: 20 }",
                                           testCase)
        literal.text = "Logged in: <b>Ann</b>"
        compare(Math.round(drawn.contentWidth), Math.round(literal.contentWidth))
        drawn.destroy()
        literal.destroy()
    }

    function test_theTopButtonNamesItsPictureAndSendsItsKey() {
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_Confirm)
        const button = findChild(part("messageScreen"), "topButton")
        NotifyScreenData.MessageScreenTitleType = QMLTypeDefinition.MessageScreenTitleType_BrightBlue
        compare(button.imageName, "cancel")
        NotifyScreenData.MessageScreenTitleType = QMLTypeDefinition.MessageScreenTitleType_DarkBlue
        compare(button.imageName, "cancel_message")
        mouseClick(button)
        verify(!MessageTest.isVisible())
    }

    function test_theTopButtonOnlySoundsWhileTheKeysAreHeld() {
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_Confirm)
        const button = findChild(part("messageScreen"), "topButton")
        RegularScreenData.isKmodeEnable = false
        mouseClick(button)
        const held = MessageTest.isVisible()
        RegularScreenData.isKmodeEnable = true
        verify(held)
        mouseClick(button)
        verify(!MessageTest.isVisible())
    }

    function test_aDisabledAnswerButtonIsDimmedAndSendsNothing() {
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_Retry)
        const message = part("messageScreen")
        const button = findChild(message, "bottomButton")
        compare(button.opacity, 1)
        NotifyScreenData.MessageScreenActionBarBottomIconState = QMLTypeDefinition.State_IN
        verify(button.opacity < 1)
        mouseClick(findChild(message, "bottomArea"))
        verify(MessageTest.isVisible())
        NotifyScreenData.MessageScreenActionBarBottomIconState = QMLTypeDefinition.State_AE
        mouseClick(findChild(message, "bottomArea"))
        verify(!MessageTest.isVisible())
    }

    function test_anInactiveCentreButtonSendsNothing() {
        // A middle-level reminder with the support key in the centre.
        MessageTest.raise("showCalibrationDueWillBlockMessageScreen", [0])
        const centre = findChild(part("messageScreen"), "centerButton1")
        verify(centre !== null)
        verify(centre.usable)
        NotifyScreenData.MessageScreenActionBarOneCenterIconState = QMLTypeDefinition.State_IN
        verify(!centre.usable)
        mouseClick(centre)
        verify(!MessageTest.serviceContactShown())
        NotifyScreenData.MessageScreenActionBarOneCenterIconState = QMLTypeDefinition.State_AE
        mouseClick(centre)
        // The support key opens the service contact over the reminder.
        verify(MessageTest.serviceContactShown())
        verify(MessageTest.isVisible())
        MessageTest.hideServiceContact()
    }

    function test_noAnswerButtonForNone() {
        MessageTest.raiseUserMessage("Ann", QMLTypeDefinition.QML_MsgActionBarBottom_None)
        verify(!findChild(part("messageScreen"), "bottomButton").visible)
    }

    // The delegates a Repeater made inside item, in order.
    function rows(item) {
        const found = []
        for (let i = 0; i < item.children.length; ++i) {
            if (item.children[i].visible && item.children[i].height > 0)
                found.push(item.children[i])
        }
        return found
    }

    function texts(item) {
        const found = []
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.visible && child.text !== undefined)
                found.push(child.text)
        }
        return found
    }

    function test_theSystemErrorShowsItsTwoRowsOnTheDarkTitle() {
        MessageTest.raise("showSystemErrorInterruptScreen", [7, 9, 250])
        const message = part("topMessageScreen")
        verify(message.visible)
        compare(String(findChild(message, "titleBar").color), "#001366")
        const clickRows = findChild(message, "clickRows")
        verify(clickRows.visible)
        const shown = rows(clickRows)
        compare(shown.length, 2)
        compare(texts(shown[0])[0], "Save support file")
        compare(texts(shown[1])[0], "Error details")
        verify(!findChild(message, "topText").visible)
        verify(findChild(message, "bottomText").text.startsWith("A system error has occured."))
        compare(findChild(message, "bottomLabel").text, "Restart")
        // A tap on a row is its answer: the details replace the system error.
        mouseClick(findChild(message, "clickRowArea1"))
        tryVerify(() => findChild(part("topMessageScreen"), "titleText").text !== "System error"
                  || !part("topMessageScreen").visible)
    }

    function test_aProfileNamedWithMarkupShowsLiterally() {
        MessageTest.raise("showWeighingProfileNotAppliedMessageScreen", [["<b>A</b>"], 1])
        const message = part("bottomMessageScreen")
        verify(message.visible)
        const text = findChild(message, "topText")
        const used = "is currently used by the following activities (ongoing measurements):"
        compare(text.text, "\"&lt;b&gt;A&lt;/b&gt;\" " + used)
        const literal = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.PlainText; font.pixelSize: 20 }",
                                           testCase)
        literal.text = "\"<b>A</b>\" " + used
        const drawn = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.RichText; font.pixelSize: 20 }",
                                         testCase)
        drawn.text = text.text
        compare(Math.round(drawn.contentWidth), Math.round(literal.contentWidth))
        literal.destroy()
        drawn.destroy()
        const lines = rows(findChild(message, "centerRows"))
        compare(lines.length, 1)
        compare(texts(lines[0])[0], "\"Weighing\"")
    }

    function test_theSampleResetShowsThreeColumnsInRed() {
        MessageTest.raise("showDifferentialWeighingResetConfirm",
                          [[{"number": 7, "id": "S-7", "values": "Tare"}, {"number": 2, "id": "S-2", "values": "Initial"}]])
        const message = part("bottomMessageScreen")
        const lines = rows(findChild(message, "centerRows"))
        compare(lines.length, 2)
        compare(texts(lines[0]), ["2", "S-2", "Initial"])
        compare(texts(lines[1]), ["7", "S-7", "Tare"])
        compare(String(lines[0].children[0].color), "#e6223a")
    }

    function test_theDeletedValueIsTheRedLine() {
        MessageTest.raise("showBackWeighingDeleteLastValueWarning", [true, "1 g", "5 g", "---"])
        const lines = rows(findChild(part("bottomMessageScreen"), "centerRows"))
        compare(lines.length, 3)
        compare(String(lines[0].children[0].color), "#001366")
        compare(String(lines[1].children[0].color), "#e6223a")
        compare(String(lines[2].children[0].color), "#001366")
        verify(!lines[0].children[2].visible)
    }

    function test_aRetryingChannelShowsItsTipBesideTheBusyIndicator() {
        MessageTest.raise("showPublishProblemPrintSpecificGenericProblem", [])
        const message = part("bottomMessageScreen")
        verify(findChild(message, "busyRow").visible)
        const tip = findChild(message, "retryTip")
        verify(tip.visible)
        compare(tip.text, "Retrying print, please wait...")
        compare(tip.textFormat, Text.PlainText)
        compare(findChild(message, "bottomLabel").text, "Cancel")
        // The layout of the next message decides: the tip stays in the data object, unshown.
        MessageTest.raise("showCancelExportMessageScreen", [])
        verify(!findChild(message, "busyRow").visible)
        compare(NotifyScreenData.MessageRetryTextTip, "Retrying print, please wait...")
    }

    function test_aBusyMessageWithoutRetriesShowsNoTip() {
        MessageTest.raise("showPublishProblemPrintSpecificGenericProblem", [])
        MessageTest.raise("showProductionSoftwareUpdateProcessing", [])
        const message = part("messageScreen")
        verify(findChild(message, "busyRow").visible)
        verify(!findChild(message, "retryTip").visible)
        verify(!findChild(message, "bottomButton").visible)
    }

    function test_theBilingualWarningBreaksItsLine() {
        MessageTest.raise("showProductionSoftwareUpdateWaning", [])
        const text = findChild(part("messageScreen"), "topText")
        compare(text.text, "\u662f\u5426\u8fdb\u884c\u8f6f\u4ef6\u5347\u7ea7\u3002<br/>Whether to perform software upgrade.")
        // Rich text has no line count: two lines stand twice as high as one.
        const line = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.RichText; font.pixelSize: 20 }",
                                        testCase)
        line.text = "Whether to perform software upgrade."
        verify(text.contentHeight > 1.5 * line.contentHeight, text.contentHeight + " " + line.contentHeight)
        verify(text.contentHeight < 2.5 * line.contentHeight)
        line.destroy()
    }

    function test_aDeletedUserNamedWithMarkupShowsLiterally() {
        MessageTest.raise("showConfirmDeleteUserScreen", ["<b>x</b>"])
        const lines = rows(findChild(part("bottomMessageScreen"), "centerRows"))
        compare(lines.length, 1)
        compare(texts(lines[0]), ["User name", "&lt;b&gt;x&lt;/b&gt;"])
        const drawn = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.RichText; font.pixelSize: 18 }",
                                         testCase)
        drawn.text = lines[0].children[1].text
        const literal = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.PlainText; font.pixelSize: 18 }",
                                           testCase)
        literal.text = "<b>x</b>"
        compare(Math.round(drawn.contentWidth), Math.round(literal.contentWidth))
        literal.destroy()
        drawn.destroy()
        compare(String(lines[0].children[0].color), "#e6223a")
    }

    function test_theBluetoothRequestShowsItsPlaceholdersInAPanel() {
        MessageTest.raise("showBluetoothConnectionRequestScreen", [3])
        const message = part("messageScreen")
        compare(findChild(message, "centerArea").border.width, 1)
        const lines = rows(findChild(message, "centerRows"))
        compare(texts(lines[0]), ["Device identification", "[Device BT ID]"])
        compare(texts(lines[1]), ["Pairing code", "[nnnnnn]"])
        compare(findChild(message, "bottomLabel").text, "Connect")
    }

    function test_anExistingValueWithMarkupShowsLiterally() {
        MessageTest.raise("showIDvalueAlreadyExistWarningScreen", ["<i>x</i>"])
        const message = part("bottomMessageScreen")
        const text = findChild(message, "topText")
        compare(text.textFormat, Text.RichText)
        verify(text.text.indexOf(" \"&lt;i&gt;x&lt;/i&gt;\" .") >= 0, text.text)
        const drawn = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.RichText; font.pixelSize: 20 }",
                                         testCase)
        // Rich text drops a leading blank, so the comparison starts at the quote.
        drawn.text = "\"&lt;i&gt;x&lt;/i&gt;\" ."
        const literal = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.PlainText; font.pixelSize: 20 }",
                                           testCase)
        literal.text = "\"<i>x</i>\" ."
        compare(Math.round(drawn.contentWidth), Math.round(literal.contentWidth))
        literal.destroy()
        drawn.destroy()
    }

    function test_theResetRequestListsUserAndCodeUnderTheBrightTitle() {
        User_DataHandler.userName = "<b>Anna</b>"
        User_DataHandler.passwordServiceCode = "7F3A-91C2"
        MessageTest.raise("showResetPasswordServiceCodeMessageScreen", [220])
        const message = part("bottomMessageScreen")
        compare(String(findChild(message, "titleBar").color), "#0b6fd8")
        const list = findChild(message, "labelValueRows")
        verify(list.visible)
        const shown = rows(list)
        compare(shown.length, 2)
        compare(texts(shown[0]), ["User name", "&lt;b&gt;Anna&lt;/b&gt;"])
        compare(texts(shown[1]), ["Service code", "7F3A-91C2"])
        verify(!findChild(message, "centerArea").visible)
        verify(findChild(message, "bottomText").text.startsWith("Please give this code"))
        compare(findChild(message, "bottomLabel").text, "Service")
        User_DataHandler.userName = ""
        User_DataHandler.passwordServiceCode = ""
    }

    function test_theLevelsStackBottomMiddleServiceTop() {
        const order = ["bottomMessageScreen", "messageScreen", "serviceInfoScreen", "topMessageScreen"]
        const items = root.contentItem.children
        let last = -1
        for (const name of order) {
            let at = -1
            for (let i = 0; i < items.length; ++i) {
                if (items[i].objectName === name)
                    at = i
            }
            verify(at > last, name)
            last = at
        }
    }
}
